#pragma once
// One line of text as a mesh of textured quads, one per visible glyph, over the glyph atlas of the
// engine's text set of a font; it lays the line out itself (centring, word spacing, a maximum width),
// colours every vertex and can draw an outline pass under the text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/TextSet.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

namespace zarvoroot {

class TextNode : public RenderNode {
  public:
    static constexpr const char* kOutlineColor = "OUTLINE_COLOR";
    static constexpr const char* kOutlineStrength = "OUTLINE_STRENGTH";

    explicit TextNode(std::string font_Path);

    // Lays the string out at fontSize and builds the mesh and the passes (an outline pass first when
    // outlineStrength is given and not 0). A first glyph wider than maxWidth builds nothing.
    void CreateResource(const std::string& str, double fontSize,
                        const engine::Vec4& color = engine::Vec4(0, 0, 0, 1), double maxWidth = 1e9,
                        double wordSpace = 0, bool bold = false, bool italic = false,
                        std::optional<double> outlineStrength = std::nullopt,
                        const engine::Vec4& outlineColor = engine::Vec4(0, 0, 0, 1));
    // Multiplies the current scale by s; calls compound.
    void SetLocalScale(double s);
    // The layer is an exponent: the box's y runs from -9 x 10^l to -10 x 10^l.
    void SetLayer(double l);
    void SetLayerFix(const engine::Vec3& pos, double scale = 1);
    engine::Vec3 GetSize() const { return scale; }
    // Gives the string back to the text set; mesh and passes stay.
    void Clear();

    using RenderNode::CreateResource;
    using TransNode::SetLocalScale;

    std::string fontPath;
    engine::TextSet* textentity = nullptr;
    engine::Vec2 m_fontsize{10, 10};
    int stringid = 0;
    const engine::LaidOutText* tstring = nullptr;
    std::vector<engine::Glyph> glyph_list;
    std::shared_ptr<engine::VertexStream> vertexstream;
    std::shared_ptr<engine::IndexStream> indicesstream;
    engine::Texture* texture = nullptr;
    std::string materialPath;
    engine::MaterialPass* outlineMaterialEntity = nullptr;
    engine::MaterialPass* lyricMaterialEntity = nullptr;
    double layermin = 0, layermax = 0;
    engine::Vec3 min{0.0f}, max{0.0f};
    engine::Aabb bindbox;
};

// Registers and publishes the two outline slots; every text node and text widget does so.
void registerOutlineSlots();

// A pass of the font material without outline: outline colour opaque black, strength 0.
engine::MaterialPass* addPlainTextPass(engine::RenderComponent& render, const std::string& material);

// A new mesh of the text layout: positions and first texture coordinates of two components and colours
// of four, and 16-bit indices.
struct TextMesh {
    std::shared_ptr<engine::VertexStream> vertices;
    std::shared_ptr<engine::IndexStream> indices;
    int quads = 0;
    // Appends the quad of a glyph box with its texture rectangle.
    void addQuad(float left, float bottom, float width, float height, const engine::Vec4& uv,
                 const engine::Vec4& color);
};
TextMesh makeTextMesh();

}  // namespace zarvoroot
