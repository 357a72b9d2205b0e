// The runtime core: identifiers, the scoped blackboard, the node bases and the wrappers.
#include <gtest/gtest.h>

#include "TreeFixture.h"
#include "zarvoroot/common/script/trevik/Blackboard.h"
#include "zarvoroot/common/script/trevik/Composite.h"
#include "zarvoroot/common/script/trevik/Condition.h"
#include "zarvoroot/common/script/trevik/Decorator.h"

using namespace zarvoroot;
using namespace zarvoroot::tvk;

namespace {

TEST(TvkCore, ConstantsKeepTheirValuesAndOrder) {
    // The numbers are compared as well as the names, so that reordering the enumerators is
    // noticed.
    EXPECT_EQ(static_cast<int>(Status::SUCCESS), 1);
    EXPECT_EQ(static_cast<int>(Status::FAILURE), 2);
    EXPECT_EQ(static_cast<int>(Status::RUNNING), 3);
    EXPECT_EQ(static_cast<int>(Status::ERROR), 4);
    EXPECT_NE(Status::NONE, Status::SUCCESS);
    EXPECT_STREQ(VERSION, "0.2.0");
    EXPECT_STREQ(COMPOSITE, "composite");
    EXPECT_STREQ(DECORATOR, "decorator");
    EXPECT_STREQ(ACTION, "action");
    EXPECT_STREQ(CONDITION, "condition");
}

TEST(TvkCore, TreesAndNodesDrawConsecutiveIdentifiers) {
    // Trees and nodes draw from one counter, one number per construction. With first = 10 the tree
    // gets 11, the action 12 and the composite 13; a constructor that drew twice would shift the
    // later ones.
    const int64_t first = createUUID();
    BehaviorTree tree;
    Action a;
    Composite c;
    EXPECT_EQ(tree.id, first + 1);
    EXPECT_EQ(a.id, NodeId(first + 2));
    EXPECT_EQ(c.id, NodeId(first + 3));
    EXPECT_EQ(a.category, ACTION);
    EXPECT_EQ(c.category, COMPOSITE);
}

// A null tree or node means that scope is not given.
struct ScopeCase {
    std::optional<int64_t> tree;
    std::optional<NodeId> node;
    const char* memory;  // which memory the scopes select
};

TEST(TvkBlackboard, ScopesSelectTheirMemory) {
    const std::vector<ScopeCase> cases = {
        {std::nullopt, std::nullopt, "base"},
        {std::nullopt, NodeId(int64_t{7}), "base"},  // a node scope alone is ignored
        {1, std::nullopt, "tree 1"},
        {2, std::nullopt, "tree 2"},
        {1, NodeId(int64_t{7}), "tree 1 node 7"},
        {1, NodeId(std::string("7")), "tree 1 node '7'"},  // a text scope is not its number
        {2, NodeId(int64_t{7}), "tree 2 node 7"},
    };
    Blackboard b;
    for (const auto& c : cases) {
        // The node scope without a tree lands in the base memory, which the first case has already
        // written. It is only read back below, where it must find "base".
        if (std::string(c.memory) == "base" && c.node) continue;
        b.set("k", std::string(c.memory), c.tree, c.node ? &*c.node : nullptr);
    }
    // Reading starts after all the writes, so two scopes that shared a memory would show the later
    // writer's text.
    for (const auto& c : cases) {
        const std::string* v = b.getAs<std::string>("k", c.tree, c.node ? &*c.node : nullptr);
        ASSERT_NE(v, nullptr) << c.memory;
        EXPECT_EQ(*v, c.memory);
    }
}

TEST(TvkBlackboard, StoringNothingRemovesTheKey) {
    Blackboard b;
    const NodeId n = int64_t{3};
    b.set("k", 5.0);
    b.set("k", 6.0, 1, &n);
    // An empty value removes the key, and only in the memory selected: the 6.0 stored for tree 1
    // and node 3 stays until it is removed under the same scope.
    b.set("k", std::any{});
    EXPECT_EQ(b.get("k"), nullptr);
    ASSERT_NE(b.getAs<double>("k", 1, &n), nullptr);
    b.set("k", std::any{}, 1, &n);
    EXPECT_EQ(b.get("k", 1, &n), nullptr);
    // Reading a scope that was never written gives null and is no error.
    EXPECT_EQ(b.get("never", 9, &n), nullptr);
    EXPECT_EQ(b.getAs<int>("k"), nullptr);
}

TEST(TvkCore, BareNodesReportNoStatusAndHandPassesOn) {
    // The nodes link to each other by plain pointers, so the leaf is declared first and outlives
    // the two that point to it.
    trevik_test::Scripted leaf(Json{{"script", {"SUCCESS"}}});
    Decorator d("Decorator", &leaf);
    Composite c("Composite", {&d, &leaf});
    Condition cond;
    BehaviorTree tree;
    Blackboard bb;
    Tick t = trevik_test::passOver(tree, bb);
    EXPECT_EQ(cond._execute(t), Status::NONE);
    EXPECT_EQ(d._execute(t), Status::NONE);
    EXPECT_EQ(c._execute(t), Status::NONE);
    // The base classes only hold their children. Running them is left to the derived classes, so
    // the leaf has not been touched.
    EXPECT_EQ(leaf.runs, 0);
    ASSERT_EQ(c.links().size(), 2u);
    EXPECT_EQ(d.links()[0], &leaf);
}

TEST(TvkCore, OpenAndCloseWrappersOnlyMoveTheFlag) {
    Action a;
    BehaviorTree tree;
    Blackboard bb;
    Tick t = trevik_test::passOver(tree, bb);
    a._open(t);
    EXPECT_TRUE(a.isOpen);
    // Executing leaves the flag as it finds it, whether set or clear; opening and closing are
    // separate steps.
    a._execute(t);
    EXPECT_TRUE(a.isOpen);
    a._close(t);
    EXPECT_FALSE(a.isOpen);
    a._execute(t);
    EXPECT_FALSE(a.isOpen);
}

}  // namespace
