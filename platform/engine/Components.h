#pragma once
// Engine components that nodes attach to entities: transform, render and camera.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/render/StreamTextureSlots.h"
#include "platform/engine/render/VertexStream.h"
#include "platform/math/Math.h"

namespace engine {

class Entity;
class Texture;
class PostEffectEntity;

enum class ComponentKind { Transform, Render, Camera, RigidBody, SpringJoint, Other };

class Component {
public:
    explicit Component(ComponentKind kind) : kind_(kind) {}
    virtual ~Component() = default;
    ComponentKind kind() const { return kind_; }
    Entity* owner() const { return owner_; }
    void setOwner(Entity* e) { owner_ = e; }

private:
    friend class World;
    ComponentKind kind_;
    Entity* owner_ = nullptr;
    // Where the world that made the component keeps it.
    size_t worldSlot_ = 0;
};

// Local position, rotation and scale; world values follow the owner's parent chain.
class TransformComponent : public Component {
public:
    TransformComponent() : Component(ComponentKind::Transform) {}

    void setLocalPosition(const Vec3& p) { position_ = p; }
    void setLocalRotation(const Quat& q) { rotation_ = q; }
    void setLocalScale(const Vec3& s) { scale_ = s; }
    const Vec3& localPosition() const { return position_; }
    const Quat& localRotation() const { return rotation_; }
    const Vec3& localScale() const { return scale_; }

    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;
    Vec3 worldPosition() const;
    Quat worldRotation() const;
    Vec3 worldScale() const;
    // Moves the node so that its world position becomes p.
    void setWorldPosition(const Vec3& p);

private:
    Mat4 parentWorld() const;
    Vec3 position_{0.0f};
    Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale_{1.0f};
};

using ParamValue = std::variant<float, Vec2, Vec3, Vec4, Mat4, std::string, std::shared_ptr<const Vec2Array>>;

enum class RenderMode { Triangles, TriangleStrip, TriangleFan, Points };
enum class JobType { Synchronous, Asynchronous };
enum class BufferUsage { Static, Dynamic };
enum class TextureUsage { Static, Dynamic };
// Clamp holds the edge texel; Border the border colour.
enum class TextureWrap { Repeat, Clamp, Mirror, Border };
enum class TextureFilter { Nearest, Linear, LinearMipmapLinear };

// Property names of a render component.
namespace render_property {
inline constexpr const char* kShow = "show";
inline constexpr const char* kCull = "cull";
inline constexpr const char* kShadowCaster = "shadow_caster";
}  // namespace render_property

struct TextureRequest {
    std::string slot;
    std::string path;
    int wrap = 0;
    TextureUsage usage = TextureUsage::Static;
    bool autoFormat = true;
    bool mipmaps = false;
    TextureWrap wrapS = TextureWrap::Repeat;
    TextureWrap wrapT = TextureWrap::Repeat;
    TextureFilter magFilter = TextureFilter::Linear;
    TextureFilter minFilter = TextureFilter::Linear;
};

// A material pass of a render component with its own parameter values.
struct MaterialPass {
    std::string material;
    std::map<std::string, ParamValue> params;
};

// A drawable: material, mesh streams, parameters by slot, textures by slot and properties.
class RenderComponent : public Component {
public:
    RenderComponent() : Component(ComponentKind::Render) {}

    void setMaterialPath(const std::string& p) { materialPath_ = p; }
    void setMaterialText(const std::string& t) { materialText_ = t; }
    const std::string& materialPath() const { return materialPath_; }
    const std::string& materialText() const { return materialText_; }

    void setMesh(RenderMode mode, std::vector<float> vertices, std::vector<uint16_t> indices);
    // The same, with the buffer kinds the streams are uploaded as.
    void setMesh(RenderMode mode, std::vector<float> vertices, std::vector<uint16_t> indices,
                 BufferUsage vertexUsage, BufferUsage indexUsage);
    BufferUsage vertexUsage() const { return vertexUsage_; }
    BufferUsage indexUsage() const { return indexUsage_; }
    RenderMode renderMode() const { return mode_; }
    const std::vector<float>& vertexStream() const { return vertices_; }
    const std::vector<uint16_t>& indexStream() const { return indices_; }

    void pushTexture(TextureRequest t) { textures_.push_back(std::move(t)); }
    const std::vector<TextureRequest>& textures() const { return textures_; }

