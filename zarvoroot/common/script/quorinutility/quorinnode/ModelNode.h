#pragma once
// A model folder as one scene node: one mesh node per mesh of its "config.json" (versions 1 to 3), the
// materials chosen from the description and the shared defaults, a skeleton node shared by the skinned
// meshes, the union of the mesh boxes, and the model's animation, joint and physics operations.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/BoundingBox.h"
#include "platform/engine/scene/Skin.h"
#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/MeshNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/SkeletonNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/folderpath.h"

namespace zarvoroot {

// One mesh record of a description, its file names joined to the model's folder.
struct MeshRecord {
    std::string name;  // as written: the key of the mesh node
    std::string meshPath;
    std::optional<std::string> baseColor, normal, reflection, metallicRoughness;
    bool transparent = false;
    std::optional<int> maxbonecnt;
    std::optional<engine::Aabb> box;
    // Version 1: the mesh's own skeleton and animation.
    std::optional<std::string> skeleton, animation;
    int framecount = 0;
    bool hasscale = false;
    // Version 3.
    std::optional<OutlineRecord> outline;

    bool pbr() const { return metallicRoughness.has_value(); }
};

// The record read from JSON; nothing (logged) for a record without a usable "name" or with a refused file
// name.
std::optional<MeshRecord> readMeshRecord(const Json& record, const std::string& folder, int version);
// The outline record of a description; nothing when absent or without a material.
std::optional<OutlineRecord> readOutline(const Json* outline);

class ModelNode : public TransNode {
  public:
    ModelNode();

    // Reads the description and loads it by its version; true when every mesh loaded.
    bool CreateResource(const std::string& rootpath,
                        const std::optional<std::string>& defmaterial = std::nullopt,
                        engine::BufferUsage memoryuseage = engine::BufferUsage::Static,
                        const std::optional<std::string>& retarget_rootpath = std::nullopt);
    // Each loads only a description of its own version; otherwise builds nothing and gives false.
    virtual bool CreateResource2(const std::string& rootpath, const std::optional<std::string>& defmaterial,
                                 engine::BufferUsage memoryuseage,
                                 const std::optional<std::string>& retarget_rootpath);
    virtual bool CreateResource3(const std::string& rootpath, const std::optional<std::string>& defmaterial,
                                 engine::BufferUsage memoryuseage,
                                 const std::optional<std::string>& retarget_rootpath);

    void SetParameter(const std::string& slot, const std::optional<engine::ParamValue>& value);
    void SetShow(bool show);
    void SetShadowCaster(bool caster);
    void SetBindBox(const engine::Aabb& aabb) { bindbox->setBox(aabb); }
    const engine::Aabb& GetBindBox() const { return bindbox->box(); }
    void SetSequence(int s);
    void KeepSource(bool keep) { keepsource = keep; }
    MeshNode* GetMeshNode(const std::string& meshPath) const;
    SkeletonNode* GetSkinNode() const { return skeletonNode.get(); }
    void AddRetarget(const ModelNode& modelTarget);
    // One body for the model; the mesh kind needs a model of one mesh node, else it throws
    // std::runtime_error("Physic component only support one mesh node model!").
    void RigidBodyComponent(engine::ShapeKind shape, float mass);

    engine::AnimationStatus UpdateAnimation(double def);
    void SetLoop(bool loop);
    void Play();
    void Stop();
    void Reset(std::optional<int> frame = std::nullopt);
    void SetAnimationInterval(int from, int to);
    int GetFrameCount() const;

    // The skeleton node's operations; nothing without one.
    TransNode* GetJoint(const std::string& name);
    std::optional<std::vector<std::string>> GetJointNames() const;
    std::optional<std::vector<std::string>> GetBoneRoots() const;
    std::optional<bool> CreateJoint(const std::string& name, const engine::Vec3& rotlimlow,
                                    const engine::Vec3& rotlimup);
    std::optional<bool> SetTarget(const std::string& name, const engine::Vec3& t);
    std::optional<bool> CreateEffector(const std::string& name);
    std::optional<bool> SetRootJoint(const std::string& name);
    std::optional<bool> LinkJoints(const std::string& j1, const std::string& j2);
    std::optional<bool> BuildKinematics();
    std::optional<bool> UpdateKinematics();

    bool isSkined = false;
    bool isShow = true;
    std::map<std::string, MeshNode*> nodes;
    bool keepsource = false;
    engine::BoundingBoxComponent* bindbox = nullptr;
    std::vector<engine::SkinComponent*> skincoms;
    int sequence = 0;
    std::optional<int> version;
    std::unique_ptr<SkeletonNode> skeletonNode;
    std::optional<bool> isCaster;

  protected:
    // What one load shares among its meshes.
    struct Load {
        Load(std::string f, int v, std::optional<std::string> def, engine::BufferUsage m)
            : folder(std::move(f)), version(v), defmaterial(std::move(def)), memory(m) {}
        std::string folder;
        int version = 1;
        std::optional<std::string> defmaterial;
        engine::BufferUsage memory = engine::BufferUsage::Static;
        bool hasSkeletonMember = false;
        bool scaleFlag = false;
        std::optional<OutlineRecord> outline;
        bool failed = false;
        std::optional<engine::Aabb> box;
    };
    // The description of the folder, or nothing (logged by the loader).
    static std::optional<Json> readDescription(const std::string& folder);
    std::string chooseMaterial(const MeshRecord& r, const Load& load, bool skinned) const;
    // Pushes the record's textures in the fixed order; the reflection image and its factor only when asked.
    static void pushTextures(MeshNode& mesh, const MeshRecord& r, bool withReflection, bool reflectionFactor);
    // Takes ownership of a new mesh node, with the model's sequence and keep-source flag.
    template <class T>
    T* newMesh() {
        auto m = std::make_unique<T>();
        T* raw = m.get();
        raw->SetSequence(sequence);
        if (keepsource) raw->SetKeepSource(true);
        meshes_.push_back(std::move(m));
        return raw;
    }
    // The record's box into the mesh node and the running box; then the node goes under the model.
    void placeMesh(MeshNode& mesh, const MeshRecord& r, Load& load);
    void finishLoad(const Load& load);
    // The "meshes" list of a version 2 or 3 description, then the load's end.
    bool loadMeshList(const Json& doc, Load& load);
    void attachSkeleton(std::unique_ptr<SkeletonNode> s);

  private:
    void loadMesh(const MeshRecord& r, Load& load);
    bool loadVersion1(const Json& doc, const std::string& folder,
                      const std::optional<std::string>& defmaterial, engine::BufferUsage memory);
    bool routedToSkeleton() const { return version && (*version == 2 || *version == 3) && skeletonNode; }
    // An animation operation: nothing unless skinned; else the skeleton node's, or every mesh node's.
    template <class F>
    void route(F&& f) {
        if (!isSkined) return;
        if (routedToSkeleton()) {
            f(*skeletonNode);
            return;
        }
        for (auto& [name, mesh] : nodes) f(*mesh);
    }

    std::vector<std::unique_ptr<MeshNode>> meshes_;
};

}  // namespace zarvoroot
