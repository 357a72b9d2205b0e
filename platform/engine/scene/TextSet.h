#pragma once
// The engine's glyph text set of one font: strings are inserted under ids, then laid out at a size into
// glyphs (size, bearing, texture rectangle, blank flag) over a texture that holds them. Metrics come
// from the font's entry in the asset catalogue, scaled to the size asked for; a font or a character the
// catalogue lacks gets a synthetic metric.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace engine {

class Resources;
class Texture;
struct FontAsset;

struct Glyph {
    Vec2 size{0.0f};     // width, height in pixels
    Vec2 bearing{0.0f};  // x: gap before the glyph; y: its top above the line
    Vec4 uv{0.0f};       // left u, top v, right u, bottom v
    bool blank = false;
};

struct LaidOutText {
    std::vector<Glyph> glyphs;
    Texture* texture = nullptr;
};

class TextSet {
  public:
    TextSet(Resources& resources, std::string font) : resources_(resources), font_(std::move(font)) {}

    const std::string& font() const { return font_; }
    // Loads the font; false only for a font declared failing. A font the catalogue lacks is reported
    // missing and laid out with synthetic metrics.
    bool createResource();
    bool created() const { return created_; }

    int InsertString(const std::string& str);
    // The string of that id at size.x (size.y when size.x is 0) in glyph pixels; nothing for an unknown id.
    const LaidOutText* GetString(int id, Vec2 size, bool bold, bool italic);
    void ReleaseString(int id);

    // Strings held, by id.
    const std::map<int, std::string>& strings() const { return strings_; }
    int releases() const { return releases_; }
    // The size last asked of GetString; 0 before the first.
    float lastSizeAsked() const { return lastSize_; }

    // The characters of a UTF-8 text; a byte that starts no valid sequence is a character of its own.
    static std::vector<std::string> characters(const std::string& str);

  private:
    Glyph metric(const std::string& ch, float size) const;

    Resources& resources_;
    std::string font_;
    const FontAsset* asset_ = nullptr;
    bool created_ = false;
    int nextId_ = 0;
    std::map<int, std::string> strings_;
    std::map<int, LaidOutText> laidOut_;
    // Textures of released strings, for the next strings laid out: texts made and dropped again and
    // again keep the texture count flat.
    std::vector<Texture*> spare_;
    float lastSize_ = 0;
    int releases_ = 0;
};

}  // namespace engine
