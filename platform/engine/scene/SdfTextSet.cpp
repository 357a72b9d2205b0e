/*
 * Parses a font's glyph table once, in the constructor, and answers inserted strings from that
 * map. A failed load leaves the map empty, so InsertString still works and yields a zero rectangle
 * per character. Strings are split by TextSet::characters, so a key of the table matches only when
 * it is one whole UTF-8 character.
 */
#include "platform/engine/scene/SdfTextSet.h"

#include <nlohmann/json.hpp>

#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/TextSet.h"

namespace engine {

SdfTextSet::SdfTextSet(const FileSystem& files, Log& log, const std::string& fontPath) : fontPath_(fontPath) {
    if (fontPath.empty()) return;
    auto text = files.read(fontPath);
    if (!text) {
        log.error("signed-distance font not found: " + fontPath);
        return;
    }
    // Exceptions are off: malformed text gives a discarded value, which is no object and ends in
    // the error below.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    const auto glyphs = doc.is_object() ? doc.find("glyphs") : doc.end();
    if (!doc.is_object() || glyphs == doc.end() || !glyphs->is_object()) {
        log.error("signed-distance font has no glyph table: " + fontPath);
        return;
    }
    for (const auto& [ch, r] : glyphs->items()) {
        // A malformed entry is skipped alone; the font still counts as loaded.
        if (!r.is_array() || r.size() != 4) continue;
        bool numbers = true;
        for (const auto& v : r) numbers &= v.is_number();
        if (!numbers) continue;
        rects_[ch] = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    }
    loaded_ = true;
}

const SdfString* SdfTextSet::InsertString(const std::string& str) {
    auto s = std::make_unique<SdfString>();
    s->text = str;
    for (const auto& ch : TextSet::characters(str)) {
        auto it = rects_.find(ch);
        s->rects.push_back(it == rects_.end() ? GlyphRect{} : it->second);
    }
    // Each string has its own heap object, so pointers handed out earlier survive the growth of
    // the vector.
    strings_.push_back(std::move(s));
    return strings_.back().get();
}

}  // namespace engine
