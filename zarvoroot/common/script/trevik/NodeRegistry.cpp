/*
 * Maps the class names used in tree descriptions to factories. makeRuntime fills the registry that
 * runtime shares with its callers, while find and names work the same on a registry filled
 * elsewhere. A factory gives a new node at each call, owned by the caller.
 */
#include "zarvoroot/common/script/trevik/NodeRegistry.h"

#include "zarvoroot/common/script/trevik/Action.h"
#include "zarvoroot/common/script/trevik/Composite.h"
#include "zarvoroot/common/script/trevik/Condition.h"
#include "zarvoroot/common/script/trevik/Decorator.h"
#include "zarvoroot/common/script/trevik/actions/Error.h"
#include "zarvoroot/common/script/trevik/actions/Failer.h"
#include "zarvoroot/common/script/trevik/actions/Loger.h"
#include "zarvoroot/common/script/trevik/actions/Runner.h"
#include "zarvoroot/common/script/trevik/actions/Succeeder.h"
#include "zarvoroot/common/script/trevik/actions/Wait.h"
#include "zarvoroot/common/script/trevik/composites/MemPriority.h"
#include "zarvoroot/common/script/trevik/composites/MemSequence.h"
#include "zarvoroot/common/script/trevik/composites/Priority.h"
#include "zarvoroot/common/script/trevik/composites/Selector.h"
#include "zarvoroot/common/script/trevik/composites/Sequence.h"
#include "zarvoroot/common/script/trevik/decorators/Inverter.h"
#include "zarvoroot/common/script/trevik/decorators/Limiter.h"
#include "zarvoroot/common/script/trevik/decorators/MaxTime.h"
#include "zarvoroot/common/script/trevik/decorators/RepeatUntilFailure.h"
#include "zarvoroot/common/script/trevik/decorators/RepeatUntilSuccess.h"
#include "zarvoroot/common/script/trevik/decorators/Repeater.h"

namespace zarvoroot::tvk {

namespace {

// The node bases take no settings from a description.
template <class Base>
struct Bare : Base {
    // The factory that add makes needs a constructor from properties; this one ignores them and
    // default-constructs Base, so a Composite made this way starts without children.
    explicit Bare(const Json&) {}
};

// The strings are the keys a description must match exactly, case included. Adding a name a second
// time would replace the earlier factory without notice.
NodeRegistry makeRuntime() {
    NodeRegistry r;
    r.add<Bare<BaseNode>>("BaseNode");
    r.add<Bare<Action>>("Action");
    r.add<Bare<Composite>>("Composite");
    r.add<Bare<Condition>>("Condition");
    r.add<Bare<Decorator>>("Decorator");
    r.add<Sequence>("Sequence");
    r.add<Priority>("Priority");
    r.add<MemSequence>("MemSequence");
    r.add<MemPriority>("MemPriority");
    r.add<Selector>("Selector");
    r.add<Inverter>("Inverter");
    r.add<Limiter>("Limiter");
    r.add<MaxTime>("MaxTime");
    r.add<Repeater>("Repeater");
    r.add<RepeatUntilFailure>("RepeatUntilFailure");
    r.add<RepeatUntilSuccess>("RepeatUntilSuccess");
    r.add<Succeeder>("Succeeder");
    r.add<Failer>("Failer");
    r.add<Runner>("Runner");
    r.add<Error>("Error");
    r.add<Loger>("Loger");
    r.add<Wait>("Wait");
    return r;
}

}  // namespace

// An unknown name gives nullptr, so test the result before calling it. The map's transparent
// comparison takes the view without building a string.
NodeFactory NodeRegistry::find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second;
}

std::vector<std::string> NodeRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(classes_.size());
    // The map is ordered, so names come out sorted: "Error" before "Failer".
    for (const auto& [name, make] : classes_) out.push_back(name);
    return out;
}

const NodeRegistry& NodeRegistry::runtime() {
    // Built once, on the first call; the reference stays valid until program exit.
    static const NodeRegistry r = makeRuntime();
    return r;
}

}  // namespace zarvoroot::tvk
