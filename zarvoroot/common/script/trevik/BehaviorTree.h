#pragma once
// A behaviour tree built from its JSON description, run by its driver in three passes (init once,
// tick every frame, reset when the memory composites are to start again) over a shared blackboard.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/trevik/BaseNode.h"
#include "zarvoroot/common/script/trevik/Blackboard.h"

namespace host {
class EffectTarget;
}

namespace zarvoroot::tvk {

class NodeRegistry;

// An invalid tree description, or a pass without a blackboard.
class TreeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class BehaviorTree {
  public:
    // Deepest chain of child links a tree may have; deeper descriptions are refused.
    static constexpr int kMaxDepth = 256;

    BehaviorTree();

    // Builds the tree from a description (a JSON text or the decoded value). Node names are looked up
    // in names first, then in the runtime's registry. Throws TreeError on an invalid description;
    // the tree then keeps the header fields already taken and its earlier nodes and root.
    void load(const Json& input, const NodeRegistry* names = nullptr, host::EffectTarget* target = nullptr);
    void load(std::string_view text, const NodeRegistry* names = nullptr,
              host::EffectTarget* target = nullptr);
    void load(const std::string& text, const NodeRegistry* names = nullptr,
              host::EffectTarget* target = nullptr) {
        load(std::string_view(text), names, target);
    }
    void load(const char* text, const NodeRegistry* names = nullptr, host::EffectTarget* target = nullptr) {
        load(std::string_view(text), names, target);
    }

    // The passes; each throws TreeError without a blackboard. tick gives the root's status.
    void init(host::EffectTarget* target, Blackboard* blackboard);
    Status tick(host::EffectTarget* target, Blackboard* blackboard);
    void reset(host::EffectTarget* target, Blackboard* blackboard);

    // The header in the tree format; nothing for a tree without a root.
    std::optional<Json> dump() const;

    const std::vector<std::unique_ptr<BaseNode>>& nodes() const { return nodes_; }

    int64_t id;
    std::string title = "The behavior tree";
    std::string description = "Default description";
    Json properties = Json::object();
    Blackboard nodestage;
    BaseNode* root = nullptr;

  private:
    Tick makeTick(host::EffectTarget* target, Blackboard* blackboard);
    void finish(const Tick& tick);

    std::vector<std::unique_ptr<BaseNode>> nodes_;
    bool budgetWarned_ = false;
};

}  // namespace zarvoroot::tvk
