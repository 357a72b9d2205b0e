#pragma once
// The detector as the effect nodes see it: the frame's faces and per-person action lists, and the
// actions effects ask it to watch for. The records carry what the nodes read of them.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace zarvoroot::behavior {

// Left, top, right, bottom in normalised device coordinates.
struct TreeRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class TreeFace {
  public:
    // {pitch, roll, yaw} in degrees.
    std::optional<engine::Vec3> GetRotation() const { return picthrollyaw; }
    std::optional<TreeRect> GetRect() const { return rect; }

    std::optional<TreeRect> rect;
    std::optional<engine::Vec3> picthrollyaw;
};

class TreeAction {
  public:
    double GetActionID() const { return actionid; }
    std::optional<engine::Vec2> GetCenter() const { return center; }
    std::optional<TreeRect> GetRect() const { return rect; }

    double actionid = 0;
    std::optional<engine::Vec2> center;
    std::optional<TreeRect> rect;
};

using TreeFaces = std::vector<TreeFace>;
// Action lists by person, person 1 first.
using TreePersons = std::vector<std::vector<TreeAction>>;

class TreeDetector {
  public:
    virtual ~TreeDetector() = default;
    // Nothing before the first detection.
    virtual TreeFaces* GetFaces() { return nullptr; }
    virtual TreePersons* GetActions() { return nullptr; }
    virtual void ActiveActions(const std::vector<uint32_t>& /*actions*/) {}
};

// The detector of the process; nullptr while there is none.
TreeDetector*& treeDetector();

// The trigger flag of an action name as trees write it ("OpenMouth", "Palm"); nothing when unknown.
std::optional<uint32_t> treeTriggerFlag(std::string_view name);

}  // namespace zarvoroot::behavior
