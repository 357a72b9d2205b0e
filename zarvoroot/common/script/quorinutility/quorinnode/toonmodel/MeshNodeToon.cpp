/*
 * Prepares a toon material and loads a mesh with it. SetToonShader must run before CreateResource,
 * which reads toon for the material text and again for the uniform defaults. An unknown type name
 * leaves an earlier toon in place.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/MeshNodeToon.h"

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

bool MeshNodeToon::SetToonShader(const std::string& toonname) {
    auto entry = toontype::find(toonname);
    if (!entry) {
        ERROR("no toon material type named " + toonname);
        return false;
    }
    toon = std::make_unique<toonshader>();
    toon->Parse(entry->Shader, entry->Properties);
    return true;
}

bool MeshNodeToon::CreateResource(const std::string& meshpath, const std::string& materialpath,
                                  const std::optional<std::string>& skeletonPath,
                                  const std::optional<std::string>& animationpath, int frames, int aniType,
                                  engine::BufferUsage mu) {
    if (matSrcType == toondefined::matsrcType::File)
        render->setMaterialPath(materialpath);
    else
        render->setMaterialText(toon ? toon->GetMatSrc() : materialpath);
    render->setMeshPath(meshpath, mu);
    bool result = render->createResource();
    // A skeleton path without an animation path is ignored. A failed skeleton makes the result
    // false, yet finishSkeleton still runs.
    if (animationpath) {
        makeSkeleton();
        skeleton->pushSkeletonAndAnimation({skeletonPath.value_or(""), *animationpath, aniType});
        if (!skeleton->createResource()) result = false;
        finishSkeleton(frames);
    }
    // The defaults go onto the render component only after its resources were created, and are
    // skipped if any step failed.
    if (result && toon) toon->InitProperty(*render);
    return result;
}

}  // namespace zarvoroot
