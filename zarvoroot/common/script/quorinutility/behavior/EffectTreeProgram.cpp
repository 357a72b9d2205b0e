/*
 * Connects a behaviour tree to the face-effect module, which creates programs through the
 * installed loader and then drives them. The same target and blackboard go into init, tick and
 * reset, so what nodes store there lasts between ticks.
 */
#include "zarvoroot/common/script/quorinutility/behavior/EffectTreeProgram.h"

#include "platform/host/effect/FaceEffectModule.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectNodeRegistry.h"
#include "zarvoroot/common/script/quorinutility/behavior/ScopeKeys.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::behavior {

// Only a TreeError becomes false; other exceptions pass through to the caller.
bool EffectTreeProgram::load(std::string_view description) {
    try {
        tree.load(description, &effectNodes(), &target_);
    } catch (const tvk::TreeError& e) {
        ERROR(e.what());
        return false;
    }
    return true;
}

void EffectTreeProgram::init() {
    tree.init(&target_, &blackboard);
}

void EffectTreeProgram::tick(double timespan, engine::CameraComponent* camera) {
    // Both keys are set before the tree runs, because nodes such as ModelUpdate read them during
    // the tick.
    blackboard.set(key::timespan, timespan);
    blackboard.set(key::maincamera, camera ? std::any(camera) : std::any{});
    lastStatus = tree.tick(&target_, &blackboard);
}

void EffectTreeProgram::reset() {
    tree.reset(&target_, &blackboard);
}

void installEffectTrees(host::FaceEffectModule& module) {
    module.setTreeLoader(
        [](std::string_view description, host::EffectTarget& target) -> std::unique_ptr<host::TreeProgram> {
            // The program keeps a reference to the target, so the target has to outlive it.
            auto program = std::make_unique<EffectTreeProgram>(target);
            if (!program->load(description)) return nullptr;
            return program;
        });
}

}  // namespace zarvoroot::behavior
