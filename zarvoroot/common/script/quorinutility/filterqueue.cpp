/*
 * Keeps a pool of off-screen cameras and hands them out in order, one per filter list. Initialize
 * or ResetCustomFilter fills the pool, and each Createfilter call takes the camera at cameraIndex,
 * gives it a quad and the list, and returns its target texture. Lists on the main camera are
 * tracked apart in mainposteffect, so resetting the pool leaves them attached.
 */
#include "zarvoroot/common/script/quorinutility/filterqueue.h"

#include "platform/engine/World.h"
#include "platform/engine/render/MaterialSystem.h"
#include "zarvoroot/common/script/quorinutility/defiend.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

filterqueue::~filterqueue() {
    for (auto& quad : quadnodes) releaseNode(world_, *quad);
}

void filterqueue::Initialize(CameraNode& main, int num, engine::Vec2 reso) {
    world_ = &engine::World::current();
    maincamera = &main;
    mainposteffect.clear();
    rectnum = num;
    filters.clear();
    ResetCustomFilter(reso);
}

void filterqueue::releaseChains() {
    // List i sits on camera i because Createfilter fills both in step. Detaching has to come
    // before the cameras are destroyed below.
    for (size_t i = 0; i < filters.size() && i < cameras.size(); ++i)
        for (PostEffect* fx : filters[i]) cameras[i]->camera().DetachPostEffect(fx);
    for (auto& quad : quadnodes) releaseNode(world_, *quad);
    cameras.clear();
    quadnodes.clear();
    filters.clear();
}

void filterqueue::ResetCustomFilter(engine::Vec2 reso) {
    releaseChains();
    cameraIndex = 1;
    tex = nullptr;
    resolution = reso;
    engine::World::current().collectGarbage();
    if (!maincamera) return;
    for (int i = 1; i <= rectnum; ++i) {
        engine::CameraTargetDescription target;
        target.size = resolution;
        target.clearColor = engine::Vec4(1.0f);
        target.viewport = engine::Vec4(0, 0, resolution.x, resolution.y);
        // Sequences rise with the index, from -1999 for the first camera when the base is -2000.
        cameras.push_back(
            std::make_unique<QueueCamera>(*maincamera, defiend().sulmo_camera_min_sequence + i, target));
    }
}

engine::Texture* filterqueue::Createfilter(const Filters& rectfilter) {
    // cameraIndex counts from 1: with two cameras the third call finds 3 and is refused.
    if (cameraIndex > static_cast<int>(cameras.size())) {
        ERROR("there are no spare cameras ");
        return nullptr;
    }
    QueueCamera& chain = *cameras[cameraIndex - 1];
    // The quad takes the camera's own sequence, which differs for each chain camera.
    quadnodes.push_back(makeCopyQuad(chain.camera().GetSequence()));
    if (tex) quadnodes.back()->render->setTexture(engine::predefined_slot::kDiffuseTexture, tex);
    attach(chain.camera(), rectfilter);
    filters.push_back(rectfilter);
    chain.camera().Activate();
    ++cameraIndex;
    return chain.texture();
}

void filterqueue::SetCustomTexture(engine::Texture* customtex) {
    tex = customtex;
    if (!tex) return;
    for (auto& quad : quadnodes) quad->render->setTexture(engine::predefined_slot::kDiffuseTexture, tex);
}

void filterqueue::attach(CameraNode& camera, const Filters& rectfilter) {
    for (size_t i = 0; i < rectfilter.size(); ++i) {
        if (!rectfilter[i]) continue;
        // The number follows the position in the list, so a null entry leaves a gap: the effects
        // of {a, null, b} get 1 and 3.
        rectfilter[i]->SetQueue(static_cast<int>(i) + 1);
        rectfilter[i]->Enable();
        camera.AttachPostEffect(rectfilter[i]);
    }
}

void filterqueue::AttachMaincamera(const Filters& rectfilter) {
    if (!maincamera) {
        ERROR("can't get maincamera");
        return;
    }
    attach(*maincamera, rectfilter);
    for (PostEffect* fx : rectfilter)
        if (fx) mainposteffect.push_back(fx);
}

void filterqueue::ClearMaincameraAttach() {
    for (PostEffect* fx : mainposteffect) {
        fx->Disable();
        if (maincamera) maincamera->DetachPostEffect(fx);
    }
    mainposteffect.clear();
    engine::World::current().collectGarbage();
}

void filterqueue::Clear() {
    // This must run while maincamera is still set, or the effects would be disabled but not
    // detached.
    ClearMaincameraAttach();
    releaseChains();
    maincamera = nullptr;
    // With no main camera and a count of zero, a later ResetCustomFilter makes no cameras.
    rectnum = 0;
    cameraIndex = 1;
}

}  // namespace zarvoroot
