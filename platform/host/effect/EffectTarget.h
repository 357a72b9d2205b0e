#pragma once
// The face-effect module's target object for the trees it drives: makes and hands out the person
// targets of persons 1 to 3 and gives access to the module's posture estimator.
#include <array>
#include <memory>

#include "platform/host/effect/EffectFactories.h"
#include "platform/host/effect/PersonTarget.h"
#include "platform/host/effect/PostureEstimator.h"

namespace host {

class EffectTarget {
  public:
    // Persons the module tracks.
    static constexpr int kMaxPersons = 3;

    EffectTarget(const EffectFactories& factories, PostureEstimator& estimator)
        : factories_(factories), estimator_(estimator) {}

    // The person target of index 1 to 3, made on first call; nullptr (logged) for another index.
    PersonTarget* CreateTarget(int index);
    // The person target made for index, or nullptr.
    PersonTarget* GetTarget(int index) const;

    PostureEstimator& postureEstimator() const { return estimator_; }
    // Drops every person target with what it loaded.
    void clear();

  private:
    const EffectFactories& factories_;
    PostureEstimator& estimator_;
    std::array<std::unique_ptr<PersonTarget>, kMaxPersons> persons_;
};

}  // namespace host
