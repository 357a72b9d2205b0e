#pragma once
// Resets the scoped model's animation to frame, or to its start without one.
#include <optional>

#include "platform/host/effect/EffectModel.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ModelReset : public ObjectAction<host::EffectModel> {
  public:
    explicit ModelReset(const Json& properties = Json::object());

    std::optional<double> frame;

  protected:
    tvk::Status act(host::EffectModel& model, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
