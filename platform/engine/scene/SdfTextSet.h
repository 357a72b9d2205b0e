#pragma once
// The engine's signed-distance text set: reads a font's glyph rectangles from a JSON file
// ({"glyphs": {character: [x, y, width, height]}}, in atlas units) and answers, for an inserted string,
// the rectangle of each character in text order. A character the file lacks, or a file that is missing or
// unreadable (logged), gives an empty rectangle; so does every character of a set made without a font.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace engine {

class FileSystem;
class Log;

struct GlyphRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct SdfString {
    std::string text;
    std::vector<GlyphRect> rects;
};

class SdfTextSet {
  public:
    SdfTextSet(const FileSystem& files, Log& log, const std::string& fontPath);

    const std::string& fontPath() const { return fontPath_; }
    bool loaded() const { return loaded_; }
    const std::map<std::string, GlyphRect>& rects() const { return rects_; }
    // The string object of the inserted string; it lives as long as the set.
    const SdfString* InsertString(const std::string& str);
    const std::vector<std::unique_ptr<SdfString>>& strings() const { return strings_; }

  private:
    std::string fontPath_;
    bool loaded_ = false;
    std::map<std::string, GlyphRect> rects_;
    std::vector<std::unique_ptr<SdfString>> strings_;
};

}  // namespace engine