    // The mesh as vertex and index streams; vertexStream() then reads the stored (half-float) values.
    void setMesh(RenderMode mode, std::shared_ptr<VertexStream> vertices,
                 std::shared_ptr<IndexStream> indices, BufferUsage vertexUsage, BufferUsage indexUsage);
    const std::shared_ptr<VertexStream>& vertexStreamObject() const { return stream_; }
    const std::shared_ptr<IndexStream>& indexStreamObject() const { return indexStream_; }
    // Takes the stream's changed values again (an upload); counts the uploads.
    void updateVertexStream(const std::shared_ptr<VertexStream>& stream);
    int vertexUploads() const { return vertexUploads_; }

    // Textures bound to slots; a texture pushed before the creation step is bound by it.
    void setTexture(const std::string& slot, Texture* t) { bound_[slot] = t; }
    Texture* texture(const std::string& slot) const;
    const std::map<std::string, Texture*>& boundTextures() const { return bound_; }
    // Stream textures bound to slots (camera pictures, masks); see bindTexture in SlotTexture.h.
    StreamTextureSlots& streamTextures() { return streamTextures_; }
    const StreamTextureSlots& streamTextures() const { return streamTextures_; }

    // A mesh read from a file, in place of streams.
    void setMeshPath(const std::string& p, BufferUsage usage = BufferUsage::Static) {
        meshPath_ = p;
        vertexUsage_ = usage;
    }
    const std::string& meshPath() const { return meshPath_; }

    MaterialPass* addMaterialPass(const std::string& material);
    const std::vector<std::unique_ptr<MaterialPass>>& materialPasses() const { return passes_; }

    void setDynamicBatching(bool on) { dynamicBatching_ = on; }
    bool dynamicBatching() const { return dynamicBatching_; }

    // Creates the resource from what was queued; fails when no material (path, text or pass) was given, or
    // when a material or a queued texture is a path the engine's resources declare failing.
    bool createResource();
    bool created() const { return created_; }
    int createCount() const { return createCount_; }

    void setParameter(const std::string& slot, ParamValue v) { params_[slot] = std::move(v); }
    const ParamValue* parameter(const std::string& slot) const;
    const std::map<std::string, ParamValue>& parameters() const { return params_; }
    // Array parameters: a list of two-component vectors under a slot.
    void setArrayParameter(const std::string& slot, Vec2Array v) { arrays_[slot] = std::move(v); }
    const Vec2Array* arrayParameter(const std::string& slot) const;
    const std::map<std::string, Vec2Array>& arrayParameters() const { return arrays_; }

    void setProperty(std::string_view p);
    void eraseProperty(std::string_view p);
    bool hasProperty(std::string_view p) const;
    int propertyWrites() const { return propertyWrites_; }

    void setBindBox(const Aabb& b) { box_ = b; }
    const Aabb& bindBox() const { return box_; }
    void setSequence(int s) { sequence_ = s; }
    int sequence() const { return sequence_; }
    void setJobType(JobType t) { jobType_ = t; }
    JobType jobType() const { return jobType_; }
    void setKeepSource(bool k) { keepSource_ = k; }
    bool keepSource() const { return keepSource_; }

private:
    std::string materialPath_, materialText_;
    StreamTextureSlots streamTextures_;
    RenderMode mode_ = RenderMode::Triangles;
    std::vector<float> vertices_;
    std::vector<uint16_t> indices_;
    BufferUsage vertexUsage_ = BufferUsage::Static;
    BufferUsage indexUsage_ = BufferUsage::Static;
    std::vector<TextureRequest> textures_;
    std::map<std::string, ParamValue> params_;
    std::map<std::string, Vec2Array> arrays_;
    // The few properties set, in no order.
    std::vector<std::string> properties_{"show"};
    int propertyWrites_ = 0;
    Aabb box_;
    int sequence_ = 0;
    JobType jobType_ = JobType::Synchronous;
    bool keepSource_ = false;
    std::string meshPath_;
    std::shared_ptr<VertexStream> stream_;
    std::shared_ptr<IndexStream> indexStream_;
    int vertexUploads_ = 0;
    std::map<std::string, Texture*> bound_;
    std::vector<std::unique_ptr<MaterialPass>> passes_;
    bool dynamicBatching_ = false;
    bool created_ = false;
    int createCount_ = 0;
};

enum class Projection { None, RealCamera, Perspective, Orthographic };

// An offscreen target a camera draws into.
struct RenderTarget {
    Vec2 size{0.0f};
};

// A camera: projection, placement, matrices, activation, order and attachments.
class CameraComponent : public Component {
public:
    static constexpr float kDefaultNear = 0.1f;
    static constexpr float kDefaultFar = 1000.0f;

    explicit CameraComponent(Vec2 resolution = {720.0f, 1280.0f})
        : Component(ComponentKind::Camera), resolution_(resolution) {}

