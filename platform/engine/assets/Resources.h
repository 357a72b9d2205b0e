#pragma once
// The engine's resources: the asset catalogue, the material system, and the textures and text sets made
// for the bundle, owned here for the world's life. Loading goes through the catalogue and the file
// system: a path declared failing fails, a listed picture takes its listed size, a PNG file on a scheme
// path takes the size in its header, and anything else is a missing asset with the default size.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/assets/AssetCatalogue.h"
#include "platform/engine/render/MaterialSystem.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/scene/TextSet.h"

namespace engine {

class FileSystem;
class Log;

class Resources {
  public:
    Resources(FileSystem& files, Log& log) : files_(files), log_(log) {}

    AssetCatalogue& catalogue() { return catalogue_; }
    MaterialSystem& materials() { return materials_; }
    Log& log() { return log_; }
    FileSystem& files() { return files_; }

    // Safe from worker services too.
    Texture* createTexture();
    const std::vector<std::unique_ptr<Texture>>& textures() const { return textures_; }
    // Loads a picture into the texture; false when the path is declared failing or names a file that
    // is no readable PNG. A failed load leaves the texture at size 0 by 0.
    bool loadTexture(Texture& texture, const std::string& path, const TextureOptions& options);

    TextSet* createTextSet(const std::string& font);
    const std::vector<std::unique_ptr<TextSet>>& textSets() const { return textSets_; }

    // Whether a resource path (material, atlas, skeleton, font) loads: false only when declared failing.
    bool loads(const std::string& path) const { return !catalogue_.failing(path); }
    void reportMissing(const std::string& path) { catalogue_.reportMissing(path, &log_); }

  private:
    FileSystem& files_;
    Log& log_;
    AssetCatalogue catalogue_;
    MaterialSystem materials_;
    std::mutex texturesMutex_;
    std::vector<std::unique_ptr<Texture>> textures_;
    std::vector<std::unique_ptr<TextSet>> textSets_;
};

}  // namespace engine
