#pragma once
// The screen widget of one line of text from a font's glyph set: one textured quad per visible glyph,
// centred on the node's position. A widget takes one text, once; the game makes a new widget for each
// new text. A dropped widget leaves the scene and gives its string back to the glyph set.
#include <numbers>
#include <optional>
#include <string>

#include "platform/engine/scene/TextSet.h"
#include "zarvoroot/common/script/base/render/NodeUtils.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TextNode.h"

namespace zarvoroot {

// Text sizes: the glyph set is asked for twice the design size, below 255.
double textGlyphSize(double size);

// The transform and layer rules both text widgets follow: a scale over the base scale, z kept at 0,
// and a turn by pi about z whatever angle is passed.
template <class Base>
class TextWidget : public Base {
  public:
    using Base::Base;

    // The node's scale becomes the base scale x s.
    void SetLocalScale(double s) { TransNode::SetLocalScale(basescale * static_cast<float>(s)); }
    void SetLocalPosition(const engine::Vec3& pos) override {
        _pos = engine::Vec3(pos.x, pos.y, 0);
        TransNode::SetLocalPosition(*_pos);
    }
    void SetLayer(double layer) { NodeUtils::SetLayer(*this, layer); }
    void SetLocalRotation(std::optional<double> = std::nullopt) {
        TransNode::SetLocalRotation(
            glm::angleAxis(static_cast<float>(std::numbers::pi), engine::Vec3(0, 0, 1)));
    }
    engine::Vec3 GetSize() const { return basescale; }

    using TransNode::SetLocalPosition;
    using TransNode::SetLocalRotation;
    using TransNode::SetLocalScale;

    engine::Vec3 basescale{1, 1, 1};
    std::optional<engine::Vec3> _pos;
    DrawLayer drawlayer;
};

class BaseTextNode : public TextWidget<RenderNode> {
  public:
    BaseTextNode();
    ~BaseTextNode() override;

    // size: the design font size; color: RGBA, 0 to 255; max_width: the design width beyond which
    // glyphs are dropped.
    void CreateResource(const std::string& str, double size, const engine::Vec4& color,
                        const std::string& font, double max_width);
    // Hides the widget; the text stays in the glyph set.
    void Clear();

    // The glyph set of a font, made and loaded on the first use of the font and shared from then on.
    static engine::TextSet* glyphSet(const std::string& font);

    engine::TextSet* textentity = nullptr;
    int stringid = 0;
    engine::Vec2 font_size{0.0f};
    const engine::LaidOutText* tstring = nullptr;
    std::vector<engine::Glyph> glyph_list;
    std::shared_ptr<engine::VertexStream> vertexstream;
    std::shared_ptr<engine::IndexStream> indicesstream;
    engine::Texture* texture = nullptr;
    std::string materialPath;
    engine::MaterialPass* lyricMaterialEntity = nullptr;
};

namespace basetextnode_new {

// The same widget over the glyph text node's own layout (no letter spacing, no style, no outline).
class BaseTextNode : public TextWidget<TextNode> {
  public:
    BaseTextNode();
    ~BaseTextNode() override;

    void CreateResource(const std::string& str, double size, const engine::Vec4& color,
                        const std::string& font, double max_width);
    // Gives the text back to the node's glyph set.
    void Clear() { TextNode::Clear(); }
};

}  // namespace basetextnode_new
}  // namespace zarvoroot
