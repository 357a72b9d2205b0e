#pragma once
// Clip art over the scene: the picture is drawn by one of four fitting rules into a transparent target
// of the view size, which is then blended over the scene by alpha or by screen. The picture and a JSON
// configuration are set by name and applied when they change.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/render/MaterialSystem.h"
#include "platform/engine/render/PostEffectScript.h"

namespace zarvoroot::posteffect {

class clipart : public engine::PostEffectScript {
  public:
    static constexpr const char* kTransformMaterial = "comm:documents/material/clipart_transform.material";
    static constexpr const char* kAlphaMaterial = "comm:documents/material/clipart_blend_alpha.material";
    static constexpr const char* kScreenMaterial = "comm:documents/material/clipart_blend_screen.material";
    static constexpr const char* BLEND_ALPHA = "alpha";
    static constexpr const char* BLEND_SCREEN = "screen";

    clipart();
    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    void Resizeview(engine::Vec2 size) override;
    void Process(engine::Pipeline& pipeline, engine::FrameTarget& Original, engine::FrameTarget& Scene,
                 engine::FrameTarget& Output) override;

    // The picture's size inside the view with its aspect ratio kept, touching it from inside (fit) or
    // covering it (fill).
    static engine::Vec2 FitIn(engine::Vec2 picture, engine::Vec2 view);
    static engine::Vec2 FillIn(engine::Vec2 picture, engine::Vec2 view);

    const engine::Texture* clipartTexture = nullptr;
    std::string clipartConfig;

    int order = 100;
    engine::RenderHost* host = nullptr;
    engine::Vec2 targetSize{0, 0};
    engine::RenderObject* transformRenderer = nullptr;
    std::map<std::string, std::string> blendMaterials;
    engine::RenderObject* blendRenderer = nullptr;
    std::unique_ptr<engine::FrameTarget> transformTarget;
    std::optional<const engine::Texture*> lastClipartTexture;
    std::optional<std::string> lastClipartConfig;
    engine::SlotId CLIPART_TRANSFORM = 0, TEXTURE_CLIPART = 0, CLIPART_BLEND = 0;

  private:
    void _UpdateParameters();
    // Decodes the configuration; a text that is no usable configuration is reported and changes nothing.
    void ApplyConfig();
    void BuildTarget(engine::Vec2 size);
};

}  // namespace zarvoroot::posteffect
