/*
 * Converts colours to the 0 to 1 range and the percentage to a fraction, then sends them to four
 * shader slots. Two sets of fields feed the same slots, so a slot holds whichever value was sent
 * last.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/tunes.h"

namespace zarvoroot::posteffect {

tunes::tunes() {
    BindField("colorDark", colorDark);
    BindField("colorMiddle", colorMiddle);
    BindField("colorLight", colorLight);
    BindField("blendFactor", blendFactor);
    BindField("TUNES_COLOR_DARK", TUNES_COLOR_DARK);
    BindField("TUNES_COLOR_MIDDLE", TUNES_COLOR_MIDDLE);
    BindField("TUNES_COLOR_LIGHT", TUNES_COLOR_LIGHT);
    BindField("TUNES_ORIGIN_PERCENTAGE", TUNES_ORIGIN_PERCENTAGE);
}

int tunes::Initialize(engine::RenderHost& host, engine::Vec2) {
    RegisterUniforms({"COLOR_DARK", "COLOR_MIDDLE", "COLOR_LIGHT", "BLEND_FACTOR"});
    MakeRenderObject(host, kMaterial);
    UpdateParameters();
    return queue;
}

void tunes::UpdateParameters() {
    auto color = [&](const char* slot) {
        // The slot name is captured by value because the returned function outlives this call.
        return [this, slot](engine::Vec3 c) { Send(slot, c * kColorFactor); };
    };
    auto percent = [&](engine::Vec1 v) { Send("BLEND_FACTOR", v.x * 0.01f); };
    SendChanged(colorDark, lastColorDark, color("COLOR_DARK"));
    SendChanged(colorMiddle, lastColorMiddle, color("COLOR_MIDDLE"));
    SendChanged(colorLight, lastColorLight, color("COLOR_LIGHT"));
    SendChanged(blendFactor, lastBlendFactor, percent);
    // Both sets go out on the first call, so the slots start with these later values; afterwards a
    // change in either set alone takes over its slot.
    SendChanged(TUNES_COLOR_DARK, lastTunesColorDark, color("COLOR_DARK"));
    SendChanged(TUNES_COLOR_MIDDLE, lastTunesColorMiddle, color("COLOR_MIDDLE"));
    SendChanged(TUNES_COLOR_LIGHT, lastTunesColorLight, color("COLOR_LIGHT"));
    SendChanged(TUNES_ORIGIN_PERCENTAGE, lastTunesOriginPercentage, percent);
}

}  // namespace zarvoroot::posteffect
