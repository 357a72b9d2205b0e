/*
 * Puts a quad into layer 1 of a render queue that smooths the picture of layer 0, and lets it be
 * shown or hidden. Initialize must come first, since the show and hide calls do nothing without a
 * node. The sample offsets come from the window size at that moment.
 */
#include "zarvoroot/common/script/imageeffect/denoise.h"

#include "platform/engine/World.h"
#include "platform/engine/render/MaterialSystem.h"
#include "zarvoroot/common/script/quorinutility/QueueCamera.h"
#include "zarvoroot/common/script/quorinutility/renderqueue.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

void denoise::Initialize(renderqueue& queue) {
    auto& world = engine::World::current();
    // On a repeated Initialize the old node is released while it still exists; the assignment
    // below destroys it.
    if (node) releaseNode(&world, *node);
    node = std::make_unique<QuadNode>();
    auto& materials = world.resources().materials();
    for (const char* slot : {kWidthOffset, kHeightOffset, kOffsets})
        materials.publish(slot, materials.registerSlot(slot, engine::SlotKind::Uniform));
    node->CreateResource(kMaterial, true);
    node->SetShow(true);
    node->SetCull(false);
    queue.Queue(1, *node);
    // Layer 1's link is layer 0 in every chain, so its picture is what the quad smooths.
    node->render->setTexture(engine::predefined_slot::kDiffuseTexture, queue.GetTexture(0));

    resolution = world.windowSize();
    width = resolution.x;
    height = resolution.y;
    // A window not sized yet gives no offsets rather than infinite ones.
    hOffset = height > 0 ? 1 / height : 0;
    // At 800 by 400 wOffset is 0.00125 and hOffset 0.0025.
    wOffset = width > 0 ? 1 / width : 0;
    const float w = wOffset, h = hOffset;
    // A 3 by 3 neighbourhood, row by row from +h to -h and left to right, with the pixel itself
    // fifth.
    offsets = {{-w, h}, {0, h}, {w, h}, {-w, 0}, {0, 0}, {w, 0}, {-w, -h}, {0, -h}, {w, -h}};
    node->SetParameter(kWidthOffset, engine::ParamValue(wOffset));
    node->SetParameter(kHeightOffset, engine::ParamValue(hOffset));
    node->render->setArrayParameter(kOffsets, offsets);
    turnUp = 1;
}

void denoise::TurnOn() {
    if (node) node->SetShow(true);
}

void denoise::TurnOff() {
    if (node) node->SetShow(false);
}

void denoise::Switch() {
    // Flips between 1 and 0, which works because Initialize starts it at 1, matching the shown
    // quad.
    turnUp = 1 - turnUp;
    if (turnUp == 1) {
        TurnOn();
        LOG("turn on the denoise node: ");
    } else {
        TurnOff();
        LOG("turn off the denoise node: ");
    }
}

}  // namespace zarvoroot
