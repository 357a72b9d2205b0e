/*
 * Reads a folder's config.json and builds a mesh node for each usable mesh record, with its
 * material, textures, bounding box and skinning. CreateResource picks the loader by the
 * description's version: version 1 gives each animated mesh its own skeleton, while versions 2 and
 * 3 share one skeleton node across the model. All loaders run records through readMeshRecord and
 * loadMesh and end in finishLoad, with a Load carrying the flags, the merged box and the failure
 * mark between them. Afterwards, animation calls go to the shared skeleton or to the meshes, and
 * appearance setters walk the nodes map.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/ModelNode.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/defiend.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/descriptionjson.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/zarvojson.h"

namespace zarvoroot {

namespace {

using descriptionjson::at;
using descriptionjson::real;
using descriptionjson::text;
using descriptionjson::vec3;

// Upper limit for the bone count taken from a mesh record.
constexpr int kMaxBones = 1024;

// Smallest box holding both, by minimum and maximum on each axis. With no box so far, the new one
// is taken unchanged, so the origin is not pulled in by an empty start.
engine::Aabb unite(const std::optional<engine::Aabb>& a, const engine::Aabb& b) {
    if (!a) return b;
    return {glm::min(a->min, b.min), glm::max(a->max, b.max)};
}

// A file named under `keys` of the record, joined to the folder; false when the name is refused.
bool joinedFile(const Json& record, std::initializer_list<const char*> keys, const std::string& folder,
                std::optional<std::string>& out) {
    auto name = text(at(&record, keys));
    // An absent name counts as success and leaves `out` untouched, so a record may omit any of its
    // textures.
    if (!name) return true;
    out = joinToFolder(folder, *name);
    return out.has_value();
}

}  // namespace

std::optional<OutlineRecord> readOutline(const Json* j) {
    auto material = text(at(j, {"material"}));
    // The material decides whether there is an outline at all; without it the other members are
    // not read.
    if (!material) return std::nullopt;
    OutlineRecord o;
    o.material = *material;
    // A list of fewer than four entries is ignored and the record's default, opaque black, stays.
    // In a long enough list, an entry that gives no number becomes 0.
    if (const Json* c = at(j, {"color"}); c && c->is_array() && c->size() >= 4) {
        for (int i = 0; i < 4; ++i) o.color[i] = real(&(*c)[i]).value_or(0.0f);
    }
    o.width = real(at(j, {"width"})).value_or(0.0f);
    // These three stay empty when absent, so that MeshNode::CreateResource can fill in its own
    // defaults.
    o.offsetscale = real(at(j, {"offsetscale"}));
    o.minwidth = real(at(j, {"minwidth"}));
    o.rangedis = real(at(j, {"rangedis"}));
    return o;
}

// Turns one mesh record into checked paths and values. A missing name or a refused path gives
// nullopt; the loaders then skip that mesh and go on, without marking the load as failed.
std::optional<MeshRecord> readMeshRecord(const Json& record, const std::string& folder, int version) {
    auto name = text(at(&record, {"name"}));
    if (!name) {
        ERROR("model mesh record without a name");
        return std::nullopt;
    }
    MeshRecord r;
    r.name = *name;
    auto mesh = joinToFolder(folder, *name);
    if (!mesh) return std::nullopt;
    r.meshPath = *mesh;
    const Json* material = at(&record, {"material"});
    bool ok = joinedFile(record, {"material", "pbrmetallicroughness", "basecolortexture", "path"}, folder,
                         r.baseColor) &&
              joinedFile(record, {"material", "normaltexture", "path"}, folder, r.normal) &&
              joinedFile(record, {"material", "pbrmetallicroughness", "metallicroughnesstexture", "path"},
                         folder, r.metallicRoughness);
    // Version 1 does not read a reflection texture, in line with loadMesh and chooseMaterial,
    // which use one only for the other versions.
    if (version != 1)
        ok = ok && joinedFile(record, {"material", "reflectiontexture", "path"}, folder, r.reflection);
    if (!ok) return std::nullopt;
    // Only the number 1 makes the mesh transparent; an alphamode of another type leaves the
    // default.
    if (const Json* a = at(material, {"alphamode"}); a && a->is_number())
        r.transparent = a->get<double>() == 1;
    if (const Json* b = at(&record, {"maxbonecnt"}); b && b->is_number()) {
        double n = b->get<double>();
        // Clamping while the value is still a double keeps the conversion to int in range: 5000
        // becomes 1024 and -3 becomes 0. A stored 0 still counts as having a bone count wherever
        // only its presence is tested.
        r.maxbonecnt = static_cast<int>(std::clamp(n, 0.0, static_cast<double>(kMaxBones)));
    }
    auto lo = vec3(at(&record, {"boundingbox", "min"})), hi = vec3(at(&record, {"boundingbox", "max"}));
    // A box needs both corners; one corner alone is ignored.
    if (lo && hi) r.box = engine::Aabb{*lo, *hi};
    if (version == 1) {
        if (!joinedFile(record, {"skeleton"}, folder, r.skeleton) ||
            !joinedFile(record, {"animation"}, folder, r.animation))
            return std::nullopt;
        // Only the animation is dropped, not the record: loadMesh then sees no animation and loads
        // the mesh unskinned.
        if (r.animation && (!r.skeleton || !r.maxbonecnt)) {
            ERROR("animated model mesh without a skeleton or bone count: " + r.name);
            r.animation.reset();
        }
        r.framecount = static_cast<int>(json::getInt(record, "framecount", 0));
        r.hasscale = json::getBool(record, "hasscale", false);
    }
    if (version == 3) r.outline = readOutline(at(&record, {"outline"}));
    return r;
}

ModelNode::ModelNode() : bindbox(engine::World::current().createComponent<engine::BoundingBoxComponent>()) {
    AttachComponent(bindbox);
}

std::optional<Json> ModelNode::readDescription(const std::string& folder) {
    return zarvojson::LaodJsonFile(folder + "/config.json");
}

bool ModelNode::CreateResource(const std::string& rootpath, const std::optional<std::string>& defmaterial,
                               engine::BufferUsage memoryuseage,
                               const std::optional<std::string>& retarget_rootpath) {
    auto doc = readDescription(rootpath);
    if (!doc) return false;
    const Json* v = json::find(*doc, "version");
    // A missing or non-number version counts as 1. Any number other than 2 or 3 also ends in the
    // version 1 loader, so a version of 4 is read as version 1.
    const double ver = v && v->is_number() ? v->get<double>() : 1;
    if (ver == 2) return CreateResource2(rootpath, defmaterial, memoryuseage, retarget_rootpath);
    if (ver == 3) return CreateResource3(rootpath, defmaterial, memoryuseage, retarget_rootpath);
    return loadVersion1(*doc, rootpath, defmaterial, memoryuseage);
}

bool ModelNode::loadVersion1(const Json& doc, const std::string& folder,
                             const std::optional<std::string>& defmaterial, engine::BufferUsage memory) {
    Load load{folder, 1, defmaterial, memory};
    // Version 1 has no fixed key for its meshes: every array in the top-level object is taken as a
    // list of mesh records, whatever it is called, and other members are passed over.
    if (doc.is_object())
        for (const auto& [key, member] : doc.items()) {
            if (!member.is_array()) continue;
            for (const Json& rec : member)
                if (auto r = readMeshRecord(rec, folder, 1)) loadMesh(*r, load);
        }
    finishLoad(load);
    return !load.failed;
}

namespace {

// The "version" of a description is exactly this number.
bool isVersion(const Json& doc, int v) {
    // A missing version never matches here, unlike in CreateResource, where it counts as 1.
    const Json* j = json::find(doc, "version");
    return j && j->is_number() && j->get<double>() == v;
}

// Both an absent and a refused name give nullopt; `refused` tells them apart. It is set here but
// never cleared, so the caller must start it at false.
std::optional<AnimationInfo> animationInfo(const Json* a, const std::string& folder, bool& refused) {
    auto name = text(at(a, {"name"}));
    if (!name) return std::nullopt;
    auto path = joinToFolder(folder, *name);
    if (!path) {
        refused = true;
        return std::nullopt;
    }
    return AnimationInfo{*path, static_cast<int>(json::getInt(*a, "framecount", 0)),
                         json::getBool(*a, "hasscale", false)};
}

}  // namespace

bool ModelNode::CreateResource2(const std::string& rootpath, const std::optional<std::string>& defmaterial,
                                engine::BufferUsage memoryuseage,
                                const std::optional<std::string>& retarget_rootpath) {
    auto doc = readDescription(rootpath);
    if (!doc || !isVersion(*doc, 2)) return false;
    version = 2;
    Load load{rootpath, 2, defmaterial, memoryuseage};
    const Json* skel = json::find(*doc, "skeleton");
    // This records that the member exists, even if no skeleton node can be built from it. loadMesh
    // uses it to decide on a skinned material.
    load.hasSkeletonMember = skel != nullptr;
    auto skelName = text(at(skel, {"name"}));
    if (skelName && !skelName->empty()) {
        bool refused = false;
        auto skelPath = joinToFolder(rootpath, *skelName);
        auto anim = animationInfo(at(skel, {"animation"}), rootpath, refused);
        // With a refused skeleton or animation name, the model gets no skeleton node, but its
        // meshes are still loaded.
        if (skelPath && !refused) {
            auto node = std::make_unique<SkeletonNode>();
            std::optional<Json> retarget =
                retarget_rootpath ? readDescription(*retarget_rootpath) : std::nullopt;
            const Json* rskel = retarget ? json::find(*retarget, "skeleton") : nullptr;
            auto rname = text(at(rskel, {"name"}));
            auto rpath = rname ? joinToFolder(*retarget_rootpath, *rname) : std::nullopt;
            auto ranim =
                rpath ? animationInfo(at(rskel, {"animation"}), *retarget_rootpath, refused) : std::nullopt;
            // Retargeting needs the model's own animation as well as the other folder's skeleton
            // and animation. If one of them is missing, the model falls back to its own skeleton
            // and animation, and this is not an error.
            if (retarget_rootpath && anim && rpath && ranim)
                node->SetRetargetSkeletonAndAnims(*skelPath, *anim, *rpath, *ranim);
            else
                node->SetSkeletonAndAnims(*skelPath, anim);
            // Without an animation the flag is true, which makes chooseMaterial pick the matrix
            // materials; otherwise the animation's own flag decides.
            load.scaleFlag = anim ? anim->hasscale : true;
            attachSkeleton(std::move(node));
        }
    }
    return loadMeshList(*doc, load);
}

bool ModelNode::CreateResource3(const std::string& rootpath, const std::optional<std::string>& defmaterial,
                                engine::BufferUsage memoryuseage, const std::optional<std::string>&) {
    auto doc = readDescription(rootpath);
    if (!doc || !isVersion(*doc, 3)) return false;
    version = 3;
    Load load{rootpath, 3, defmaterial, memoryuseage};
    // The outline for the whole model; a mesh record with an outline of its own takes precedence
    // in loadMesh.
    load.outline = readOutline(json::find(*doc, "outline"));
    if (const Json* skel = json::find(*doc, "skeleton")) {
        load.hasSkeletonMember = true;
        load.scaleFlag = true;
        auto skelName = text(at(skel, {"name"}));
        auto skelPath = skelName ? joinToFolder(rootpath, *skelName) : std::nullopt;
        if (skelPath) {
            auto node = std::make_unique<SkeletonNode>();
            const Json* list = at(skel, {"animation"});
            // Version 3 takes a list of animations here, where version 2 takes a single record.
            // Anything but an array sets up the skeleton without animations.
            if (list && list->is_array()) {
                std::vector<AnimationInfo> anims;
                bool refused = false;
                for (const Json& a : *list)
                    if (auto info = animationInfo(&a, rootpath, refused)) anims.push_back(*info);
                const Json* scaleRecord = at(skel, {"scale"});
                // One "scale" record speaks for the whole list. Without it the flag turns false,
                // so skinned meshes get the dual materials.
                load.scaleFlag = scaleRecord && json::getBool(*scaleRecord, "hasscale", false);
                auto original = text(at(skel, {"originalani", "original"}));
                // An empty name is treated like a missing one.
                if (original && original->empty()) original.reset();
                node->SetSkeletonAndAnims2(*skelPath, anims, load.scaleFlag, original);
            } else {
                node->SetSkeletonAndAnims2(*skelPath, std::nullopt, true, std::nullopt);
            }
            attachSkeleton(std::move(node));
        }
    }
    return loadMeshList(*doc, load);
}

// Shared ending of versions 2 and 3. The skeleton must already be attached and the flags in `load`
// set, because loadMesh reads them for each record.
bool ModelNode::loadMeshList(const Json& doc, Load& load) {
    if (const Json* meshes = json::find(doc, "meshes"); meshes && meshes->is_array())
        for (const Json& rec : *meshes)
            if (auto r = readMeshRecord(rec, load.folder, load.version)) loadMesh(*r, load);
    finishLoad(load);
    return !load.failed;
}

void ModelNode::attachSkeleton(std::unique_ptr<SkeletonNode> s) {
    // The node has to be attached before the move, since `s` is null afterwards.
    AttachNode(*s);
    skeletonNode = std::move(s);
}

// Later choices replace earlier ones: the caller's default or the simple material, then PBR, then
// skinned, then reflection. The caller's default therefore survives only for a mesh that is none
// of the other three, and outside version 1 a reflection texture wins even over skinning.
std::string ModelNode::chooseMaterial(const MeshRecord& r, const Load& load, bool skinned) const {
    const Defiend& d = defiend();
    std::string material = load.defmaterial.value_or(d.model_simple_material_path);
    if (r.pbr()) material = d.model_pbr_material_path;
    if (skinned) {
        // The scale flag picks the matrix form when true and the dual form when false. A plain
        // mesh with 60 bones and no scale takes the dual path, completed with 60 and its
        // transparency.
        const std::string& format =
            r.pbr() ? (load.scaleFlag ? d.model_pbr_matrix_material_path : d.model_pbr_dual_material_path)
                    : (load.scaleFlag ? d.model_matrix_material_path : d.model_dual_material_path);
        material = skinnedMaterialPath(format, r.maxbonecnt.value_or(0), r.transparent);
    }
    if (load.version != 1 && r.reflection) material = d.model_reflection_path;
    return material;
}

void ModelNode::pushTextures(MeshNode& mesh, const MeshRecord& r, bool withReflection,
                             bool reflectionFactor) {
    using namespace engine::predefined_slot;
    if (r.baseColor) mesh.PushTextureMetadata(kDiffuseTexture, *r.baseColor);
    if (r.normal) mesh.PushTextureMetadata(kBumpTexture, *r.normal);
    if (withReflection && r.reflection) {
        // The slot is registered here, before loadMesh sets the parameter of the same name.
        if (reflectionFactor)
            engine::World::current().resources().materials().registerSlot("UNIFORM_REFFACTOR",
                                                                          engine::SlotKind::Uniform);
        mesh.PushTextureMetadata(kReflectionTexture, *r.reflection, engine::TextureWrap::Mirror);
    }
    // These come on top of the predefined slots: a PBR mesh with base colour and normal pushes
    // five textures, both of those twice under different names. pbr() must imply a
    // metallic-roughness path, as it is dereferenced without a test.
    if (r.pbr()) {
        mesh.PushTextureMetadata("TEXTURE_AMR", *r.metallicRoughness);
        if (r.normal) mesh.PushTextureMetadata("TEXTURE_NORMAL", *r.normal);
        if (r.baseColor) mesh.PushTextureMetadata("TEXTURE_ALDEBO", *r.baseColor);
    }
}

// Builds one mesh node from its record: material, textures, resource, box, then the skin binding.
// The skin comes after CreateResource because in version 1 that call makes the skeleton to bind
// to.
void ModelNode::loadMesh(const MeshRecord& r, Load& load) {
    // In version 1 a mesh is skinned by its own animation; later versions need a bone count and a
    // skeleton member in the description.
    const bool skinned =
        load.version == 1 ? r.animation.has_value() : r.maxbonecnt.has_value() && load.hasSkeletonMember;
    const bool scale = load.version == 1 ? r.hasscale : load.scaleFlag;
    // Working on a copy keeps one mesh's scale flag from reaching the next mesh through the shared
    // load.
    Load forMesh = load;
    forMesh.scaleFlag = scale;
    const std::string material = chooseMaterial(r, forMesh, skinned);
    if (skinned) isSkined = true;
    MeshNode* mesh = newMesh<MeshNode>();
    pushTextures(*mesh, r, load.version != 1, true);
    // The record's name is the key GetMeshNode looks up; if a name repeats, the map points to the
    // later mesh.
    nodes[r.name] = mesh;
    // After the first failure, later meshes still get their node, textures and box, but no
    // resource is created for them.
    if (!load.failed) {
        bool ok = load.version == 1
                      ? mesh->CreateResource(r.meshPath, material, r.skeleton, r.animation, r.framecount,
                                             skeletonKind(r.hasscale), load.memory)
                      : mesh->CreateResource(
                            r.meshPath, material, std::nullopt, std::nullopt, 0, 0, load.memory,
                            load.version == 3 ? (r.outline ? r.outline : load.outline) : std::nullopt);
        if (!ok) load.failed = true;
    }
    if (load.version != 1 && r.reflection) mesh->SetParameter("UNIFORM_REFFACTOR", 1.0f);
    placeMesh(*mesh, r, load);
    engine::SkeletonComponent* bindTo = nullptr;
    // Version 1 binds to the mesh's own skeleton, and only while nothing has failed; later
    // versions bind to the shared skeleton node, if one was built. A mesh without a bone count
    // gets no skin component.
    if (r.maxbonecnt) {
        if (load.version == 1 && r.animation && !load.failed) bindTo = mesh->skeleton;
        if (load.version != 1 && skeletonNode) bindTo = skeletonNode->skeleton;
    }
    if (bindTo) {
        auto* skin = engine::World::current().createComponent<engine::SkinComponent>();
        skin->setHasScale(scale);
        skin->bind(bindTo);
        mesh->AttachComponent(skin);
        skincoms.push_back(skin);
    }
    AttachNode(*mesh);
}

void ModelNode::placeMesh(MeshNode& mesh, const MeshRecord& r, Load& load) {
    // Boxes add up over the meshes: (0,0,0)-(1,1,1) and (-1,0,0)-(0,2,1) merge to
    // (-1,0,0)-(1,2,1). A mesh without a box adds nothing.
    if (r.box) {
        mesh.SetBindBox(*r.box);
        load.box = unite(load.box, *r.box);
    }
}

void ModelNode::finishLoad(const Load& load) {
    // If no mesh gave a box, a default-constructed one is set. RigidBodyComponent later takes its
    // size from here.
    bindbox->setBox(load.box.value_or(engine::Aabb{}));
}

void ModelNode::SetParameter(const std::string& slot, const std::optional<engine::ParamValue>& value) {
    // Reaches the meshes present in the map now; the value is not kept for meshes loaded later.
    for (auto& [name, mesh] : nodes) mesh->SetParameter(slot, value);
}

void ModelNode::SetShow(bool show) {
    // Repeating the current state does nothing, so a mesh shown or hidden directly through
    // GetMeshNode is not brought back in line by it.
    if (show == isShow) return;
    isShow = show;
    for (auto& [name, mesh] : nodes) mesh->SetShow(show);
}

void ModelNode::SetShadowCaster(bool caster) {
    // While no value has been recorded, even false is passed on to the meshes; after that only
    // changes are.
    if (isCaster && *isCaster == caster) return;
    isCaster = caster;
    for (auto& [name, mesh] : nodes) mesh->SetShadowCaster(caster);
}

void ModelNode::SetSequence(int s) {
    sequence = s;
    for (auto& [name, mesh] : nodes) mesh->SetSequence(s);
}

MeshNode* ModelNode::GetMeshNode(const std::string& meshPath) const {
    auto it = nodes.find(meshPath);
    return it == nodes.end() ? nullptr : it->second;
}

void ModelNode::AddRetarget(const ModelNode& modelTarget) {
    // Both models need a shared skeleton node, otherwise the call has no effect.
    if (skeletonNode && modelTarget.GetSkinNode()) skeletonNode->AddRetarget(*modelTarget.GetSkinNode());
}

void ModelNode::RigidBodyComponent(engine::ShapeKind shape, float mass) {
    // The mesh shape below takes its streams from the first node alone, so a model with several
    // meshes is rejected before anything is attached.
    if (shape == engine::ShapeKind::Mesh && nodes.size() > 1)
        throw std::runtime_error("Physic component only support one mesh node model!");
    if (nodes.empty()) return;
    engine::CollisionShape collision;
    // Half sizes of the merged box: corners (-1,-2,-3) and (1,2,3) give (1,2,3). The sphere then
    // takes the largest, 3, so it reaches the farthest face but not the corners.
    const engine::Vec3 half = bindbox->box().halfExtents();
    switch (shape) {
        case engine::ShapeKind::Box:
            collision.kind = shape;
            collision.halfExtents = half;
            break;
        case engine::ShapeKind::Sphere:
            collision.kind = shape;
            collision.radius = std::max({half.x, half.y, half.z});
            break;
        case engine::ShapeKind::Mesh:
            collision.kind = shape;
            collision.vertices = nodes.begin()->second->GetVertexStream();
            collision.indices = nodes.begin()->second->GetIndexStream();
            break;
        default:
            // Other shapes attach no body.
            return;
    }
    TransNode::RigidBodyComponent(collision, mass);
}

engine::AnimationStatus ModelNode::UpdateAnimation(double def) {
    using engine::AnimationStatus;
    if (routedToSkeleton()) return skeletonNode->UpdateAnimation(def);
    if (!isSkined) return AnimationStatus::Stopped;
    // Every mesh is advanced before the results are combined, so an error in one does not hold
    // back the rest. Error outranks Playing, and Done is reported only if no mesh is stopped: Done
    // with Playing gives Playing, and Done with Stopped gives Stopped.
    bool error = false, playing = false, done = false, stopped = false;
    for (auto& [name, mesh] : nodes) {
        switch (mesh->UpdateAnimation(def)) {
            case AnimationStatus::Error:
                error = true;
                break;
            case AnimationStatus::Playing:
                playing = true;
                break;
            case AnimationStatus::Done:
                done = true;
                break;
            case AnimationStatus::Stopped:
                stopped = true;
                break;
        }
    }
    if (error) return AnimationStatus::Error;
    if (playing) return AnimationStatus::Playing;
    if (done && !stopped) return AnimationStatus::Done;
    return AnimationStatus::Stopped;
}

void ModelNode::SetLoop(bool loop) {
    // The generic lambda fits both kinds of node, since skeleton and mesh nodes offer playback
    // methods of the same names. The calls below follow the same pattern.
    route([&](auto& n) { n.SetLoop(loop); });
}
void ModelNode::Play() {
    route([](auto& n) { n.Play(); });
}
void ModelNode::Stop() {
    route([](auto& n) { n.Stop(); });
}
void ModelNode::Reset(std::optional<int> frame) {
    route([&](auto& n) { n.Reset(frame); });
}
void ModelNode::SetAnimationInterval(int from, int to) {
    route([&](auto& n) { n.SetAnimationInterval(from, to); });
}

int ModelNode::GetFrameCount() const {
    // Without a skinned mesh the count is 0, even when a skeleton node exists.
    if (!isSkined) return 0;
    if (routedToSkeleton()) return skeletonNode->GetFrameCount().value_or(0);
    // The longest mesh animation sets the count: meshes with 30 and 45 frames give 45.
    int most = 0;
    for (const auto& [name, mesh] : nodes) most = std::max(most, mesh->GetFrameCount().value_or(0));
    return most;
}

TransNode* ModelNode::GetJoint(const std::string& name) {
    return skeletonNode ? skeletonNode->GetJoint(name) : nullptr;
}
std::optional<std::vector<std::string>> ModelNode::GetJointNames() const {
    // An empty optional means the model has no shared skeleton, which differs from a skeleton that
    // returns an empty list.
    if (!skeletonNode) return std::nullopt;
    return skeletonNode->GetJointNames();
}
std::optional<std::vector<std::string>> ModelNode::GetBoneRoots() const {
    if (!skeletonNode) return std::nullopt;
    return skeletonNode->GetBoneRoots();
}
std::optional<bool> ModelNode::CreateJoint(const std::string& name, const engine::Vec3& low,
                                           const engine::Vec3& up) {
    // Three answers are possible here and in the joint calls below: empty without a shared
    // skeleton, otherwise the skeleton's own true or false. Callers should test for a value first,
    // because an optional holding false still converts to true in a condition.
    if (!skeletonNode) return std::nullopt;
    return skeletonNode->CreateJoint(name, low, up);
}
std::optional<bool> ModelNode::SetTarget(const std::string& name, const engine::Vec3& t) {
    if (!skeletonNode) return std::nullopt;
    return skeletonNode->SetTarget(name, t);
}
std::optional<bool> ModelNode::CreateEffector(const std::string& name) {
    if (!skeletonNode) return std::nullopt;
    return skeletonNode->CreateEffector(name);
}
std::optional<bool> ModelNode::SetRootJoint(const std::string& name) {
    if (!skeletonNode) return std::nullopt;
    return skeletonNode->SetRootJoint(name);
}
std::optional<bool> ModelNode::LinkJoints(const std::string& j1, const std::string& j2) {
    if (!skeletonNode) return std::nullopt;
    return skeletonNode->LinkJoints(j1, j2);
}
std::optional<bool> ModelNode::BuildKinematics() {
    if (!skeletonNode) return std::nullopt;
    return skeletonNode->BuildKinematics();
}
std::optional<bool> ModelNode::UpdateKinematics() {
    if (!skeletonNode) return std::nullopt;
    return skeletonNode->UpdateKinematics();
}

}  // namespace zarvoroot
