/*
 * Builds a tree of nodes from a JSON description and runs init, tick and reset passes over it from
 * the root. load creates the nodes, links them by their keys, checks the shape and only then
 * replaces the nodes and root in use. Each pass gets a fresh Tick, and with it a fresh visit
 * budget, that borrows the caller's target and blackboard and the tree's own node memory. Without
 * a root a pass visits nothing.
 */
#include "zarvoroot/common/script/trevik/BehaviorTree.h"

#include <unordered_map>
#include <utility>

#include "zarvoroot/common/script/trevik/Composite.h"
#include "zarvoroot/common/script/trevik/Decorator.h"
#include "zarvoroot/common/script/trevik/NodeRegistry.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::tvk {

namespace {

constexpr const char* kInvalidTree = "input file is not a valid tree";
constexpr const char* kNoBlackboard =
    "The blackboard parameter is obligatory and must be an instance of tvk.Blackboard";

// Takes a text field of a description when present; a value of another kind is logged and left.
void readText(const Json& desc, std::string_view key, std::string& out) {
    const Json* v = json::find(desc, key);
    if (!v || v->is_null()) return;
    if (v->is_string()) {
        out = v->get<std::string>();
    } else {
        WARNING("behavior tree: " + std::string(key) + " is not a text");
    }
}

// The properties of a description: nothing when absent, an empty map (logged) when not an object.
const Json* readProperties(const Json& desc) {
    // Static, because callers receive a pointer to it. The other result points into the
    // description, which must therefore outlive its use.
    static const Json empty = Json::object();
    const Json* v = json::find(desc, "properties");
    if (!v || v->is_null()) return nullptr;
    if (v->is_object()) return v;
    WARNING("behavior tree: properties is not an object");
    return &empty;
}

std::string nodeName(const Json& desc) {
    const Json* v = json::find(desc, "name");
    if (!v || v->is_null()) return "";
    // A name of another kind is turned into its JSON text, so 5 is looked up as "5" and can be
    // shown in the error.
    return v->is_string() ? v->get<std::string>() : json::dump(*v);
}

// Why the linked nodes cannot be run as a tree (a cycle of links, or links deeper than the limit),
// or nothing. Walks without recursion, so that no description can exhaust the stack here.
std::optional<std::string> shapeFault(const std::vector<std::unique_ptr<BaseNode>>& nodes) {
    constexpr int kOnPath = -1;
    // Heights are stored instead of measuring the path, because a node shared by several parents
    // is walked once, and a later path through it would not show the depth below. In a chain A, B,
    // C the heights are 3, 2 and 1.
    std::unordered_map<const BaseNode*, int> height;  // finished nodes: links below them, counted from 1
    struct Frame {
        const BaseNode* node;
        size_t next;
    };
    std::vector<Frame> path;
    // Starts from every node, so a cycle the root cannot reach is refused too.
    for (const auto& start : nodes) {
        if (height.count(start.get())) continue;
        height[start.get()] = kOnPath;
        path.push_back({start.get(), 0});
        while (!path.empty()) {
            Frame& top = path.back();
            auto links = top.node->links();
            if (top.next < links.size()) {
                const BaseNode* n = links[top.next++];
                auto [it, fresh] = height.try_emplace(n, kOnPath);
                if (fresh) {
                    // The push may move the frames and leave top dangling, so nothing may use top
                    // between here and the next round.
                    path.push_back({n, 0});
                } else if (it->second == kOnPath) {
                    // Only a node still on the current path closes a cycle; meeting a finished one
                    // again just means it is shared.
                    return "a node is its own descendant";
                }
                continue;
            }
            int h = 1;
            // All links are finished at this point, so none still holds kOnPath.
            for (const BaseNode* n : links) h = std::max(h, height[n] + 1);
            if (h > BehaviorTree::kMaxDepth) return "nodes nested deeper than the limit";
            height[top.node] = h;
            path.pop_back();
        }
    }
    return std::nullopt;
}

}  // namespace

BehaviorTree::BehaviorTree() : id(createUUID()) {}

void BehaviorTree::load(std::string_view text, const NodeRegistry* names, host::EffectTarget* target) {
    auto decoded = decodeJson(text);
    if (!decoded) throw TreeError(kInvalidTree);
    load(*decoded, names, target);
}

