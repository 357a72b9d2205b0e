/*
 * Registers the effect's slots and sends their starting values; CreateInitVal makes the render
 * object before the first Send, which writes into that object.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/alphachange.h"

namespace zarvoroot::posteffect {

int alphachange::Initialize(engine::RenderHost& host, engine::Vec2 size) {
    RegisterUniforms({"ALPHA_ZOOMSCALE", "ALPHA_ALPHAVALUE", "ALPHA_XYOFFSET"});
    CreateInitVal(host, size);
    return Queue;
}

void alphachange::CreateInitVal(engine::RenderHost& host, engine::Vec2) {
    MakeRenderObject(host, resolvedPath(kMaterial));
    Send("ALPHA_ZOOMSCALE", 1.0f);
    Send("ALPHA_ALPHAVALUE", 1.0f);
    Send("ALPHA_XYOFFSET", engine::Vec2(0, 0));
}

}  // namespace zarvoroot::posteffect
