/*
 * Turns a string into a centred quad mesh and the material passes that draw it. The constructor
 * registers the outline slots; CreateResource has the text set lay out the string, copies the
 * glyphs, places one quad for each visible glyph in a fresh mesh and hands that mesh to
 * RenderNode. The scale and layer calls work on cached fields: SetLocalScale builds on the `scale`
 * that CreateResource resets, and SetLayerFix on the bounds that SetLayer stored last.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/TextNode.h"

#include <cmath>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot {

void registerOutlineSlots() {
    auto& m = engine::World::current().resources().materials();
    for (const char* name : {TextNode::kOutlineColor, TextNode::kOutlineStrength})
        m.publish(name, m.registerSlot(name, engine::SlotKind::Uniform));
}

engine::MaterialPass* addPlainTextPass(engine::RenderComponent& render, const std::string& material) {
    engine::MaterialPass* pass = render.addMaterialPass(material);
    pass->params[TextNode::kOutlineColor] = engine::Vec4(0, 0, 0, 1);
    pass->params[TextNode::kOutlineStrength] = 0.0f;
    return pass;
}

TextMesh makeTextMesh() {
    TextMesh m{std::make_shared<engine::VertexStream>(), std::make_shared<engine::IndexStream>(), 0};
    // addQuad writes these attributes by number, 0, 1 and 2, so the order of the declarations must
    // match it.
    m.vertices->declare(engine::vertex_attribute::kPosition, 2);
    m.vertices->declare(engine::vertex_attribute::kTexCoord0, 2);
    m.vertices->declare(engine::vertex_attribute::kColor, 4);
    return m;
}

void TextMesh::addQuad(float left, float bottom, float width, float height, const engine::Vec4& uv,
                       const engine::Vec4& color) {
    // Corners run top left, bottom left, top right, bottom right; uv.y belongs to the top edge and
    // uv.w to the bottom one.
    const float xs[4] = {left, left, left + width, left + width};
    const float ys[4] = {bottom + height, bottom, bottom + height, bottom};
    const float us[4] = {uv.x, uv.x, uv.z, uv.z};
    const float vs[4] = {uv.y, uv.w, uv.y, uv.w};
    for (int i = 0; i < 4; ++i) {
        const size_t v = vertices->append();
        vertices->set(0, v, {xs[i], ys[i]});
        vertices->set(1, v, {us[i], vs[i]});
        vertices->set(2, v, color);
    }
    // The two triangles share the edge k + 1, k + 2: the second quad has k = 4 and adds 4, 5, 6,
    // 6, 5, 7. With 16-bit indices the 16384th quad is the last that fits, ending at 65535.
    const auto k = static_cast<uint16_t>(4 * quads);
    indices->values.insert(
        indices->values.end(),
        {k, static_cast<uint16_t>(k + 1), static_cast<uint16_t>(k + 2), static_cast<uint16_t>(k + 2),
         static_cast<uint16_t>(k + 1), static_cast<uint16_t>(k + 3)});
    ++quads;
}

TextNode::TextNode(std::string font_Path) {
    SetCull(false);
    SetShow(true);
    fontPath = std::move(font_Path);
    registerOutlineSlots();
}

void TextNode::CreateResource(const std::string& str, double fontSize, const engine::Vec4& color,
                              double maxWidth, double wordSpace, bool bold, bool italic,
                              std::optional<double> outlineStrength, const engine::Vec4& outlineColor) {
    // Made on the first call and then kept, so a later change of fontPath does not reach it.
    if (!textentity) {
        textentity = engine::World::current().resources().createTextSet(fontPath);
        textentity->createResource();
    }
    const auto F = static_cast<float>(fontSize);
    stringid = textentity->InsertString(str);
    tstring = textentity->GetString(stringid, {F, F}, bold, italic);
    glyph_list = tstring ? tstring->glyphs : std::vector<engine::Glyph>{};
    m_fontsize = {F, F};

    TextMesh mesh = makeTextMesh();
    vertexstream = mesh.vertices;
    indicesstream = mesh.indices;
    double W = 0;
    for (const auto& g : glyph_list) W += g.size.x;
    double x = -W / 2;
    const double y = -fontSize / 2;
    const double startX = x;
    for (size_t i = 0; i < glyph_list.size(); ++i) {
        const engine::Glyph& g = glyph_list[i];
        if (i == 0 && g.size.x > maxWidth) return;
        const double left = x + g.bearing.x;
        // The part of the glyph below its bearing hangs under the line: at fontSize 20, y is -10,
        // and a glyph 12 high with bearing.y 9 has its bottom at -13.
        const double bottom = y - (g.size.y - g.bearing.y);
        if (!g.blank)
            mesh.addQuad(static_cast<float>(left), static_cast<float>(bottom), g.size.x, g.size.y, g.uv,
                         color);
        x += g.size.x + wordSpace;
        // Tested after the quad is added, so the glyph that reaches the limit is still drawn: with
        // widths of 10, no word space and maxWidth 15, the second glyph is the last.
        if (x >= maxWidth + startX) break;
    }
    texture = tstring ? tstring->texture : nullptr;
    materialPath = baseConstants().fontmaterial;
    if (outlineStrength && *outlineStrength != 0) {
        outlineMaterialEntity = render->addMaterialPass(materialPath);
        outlineMaterialEntity->params[kOutlineColor] = outlineColor;
        outlineMaterialEntity->params[kOutlineStrength] = static_cast<float>(*outlineStrength);
    }
    lyricMaterialEntity = addPlainTextPass(*render, materialPath);
    RenderNode::CreateResource(materialPath, engine::RenderMode::Triangles, vertexstream, indicesstream);
    render->setTexture(engine::predefined_slot::kDiffuseTexture, texture);
    // TransNode initialises the cached scale to 0, and SetLocalScale(double) multiplies it, so
    // without this reset to 1 the product would stay 0.
    scale = engine::Vec3(1, 1, 1);
}

void TextNode::SetLocalScale(double s) {
    TransNode::SetLocalScale(scale * static_cast<float>(s));
}

void TextNode::SetLayer(double l) {
    layermin = -9 * std::pow(10.0, l);
    layermax = -10 * std::pow(10.0, l);
    min = engine::Vec3(1, static_cast<float>(layermin), 1);
    max = engine::Vec3(1, static_cast<float>(layermax), 1);
    bindbox = engine::Aabb{min, max};
    SetBindBox(bindbox);
}

void TextNode::SetLayerFix(const engine::Vec3& pos, double s) {
    if (s == 0) return;
    // Solves y * s + pos.z = bound for y, which is why s = 0 is turned away above. With bounds
    // -900 and -1000, pos.z = 100 and s = 2 the box runs from -500 to -550. Starting from the
    // stored bounds keeps repeated calls from adding up.
    min.y = static_cast<float>((layermin - pos.z) / s);
    max.y = static_cast<float>((layermax - pos.z) / s);
    bindbox = engine::Aabb{min, max};
    SetBindBox(bindbox);
}

void TextNode::Clear() {
    if (textentity) textentity->ReleaseString(stringid);
}

}  // namespace zarvoroot
