#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace zarvoroot {

RenderNode::RenderNode() : render(engine::World::current().createComponent<engine::RenderComponent>()) {
    AttachComponent(render);
}

void RenderNode::PushTextureMetadata(const std::string& slot, const std::string& imagepath,
                                     engine::TextureWrap clampMode) {
    engine::TextureRequest t;
    t.slot = slot;
    t.path = imagepath;
    t.usage = engine::TextureUsage::Static;
    t.autoFormat = true;
    t.mipmaps = false;
    t.wrapS = clampMode;
    t.wrapT = clampMode;
    t.magFilter = engine::TextureFilter::Linear;
    t.minFilter = engine::TextureFilter::Linear;
    render->pushTexture(std::move(t));
}

bool RenderNode::CreateResource(const std::string& materialpath, engine::RenderMode rendermode,
                                std::vector<float> vertexstream,
                                std::optional<std::vector<uint16_t>> indicesstream) {
    render->setMaterialPath(materialpath);
    render->setMesh(rendermode, std::move(vertexstream),
                    indicesstream ? std::move(*indicesstream) : std::vector<uint16_t>{},
                    engine::BufferUsage::Dynamic, engine::BufferUsage::Static);
    return render->createResource();
}

bool RenderNode::CreateResource(const std::string& materialpath, engine::RenderMode rendermode,
                                std::shared_ptr<engine::VertexStream> vertexstream,
                                std::shared_ptr<engine::IndexStream> indicesstream) {
    render->setMaterialPath(materialpath);
    render->setMesh(rendermode, std::move(vertexstream), std::move(indicesstream),
                    engine::BufferUsage::Dynamic, engine::BufferUsage::Static);
    return render->createResource();
}

void RenderNode::SetJobType(engine::JobType t) {
    render->setJobType(t);
}

void RenderNode::SetParameter(const std::string& slot, const std::optional<engine::ParamValue>& value) {
    if (value) render->setParameter(slot, *value);
}

void RenderNode::setRenderProperty(engine::RenderComponent& r, const char* property, bool on) {
    if (on)
        r.setProperty(property);
    else
        r.eraseProperty(property);
}

void RenderNode::setCachedProperty(engine::RenderComponent& r, const char* property, bool& field,
                                   bool value) {
    if (value == field) return;
    field = value;
    setRenderProperty(r, property, value);
}

void RenderNode::SetShow(bool show) {
    setCachedProperty(*render, engine::render_property::kShow, isshow, show);
}

void RenderNode::SetShadowCaster(bool caster) {
    setCachedProperty(*render, engine::render_property::kShadowCaster, iscaster, caster);
}

void RenderNode::SetCull(bool cull) {
    setRenderProperty(*render, engine::render_property::kCull, cull);
}

void RenderNode::SetBindBox(const engine::Aabb& aabb) {
    render->setBindBox(aabb);
}
const engine::Aabb& RenderNode::GetBindBox() const {
    return render->bindBox();
}
void RenderNode::SetSequence(int s) {
    render->setSequence(s);
}
const std::vector<float>& RenderNode::GetVertexStream() const {
    return render->vertexStream();
}
const std::vector<uint16_t>& RenderNode::GetIndexStream() const {
    return render->indexStream();
}

void RenderNode::RigidBodyComponent(engine::ShapeKind shape, float mass) {
    engine::CollisionShape collision;
    engine::Vec3 half = render->bindBox().halfExtents();
    switch (shape) {
        case engine::ShapeKind::Box:
            collision.kind = engine::ShapeKind::Box;
            collision.halfExtents = half;
            break;
        case engine::ShapeKind::Sphere:
            collision.kind = engine::ShapeKind::Sphere;
            collision.radius = std::max({half.x, half.y, half.z});
            break;
        case engine::ShapeKind::Mesh:
            collision.kind = engine::ShapeKind::Mesh;
            collision.vertices = render->vertexStream();
            collision.indices = render->indexStream();
            break;
        case engine::ShapeKind::None:
            break;
    }
    TransNode::RigidBodyComponent(collision, mass);
}

void RenderNode::SetKeepSource(bool keep) {
    render->setKeepSource(keep);
}
bool RenderNode::IsRenderProperty(const std::string& p) const {
    return render->hasProperty(p);
}

}  // namespace zarvoroot