void BehaviorTree::load(const Json& input, const NodeRegistry* names, host::EffectTarget* target) {
    if (!input.is_object()) throw TreeError(kInvalidTree);
    readText(input, "title", title);
    readText(input, "description", description);
    if (const Json* p = readProperties(input)) properties = *p;
    const Json* nodesJson = json::find(input, "nodes");
    if (!nodesJson || !nodesJson->is_object()) throw TreeError(kInvalidTree);

    std::vector<std::unique_ptr<BaseNode>> built;
    std::unordered_map<std::string, BaseNode*> byKey;
    for (const auto& [key, desc] : nodesJson->items()) {
        if (!desc.is_object()) throw TreeError(kInvalidTree);
        const std::string name = nodeName(desc);
        // The caller's registry is asked first, so its names take precedence over the runtime
        // ones.
        NodeFactory make = names ? names->find(name) : nullptr;
        if (!make) make = NodeRegistry::runtime().find(name);
        if (!make) throw TreeError("Error : BehaviorTree.load : Invalid node name : " + name + ".");
        const Json* props = readProperties(desc);
        auto node = make(props ? *props : Json::object(), target);
        if (const Json* v = json::find(desc, "id"); v && !v->is_null()) {
            if (v->is_string()) {
                node->id = v->get<std::string>();
            } else {
                WARNING("behavior tree: node id is not a text: " + key);
            }
        }
        readText(desc, "title", node->title);
        readText(desc, "description", node->description);
        // Without properties in the description the node keeps those its factory gave it; a value
        // of the wrong kind replaces them with an empty object.
        if (props) node->properties = *props;
        byKey[key] = node.get();
        built.push_back(std::move(node));
    }

    // Links and the root name nodes by their key in "nodes", not by their id field. An unknown key
    // gives null: a decorator is then left without a child, and a composite skips the entry.
    auto lookup = [&](const Json& key) -> BaseNode* {
        if (!key.is_string()) return nullptr;
        auto it = byKey.find(key.get<std::string>());
        return it == byKey.end() ? nullptr : it->second;
    };
    // Linking needs a second round, since a node may refer to one that is described after it.
    for (const auto& [key, desc] : nodesJson->items()) {
        BaseNode* node = byKey[key];
        if (const Json* c = json::find(desc, "child"); c && !c->is_null()) {
            if (auto* decorator = dynamic_cast<Decorator*>(node)) decorator->child = lookup(*c);
        }
        const Json* list = json::find(desc, "children");
        auto* composite = dynamic_cast<Composite*>(node);
        if (!list || !composite || list->is_null()) continue;
        if (!list->is_array()) {
            WARNING("behavior tree: children is not a list: " + key);
            continue;
        }
        for (const Json& k : *list) {
            if (BaseNode* n = lookup(k)) composite->children.push_back(n);
        }
    }
    // Must precede any pass, because init, tick and reset recurse along the links and a cycle
    // would send them round until the budget ran out.
    if (auto fault = shapeFault(built)) {
        ERROR("behavior tree: " + *fault);
        throw TreeError(kInvalidTree);
    }

    const Json* rootKey = json::find(input, "root");
    // Moving the list does not move the nodes, so the pointers in byKey and in the links stay
    // valid. The previous nodes are destroyed here, which leaves the old root dangling until the
    // next line.
    nodes_ = std::move(built);
    root = rootKey ? lookup(*rootKey) : nullptr;
}

Tick BehaviorTree::makeTick(host::EffectTarget* target, Blackboard* blackboard) {
    // A missing blackboard throws before any node is visited.
    if (!blackboard) throw TreeError(kNoBlackboard);
    Tick tick;
    tick.tree = this;
    tick.target = target;
    tick.blackboard = blackboard;
    tick.nodestage = &nodestage;
    return tick;
}

void BehaviorTree::finish(const Tick& tick) {
    // Warns once per tree object, as a tree that is too large would otherwise log on every pass.
    if (!tick.exhausted() || budgetWarned_) return;
    budgetWarned_ = true;
    WARNING("behavior tree: a pass stopped after " + std::to_string(Tick::kVisitBudget) +
            " node visits: " + title);
}

void BehaviorTree::init(host::EffectTarget* target, Blackboard* blackboard) {
    Tick tick = makeTick(target, blackboard);
    // The root's own visit is paid for here, as initNode does for the nodes below it.
    if (root && tick.spend()) root->init(tick);
    finish(tick);
}

Status BehaviorTree::tick(host::EffectTarget* target, Blackboard* blackboard) {
    Tick tick = makeTick(target, blackboard);
    // _execute pays for the visit itself, so no spend is needed here.
    Status status = root ? root->_execute(tick) : Status::NONE;
    finish(tick);
    return status;
}

void BehaviorTree::reset(host::EffectTarget* target, Blackboard* blackboard) {
    Tick tick = makeTick(target, blackboard);
    if (root && tick.spend()) root->reset(tick);
    finish(tick);
}

std::optional<Json> BehaviorTree::dump() const {
    if (!root) return std::nullopt;
    Json out = Json::object();
    out["title"] = title;
    out["description"] = description;
    // The id keeps its kind: a number is written as a JSON number, a text as a string.
    if (const auto* n = std::get_if<int64_t>(&root->id)) {
        out["root"] = *n;
    } else {
        out["root"] = std::get<std::string>(root->id);
    }
    out["properties"] = properties;
    out["nodes"] = Json::object();
    out["custom_nodes"] = Json::array();
    return out;
}

}  // namespace zarvoroot::tvk
