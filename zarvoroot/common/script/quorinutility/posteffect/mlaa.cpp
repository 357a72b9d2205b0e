/*
 * Creates four render objects and three off-screen targets, then runs six draws per frame that
 * take the original image through a gamma copy, edges and blend weights to the output. The targets
 * are reused within a frame, so the draws must keep their order.
 */
#include "zarvoroot/common/script/quorinutility/posteffect/mlaa.h"

#include <string>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/posteffect/ScriptPass.h"

namespace zarvoroot::posteffect {

namespace {

constexpr const char* kSlots[] = {"TEXTURE_DIFFUSE_POINT", "TEXTURE_NEIGHBOR_BLEND", "TEXTURE_AREAMAP",
                                  "PIXEL_SIZE"};

std::string material(const char* part) {
    return std::string(mlaa::kPrefix) + part;
}

}  // namespace

int mlaa::Initialize(engine::RenderHost& host, engine::Vec2 size) {
    engine::MaterialSystem& materials = engine::World::current().resources().materials();
    // Each slot is registered first, because publishing needs the id that registration returns.
    for (const char* name : kSlots) materials.publish(name, RegisterSlot(name, engine::SlotKind::Uniform));
    edgeDection = host.createRenderObject(material(kEdgeDetection));
    simplecopygamma = host.createRenderObject(material(kSimpleGamma));
    blendweight = host.createRenderObject(material(kBlendWeight));
    neighborblend = host.createRenderObject(material(kNeighborBlend));
    SetPixelSize(size);
    engine::TextureOptions area;
    area.wrapS = area.wrapT = engine::TextureWrap::Clamp;
    area.minFilter = area.magFilter = engine::TextureFilter::Nearest;
    areaMap = host.loadTexture(kAreaMap, area);
    blendweight->setValue("TEXTURE_AREAMAP", areaMap);
    auto target = [&](engine::TextureFilter filter) {
        return host.createTarget({engine::SwapMark::Unique, size, filter, filter});
    };
    Rt1 = target(engine::TextureFilter::Linear);
    Rt2 = target(engine::TextureFilter::Nearest);
    Rt3 = target(engine::TextureFilter::Nearest);
    return Queue;
}

void mlaa::SetPixelSize(engine::Vec2 size) {
    // Size of one pixel as a fraction of the view: 1000 by 500 gives (0.001, 0.002).
    const engine::Vec2 pixel = engine::Vec2(1.0f) / size;
    for (engine::RenderObject* o : {edgeDection, blendweight, neighborblend})
        if (o) o->setValue("PIXEL_SIZE", pixel);
}

void mlaa::Resizeview(engine::Vec2 size) {
    SetPixelSize(size);
}

// The edges are drawn twice from the same copy, into a linearly filtered and a nearest-filtered
// target, so the weight stage can read them both ways. Rt3 then takes the weights, since the copy
// in it is no longer needed, and Rt1 takes a fresh copy once its edges have been used.
void mlaa::Process(engine::Pipeline& pipeline, engine::FrameTarget& Original, engine::FrameTarget&,
                   engine::FrameTarget& Output) {
    DrawPass(pipeline, *Rt3, *simplecopygamma, Original);
    DrawPass(pipeline, *Rt1, *edgeDection, *Rt3);
    DrawPass(pipeline, *Rt2, *edgeDection, *Rt3);
    blendweight->setValue("TEXTURE_DIFFUSE_POINT", Rt2->colorTexture());
    DrawPass(pipeline, *Rt3, *blendweight, *Rt1);
    DrawPass(pipeline, *Rt1, *simplecopygamma, Original);
    neighborblend->setValue("TEXTURE_NEIGHBOR_BLEND", Rt3->colorTexture());
    DrawPass(pipeline, Output, *neighborblend, *Rt1);
}

}  // namespace zarvoroot::posteffect
