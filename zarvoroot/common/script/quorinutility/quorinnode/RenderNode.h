#pragma once
// A transform node with a render component: material, mesh, textures, parameters and draw properties.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

class RenderNode : public TransNode {
  public:
    RenderNode();
    RenderNode(NodeView, engine::Entity* existing, engine::TransformComponent* transform,
               engine::RenderComponent* component)
        : TransNode(NodeView{}, existing, transform), render(component) {}

    // Queues a static texture for the slot (automatic format, no mip maps, linear filtering,
    // `clampMode` on both axes); must come before the creation step.
    void PushTextureMetadata(const std::string& slot, const std::string& imagepath,
                             engine::TextureWrap clampMode = engine::TextureWrap::Repeat);
    // Material by path, then the mesh: a rewritable vertex stream and, when given, a fixed index stream.
    // Returns the engine's success flag.
    bool CreateResource(const std::string& materialpath, engine::RenderMode rendermode,
                        std::vector<float> vertexstream,
                        std::optional<std::vector<uint16_t>> indicesstream = std::nullopt);
    // The same with vertex and index streams (floats supplied, half floats stored).
    bool CreateResource(const std::string& materialpath, engine::RenderMode rendermode,
                        std::shared_ptr<engine::VertexStream> vertexstream,
                        std::shared_ptr<engine::IndexStream> indicesstream = nullptr);
    void SetJobType(engine::JobType t);
    // A missing value is ignored.
    void SetParameter(const std::string& slot, const std::optional<engine::ParamValue>& value);
    // Show and shadow-caster reach the engine only when they change; culling is set on every call.
    virtual void SetShow(bool show);
    void SetShadowCaster(bool caster);
    void SetCull(bool cull);
    void SetBindBox(const engine::Aabb& aabb);
    const engine::Aabb& GetBindBox() const;
    void SetSequence(int s);
    const std::vector<float>& GetVertexStream() const;
    const std::vector<uint16_t>& GetIndexStream() const;
    // Derives the collision shape from the render component: box from the half extents of its bounding
    // box, sphere from the largest half extent, mesh from its streams, any other kind no shape.
    void RigidBodyComponent(engine::ShapeKind shape, float mass);
    void SetKeepSource(bool keep);
    bool IsRenderProperty(const std::string& p) const;

    // Sets or erases a property of a render component.
    static void setRenderProperty(engine::RenderComponent& r, const char* property, bool on);
    // Records `value` in `field` and passes it to the property, only when it differs from the field.
    static void setCachedProperty(engine::RenderComponent& r, const char* property, bool& field, bool value);

    bool isshow = true;
    bool iscaster = true;
    engine::RenderComponent* render = nullptr;
};

}  // namespace zarvoroot
