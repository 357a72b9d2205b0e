/*
 * Draws the scene with a separate scale and offset for each colour channel, sampled under wrap
 * modes the owner picks. The wrap modes belong to the scene's texture, not to this effect, so
 * Process changes them for one draw and then restores them.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/rgbseperate.h"

namespace zarvoroot::posteffect {

namespace {

engine::TextureWrap wrapMode(double v) {
    for (auto w : {engine::TextureWrap::Repeat, engine::TextureWrap::Clamp, engine::TextureWrap::Mirror,
                   engine::TextureWrap::Border})
        if (v == static_cast<double>(w)) return w;
    return engine::TextureWrap::Border;
}

}  // namespace

rgbseperate::rgbseperate() {
    BindField("WrapS", WrapS);
    BindField("WrapT", WrapT);
    BindField("UseBorder", UseBorder);
    BindField("ScaleR", ScaleR);
    BindField("ScaleG", ScaleG);
    BindField("ScaleB", ScaleB);
    BindField("OffsetR", OffsetR);
    BindField("OffsetG", OffsetG);
    BindField("OffsetB", OffsetB);
}

int rgbseperate::Initialize(engine::RenderHost& host, engine::Vec2 size) {
    RegisterUniforms({"UNIFORM_USE_BORDER", "UNIFORM_SCALE_R", "UNIFORM_SCALE_G", "UNIFORM_SCALE_B",
                      "UNIFORM_OFFSET_R", "UNIFORM_OFFSET_G", "UNIFORM_OFFSET_B", "TEXTURE_SCREEN"});
    RegisterInternals({"ATTRIBUTE_COORDNATE_R", "ATTRIBUTE_COORDNATE_G", "ATTRIBUTE_COORDNATE_B"});
    MakeRenderObject(host, resolvedPath(kMaterial));
    UpdateSize(size);
    return Queue;
}

// Keeps the numeric modes and the per-axis flags in step: Border with Clamp gives (1, 0). Writing
// WrapS or WrapT directly leaves UseBorder unchanged.
void rgbseperate::SetWrap(engine::TextureWrap s, engine::TextureWrap t) {
    WrapS = static_cast<double>(s);
    WrapT = static_cast<double>(t);
    UseBorder = {s == engine::TextureWrap::Border ? 1 : 0, t == engine::TextureWrap::Border ? 1 : 0};
}

void rgbseperate::Process(engine::Pipeline& pipeline, engine::FrameTarget&, engine::FrameTarget& Scene,
                          engine::FrameTarget& Output) {
    Output.makeCurrent();
    Output.clearColor();
    engine::Texture* screen = Scene.colorTexture();
    // Read before the change below, or the texture's own modes would be lost and could not be put
    // back after the draw.
    const auto saved = screen->wrap();
    screen->setWrap(wrapMode(WrapS), wrapMode(WrapT));
    Send("TEXTURE_SCREEN", screen);
    Send("UNIFORM_USE_BORDER", UseBorder);
    Send("UNIFORM_SCALE_R", ScaleR);
    Send("UNIFORM_SCALE_G", ScaleG);
    Send("UNIFORM_SCALE_B", ScaleB);
    Send("UNIFORM_OFFSET_R", OffsetR);
    Send("UNIFORM_OFFSET_G", OffsetG);
    Send("UNIFORM_OFFSET_B", OffsetB);
    renderObject->draw(pipeline);
    screen->setWrap(saved.first, saved.second);
}

}  // namespace zarvoroot::posteffect
