#include "zarvoroot/common/script/quorinutility/behavior/decorators/ModelScope.h"

#include "zarvoroot/common/script/quorinutility/behavior/EffectProperties.h"

namespace zarvoroot::behavior {

ModelScope::ModelScope(const Json& props) : ResourceScope("ModelScope", props) {
    modelfile = textProperty("modelfile");
    physxfile = textProperty("physxfile");
    position = vectorProperty(properties, "position", engine::Vec3(0.0f));
    scale = vectorProperty(properties, "scale", engine::Vec3(1.0f));
    // Degrees to radians by the factor 3.14 / 180, as effects were made with it.
    const engine::Vec3 angles = vectorProperty(properties, "rotation", engine::Vec3(0.0f)) / 180.0f * 3.14f;
    // Yaw about y, then pitch about x, then roll about z.
    rotation = glm::angleAxis(angles.y, engine::Vec3(0, 1, 0)) *
               glm::angleAxis(angles.x, engine::Vec3(1, 0, 0)) *
               glm::angleAxis(angles.z, engine::Vec3(0, 0, 1));
}

void ModelScope::loadAndInit(host::PersonTarget& person, tvk::Tick& tick) {
    host::EffectModel* model = person.LoadModel(modelfile, id);
    if (model) {
        model->SetLocalPosition(position);
        model->SetLocalScale(scale);
        model->SetLocalRotation(rotation);
    }
    host::EffectPhysics* physics = physxfile.empty() ? nullptr : person.LoadPhysx(physxfile, id);
    ScopedKey m(*tick.blackboard, key::modelscope, model);
    ScopedKey p(*tick.blackboard, key::physicsscope, physics);
    initChild(tick);
}

std::optional<tvk::Status> ModelScope::fetchAndRun(host::PersonTarget& person, tvk::Tick& tick) {
    host::EffectModel* model = person.GetModel(id);
    if (!model) return std::nullopt;
    ScopedKey m(*tick.blackboard, key::modelscope, model);
    ScopedKey p(*tick.blackboard, key::physicsscope, person.GetPhysics(id));
    return child->_execute(tick);
}

}  // namespace zarvoroot::behavior
