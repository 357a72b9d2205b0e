#pragma once
// Pictures the stand-in host writes where a real host would draw a text or save a download: a PNG of
// the asked size, transparent, written through the engine's file system.
#include <string>

namespace engine {
class FileSystem;
}

namespace host {

// The PNG file's bytes for a transparent picture of w by h pixels (each at least 1).
std::string transparentPng(int width, int height);
// Writes it at a scheme path; false when the size is out of range or the file cannot be written.
bool writePicture(engine::FileSystem& files, const std::string& path, int width, int height);

}  // namespace host
