/*
 * Turns short node lists into tree descriptions, loads them and gives tests access to the
 * resulting nodes. A description from treeOf goes through TreeTest::load, which builds the nodes
 * from the fixture's registry and runs the init pass on the fixture's blackboard; ticks then reuse
 * that blackboard. Scripted nodes answer from their list of statuses, and their run counts show
 * whether a parent reached them.
 */
#include "TreeFixture.h"

namespace trevik_test {

// A name outside these four, a misspelled one included, becomes NONE without an error.
Status statusNamed(const std::string& name) {
    if (name == "SUCCESS") return Status::SUCCESS;
    if (name == "FAILURE") return Status::FAILURE;
    if (name == "RUNNING") return Status::RUNNING;
    if (name == "ERROR") return Status::ERROR;
    return Status::NONE;
}

Scripted::Scripted(const Json& properties) : Action("Scripted") {
    for (const auto& s : properties.value("script", Json::array())) script.push_back(statusNamed(s));
}

Status Scripted::tick(zarvoroot::tvk::Tick&) {
    const auto at = static_cast<size_t>(runs++);
    // An empty script has to leave here, since size() - 1 would wrap around. With two statuses,
    // the third run has at = 2 and takes index min(2, 1) = 1.
    if (script.empty()) return Status::NONE;
    return script[std::min(at, script.size() - 1)];
}

zarvoroot::tvk::Tick passOver(zarvoroot::tvk::BehaviorTree& tree, zarvoroot::tvk::Blackboard& blackboard) {
    zarvoroot::tvk::Tick t;
    t.tree = &tree;
    t.blackboard = &blackboard;
    t.nodestage = &tree.nodestage;
    return t;
}

Json treeOf(const std::string& root, const std::vector<Node>& nodes) {
    Json out = {{"title", "test tree"}, {"root", root}, {"nodes", Json::object()}};
    for (const Node& n : nodes) {
        Json d = {{"id", n.key}, {"name", n.name}, {"properties", n.properties}};
        // A leaf gets neither link key, rather than an empty one.
        if (!n.child.empty()) d["child"] = n.child;
        if (!n.children.empty()) d["children"] = n.children;
        out["nodes"][n.key] = d;
    }
    return out;
}

Node scripted(const std::string& key, const std::vector<std::string>& statuses) {
    return {key, "Scripted", {{"script", statuses}}};
}

TreeTest::TreeTest() {
    world.setWallClock(1000);
    names.add<Scripted>("Scripted");
}

zarvoroot::tvk::BehaviorTree& TreeTest::load(const Json& description) {
    tree.load(description, &names);
    tree.init(nullptr, &blackboard);
    return tree;
}

zarvoroot::tvk::BaseNode& TreeTest::node(const std::string& key) {
    for (const auto& n : tree.nodes()) {
        if (n->id == zarvoroot::tvk::NodeId(key)) return *n;
    }
    throw std::runtime_error("no node " + key);
}

int TreeTest::runs(const std::string& key) {
    // The reference cast throws std::bad_cast if the key belongs to a node that is not Scripted.
    return dynamic_cast<Scripted&>(node(key)).runs;
}

}  // namespace trevik_test
