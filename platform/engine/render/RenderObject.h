#pragma once
// A drawable of a post-effect script: a material drawn over a full-screen quad or over a mesh of the
// script's own, with one value per parameter slot. Drawing records the draw in the renderer's log and
// runs the material's CPU program when the renderer has one for it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/SlotValue.h"

namespace engine {

class Renderer;
struct Pipeline;

struct RenderMesh {
    std::vector<float> vertices;
    std::vector<uint16_t> indices;
    bool dynamic = false;  // the script replaces the streams later
};

class RenderObject {
  public:
    // The engine's built-in texture slots, which every material has.
    static constexpr const char* kDiffuseTexture = "TEXTURE_DIFFUSE";
    static constexpr const char* kGlossinessTexture = "TEXTURE_GLOSSINESS";

    RenderObject(Renderer& renderer, int id, std::string material, std::optional<RenderMesh> mesh)
        : renderer_(renderer), id_(id), material_(std::move(material)), mesh_(std::move(mesh)) {}

    int id() const { return id_; }
    const std::string& material() const { return material_; }
    const std::optional<RenderMesh>& mesh() const { return mesh_; }

    void setValue(const std::string& slot, SlotValue v);
    const SlotValue* value(const std::string& slot) const;
    const std::map<std::string, SlotValue>& values() const { return values_; }
    // Writes of the slot so far.
    int writes(const std::string& slot) const;
    // A built-in texture slot, or a slot that has been given a value.
    bool hasSlot(const std::string& slot) const;

    // Dynamic meshes only; false otherwise.
    bool replaceStreams(std::vector<float> vertices, std::vector<uint16_t> indices);
    void draw(Pipeline& pipeline);

  private:
    Renderer& renderer_;
    int id_;
    std::string material_;
    std::optional<RenderMesh> mesh_;
    std::map<std::string, SlotValue> values_;
    std::map<std::string, int> writes_;
};

}  // namespace engine
