/*
 * Sends the view size at initialization and on resize, and the strength divided by 40 whenever
 * SendDue runs.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/laplacesharp.h"

namespace zarvoroot::posteffect {

int laplacesharp::Initialize(engine::RenderHost& host, engine::Vec2 size) {
    // A strength set before this call is dropped, so the first send is 0.
    sharpStrength = 0;
    RegisterUniforms({"SHARPEN_STRENGTH", "TARGETSIZE"});
    RegisterInternals({"LAPLACE_COORDNATE"});
    MakeRenderObject(host, resolvedPath(kMaterial));
    Send("TARGETSIZE", size);
    SendDue();
    return Queue;
}

void laplacesharp::Resizeview(engine::Vec2 size) {
    Send("TARGETSIZE", size);
}

void laplacesharp::SendDue() {
    Send("SHARPEN_STRENGTH", static_cast<float>(sharpStrength / 40));
}

}  // namespace zarvoroot::posteffect
