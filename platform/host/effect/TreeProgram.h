#pragma once
// One behaviour tree of an effect package as the face-effect module drives it. The trees themselves
// belong to whoever loads effects: the module's owner installs a loader that makes them.
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class CameraComponent;
}

namespace host {

class EffectTarget;

class TreeProgram {
  public:
    virtual ~TreeProgram() = default;
    virtual void init() = 0;
    // One frame: the frame time and the main camera go into the tree's blackboard, then the tick.
    virtual void tick(double timespan, engine::CameraComponent* camera) = 0;
    virtual void reset() = 0;
};

// Makes the tree a description text gives, for the module's target; nullptr (logged) when it cannot.
using TreeLoader =
    std::function<std::unique_ptr<TreeProgram>(std::string_view description, EffectTarget& target)>;

}  // namespace host
