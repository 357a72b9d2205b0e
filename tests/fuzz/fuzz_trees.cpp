// Behaviour trees from arbitrary description texts: loaded with the runtime's and the effect nodes
// over the face-effect module's stand-in and a detector with two faces, then run through the init
// pass, a few ticks on an advancing clock and a reset.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/World.h"
#include "platform/host/effect/FaceEffectModule.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectNodeRegistry.h"
#include "zarvoroot/common/script/quorinutility/behavior/ScopeKeys.h"
#include "zarvoroot/common/script/trevik/BehaviorTree.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace {

using namespace zarvoroot;

// Two faces; person 1 opens the mouth, person 2 shows a palm.
class FixedDetector : public basevideodetect {
  public:
    FixedDetector() {
        faceinfo face(engine::Vec2(720, 1280));
        face.rect = DetectRect{-0.5f, 0.5f, 0.0f, 0.0f};
        face.picthrollyaw = engine::Vec3(1, 2, 3);
        faces = {face, faceinfo(engine::Vec2(720, 1280))};
        actioninfo mouth(engine::Vec2(720, 1280)), palm(engine::Vec2(720, 1280));
        mouth.actionid = 4;
        mouth.center = engine::Vec2(0.1f, 0.2f);
        mouth.rect = DetectRect{0, 0.3f, 0.2f, 0.1f};
        palm.actionid = 4096;
        actions = {{mouth}, {palm, mouth}};
    }
    Faces* GetFaces() override { return &faces; }
    Persons* GetActions() override { return &actions; }

    Faces faces;
    Persons actions;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::World world;
    static FixedDetector detector;
    world.log().clear();
    world.setWallClock(100);
    g_videodetect = &detector;
    host::FaceEffectModule module;
    engine::CameraComponent camera;
    tvk::BehaviorTree tree;
    try {
        tree.load(std::string_view(reinterpret_cast<const char*>(data), size), &behavior::effectNodes(),
                  &module.target());
    } catch (const tvk::TreeError&) {
        return 0;
    }
    tvk::Blackboard blackboard;
    tree.init(&module.target(), &blackboard);
    for (int i = 0; i < 3; ++i) {
        world.setWallClock(100 + i);
        blackboard.set(behavior::key::timespan, 1.0 / 30);
        blackboard.set(behavior::key::maincamera, &camera);
        tree.tick(&module.target(), &blackboard);
    }
    tree.reset(&module.target(), &blackboard);
    tree.tick(&module.target(), &blackboard);
    (void)tree.dump();
    return 0;
}
