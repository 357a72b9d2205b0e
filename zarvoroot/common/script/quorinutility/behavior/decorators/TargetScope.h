#pragma once
// Runs its child once per selected person (pepole_1 to pepole_3 set to "true"), each time with that
// person's target, face, actions and node memory in force; reports the smallest status of them.
#include <vector>

#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"
#include "zarvoroot/common/script/trevik/Blackboard.h"
#include "zarvoroot/common/script/trevik/Decorator.h"

namespace zarvoroot::behavior {

class TargetScope : public EffectNode<tvk::Decorator> {
  public:
    struct Person {
        int index;
        tvk::Blackboard memory;
    };

    explicit TargetScope(const Json& properties = Json::object());

    void init(tvk::Tick& tick) override;
    tvk::Status tick(tvk::Tick& tick) override;
    void reset(tvk::Tick& tick) override;

    std::vector<Person> persons;

  private:
    // The init or reset pass for every person, with the person target the driver's target gives.
    template <class Pass>
    void forEachPerson(tvk::Tick& tick, bool create, Pass pass);
};

}  // namespace zarvoroot::behavior
