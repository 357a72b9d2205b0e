/*
 * Turns JSON documents into tables of picture sizes, skeletons, fonts, meshes and failing paths,
 * and answers lookups by path. loadFile() reads and parses a file on disk and hands it to load(),
 * which checks the entries through the small readers below and adds the good ones. Loads add up: a
 * later entry replaces an earlier one of the same path, and the others stay. Writing goes through
 * tables(), which counts the change and first copies tables that are shared. Lookups give a
 * pointer into the current tables, or null for an unknown path.
 */
#include "platform/engine/assets/AssetCatalogue.h"

#include <atomic>

#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

using nlohmann::json;

bool number(const json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

std::optional<Vec2> pair(const json& j) {
    if (!j.is_array() || j.size() != 2 || !number(j[0]) || !number(j[1])) return std::nullopt;
    return Vec2(j[0].get<float>(), j[1].get<float>());
}

// Four numbers and an optional boolean: [1, 2, 3, 4] is a glyph that is not blank, while [1, 2, 3,
// 4, 1] is refused because its fifth element is no boolean.
std::optional<GlyphMetric> glyph(const json& j) {
    if (!j.is_array() || j.size() < 4 || j.size() > 5) return std::nullopt;
    for (size_t i = 0; i < 4; ++i)
        if (!number(j[i])) return std::nullopt;
    GlyphMetric g{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>(), false};
    if (j.size() == 5) {
        if (!j[4].is_boolean()) return std::nullopt;
        g.blank = j[4].get<bool>();
    }
    return g;
}

// Skips what is not a string: ["a", 3, "b"] gives "a" and "b". A value that is no array gives an
// empty list.
std::vector<std::string> texts(const json& j) {
    std::vector<std::string> out;
    if (j.is_array())
        for (const auto& e : j)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

// Only a value that is no object is refused. A bad member is passed over and leaves its default,
// so one wrong animation length does not lose the skeleton.
std::optional<SkeletonAsset> skeletonOf(const json& j) {
    if (!j.is_object()) return std::nullopt;
    SkeletonAsset s;
    if (auto a = j.find("animations"); a != j.end() && a->is_object())
        for (const auto& [name, length] : a->items())
            if (number(length) && length.get<double>() >= 0) s.animations[name] = length.get<double>();
    if (auto v = j.find("skins"); v != j.end()) s.skins = texts(*v);
    if (auto v = j.find("bones"); v != j.end()) s.bones = texts(*v);
    if (auto v = j.find("size"); v != j.end())
        if (auto p = pair(*v)) s.size = *p;
    return s;
}

std::optional<FontAsset> fontOf(const json& j) {
    if (!j.is_object()) return std::nullopt;
    FontAsset f;
    // Zero or a negative size is ignored and the default size stays.
    if (auto v = j.find("size"); v != j.end() && number(*v) && v->get<float>() > 0) f.size = v->get<float>();
    if (auto g = j.find("glyphs"); g != j.end() && g->is_object())
        for (const auto& [ch, m] : g->items())
            if (auto metric = glyph(m)) f.glyphs[ch] = *metric;
    if (auto v = j.find("fallback"); v != j.end()) f.fallback = glyph(*v);
    return f;
}

// One count for all catalogues of the process.
std::atomic<uint64_t> g_changes{0};

}  // namespace

uint64_t AssetCatalogue::changes() {
    // Relaxed order is enough for the count itself, but it does not make table contents visible to
    // another thread.
    return g_changes.load(std::memory_order_relaxed);
}

// The way to the tables for writing. Each call counts as a change, even when the caller then adds
// nothing.
AssetCatalogue::Tables& AssetCatalogue::tables() {
    g_changes.fetch_add(1, std::memory_order_relaxed);
    // Someone else holds these tables too, so they are left as they are and the edit goes to a
    // fresh copy.
    if (tables_.use_count() > 1) {
        earlier_.push_back(tables_);
        tables_ = std::make_shared<Tables>(*tables_);
    }
    return *tables_;
}

bool AssetCatalogue::load(const json& doc) {
    // Refused before tables() is called, so a bad document neither counts as a change nor causes a
    // copy.
    if (!doc.is_object()) return false;
    Tables& t = tables();
    // Null for a section that is absent or no object; the other sections still load.
    auto section = [&](const char* key) -> const json* {
        auto it = doc.find(key);
        return it != doc.end() && it->is_object() ? &*it : nullptr;
    };
    if (const json* s = section("pictures"))
        for (const auto& [path, size] : s->items())
            if (auto p = pair(size); p && p->x >= 0 && p->y >= 0) t.pictures[path] = *p;
    if (const json* s = section("skeletons"))
        for (const auto& [path, entry] : s->items())
            if (auto sk = skeletonOf(entry)) t.skeletons[path] = std::move(*sk);
    if (const json* s = section("fonts"))
        for (const auto& [path, entry] : s->items())
            if (auto f = fontOf(entry)) t.fonts[path] = std::move(*f);
    // Mesh entries are kept as raw JSON, unchecked, so whoever reads one must check its shape.
    if (const json* s = section("meshes"))
        for (const auto& [path, entry] : s->items()) t.meshes[path] = entry;
    if (auto it = doc.find("failing"); it != doc.end())
        for (const auto& path : texts(*it)) t.failing.insert(path);
    return true;
}

bool AssetCatalogue::loadFile(const std::string& diskPath, Log* log, std::string* reason) {
    // Log and reason are both optional: the log gets the full line, the caller the bare cause.
    auto fail = [&](const std::string& line, const std::string& why) {
        if (log) log->error(line);
        if (reason) *reason = why;
        return false;
    };
    std::string error;
    auto text = FileSystem::readDiskFile(diskPath, FileSystem::kMaxReadBytes, error);
    // Compares with the exact wording of readDiskFile(), so the two texts must change together.
    if (!text && error == "no such file") return fail("asset catalogue not found: " + diskPath, error);
    if (!text) return fail("asset catalogue not read: " + diskPath + ": " + error, error);
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    json doc = json::parse(*text, nullptr, false);
    // Malformed text and a valid document of another kind, such as [1, 2], end with the same
    // reason. The test itself does the loading.
    if (doc.is_discarded() || !load(doc)) {
        const std::string why = "not a JSON object";
        return fail("asset catalogue is " + why + ": " + diskPath, why);
    }
    return true;
}

const Vec2* AssetCatalogue::picture(const std::string& path) const {
    auto it = tables_->pictures.find(path);
    return it == tables_->pictures.end() ? nullptr : &it->second;
}

const SkeletonAsset* AssetCatalogue::skeleton(const std::string& path) const {
    auto it = tables_->skeletons.find(path);
    return it == tables_->skeletons.end() ? nullptr : &it->second;
}

const FontAsset* AssetCatalogue::font(const std::string& path) const {
    auto it = tables_->fonts.find(path);
    return it == tables_->fonts.end() ? nullptr : &it->second;
}

const json* AssetCatalogue::mesh(const std::string& path) const {
    auto it = tables_->meshes.find(path);
    return it == tables_->meshes.end() ? nullptr : &it->second;
}

void AssetCatalogue::reportMissing(const std::string& path, Log* log) {
    // The set lets each path through once, so missing_ keeps the order of first reports and a
    // repeated request does not flood the log.
    if (!missingSet_.insert(path).second) return;
    missing_.push_back(path);
    if (log) log->warning("missing asset: " + path);
}

}  // namespace engine
