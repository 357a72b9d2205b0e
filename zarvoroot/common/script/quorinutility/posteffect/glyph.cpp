/*
 * Draws lines of text over the scene as textured quads cut from a grid of glyph images. The bound
 * fields may change at any time, so every frame compares them with the copies last used and
 * rebuilds the vertices only when mapping, settings, text or target size changed. Line i of the
 * text is laid out by entry i of the settings array: its glyphs are placed along a pen, shifted as
 * a block by anchor and offset, then turned into vertices. Unreadable JSON leaves the values in
 * force untouched.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/glyph.h"

#include <algorithm>
#include <cfloat>

#include "platform/engine/World.h"
#include "platform/engine/render/EmptyTexture.h"
#include "zarvoroot/common/script/quorinutility/posteffect/ScriptPass.h"
#include "zarvoroot/common/script/quorinutility/posteffect/SettingExpression.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/zarvojson.h"

namespace zarvoroot::posteffect {

// Can only widen the rectangle, so the corners a new Rect starts with take part in the result.
void Rect::AddPoint(double x, double y) {
    x1 = std::min(x1, x);
    y1 = std::min(y1, y);
    x2 = std::max(x2, x);
    y2 = std::max(y2, y);
}

void Rect::AddRect(const Rect& r) {
    AddPoint(r.x1, r.y1);
    AddPoint(r.x2, r.y2);
}

void Rect::OffsetBy(double x, double y) {
    x1 += x;
    x2 += x;
    y1 += y;
    y2 += y;
}

namespace {

// Must stay in the same order as the field pointers in Evaluate, which pairs them by index.
const char* const kKeys[] = {"size", "spacing", "anchor", "offset"};

// The defaults of a setting entry's four keys, as texts.
Json defaultEntry() {
    Json entry = json::object();
    entry["size"] = {"1.0", "1.0"};
    entry["spacing"] = {"1.0", "0"};
    entry["anchor"] = {"0", "0"};
    entry["offset"] = {"0", "0"};
    return entry;
}

// The value of one setting element: a number as itself, a text as an expression.
std::optional<double> valueOf(const Json& v, const SettingExpression::Variables& vars) {
    if (v.is_number()) {
        const double d = v.get<double>();
        // A number that is not finite falls through to the error below. A text returns directly,
        // with or without a value.
        if (std::isfinite(d)) return d;
    } else if (v.is_string()) {
        return SettingExpression::Evaluate(v.get_ref<const std::string&>(), vars);
    }
    ERROR("glyph setting value is neither a number nor an expression: " + json::dump(v).substr(0, 64));
    return std::nullopt;
}

// A layout coordinate as the float a vertex holds.
float coordinate(double v) {
    // Converting a double beyond the float range is undefined, and expressions can produce such
    // values, so they are held at the largest float.
    return static_cast<float>(std::clamp(v, -double(FLT_MAX), double(FLT_MAX)));
}

}  // namespace

glyph::glyph() {
    BindField("glyphTexture", glyphTexture);
    BindField("glyphMapping", glyphMapping);
    BindField("glyphSetting", glyphSetting);
    BindField("glyphText", glyphText);
}

int glyph::Initialize(engine::RenderHost& h, engine::Vec2 size) {
    host = &h;
    targetSize = size;
    order = 100;
    refresh = false;
    GLYPH_TRANSFORM = RegisterSlot("GLYPH_TRANSFORM", engine::SlotKind::Uniform);
    identityRenderer = host->createRenderObject(kIdentityMaterial);
    glyphRenderer = host->createRenderObject(kGlyphMaterial, engine::RenderMesh{{}, {}, true});
    // Layout space to clip space: x to 2x - 1, y to 1 - 2y.
    engine::Mat4 transform(1.0f);
    // Layout (0, 0) lands on (-1, 1), the top left corner, and (1, 1) on (1, -1), the bottom
    // right.
    transform[0][0] = 2;
    transform[1][1] = -2;
    transform[3][0] = -1;
    transform[3][1] = 1;
    glyphRenderer->setValue("GLYPH_TRANSFORM", transform);

    glyphTexture = engine::createEmptyTexture(engine::World::current().resources(), 4, 4);
    Json mapping = json::object();
    mapping["row"] = 1;
    mapping["col"] = 1;
    mapping["map"] = " ";
    glyphMapping = zarvojson::StoreJsonString(mapping).value_or("");
    glyphSetting = zarvojson::StoreJsonString(Json::array({defaultEntry()})).value_or("");
    glyphText = " ";
    // Forgetting the last used values makes each comparison see a change, so running Initialize
    // again rebuilds everything even if the defaults equal the old contents.
    lastGlyphTexture.reset();
    lastGlyphMapping.reset();
    lastGlyphSetting.reset();
    lastGlyphText.reset();
    map.clear();
    _UpdateParameters();
    return order;
}

void glyph::Resizeview(engine::Vec2 size) {
    if (!host) return;
    targetSize = size;
    // Settings may be expressed in pixels or in the other axis, so the vertices depend on the size
    // even when no field changed. Before Initialize there is no renderer to update.
    refresh = true;
    _UpdateParameters();
}

void glyph::Process(engine::Pipeline& pipeline, engine::FrameTarget&, engine::FrameTarget& Scene,
                    engine::FrameTarget& Output) {
    _UpdateParameters();
    // The scene copy comes first because it fills the output; the glyphs are then drawn on top
    // into the same target.
    DrawPass(pipeline, Output, *identityRenderer, Scene);
    glyphRenderer->draw(pipeline);
}

void glyph::_UpdateParameters() {
    // Each check may request a refresh, and the content is then rebuilt once however many changed.
    // A new texture alone requests none, as the vertices do not depend on it.
    _UpdateTexture();
    _UpdateMapping();
    _UpdateSetting();
    _UpdateText();
    if (refresh) {
        refresh = false;
        _RefreshContent();
    }
}

void glyph::_UpdateTexture() {
    if (lastGlyphTexture == glyphTexture) return;
    glyphRenderer->setValue(engine::RenderObject::kDiffuseTexture, glyphTexture);
    lastGlyphTexture = glyphTexture;
}

void glyph::_UpdateMapping() {
    if (lastGlyphMapping == glyphMapping) return;
    // Stored before parsing, so a bad text is reported once rather than on every frame.
    // _UpdateSetting does the same.
    lastGlyphMapping = glyphMapping;
    const std::optional<Json> decoded = zarvojson::LoadJsonString(glyphMapping);
    if (!decoded || !decoded->is_object()) {
        ERROR("glyph: glyphMapping is no JSON object; the mapping in force stays");
        return;
    }
    Mapping m;
    m.row = json::getInt(*decoded, "row", 1);
    m.col = json::getInt(*decoded, "col", 1);
    m.map = json::getString(*decoded, "map", " ");
    const int64_t length = static_cast<int64_t>(m.map.size());
    int64_t cells = 0;
    // Comparing by division avoids overflow in row * col. With 20 characters and 8 columns, 2 rows
    // give 16 cells, while 3 rows exceed 20 / 8 = 2 and give all 20. A row or column count below 1
    // gives no cells, so no glyph is made and nothing is divided by it later.
    if (m.row > 0 && m.col > 0) cells = m.row > length / m.col ? length : std::min(length, m.row * m.col);
    map.clear();
    // Cells are filled row by row, one per byte: with 8 columns, byte 11 is row 1, column 3. If a
    // byte occurs twice, the later cell wins.
    for (int64_t i = 0; i < cells; ++i)
        map[static_cast<unsigned char>(m.map[static_cast<size_t>(i)])] = Cell{i / m.col, i % m.col};
    config = std::move(m);
    refresh = true;
}

void glyph::_UpdateSetting() {
    if (lastGlyphSetting == glyphSetting) return;
    lastGlyphSetting = glyphSetting;
    std::optional<Json> decoded = zarvojson::LoadJsonString(glyphSetting);
    if (!decoded || !decoded->is_array()) {
        ERROR("glyph: glyphSetting is no JSON array; the settings in force stay");
        return;
    }
    content = std::move(*decoded);
    refresh = true;
}

void glyph::_UpdateText() {
    if (lastGlyphText == glyphText) return;
    lastGlyphText = glyphText;
    text = split(glyphText, "\n");
    refresh = true;
}

glyph::LineSetting glyph::Evaluate(const Json& entry) const {
    const double w = targetSize.x, h = targetSize.y;
    // The values an expression can use, measured in units of its own axis: full width, full height
    // and one pixel. At 1280 by 720 they are 1, 0.5625 and 1/1280 for x, and about 1.778, 1 and
    // 1/720 for y.
    const SettingExpression::Variables axes[2] = {{1, h / w, 1 / w}, {w / h, 1, 1 / h}};
    static const Json defaults = defaultEntry();
    if (!entry.is_object()) ERROR("glyph setting entry is no JSON object; its line takes the defaults");
    LineSetting s;
    std::array<double, 2>* fields[] = {&s.size, &s.spacing, &s.anchor, &s.offset};
    for (int k = 0; k < 4; ++k) {
        // An absent key takes its default silently, while one of the wrong shape is logged first.
        // Within a pair each axis falls back by itself, so one bad element does not discard the
        // other. The default's result is dereferenced unchecked, so the texts in defaultEntry must
        // always evaluate.
        const Json* pair = entry.is_object() ? json::find(entry, kKeys[k]) : nullptr;
        if (pair && !(pair->is_array() && pair->size() == 2)) {
            ERROR(std::string("glyph setting ") + kKeys[k] + " is not a pair; it takes its default");
            pair = nullptr;
        }
        for (int axis = 0; axis < 2; ++axis) {
            const Json& fallback = defaults[kKeys[k]][axis];
            std::optional<double> v = pair ? valueOf((*pair)[axis], axes[axis]) : std::nullopt;
            (*fields[k])[axis] = v ? *v : *valueOf(fallback, axes[axis]);
        }
    }
    return s;
}

void glyph::_RefreshContent() {
    vertices = engine::VertexStream();
    vertices.declare(engine::vertex_attribute::kPosition, 4);
    vertices.declare(engine::vertex_attribute::kTexCoord0, 2);
    indices = engine::IndexStream();
    // Text lines without a setting entry are not drawn, and surplus entries are ignored.
    const size_t lines = std::min(content.size(), text.size());
    for (size_t i = 0; i < lines; ++i)
        if (!_ParseContentItem(text[i], content[i])) {
            WARNING("glyph text holds more than " + std::to_string(kMaxGlyphs) +
                    " glyphs; the rest is not drawn");
            break;
        }
    // Runs even after the glyph limit is hit or when nothing was laid out, so empty streams also
    // replace the old glyphs.
    glyphRenderer->replaceStreams(vertices.floats(), indices.values);
}

bool glyph::_ParseContentItem(const std::string& line, const Json& entry) {
    const LineSetting s = Evaluate(entry);
    std::vector<std::pair<Rect, Cell>> glyphs;
    double penX = 0, penY = 0;
    Rect box;
    bool full = false;
    for (unsigned char c : line) {
        auto cell = map.find(c);
        // A byte without a cell is skipped without advancing the pen, so it leaves no gap.
        if (cell == map.end()) continue;
        // Six indices make one glyph, so this adds the glyphs of earlier lines to those pending
        // for this one. At the limit, the glyphs already gathered are still placed and drawn, and
        // the false result stops the following lines.
        if (indices.values.size() / 6 + glyphs.size() >= kMaxGlyphs) {
            full = true;
            break;
        }
        Rect r;
        r.AddPoint(s.size[0], s.size[1]);
        r.OffsetBy(penX, penY);
        box.AddRect(r);
        glyphs.emplace_back(r, cell->second);
        penX += s.spacing[0];
        penY += s.spacing[1];
    }
    // The anchor is a share of the line's box, so the whole line is needed before anything can be
    // placed. For a box from 0 to 0.3, anchor 0.5 and offset 0.5 give a shift of 0.35; the line
    // then spans 0.35 to 0.65, centred on the offset.
    const double dx = s.offset[0] - ((box.x2 - box.x1) * s.anchor[0] - box.x1);
    const double dy = s.offset[1] - ((box.y2 - box.y1) * s.anchor[1] - box.y1);
    for (auto& g : glyphs) g.first.OffsetBy(dx, dy);
    _GenerateVertices(glyphs);
    return !full;
}

void glyph::_GenerateVertices(const std::vector<std::pair<Rect, Cell>>& glyphs) {
    const int position = vertices.attributeIndex(engine::vertex_attribute::kPosition);
    const int texcoord = vertices.attributeIndex(engine::vertex_attribute::kTexCoord0);
    const double rows = static_cast<double>(config.row), cols = static_cast<double>(config.col);
    for (const auto& [r, cell] : glyphs) {
        // Texture coordinates are the cell's share of the grid: row 1, column 3 of a 2 by 8 grid
        // covers u from 0.375 to 0.5 and v from 0.5 to 1.
        const double u1 = cell.col / cols, u2 = (cell.col + 1) / cols;
        const double v1 = cell.row / rows, v2 = (cell.row + 1) / rows;
        const struct {
            double x, y, u, v;
        } corners[4] = {
            {r.x1, r.y1, u1, v1}, {r.x1, r.y2, u1, v2}, {r.x2, r.y1, u2, v1}, {r.x2, r.y2, u2, v2}};
        // Indices are 16 bits wide and each glyph takes four vertices, so kMaxGlyphs must not
        // exceed 16384, or the indices would wrap round to earlier glyphs.
        const auto base = static_cast<uint16_t>(vertices.vertexCount());
        for (const auto& c : corners) {
            const size_t v = vertices.append();
            vertices.set(position, v, {coordinate(c.x), coordinate(c.y), 0.0f, 1.0f});
            vertices.set(texcoord, v, {static_cast<float>(c.u), static_cast<float>(c.v)});
        }
        // Two triangles share the edge between corners 1 and 2, bottom left and top right. This
        // depends on the corner order above.
        for (int k : {0, 1, 2, 2, 1, 3}) indices.values.push_back(static_cast<uint16_t>(base + k));
    }
}

}  // namespace zarvoroot::posteffect