    void createRealCameraProjection(float nearPlane, float farPlane);
    void createPerspectiveProjection(float fovDegrees, float aspect, float nearPlane, float farPlane);
    void createOrthographicProjection(float width, float height, float nearPlane, float farPlane);
    // The two-argument forms use the engine's default planes.
    void createPerspectiveProjection(float fovDegrees, float aspect);
    void createOrthographicProjection(float width, float height);
    void lookAt(const Vec3& pos, const Vec3& at, const Vec3& up);
    void setPosition(const Vec3& p) { position_ = p; }
    void setForward(const Vec3& f) { forward_ = f; }
    bool recalculate();

    Projection projection() const { return projection_; }
    float nearPlane() const { return near_; }
    float farPlane() const { return far_; }
    const Vec3& position() const { return position_; }
    const Vec3& forward() const { return forward_; }
    const Vec3& up() const { return up_; }
    const Mat4& view() const { return view_; }
    const Mat4& project() const { return proj_; }
    Mat4 viewProj() const { return proj_ * view_; }
    bool matricesValid() const { return valid_; }
    // A ray from the camera through a point in normalised device coordinates.
    std::pair<Vec3, Vec3> pickRay(const Vec2& ndc) const;
    bool isVisible(const Aabb& box) const;

    void activate() { active_ = true; }
    void deactivate() { active_ = false; }
    bool active() const { return active_; }
    void setSequence(int s) { sequence_ = s; }
    int sequence() const { return sequence_; }
    void addLayerMask(uint32_t m) { layerMask_ |= m; }
    void eraseLayerMask(uint32_t m) { layerMask_ &= ~m; }
    uint32_t layerMask() const { return layerMask_; }
    const Vec2& resolution() const { return resolution_; }
    float fov() const { return fov_; }
    float aspect() const { return aspect_; }
    float orthoWidth() const { return orthoW_; }
    float orthoHeight() const { return orthoH_; }

    void attachRenderTarget(void* target) { renderTarget_ = target; }
    void* renderTarget() const { return renderTarget_; }
    // A render target of the camera's resolution, owned by the camera.
    RenderTarget* createRenderTarget();
    const std::vector<std::unique_ptr<RenderTarget>>& ownTargets() const { return ownTargets_; }
    void attachPostEffect(PostEffectEntity* effect);
    void detachPostEffect(PostEffectEntity* effect);
    const std::vector<PostEffectEntity*>& postEffects() const { return postEffects_; }

private:
    Vec2 resolution_;
    Projection projection_ = Projection::None;
    float fov_ = 60.0f, aspect_ = 1.0f, orthoW_ = 1.0f, orthoH_ = 1.0f;
    float near_ = kDefaultNear, far_ = kDefaultFar;
    Vec3 position_{0.0f}, target_{0.0f, 0.0f, -1.0f}, forward_{0.0f, 0.0f, -1.0f}, up_{0.0f, 1.0f, 0.0f};
    Mat4 view_{1.0f}, proj_{1.0f};
    bool valid_ = false;
    bool active_ = false;
    int sequence_ = 0;
    uint32_t layerMask_ = 1;
    void* renderTarget_ = nullptr;
    std::vector<PostEffectEntity*> postEffects_;
    std::vector<std::unique_ptr<RenderTarget>> ownTargets_;
};

enum class ShapeKind { None, Box, Sphere, Mesh };

// The collision shape a rigid body is made with; only recorded.
struct CollisionShape {
    ShapeKind kind = ShapeKind::None;
    Vec3 halfExtents{0.0f};
    float radius = 0;
    std::vector<float> vertices;
    std::vector<uint16_t> indices;
};

// A rigid body: its shape and mass are recorded, nothing is simulated.
class RigidBodyComponent : public Component {
public:
    RigidBodyComponent() : Component(ComponentKind::RigidBody) {}
    void initialize(CollisionShape shape, float mass);
    bool initialized() const { return initialized_; }
    const CollisionShape& shape() const { return shape_; }
    float mass() const { return mass_; }

private:
    CollisionShape shape_;
    float mass_ = 0;
    bool initialized_ = false;
};

// A spring joint towards another entity, optionally at an anchor point; only recorded.
class SpringJointComponent : public Component {
public:
    SpringJointComponent() : Component(ComponentKind::SpringJoint) {}
    void connect(Entity* other, std::optional<Vec3> anchor);
    Entity* connected() const { return connected_; }
    const std::optional<Vec3>& anchor() const { return anchor_; }

private:
    Entity* connected_ = nullptr;
    std::optional<Vec3> anchor_;
};

}  // namespace engine
