/*
 * Binds the three adjustment fields by name and sends them to the shader as fractions, hue as part
 * of a turn and the other two as hundredths, so that 50 goes out as 0.5.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/hsladj.h"

#include <cmath>

namespace zarvoroot::posteffect {

float hueTurns(float degrees) {
    // Whole turns drop out, so 720 gives 0 and -450 gives -0.25.
    return std::fmod(degrees / 360.0f, 1.0f);
}

hsladj::hsladj() {
    BindField("hueAdj", hueAdj);
    BindField("satAdj", satAdj);
    BindField("lumAdj", lumAdj);
}

int hsladj::Initialize(engine::RenderHost& host, engine::Vec2) {
    RegisterUniforms({"HSLADJ_HUE", "HSLADJ_SAT", "HSLADJ_LUM"});
    MakeRenderObject(host, kMaterial);
    UpdateParameters();
    return queue;
}

void hsladj::UpdateParameters() {
    SendChanged(hueAdj, lastHueAdj, [&](engine::Vec1 v) { Send("HSLADJ_HUE", hueTurns(v.x)); });
    SendChanged(satAdj, lastSatAdj, [&](engine::Vec1 v) { Send("HSLADJ_SAT", v.x * 0.01f); });
    SendChanged(lumAdj, lastLumAdj, [&](engine::Vec1 v) { Send("HSLADJ_LUM", v.x * 0.01f); });
}

}  // namespace zarvoroot::posteffect
