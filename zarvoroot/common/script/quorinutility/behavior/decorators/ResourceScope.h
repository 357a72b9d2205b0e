#pragma once
// The base of the model, particle and sound scopes: each loads its objects through the current
// person's target on the init pass, filed under the scope's own id, and fetches them again on every
// tick; around its child's passes the objects stand under the scope's keys.
#include "platform/host/effect/PersonTarget.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"
#include "zarvoroot/common/script/trevik/Decorator.h"

namespace zarvoroot::behavior {

class ResourceScope : public EffectNode<tvk::Decorator> {
  public:
    void init(tvk::Tick& tick) override;
    tvk::Status tick(tvk::Tick& tick) override;

  protected:
    using EffectNode::EffectNode;

    // Loads through the person and runs the pass with the loaded objects in scope.
    virtual void loadAndInit(host::PersonTarget& person, tvk::Tick& tick) = 0;
    // Fetches from the person and runs the child with them in scope; nothing when they are missing.
    virtual std::optional<tvk::Status> fetchAndRun(host::PersonTarget& person, tvk::Tick& tick) = 0;

    void initChild(tvk::Tick& tick);
};

}  // namespace zarvoroot::behavior
