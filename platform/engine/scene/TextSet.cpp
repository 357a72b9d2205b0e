/*
 * Keeps strings under ids and lays them out as a row of glyph boxes over a texture. GetString
 * splits the string into characters, asks metric for each one's scaled box, then makes two passes:
 * the first sums the row's size, the second needs that total to place each glyph's texture
 * rectangle. createResource should come first, since without it each glyph gets a synthetic
 * metric.
 */
#include "platform/engine/scene/TextSet.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assets/Resources.h"

namespace engine {

namespace {

// Synthetic metrics, as fractions of the size: ink glyphs, and the space.
constexpr float kInkWidth = 0.5f, kInkHeight = 0.75f, kSpaceWidth = 0.25f;

float px(float v) {
    return std::round(v);
}

}  // namespace

bool TextSet::createResource() {
    if (!resources_.loads(font_)) {
        created_ = false;
        return false;
    }
    asset_ = resources_.catalogue().font(font_);
    if (!asset_) resources_.reportMissing(font_);
    created_ = true;
    return true;
}

int TextSet::InsertString(const std::string& str) {
    // Ids start at 1 and are not reused after a release.
    int id = ++nextId_;
    strings_[id] = str;
    return id;
}

std::vector<std::string> TextSet::characters(const std::string& str) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < str.size()) {
        unsigned char c = static_cast<unsigned char>(str[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
        // A sequence cut off by the end of the text gives its lead byte alone, and reading past
        // the end is avoided.
        if (i + len > str.size()) len = 1;
        // Setting len to 1 also ends this loop; the bytes after the lead byte are then examined
        // afresh.
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(str[i + k]) & 0xc0) != 0x80) len = 1;
        out.push_back(str.substr(i, len));
        i += len;
    }
    return out;
}

Glyph TextSet::metric(const std::string& ch, float size) const {
    GlyphMetric m;
    float ref = size;
    const GlyphMetric* listed = nullptr;
    if (asset_) {
        auto it = asset_->glyphs.find(ch);
        // An unlisted space skips the fallback glyph, which may carry ink, and gets the synthetic
        // blank instead.
        if (it != asset_->glyphs.end())
            listed = &it->second;
        else if (asset_->fallback && ch != " ")
            listed = &*asset_->fallback;
        ref = asset_->size;
    }
    if (listed) {
        m = *listed;
    } else {
        // Synthetic metrics are already at the asked size, so ref is put back to make the factor
        // below 1.
        ref = size;
        bool space = ch == " " || ch == "\t";
        m.width = (space ? kSpaceWidth : kInkWidth) * size;
        m.height = space ? 0 : kInkHeight * size;
        m.bearingY = m.height;
        m.blank = space;
    }
    // A listed glyph 20 wide in a font of size 32, asked for at 16, has k 0.5 and comes out 10
    // wide.
    float k = ref > 0 ? size / ref : 0;
    Glyph g;
    g.size = {px(m.width * k), px(m.height * k)};
    g.bearing = {px(m.bearingX * k), px(m.bearingY * k)};
    g.blank = m.blank;
    return g;
}

const LaidOutText* TextSet::GetString(int id, Vec2 size, bool bold, bool italic) {
    (void)bold;
    (void)italic;
    auto it = strings_.find(id);
    if (it == strings_.end()) return nullptr;
    float s = size.x > 0 ? size.x : size.y;
    if (!std::isfinite(s) || s < 0) s = 0;
    lastSize_ = s;
    // A new layout of the same id overwrites this entry, so a pointer returned earlier shows the
    // new glyphs; ReleaseString ends its life.
    LaidOutText& out = laidOut_[id];
    out.glyphs.clear();
    for (const std::string& ch : characters(it->second)) out.glyphs.push_back(metric(ch, s));
    // The glyphs stand side by side in one row of the texture.
    float width = 0, height = 0;
    for (const Glyph& g : out.glyphs) {
        width += g.size.x;
        height = std::max(height, g.size.y);
    }
    float x = 0;
    for (Glyph& g : out.glyphs) {
        // Glyphs 10 and 30 wide make a row of 40, so u runs from 0 to 0.25 and from 0.25 to 1. A
        // row without area gets zero rectangles instead of a division by zero.
        g.uv =
            width > 0 && height > 0 ? Vec4(x / width, 0, (x + g.size.x) / width, g.size.y / height) : Vec4(0);
        x += g.size.x;
    }
    if (!out.texture) {
        // A released string's texture is taken again before a new one is made.
        if (spare_.empty()) {
            out.texture = resources_.createTexture();
        } else {
            out.texture = spare_.back();
            spare_.pop_back();
        }
    }
    TextureOptions options;
    out.texture->assign("glyphs:" + font_ + "#" + std::to_string(id), static_cast<int>(width),
                        static_cast<int>(height), true, options);
    out.texture->setText(it->second);
    return &out;
}

void TextSet::ReleaseString(int id) {
    if (strings_.erase(id)) ++releases_;
    if (auto it = laidOut_.find(id); it != laidOut_.end() && it->second.texture) {
        // The texture lives on as a spare; with its text cleared, shownWidgets no longer reports
        // the old string for it.
        it->second.texture->setText("");
        spare_.push_back(it->second.texture);
    }
    laidOut_.erase(id);
}

}  // namespace engine
