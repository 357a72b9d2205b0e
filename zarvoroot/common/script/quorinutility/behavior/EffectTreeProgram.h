#pragma once
// A behaviour tree of an effect package as the face-effect module drives it: loaded with the effect
// nodes for the module's target, with a shared blackboard of its own that takes the frame time and
// the main camera before every tick.
#include <memory>
#include <string_view>

#include "platform/host/effect/TreeProgram.h"
#include "zarvoroot/common/script/trevik/BehaviorTree.h"
#include "zarvoroot/common/script/trevik/Blackboard.h"

namespace host {
class FaceEffectModule;
}

namespace zarvoroot::behavior {

class EffectTreeProgram : public host::TreeProgram {
  public:
    explicit EffectTreeProgram(host::EffectTarget& target) : target_(target) {}

    // False, with the loader's error logged, for an invalid description.
    bool load(std::string_view description);

    void init() override;
    void tick(double timespan, engine::CameraComponent* camera) override;
    void reset() override;

    tvk::BehaviorTree tree;
    tvk::Blackboard blackboard;
    tvk::Status lastStatus = tvk::Status::NONE;

  private:
    host::EffectTarget& target_;
};

// Lets the module load its packages' trees as effect trees.
void installEffectTrees(host::FaceEffectModule& module);

}  // namespace zarvoroot::behavior
