#pragma once
// A toon-shaded character: a version-2 model folder of which only the meshes its mesh-to-type map names
// are kept, each a toon mesh whose material text comes from its type. Other versions load as plain models.
#include <map>
#include <optional>
#include <string>

#include "zarvoroot/common/script/quorinutility/quorinnode/ModelNode.h"

namespace zarvoroot {

class charaModelToonNode : public ModelNode {
  public:
    charaModelToonNode();

    void SetMatUse(std::map<std::string, std::string> m) { matuse = std::move(m); }
    bool CreateResource(const std::string& rootpath,
                        const std::optional<std::string>& defmaterial = std::nullopt,
                        engine::BufferUsage memoryuseage = engine::BufferUsage::Static);
    bool CreateResource2(const std::string& rootpath, const std::optional<std::string>& defmaterial,
                         engine::BufferUsage memoryuseage,
                         const std::optional<std::string>& retarget_rootpath) override;
    // Static, no mipmaps, clamped to the border, linear; nothing when it cannot be made.
    engine::Texture* CreateTex(const std::string& strpath);

    std::optional<std::map<std::string, std::string>> matuse;
};

}  // namespace zarvoroot
