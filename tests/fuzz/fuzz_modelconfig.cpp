// Model folders from arbitrary "config.json" texts: loaded as a plain model and as a toon character model
// over the stand-in's files, then animated, shown, boxed and given a physics body.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/pbrlighting.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/ModelNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/charaModelToonNode.h"
#include "zarvoroot/common/script/zarvojson.h"

namespace {

// Takes either model class through the same calls. The order puts the model in awkward states on
// purpose: it is animated before Play, and after Reset it is moved far ahead in time.
template <class Model>
void exercise(Model& model) {
    model.UpdateAnimation(0.5);
    model.SetLoop(false);
    model.Play();
    // The interval runs from below zero to 1 << 30 = 1073741824, so the model has to deal with
    // frames its animation does not have.
    model.SetAnimationInterval(-1, 1 << 30);
    model.Reset(3);
    model.UpdateAnimation(100);
    (void)model.GetFrameCount();
    model.SetShow(false);
    model.SetShadowCaster(true);
    model.SetParameter("TINT", engine::Vec4(1));
    (void)model.GetJointNames();
    model.CreateJoint("j", engine::Vec3(0), engine::Vec3(1));
    model.BuildKinematics();
    // A mesh body may be refused with a runtime_error, whatever the config says. The sphere body
    // below stands outside the try, so an exception there ends the run.
    try {
        model.RigidBodyComponent(engine::ShapeKind::Mesh, 1);
    } catch (const std::runtime_error&) {
    }
    model.RigidBodyComponent(engine::ShapeKind::Sphere, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::World world;
    world.log().setCapacity(1000);
    // The paths are the same for every input, so JSON cached under them from the previous text has
    // to go first.
    zarvoroot::zarvojson::clearCache();
    zarvoroot::pbrlighting::Initialize();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* folder : {"docs:m", "docs:r"}) {
        world.files().makeDirectory(folder);
        world.files().write(std::string(folder) + "/config.json", text);
    }
    // Gives a config that names this mesh a small skeleton, with j as its root.
    world.resources().catalogue().setMesh("docs:m/s", {{"joints", {"j", "k"}}, {"roots", {"j"}}});
    zarvoroot::ModelNode model;
    model.CreateResource("docs:m", std::nullopt, engine::BufferUsage::Static, std::string("docs:r"));
    exercise(model);
    zarvoroot::charaModelToonNode toon;
    toon.CreateResource("docs:m");
    exercise(toon);
    return 0;
}
