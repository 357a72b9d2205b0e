/*
 * Builds the video quad and the debug point renderers and places them in the render queue through
 * the process-wide g_detectorlayers. While that is null, nodes are still created but the placing
 * calls do nothing.
 */
#include "zarvoroot/common/script/videodecet/VideoQuad.h"

#include <cmath>
#include <limits>

#include "platform/engine/World.h"
#include "platform/engine/render/MaterialSystem.h"
#include "platform/engine/render/SlotTexture.h"
#include "zarvoroot/common/script/quorinutility/defiend.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/DetectorLayers.h"

namespace zarvoroot::videoquad {

std::unique_ptr<QuadNode> makeQuad(bool flip) {
    auto node = std::make_unique<QuadNode>();
    node->CreateResource(defiend().blit_material_path, flip);
    putFirst(*node);
    return node;
}

void showPicture(RenderNode& quad, const engine::SlotTexture& picture) {
    if (quad.render) engine::bindTexture(*quad.render, engine::predefined_slot::kDiffuseTexture, picture);
}

void registerPointColor() {
    engine::World::current().resources().materials().registerSlot(engine::predefined_slot::kPointColor,
                                                                  engine::SlotKind::Uniform);
}

std::unique_ptr<PointNode> makePoints(int count, bool first) {
    auto node = std::make_unique<PointNode>();
    node->CreateResource(count, engine::Vec4(0, 1, 0, 1), kPointMaterial);
    // Stays hidden until showFacePoints finds a face for this renderer.
    node->SetShow(false);
    if (first)
        putFirst(*node);
    else
        putBefore(*node);
    return node;
}

void showFacePoints(std::vector<std::unique_ptr<PointNode>>& renders, Faces* faces, bool show) {
    for (size_t k = 0; k < renders.size(); ++k) {
        // With three renderers and one face, renderer 0 is shown and updated while 1 and 2 are
        // hidden. A null face list hides them all.
        const bool has = show && faces && k < faces->size();
        renders[k]->SetShow(has);
        if (has) renders[k]->Update((*faces)[k].GetKeypointArray());
    }
}

void putFirst(RenderNode& node) {
    if (g_detectorlayers) g_detectorlayers->Prev(node);
}

void putBefore(RenderNode& node) {
    if (g_detectorlayers) g_detectorlayers->Before(node);
}

void putFirst(SequenceAnimation& animation) {
    if (g_detectorlayers) g_detectorlayers->Prev(animation);
}

void putBefore(SequenceAnimation& animation) {
    if (g_detectorlayers) g_detectorlayers->Before(animation);
}

int pixels(float v) {
    // Written as a negated comparison so that NaN gives 0 too.
    if (!(v > 0)) return 0;
    // The largest int rounds up to 2147483648 as a float, so the test must include equality;
    // converting a float that large to int is undefined.
    if (v >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

}  // namespace zarvoroot::videoquad
