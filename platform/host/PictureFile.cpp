/*
 * Encodes a fully transparent PNG in memory with libpng, then writes it through the engine's file
 * system. An empty string is the failure signal between the two steps: writePicture skips the
 * write when it gets one.
 */
#include "platform/host/PictureFile.h"

#include <png.h>

#include <vector>

#include "platform/engine/FileSystem.h"

namespace host {

namespace {

constexpr int kMaxSide = 8192;

void append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

}  // namespace

std::string transparentPng(int width, int height) {
    std::string out;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    // One zeroed row, four bytes per pixel, serves for every line. It is built before setjmp so
    // that a libpng error jumping back does not skip its destructor.
    std::vector<png_byte> row(static_cast<size_t>(width) * 4, 0);
    // libpng reports errors by jumping back here; the bytes already appended to out are then
    // dropped.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return std::string();
    }
    png_set_write_fn(png, &out, append, nullptr);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

bool writePicture(engine::FileSystem& files, const std::string& path, int width, int height) {
    const std::string data = transparentPng(width, height);
    return !data.empty() && files.write(path, data);
}

}  // namespace host
