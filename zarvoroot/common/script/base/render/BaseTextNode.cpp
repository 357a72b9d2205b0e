/*
 * Lays out one line of text as glyph quads and returns its string to the shared glyph set on
 * destruction. The first widget does its own layout: it inserts the string, measures the glyphs to
 * find the centre, then adds the quads in a second pass and hands mesh, material and texture to
 * the render node. The widget in basetextnode_new converts size, colour and width the same way but
 * leaves the layout to TextNode.
 */
#include "zarvoroot/common/script/base/render/BaseTextNode.h"

#include <algorithm>
#include <map>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot {

namespace {

// A dropped text leaves the scene with its engine node and gives its string back.
void drop(engine::Entity* node, engine::TextSet* set, int stringid) {
    // Without a current world that owns the node, neither the node nor the set is touched, as both
    // pointers may be stale.
    engine::World* world = engine::World::currentOrNull();
    if (!world || !world->owns(node)) return;
    if (set && set->strings().count(stringid)) set->ReleaseString(stringid);
    world->destroyEntity(node);
}

}  // namespace

double textGlyphSize(double size) {
    // Size 100 gives 200, while 130 would give 260 and is held at 254.
    const double g = 2 * size;
    return g >= 255 ? 254 : g;
}

engine::TextSet* BaseTextNode::glyphSet(const std::string& font) {
    static std::map<std::string, engine::TextSet*> _textentity;
    engine::Resources& res = engine::World::current().resources();
    auto it = _textentity.find(font);
    // A cached set counts only while it belongs to the current world.
    if (it != _textentity.end()) {
        const auto& sets = res.textSets();
        // The cached pointer is only compared, not dereferenced, since its world may be gone. The
        // font is checked too because a new set could sit at the same address.
        bool live = std::any_of(sets.begin(), sets.end(),
                                [&](const auto& s) { return s.get() == it->second && s->font() == font; });
        if (live) return it->second;
    }
    engine::TextSet* set = res.createTextSet(font);
    set->createResource();
    _textentity[font] = set;
    return set;
}

BaseTextNode::BaseTextNode() {
    registerOutlineSlots();
    SetCull(false);
    render->setDynamicBatching(true);
}

BaseTextNode::~BaseTextNode() {
    drop(node, textentity, stringid);
}

void BaseTextNode::CreateResource(const std::string& str, double size, const engine::Vec4& color,
                                  const std::string& font, double max_width) {
    const double gsize = textGlyphSize(size);
    // Doubled like the glyph size, so the limit is in the same units as the glyph widths.
    const double limit = 2 * max_width;
    textentity = glyphSet(font);
    stringid = textentity->InsertString(str);
    font_size = {static_cast<float>(gsize), 0};
    tstring = textentity->GetString(stringid, font_size, false, false);
    glyph_list = tstring ? tstring->glyphs : std::vector<engine::Glyph>{};

    double W = 0, F = 0, H = 0;
    for (size_t i = 0; i < glyph_list.size(); ++i) {
        if (W >= limit) break;
        const engine::Glyph& g = glyph_list[i];
        if (i == 0) {
            W += g.size.x;
            F = g.bearing.x;
        } else {
            W += g.bearing.x + g.size.x;
        }
        H = std::max(H, static_cast<double>(g.size.y));
    }
    // The F terms cancel, so the line starts at -W / 2. Two glyphs 10 wide, the second with
    // bearing 2, give W = 22: the pen starts at -11, the second glyph at 1, and the line ends at
    // 11.
    const double x0 = -(W - F) / 2 - F / 2;
    const double y0 = -H / 2;
    const engine::Vec4 rgba = color / 255.0f;

    TextMesh mesh = makeTextMesh();
    vertexstream = mesh.vertices;
    indicesstream = mesh.indices;
    double pen = x0, C = 0;
    for (size_t i = 0; i < glyph_list.size(); ++i) {
        const engine::Glyph& g = glyph_list[i];
        if (i > 0) pen += g.bearing.x;
        // The part of the height beyond bearing.y hangs below y0: height 20 with bearing 15
        // reaches 5 lower.
        const double bottom = y0 - (g.size.y - g.bearing.y);
        C += g.size.x;
        // C counts widths without bearings, and the glyph that reaches the limit is dropped: at
        // limit 40, glyphs 15 wide stop after two, as the third makes 45.
        if (C >= limit) break;
        if (!g.blank)
            mesh.addQuad(static_cast<float>(pen), static_cast<float>(bottom), g.size.x, g.size.y, g.uv, rgba);
        pen += g.size.x;
    }

    materialPath = baseConstants().fontmaterial;
    lyricMaterialEntity = addPlainTextPass(*render, materialPath);
    RenderNode::CreateResource(materialPath, engine::RenderMode::Triangles, vertexstream, indicesstream);
    texture = tstring ? tstring->texture : nullptr;
    render->setTexture(engine::predefined_slot::kDiffuseTexture, texture);
    basescale = engine::Vec3(1, 1, 1);
    SetLocalScale(baseConstants().globalscale);
}

void BaseTextNode::Clear() {
    SetShow(false);
}

namespace basetextnode_new {

BaseTextNode::BaseTextNode() : TextWidget<TextNode>("") {
    render->setDynamicBatching(true);
}

BaseTextNode::~BaseTextNode() {
    drop(node, textentity, stringid);
}

void BaseTextNode::CreateResource(const std::string& str, double size, const engine::Vec4& color,
                                  const std::string& font, double max_width) {
    // Set before the call below, which is given no font of its own.
    fontPath = font;
    TextNode::CreateResource(str, textGlyphSize(size), color / 255.0f, 2 * max_width, 0, false, false,
                             std::nullopt);
    basescale = engine::Vec3(1, 1, 1);
    SetLocalScale(baseConstants().globalscale);
}

}  // namespace basetextnode_new
}  // namespace zarvoroot
