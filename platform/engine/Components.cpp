/*
 * Implements the components an entity carries: transforms, render state, cameras and the set-up of
 * physics bodies and joints. Transforms store local values and work out world values on request by
 * walking up the entity's parents. Render components collect meshes, materials, texture requests
 * and parameters, and createResource then resolves them against the current world's resources.
 * Camera setters only store values and clear the valid flag; recalculate builds the matrices from
 * them.
 */
#include "platform/engine/Components.h"

#include <algorithm>

#include "platform/engine/Entity.h"
#include "platform/engine/World.h"

namespace engine {

// Applies scale first, then rotation, then translation; another order would let the scale stretch
// the offset or skew the rotation.
Mat4 TransformComponent::localMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), position_);
    m *= glm::mat4_cast(rotation_);
    return glm::scale(m, scale_);
}

// Uses the nearest ancestor that has a transform, skipping entities without one. That ancestor's
// worldMatrix calls this again, so the whole chain is multiplied on each call and nothing cached
// can go stale. Without an owner or such an ancestor the result is the identity.
Mat4 TransformComponent::parentWorld() const {
    Entity* e = owner();
    for (Entity* p = e ? e->parent() : nullptr; p; p = p->parent())
        if (auto* t = p->get<TransformComponent>()) return t->worldMatrix();
    return Mat4(1.0f);
}

Mat4 TransformComponent::worldMatrix() const { return parentWorld() * localMatrix(); }

// Column 3 of the matrix holds the translation.
Vec3 TransformComponent::worldPosition() const { return Vec3(worldMatrix()[3]); }

// Each ancestor's rotation is multiplied on the left, so the outermost one is applied last, as in
// worldMatrix.
Quat TransformComponent::worldRotation() const {
    Quat r = rotation_;
    Entity* e = owner();
    for (Entity* p = e ? e->parent() : nullptr; p; p = p->parent())
        if (auto* t = p->get<TransformComponent>()) r = t->rotation_ * r;
    return r;
}

// Multiplies the scales axis by axis and leaves rotations out: a local (1, 3, 1) under a parent of
// (2, 2, 2) gives (2, 6, 2).
Vec3 TransformComponent::worldScale() const {
    Vec3 s = scale_;
    Entity* e = owner();
    for (Entity* p = e ? e->parent() : nullptr; p; p = p->parent())
        if (auto* t = p->get<TransformComponent>()) s *= t->scale_;
    return s;
}

// Converts the world point into the parent's space, so the parent's matrix must be invertible; a
// zero scale on an ancestor breaks that.
void TransformComponent::setWorldPosition(const Vec3& p) {
    position_ = Vec3(glm::inverse(parentWorld()) * Vec4(p, 1.0f));
}

// Replaces only the mode and the arrays; the buffer usages and any kept streams stay as they were.
void RenderComponent::setMesh(RenderMode mode, std::vector<float> vertices, std::vector<uint16_t> indices) {
    mode_ = mode;
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
}

void RenderComponent::setMesh(RenderMode mode, std::vector<float> vertices, std::vector<uint16_t> indices,
                              BufferUsage vertexUsage, BufferUsage indexUsage) {
    setMesh(mode, std::move(vertices), std::move(indices));
    vertexUsage_ = vertexUsage;
    indexUsage_ = indexUsage;
}

void RenderComponent::setMesh(RenderMode mode, std::shared_ptr<VertexStream> vertices,
                              std::shared_ptr<IndexStream> indices, BufferUsage vertexUsage,
                              BufferUsage indexUsage) {
    // The values are copied out before the streams are moved into the members below. A null stream
    // counts as an empty one.
    std::vector<float> values = vertices ? vertices->floats() : std::vector<float>{};
    std::vector<uint16_t> idx = indices ? indices->values : std::vector<uint16_t>{};
    setMesh(mode, std::move(values), std::move(idx), vertexUsage, indexUsage);
    stream_ = std::move(vertices);
    indexStream_ = std::move(indices);
}

// Swaps the vertices and leaves the indices alone, so these must still fit the new vertex count. A
// null stream empties the vertices and still counts as an upload.
void RenderComponent::updateVertexStream(const std::shared_ptr<VertexStream>& stream) {
    stream_ = stream;
    vertices_ = stream ? stream->floats() : std::vector<float>{};
    ++vertexUploads_;
}

