#pragma once
// One line of text from a signed-distance glyph atlas: sharp at any scale, with an outline and a drop
// shadow computed by its material. Colours and effects are set before the one creation step.
#include <memory>
#include <string>

#include "platform/engine/render/MaterialSystem.h"
#include "platform/engine/render/Texture.h"
#include "platform/engine/render/VertexStream.h"
#include "platform/engine/scene/SdfTextSet.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

namespace zarvoroot {

class SDFTextNode : public RenderNode {
  public:
    static constexpr const char* kAtlasPath = "docs:lutpics/normal.png";
    static constexpr const char* kMaterialPath = "comm:documents/material/sdffont.material";

    explicit SDFTextNode(const std::string& font_Path);

    void SetShadowParams(const engine::Vec2& shadow_offset, const engine::Vec4& shadow_color);
    void SetOutlineParams(float outline_strength, const engine::Vec4& outline_color);
    void SetTextColor(const engine::Vec4& c);
    // Lays the line out from the node's origin to the right on y = 0 and makes the passes and the mesh;
    // the node ends scaled by 10.
    void CreateResource(const std::string& str);

    // Multiplies the current size by s.
    void SetLocalScale(float s);
    void SetLocalScale(const engine::Vec3& s) override;
    // A degenerate box from y = -9·10^l to -10·10^l that orders the node among the layers.
    void SetLayer(int l);
    // The layer box moved by the node's depth and divided by the scale.
    void SetLayerFix(const engine::Vec3& pos, float scale = 1.0f);
    engine::Vec3 GetSize() const { return scale; }
    // The signed-distance text set offers no release; nothing is given back.
    void Clear() {}

    engine::Vec4 color{0, 0, 0, 1};
    engine::Vec4 outline_color{0, 0, 0, 1};
    float outline_strength = 0;
    float shadow_strength = 0;
    engine::Vec2 shadow_offset{0, 0};
    engine::Vec4 shadow_color{0, 0, 0, 0};
    engine::SlotId OUTLINE_COLOR = 0, OUTLINE_STRENGTH = 0, SHADOW_COLOR = 0, SHADOW_OFFSET = 0,
                   SMOOTH_DELTA = 0;
    std::unique_ptr<engine::SdfTextSet> sdftextentity;
    const engine::SdfString* sdftextstring = nullptr;
    std::shared_ptr<engine::VertexStream> vertexstream;
    std::shared_ptr<engine::IndexStream> indicesstream;
    std::string lutPath = kAtlasPath;
    engine::Texture* tex = nullptr;
    std::string materialPath = kMaterialPath;
    engine::MaterialPass* outlineMaterialEntity = nullptr;
    engine::MaterialPass* lyricMaterialEntity = nullptr;
    float layermin = 0, layermax = 0;
    engine::Vec3 min{0.0f}, max{0.0f};
    engine::Aabb bindbox;
};

}  // namespace zarvoroot
