/*
 * Sends the size of one pixel as a fraction of the view at initialization and, through _SetParam,
 * on resize: 1000 by 500 gives (0.001, 0.002).
 */
#include "zarvoroot/common/script/quorinutility/posteffect/pdenoise.h"

namespace zarvoroot::posteffect {

int pdenoise::Initialize(engine::RenderHost& host, engine::Vec2 size) {
    RegisterUniforms({"PIXEL_OFFSETS"});
    RegisterInternals({"SQUARE_COORDNATE"});
    MakeRenderObject(host, kMaterial);
    _SetParam(size);
    return Queue;
}

void pdenoise::_SetParam(engine::Vec2 size) {
    Send("PIXEL_OFFSETS", engine::Vec2(1.0f / size.x, 1.0f / size.y));
}

}  // namespace zarvoroot::posteffect