Texture* RenderComponent::texture(const std::string& slot) const {
    auto it = bound_.find(slot);
    return it == bound_.end() ? nullptr : it->second;
}

// Passes are held by unique_ptr, so the returned pointer stays valid when later passes make the
// vector grow.
MaterialPass* RenderComponent::addMaterialPass(const std::string& material) {
    passes_.push_back(std::make_unique<MaterialPass>(MaterialPass{material, {}}));
    return passes_.back().get();
}

// Needs at least one material, given as path, text or pass. Without a current world that is the
// only check. A failed load makes the result false but does not stop the loop, so the remaining
// textures are still requested.
bool RenderComponent::createResource() {
    ++createCount_;
    created_ = !materialPath_.empty() || !materialText_.empty() || !passes_.empty();
    if (World* world = World::currentOrNull()) {
        Resources& res = world->resources();
        if (!materialPath_.empty() && !res.loads(materialPath_)) created_ = false;
        for (const auto& pass : passes_)
            if (!res.loads(pass->material)) created_ = false;
        if (!meshPath_.empty() && !res.loads(meshPath_)) created_ = false;
        for (const TextureRequest& t : textures_) {
            Texture* tex = res.createTexture();
            TextureOptions o;
            o.usage = t.usage;
            o.autoFormat = t.autoFormat;
            o.mipmaps = t.mipmaps;
            o.wrapS = t.wrapS;
            o.wrapT = t.wrapT;
            o.minFilter = t.minFilter;
            o.magFilter = t.magFilter;
            if (!res.loadTexture(*tex, t.path, o)) created_ = false;
            // Bound even when the load failed. If two requests name the same slot, the later one
            // wins, and a repeated createResource replaces the binding with a new texture.
            bound_[t.slot] = tex;
        }
    }
    return created_;
}

const Vec2Array* RenderComponent::arrayParameter(const std::string& slot) const {
    auto it = arrays_.find(slot);
    return it == arrays_.end() ? nullptr : &it->second;
}

// The list holds each property once, but the write counter also rises when the property is already
// there.
void RenderComponent::setProperty(std::string_view p) {
    ++propertyWrites_;
    if (!hasProperty(p)) properties_.emplace_back(p);
}

// Counts as a write even when there was nothing to remove.
void RenderComponent::eraseProperty(std::string_view p) {
    ++propertyWrites_;
    std::erase(properties_, p);
}

bool RenderComponent::hasProperty(std::string_view p) const {
    return std::find(properties_.begin(), properties_.end(), p) != properties_.end();
}

// Null means the slot was never set, which a default value could not tell apart from a real one.
const ParamValue* RenderComponent::parameter(const std::string& slot) const {
    auto it = params_.find(slot);
    return it == params_.end() ? nullptr : &it->second;
}

// Takes no field of view or aspect, because recalculate derives this frustum from the resolution.
void CameraComponent::createRealCameraProjection(float nearPlane, float farPlane) {
    projection_ = Projection::RealCamera;
    near_ = nearPlane;
    far_ = farPlane;
    valid_ = false;
}

void CameraComponent::createPerspectiveProjection(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    projection_ = Projection::Perspective;
    fov_ = fovDegrees;
    aspect_ = aspect;
    near_ = nearPlane;
    far_ = farPlane;
    valid_ = false;
}

void CameraComponent::createOrthographicProjection(float width, float height, float nearPlane, float farPlane) {
    projection_ = Projection::Orthographic;
    orthoW_ = width;
    orthoH_ = height;
    near_ = nearPlane;
    far_ = farPlane;
    valid_ = false;
}

void CameraComponent::createPerspectiveProjection(float fovDegrees, float aspect) {
    createPerspectiveProjection(fovDegrees, aspect, kDefaultNear, kDefaultFar);
}

void CameraComponent::createOrthographicProjection(float width, float height) {
    createOrthographicProjection(width, height, kDefaultNear, kDefaultFar);
}

