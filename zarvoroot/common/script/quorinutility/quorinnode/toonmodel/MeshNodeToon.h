#pragma once
// A mesh node whose material is a definition text made from a toon material type, with the type's
// uniforms set to their defaults once the mesh is created.
#include <memory>
#include <optional>
#include <string>

#include "zarvoroot/common/script/quorinutility/quorinnode/MeshNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/toondefined.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/toonshader.h"

namespace zarvoroot {

class MeshNodeToon : public MeshNode {
  public:
    void SetMaterialSrcType(toondefined::matsrcType srct) { matSrcType = srct; }
    // Parses the named type; false (logged) for a name that is neither a type nor a template.
    bool SetToonShader(const std::string& toonname);
    // The material from the path or, with the String source, from the toon text (or the path taken as
    // the text); then the mesh and, with an animation, one combined skeleton-and-animation request.
    bool CreateResource(const std::string& meshpath, const std::string& materialpath,
                        const std::optional<std::string>& skeletonPath = std::nullopt,
                        const std::optional<std::string>& animationpath = std::nullopt, int frameCount = 0,
                        int aniType = 0, engine::BufferUsage mu = engine::BufferUsage::Static);

    toondefined::matsrcType matSrcType = toondefined::matsrcType::File;
    std::unique_ptr<toonshader> toon;
};

}  // namespace zarvoroot
