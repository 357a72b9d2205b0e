/*
 * Steps through numbered image files by elapsed time and keeps one texture for the frame shown.
 * Play counts the consecutive files from the begin id and shows the first; Update then moves the
 * frame number and goes through the same showFrame. Only the size is read from the image file, no
 * pixels. A change of frame replaces the texture object, so a reference taken from colorTexture()
 * holds only until the next one.
 */
#include "zarvoroot/common/script/videodecet/ReplaySequence.h"

#include <array>
#include <cstdio>
#include <fstream>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/VideoQuad.h"

namespace zarvoroot {

namespace {
struct NumberField {
    size_t start, length;
    int width;
};

// The one "%d" or "%0Nd" of a pattern, N at most 9.
std::optional<NumberField> numberField(const std::string& pattern) {
    // For "a_%04d.png" the field starts at 2, is 4 characters long and has width 4. A second "%"
    // anywhere, even as "%%", rejects the whole pattern.
    std::optional<NumberField> field;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        if (field) return std::nullopt;
        size_t j = i + 1;
        int width = 0;
        if (j < pattern.size() && pattern[j] == '0') {
            ++j;
            if (j >= pattern.size() || pattern[j] < '1' || pattern[j] > '9') return std::nullopt;
            width = pattern[j++] - '0';
        }
        if (j >= pattern.size() || pattern[j] != 'd') return std::nullopt;
        field = NumberField{i, j + 1 - i, width};
        i = j;
    }
    return field;
}

// The size in the header of a PNG file; nothing for another file.
std::optional<engine::Vec2> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return std::nullopt;
    if (h[0] != 0x89 || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return std::nullopt;
    // PNG stores width and height as big-endian 32-bit numbers at bytes 16 and 20, so the first 24
    // bytes are enough.
    auto word = [&](size_t at) {
        return uint32_t{h[at]} << 24 | uint32_t{h[at + 1]} << 16 | uint32_t{h[at + 2]} << 8 |
               uint32_t{h[at + 3]};
    };
    return engine::Vec2(static_cast<float>(word(16)), static_cast<float>(word(20)));
}
}  // namespace

ReplaySequence::ReplaySequence(const std::string& material) : node_(std::make_unique<QuadNode>()) {
    node_->CreateResource(material);
    texture_ = std::make_unique<engine::StreamTexture>(0, 4, 1);
}

std::optional<std::string> ReplaySequence::imageName(const std::string& pattern, int n) {
    const std::optional<NumberField> field = numberField(pattern);
    if (!field) return std::nullopt;
    std::array<char, 16> digits{};
    // Width 4 turns 7 into "0007"; width 0 prints the bare number. With at most 9 digits of
    // padding, any int and its terminator fit in 16 characters.
    std::snprintf(digits.data(), digits.size(), "%0*d", field->width, n);
    return pattern.substr(0, field->start) + digits.data() + pattern.substr(field->start + field->length);
}

void ReplaySequence::Play(const std::string& imagedoc, const std::string& imagefile, double fps, bool loop,
                          int beginId, bool keepSource) {
    folder_ = imagedoc;
    pattern_ = imagefile;
    period_ = fps > 0 ? 1 / fps : 1.0 / 30;
    loop_ = loop;
    begin_ = beginId;
    keepSource_ = keepSource;
    elapsed_ = 0;
    count_ = 0;
    const engine::FileSystem& files = engine::World::current().files();
    if (!imageName(pattern_, begin_)) {
        ERROR("sequence:" + imagefile + " has no single frame-number field");
    } else {
        // The count ends at the first gap: files 1, 2 and 4 give 2. The limit bounds the scan.
        for (int n = begin_; count_ < 100000; ++n, ++count_) {
            const std::optional<std::string> name = imageName(pattern_, n);
            if (!name || !files.exists(folder_ + *name)) break;
        }
    }
    frame_ = begin_;
    showFrame();
}

int ReplaySequence::Update(double def) {
    if (def > 0) elapsed_ += def;
    if (elapsed_ >= period_) {
        elapsed_ -= period_;
        // Time left over is cut to one period, so a long stall is not caught up frame by frame. At
        // 30 fps a step of 0.1 s moves one frame and keeps 0.033 s, which makes the next call move
        // again.
        if (elapsed_ > period_) elapsed_ = period_;
        // No images count as one, which keeps the frame at the begin id; five images from id 1 end
        // at 5.
        const int last = begin_ + std::max(count_, 1) - 1;
        if (frame_ < last)
            ++frame_;
        else if (loop_)
            frame_ = begin_;
        showFrame();
    }
    return frame_;
}

void ReplaySequence::showFrame() {
    engine::World& world = engine::World::current();
    std::optional<engine::Vec2> size;
    if (const std::optional<std::string> name = imageName(pattern_, frame_))
        if (auto file = world.files().resolve(folder_ + *name)) size = pngSize(*file);
    const engine::Vec2 shown = size.value_or(engine::Vec2(4, 1));
    const int w = videoquad::pixels(shown.x), h = videoquad::pixels(shown.y);
    texture_ = std::make_unique<engine::StreamTexture>(0, w, h);
    // A kept source is the decoded picture; pictures are not decoded here, so it is a blank of that size.
    constexpr size_t kMaxSourceBytes = size_t{4096} * 4096 * 4;
    if (keepSource_ && size &&
        engine::ImageStream::byteCount(w, h, engine::PixelFormat::Rgba8) <= kMaxSourceBytes)
        texture_->setStream(std::make_shared<engine::ImageStream>(
            engine::ImageStream::filled(w, h, engine::PixelFormat::Rgba8, 0)));
}

}  // namespace zarvoroot
