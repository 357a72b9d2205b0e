/*
 * Loads a version-2 character description and builds toon meshes from it. CreateResource2 reads
 * the description, attaches the skeleton if its file names are accepted, then walks the mesh
 * records; a record's name picks the toon type, which must parse before the mesh is created. load
 * carries the folder, the memory usage and the failure flag through these steps to finishLoad,
 * which runs after a failure as well.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/charaModelToonNode.h"

#include "platform/engine/World.h"
#include "platform/engine/assets/ImageFiles.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/MeshNodeToon.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/toondefined.h"

namespace zarvoroot {

charaModelToonNode::charaModelToonNode() {
    auto& materials = engine::World::current().resources().materials();
    materials.registerSlot("INTERNAL_EYETOOBJDIR", engine::SlotKind::Internal);
    materials.registerSlot("INTERNAL_LightTOOBJDIR", engine::SlotKind::Internal);
}

bool charaModelToonNode::CreateResource(const std::string& rootpath,
                                        const std::optional<std::string>& defmaterial,
                                        engine::BufferUsage memoryuseage) {
    return ModelNode::CreateResource(rootpath, defmaterial, memoryuseage, std::nullopt);
}

bool charaModelToonNode::CreateResource2(const std::string& rootpath, const std::optional<std::string>&,
                                         engine::BufferUsage memoryuseage,
                                         const std::optional<std::string>&) {
    auto doc = readDescription(rootpath);
    const Json* v = doc ? json::find(*doc, "version") : nullptr;
    // Tested before version is set or any child is made. The value is compared as a double, so 2.0
    // passes and 2.5 does not.
    if (!v || !v->is_number() || v->get<double>() != 2) return false;
    version = 2;
    Load load{rootpath, 2, std::nullopt, memoryuseage};
    if (const Json* skel = json::find(*doc, "skeleton")) {
        const Json* name = json::find(*skel, "name");
        auto skelPath =
            name && name->is_string() ? joinToFolder(rootpath, name->get<std::string>()) : std::nullopt;
        std::optional<AnimationInfo> anim;
        const Json* a = json::find(*skel, "animation");
        const Json* aname = a ? json::find(*a, "name") : nullptr;
        bool refused = false;
        if (aname && aname->is_string()) {
            auto apath = joinToFolder(rootpath, aname->get<std::string>());
            refused = !apath;
            if (apath)
                anim = AnimationInfo{*apath, static_cast<int>(json::getInt(*a, "framecount", 0)),
                                     json::getBool(*a, "hasscale", false)};
        }
        // A refused animation name drops the skeleton as well, while a description without one
        // loads the skeleton alone. Neither case sets load.failed, so the meshes are still read.
        if (skelPath && !refused) {
            auto node = std::make_unique<SkeletonNode>();
            node->SetSkeletonAndAnims(*skelPath, anim);
            attachSkeleton(std::move(node));
        }
    }
    // A map given through SetMatUse replaces the default one entirely; the two are not merged.
    const auto& map = matuse ? *matuse : toondefined::matuse();
    const Json* meshes = json::find(*doc, "meshes");
    if (meshes && meshes->is_array()) {
        for (const Json& rec : *meshes) {
            const Json* name = json::find(rec, "name");
            if (!name || !name->is_string()) continue;
            auto type = map.find(name->get<std::string>());
            // The record's name as written is the key: "./data/skin.mesh" gives "skin1" by
            // default. An unlisted name is passed over before a mesh is made for it.
            if (type == map.end()) continue;
            auto r = readMeshRecord(rec, rootpath, 2);
            if (!r) continue;
            MeshNodeToon* mesh = newMesh<MeshNodeToon>();
            pushTextures(*mesh, *r, true, false);
            nodes[r->name] = mesh;
            mesh->SetMaterialSrcType(toondefined::matsrcType::String);
            // An unknown type ends the loop: this mesh is already in nodes but is neither placed
            // nor attached, and later records are not read.
            if (!mesh->SetToonShader(type->second)) {
                load.failed = true;
                break;
            }
            // After one failure the later meshes are still placed and attached, but their
            // resources are no longer requested.
            if (!load.failed &&
                !mesh->CreateResource(r->meshPath, "", std::nullopt, std::nullopt, 0, 0, load.memory))
                load.failed = true;
            placeMesh(*mesh, *r, load);
            AttachNode(*mesh);
        }
    }
    finishLoad(load);
    return !load.failed;
}

engine::Texture* charaModelToonNode::CreateTex(const std::string& strpath) {
    const engine::TextureOptions o = engine::wrappedOptions(engine::TextureWrap::Border);
    auto& resources = engine::World::current().resources();
    engine::Texture* tex = resources.createTexture();
    return resources.loadTexture(*tex, strpath, o) ? tex : nullptr;
}

}  // namespace zarvoroot
