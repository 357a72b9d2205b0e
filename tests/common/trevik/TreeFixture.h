#pragma once
// Trees for the runtime's tests: descriptions built from short node lists, and a scripted action that
// reports a given sequence of statuses and counts its runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/trevik/Action.h"
#include "zarvoroot/common/script/trevik/BehaviorTree.h"
#include "zarvoroot/common/script/trevik/NodeRegistry.h"

namespace zarvoroot::tvk {
inline void PrintTo(Status s, std::ostream* os) {
    *os << statusName(s);
}
}  // namespace zarvoroot::tvk

namespace trevik_test {

using zarvoroot::Json;
using zarvoroot::tvk::Status;

Status statusNamed(const std::string& name);

// Reports the statuses of its "script" property one per run, repeating the last; counts its runs.
class Scripted : public zarvoroot::tvk::Action {
  public:
    explicit Scripted(const Json& properties);
    Status tick(zarvoroot::tvk::Tick& tick) override;
    std::vector<Status> script;
    int runs = 0;
};

struct Node {
    std::string key;
    std::string name;
    Json properties = Json::object();
    std::vector<std::string> children = {};
    std::string child = "";
};

// A pass over the tree with the shared blackboard, for running single nodes.
zarvoroot::tvk::Tick passOver(zarvoroot::tvk::BehaviorTree& tree, zarvoroot::tvk::Blackboard& blackboard);

// A description with the given root key; every node's id is its key.
Json treeOf(const std::string& root, const std::vector<Node>& nodes);
// A Scripted node description.
Node scripted(const std::string& key, const std::vector<std::string>& statuses);

class TreeTest : public ::testing::Test {
  protected:
    TreeTest();
    // Loads the description with the Scripted class available, then runs the init pass.
    zarvoroot::tvk::BehaviorTree& load(const Json& description);
    Status tick() { return tree.tick(nullptr, &blackboard); }
    zarvoroot::tvk::BaseNode& node(const std::string& key);
    int runs(const std::string& key);
    bool logged(const std::string& text) { return world.log().contains(text); }

    engine::World world;
    zarvoroot::tvk::NodeRegistry names;
    zarvoroot::tvk::BehaviorTree tree;
    zarvoroot::tvk::Blackboard blackboard;
};

}  // namespace trevik_test