// The two points must differ, since a zero direction cannot be normalized; `up` must not be
// parallel to the view direction.
void CameraComponent::lookAt(const Vec3& pos, const Vec3& at, const Vec3& up) {
    position_ = pos;
    target_ = at;
    up_ = up;
    forward_ = glm::normalize(at - pos);
    valid_ = false;
}

// Call this after changing the projection or lookAt, which leave the old matrices in place until
// then.
bool CameraComponent::recalculate() {
    view_ = glm::lookAt(position_, position_ + forward_, up_);
    switch (projection_) {
        case Projection::RealCamera: {
            // Matched to the screen: at distance 1 one unit covers one pixel of the resolution, so a 2D
            // widget placed in pixels at z = 0 in front of a camera at z = 1 shows at its pixel size.
            float w = resolution_.x > 0 ? resolution_.x : 1.0f;
            float h = resolution_.y > 0 ? resolution_.y : 1.0f;
            // The edges scale with the near distance: for a width of 720 and near 0.1 they lie at
            // -36 and 36, which widens to -360 and 360 at distance 1.
            proj_ = glm::frustum(-w / 2 * near_, w / 2 * near_, -h / 2 * near_, h / 2 * near_, near_, far_);
            break;
        }
        case Projection::Perspective: proj_ = glm::perspective(glm::radians(fov_), aspect_, near_, far_); break;
        case Projection::Orthographic:
            proj_ = glm::ortho(-orthoW_ / 2, orthoW_ / 2, -orthoH_ / 2, orthoH_ / 2, near_, far_);
            break;
        case Projection::None: proj_ = Mat4(1.0f); break;
    }
    valid_ = true;
    return true;
}

// Unprojects the point at both ends of the depth range, -1 and 1, and divides by w to undo the
// perspective. The ray starts on the near plane and its direction has length 1.
std::pair<Vec3, Vec3> CameraComponent::pickRay(const Vec2& ndc) const {
    Mat4 inv = glm::inverse(viewProj());
    Vec4 n = inv * Vec4(ndc, -1.0f, 1.0f);
    Vec4 f = inv * Vec4(ndc, 1.0f, 1.0f);
    Vec3 a = Vec3(n) / n.w, b = Vec3(f) / f.w;
    return {a, glm::normalize(b - a)};
}

bool CameraComponent::isVisible(const Aabb& box) const {
    Mat4 vp = viewProj();
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose min or max per axis: i = 5 takes max x, min y and max z.
        Vec3 c{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y, (i & 4) ? box.max.z : box.min.z};
        Vec4 p = vp * Vec4(c, 1.0f);
        // Compares against w instead of dividing by it; a corner with w of 0 or less is not in
        // front of a perspective camera.
        if (p.w > 0 && std::abs(p.x) <= p.w && std::abs(p.y) <= p.w && p.z >= -p.w && p.z <= p.w) return true;
    }
    return false;
}

// The camera owns the target, and the returned pointer survives later additions because each
// target has its own allocation.
RenderTarget* CameraComponent::createRenderTarget() {
    ownTargets_.push_back(std::make_unique<RenderTarget>(RenderTarget{resolution_}));
    return ownTargets_.back().get();
}

// Ignores null and an effect already attached, and keeps the order of attachment. The list stores
// plain pointers and does not own the effects.
void CameraComponent::attachPostEffect(PostEffectEntity* effect) {
    if (effect && std::find(postEffects_.begin(), postEffects_.end(), effect) == postEffects_.end())
        postEffects_.push_back(effect);
}

// Does nothing for an effect that is not attached.
void CameraComponent::detachPostEffect(PostEffectEntity* effect) {
    postEffects_.erase(std::remove(postEffects_.begin(), postEffects_.end(), effect), postEffects_.end());
}

}  // namespace engine

namespace engine {

// A second call overwrites the shape and mass, and the body stays marked as initialized.
void RigidBodyComponent::initialize(CollisionShape shape, float mass) {
    shape_ = std::move(shape);
    mass_ = mass;
    initialized_ = true;
}

// Replaces both values together, so connecting with an empty anchor drops an earlier one.
void SpringJointComponent::connect(Entity* other, std::optional<Vec3> anchor) {
    connected_ = other;
    anchor_ = anchor;
}

}  // namespace engine
