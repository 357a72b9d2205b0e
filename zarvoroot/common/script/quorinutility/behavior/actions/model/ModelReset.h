#pragma once
// Resets the scoped model's animation to frame, or to its start without one.
#include <optional>
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ModelReset : public EffectAction {
  public:
    explicit ModelReset(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;

    std::optional<double> frame;
};

}  // namespace zarvoroot::behavior
