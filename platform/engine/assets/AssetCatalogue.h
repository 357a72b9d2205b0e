#pragma once
// The table of art the stand-in engine answers from instead of real files: picture sizes, bone-animation
// skeletons (animations with their lengths, skins, bones, size), glyph metrics of fonts, and paths that
// must fail to load. A path it does not list is a missing asset: recorded and logged once, then answered
// with a default, so a game runs without its art. Copies share the tables until one of them is changed,
// so every world of a process can start from one catalogue read once.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>
#include "platform/math/Math.h"

namespace engine {

class Log;

struct SkeletonAsset {
    // Name -> length in seconds.
    std::unordered_map<std::string, double> animations;
    std::vector<std::string> skins;
    std::vector<std::string> bones;
    Vec2 size{1.0f, 1.0f};  // the skeleton's extent at scale 1
};

// One glyph at the font's reference size.
struct GlyphMetric {
    float width = 0, height = 0;
    float bearingX = 0, bearingY = 0;
    bool blank = false;
};

struct FontAsset {
    float size = 100;                           // the size the metrics are given at
    std::map<std::string, GlyphMetric> glyphs;  // keyed by the character's UTF-8 text
    std::optional<GlyphMetric> fallback;        // for characters not listed
};

class AssetCatalogue {
  public:
    static constexpr float kDefaultPictureSize = 64;
    static constexpr double kDefaultAnimationLength = 1.0;

    // Adds what the JSON document lists; gives false (and changes nothing) for a document that is not
    // an object. Keys: "pictures" {path: [w, h]}, "skeletons" {path: {"animations": {name: seconds},
    // "skins": [..], "bones": [..], "size": [w, h]}}, "fonts" {path: {"size": S, "glyphs": {char: [w, h,
    // bx, by(, blank)]}, "fallback": [..]}}, "failing": [path, ..], "meshes": {path: {..}}. Entries of
    // the wrong shape are skipped.
    bool load(const nlohmann::json& doc);
    // Reads the file at a disk path; a file that is missing, no regular file, larger than the engine reads
    // or undecodable is logged as an error and gives false, with the reason in `reason` when given.
    bool loadFile(const std::string& diskPath, Log* log, std::string* reason = nullptr);

    void setPicture(const std::string& path, Vec2 size) { tables().pictures[path] = size; }
    void setSkeleton(const std::string& path, SkeletonAsset s) { tables().skeletons[path] = std::move(s); }
    void setFont(const std::string& path, FontAsset f) { tables().fonts[path] = std::move(f); }
    void setMesh(const std::string& path, nlohmann::json description) {
        tables().meshes[path] = std::move(description);
    }
    // Loading this path fails from now on.
    void setFailing(const std::string& path) { tables().failing.insert(path); }

    bool failing(const std::string& path) const { return tables_->failing.count(path) != 0; }
    const Vec2* picture(const std::string& path) const;
    const SkeletonAsset* skeleton(const std::string& path) const;
    const FontAsset* font(const std::string& path) const;
    const nlohmann::json* mesh(const std::string& path) const;

    // How many changes any catalogue of the process has taken; an entry read before the count last moved
    // may have changed since.
    static uint64_t changes();

    // Records a path the catalogue could not answer and logs it at warning level the first time.
    void reportMissing(const std::string& path, Log* log);
    // Paths reported missing, each once, in order.
    const std::vector<std::string>& missing() const { return missing_; }

  private:
    struct Tables {
        std::map<std::string, Vec2> pictures;
        std::map<std::string, SkeletonAsset> skeletons;
        std::map<std::string, FontAsset> fonts;
        std::map<std::string, nlohmann::json> meshes;
        std::set<std::string> failing;
    };
    // The tables to change: this catalogue's own, copied first while another copy shares them.
    Tables& tables();

    std::shared_ptr<Tables> tables_ = std::make_shared<Tables>();
    // Tables given up by a change, kept so that the entries handed out before it stay valid.
    std::vector<std::shared_ptr<const Tables>> earlier_;
    std::vector<std::string> missing_;
    std::set<std::string> missingSet_;
};

}  // namespace engine
