#include "zarvoroot/common/script/quorinutility/quorinnode/SDFTextNode.h"

#include <cmath>

#include "platform/engine/World.h"
#include "platform/engine/assets/ImageFiles.h"

namespace zarvoroot {

namespace {

void setPassValues(engine::MaterialPass& pass, float strength, const engine::Vec4& outline,
                   const engine::Vec2& offset, const engine::Vec4& shadow) {
    pass.params["OUTLINE_STRENGTH"] = strength;
    pass.params["OUTLINE_COLOR"] = outline;
    pass.params["SHADOW_OFFSET"] = offset;
    pass.params["SHADOW_COLOR"] = shadow;
}

}  // namespace

SDFTextNode::SDFTextNode(const std::string& font_Path) {
    render->eraseProperty(engine::render_property::kCull);
    SetShow(true);
    auto& world = engine::World::current();
    auto& materials = world.resources().materials();
    OUTLINE_COLOR = materials.registerSlot("OUTLINE_COLOR", engine::SlotKind::Uniform);
    OUTLINE_STRENGTH = materials.registerSlot("OUTLINE_STRENGTH", engine::SlotKind::Uniform);
    SHADOW_COLOR = materials.registerSlot("SHADOW_COLOR", engine::SlotKind::Uniform);
    SHADOW_OFFSET = materials.registerSlot("SHADOW_OFFSET", engine::SlotKind::Uniform);
    SMOOTH_DELTA = materials.registerSlot("SMOOTH_DELTA", engine::SlotKind::Internal);
    sdftextentity = std::make_unique<engine::SdfTextSet>(world.files(), world.log(), font_Path);
}

void SDFTextNode::SetShadowParams(const engine::Vec2& offset, const engine::Vec4& c) {
    shadow_strength = 1;
    shadow_offset = offset;
    shadow_color = c;
}

void SDFTextNode::SetOutlineParams(float strength, const engine::Vec4& c) {
    outline_strength = strength;
    outline_color = c;
}

void SDFTextNode::SetTextColor(const engine::Vec4& c) {
    color = c;
}

void SDFTextNode::CreateResource(const std::string& str) {
    sdftextstring = sdftextentity->InsertString(str);
    vertexstream = std::make_shared<engine::VertexStream>();
    indicesstream = std::make_shared<engine::IndexStream>();
    const int pos = vertexstream->declare(engine::vertex_attribute::kPosition, 2);
    const int uv = vertexstream->declare(engine::vertex_attribute::kTexCoord0, 2);
    const int col = vertexstream->declare(engine::vertex_attribute::kColor, 4);
    float x = 0;
    uint16_t k = 0;
    for (const engine::GlyphRect& g : sdftextstring->rects) {
        // 16-bit indices hold 16384 quads.
        if (k >= 16384) break;
        const float u = g.x, v = g.y, w = g.width, h = g.height;
        const float corners[4][4] = {
            {x, h, u, v}, {x, 0, u, v + h}, {x + w, h, u + w, v}, {x + w, 0, u + w, v + h}};
        for (const auto& c : corners) {
            size_t n = vertexstream->append();
            vertexstream->set(pos, n, {c[0], c[1]});
            vertexstream->set(uv, n, {c[2], c[3]});
            vertexstream->set(col, n, color);
        }
        const uint16_t b = static_cast<uint16_t>(4 * k);
        indicesstream->values.insert(
            indicesstream->values.end(),
            {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 1), uint16_t(b + 3)});
        x += w;
        ++k;
    }

    auto& resources = engine::World::current().resources();
    const engine::TextureOptions options = engine::wrappedOptions(engine::TextureWrap::Clamp);
    tex = resources.createTexture();
    resources.loadTexture(*tex, lutPath, options);

    if (shadow_strength != 0) {
        outlineMaterialEntity = render->addMaterialPass(materialPath);
        setPassValues(*outlineMaterialEntity, 0, outline_color, shadow_offset, shadow_color);
    }
    lyricMaterialEntity = render->addMaterialPass(materialPath);
    setPassValues(*lyricMaterialEntity, outline_strength, outline_color, shadow_offset,
                  engine::Vec4(0, 0, 0, 0));

    render->setMaterialPath(materialPath);
    render->setMesh(engine::RenderMode::Triangles, vertexstream, indicesstream, engine::BufferUsage::Dynamic,
                    engine::BufferUsage::Static);
    render->setTexture(engine::predefined_slot::kDiffuseTexture, tex);
    render->createResource();

    scale = engine::Vec3(1.0f);
    SetLocalScale(10.0f);
}

void SDFTextNode::SetLocalScale(float s) {
    SetLocalScale(engine::Vec3(s));
}

void SDFTextNode::SetLocalScale(const engine::Vec3& s) {
    RenderNode::SetLocalScale(scale * s);
}

void SDFTextNode::SetLayer(int l) {
    const float p = std::pow(10.0f, static_cast<float>(l));
    layermin = -9 * p;
    layermax = -10 * p;
    min = {1, layermin, 1};
    max = {1, layermax, 1};
    bindbox = {min, max};
    SetBindBox(bindbox);
}

void SDFTextNode::SetLayerFix(const engine::Vec3& pos, float s) {
    min.y = (layermin - pos.z) / s;
    max.y = (layermax - pos.z) / s;
    bindbox = {min, max};
    SetBindBox(bindbox);
}

}  // namespace zarvoroot
