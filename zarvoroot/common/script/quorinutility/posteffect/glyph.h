#pragma once
// Lines of text over the scene, each character a quad cut from a glyph atlas of equal cells. Every line
// has its own glyph size, pen advance, anchor and position, written as arithmetic over the view's width,
// height and pixel size. The glyphs of all lines form one mesh, rebuilt only when the mapping, the
// settings, the text or the view size changes; each frame copies the scene and draws the mesh over it.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/MaterialSystem.h"
#include "platform/engine/render/PostEffectScript.h"
#include "platform/engine/render/VertexStream.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot::posteffect {

// An axis-aligned box; a new one is the point (0, 0), and extending it keeps that point inside.
struct Rect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    void AddPoint(double x, double y);
    void AddRect(const Rect& r);
    void OffsetBy(double x, double y);
};

class glyph : public engine::PostEffectScript {
  public:
    static constexpr const char* kIdentityMaterial = "comm:documents/material/identity.material";
    static constexpr const char* kGlyphMaterial = "comm:documents/material/glyph.material";
    // 16-bit indices address four vertices per glyph.
    static constexpr size_t kMaxGlyphs = 16384;

    struct Cell {
        int64_t row = 0, col = 0;
    };
    // The decoded mapping.
    struct Mapping {
        int64_t row = 1, col = 1;
        std::string map = " ";
    };
    // One line's layout, each an (x, y) pair in layout space.
    struct LineSetting {
        std::array<double, 2> size{1, 1}, spacing{1, 0}, anchor{0, 0}, offset{0, 0};
    };

    glyph();
    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    void Resizeview(engine::Vec2 size) override;
    void Process(engine::Pipeline& pipeline, engine::FrameTarget& Original, engine::FrameTarget& Scene,
                 engine::FrameTarget& Output) override;

    // The layout of one setting entry under the current view size; a value that cannot be evaluated is
    // reported and takes its key's default.
    LineSetting Evaluate(const Json& entry) const;

    const engine::Texture* glyphTexture = nullptr;
    std::string glyphMapping;
    std::string glyphSetting;
    std::string glyphText = " ";

    int order = 100;
    engine::RenderHost* host = nullptr;
    engine::Vec2 targetSize{0, 0};
    engine::RenderObject* identityRenderer = nullptr;
    engine::RenderObject* glyphRenderer = nullptr;
    std::map<unsigned char, Cell> map;
    Mapping config;
    Json content = Json::array();
    std::vector<std::string> text;
    engine::VertexStream vertices;
    engine::IndexStream indices;
    bool refresh = false;
    std::optional<const engine::Texture*> lastGlyphTexture;
    std::optional<std::string> lastGlyphMapping, lastGlyphSetting, lastGlyphText;
    engine::SlotId GLYPH_TRANSFORM = 0;

  private:
    void _UpdateParameters();
    void _UpdateTexture();
    void _UpdateMapping();
    void _UpdateSetting();
    void _UpdateText();
    void _RefreshContent();
    // Appends the glyphs of one line; false once the glyph limit is reached.
    bool _ParseContentItem(const std::string& line, const Json& entry);
    void _GenerateVertices(const std::vector<std::pair<Rect, Cell>>& glyphs);
};

}  // namespace zarvoroot::posteffect
