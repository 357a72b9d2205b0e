// The five composites: order, statuses, the memory composites' running child and the reset pass.
#include <gtest/gtest.h>

#include "TreeFixture.h"

using namespace zarvoroot;
using namespace zarvoroot::tvk;
using namespace trevik_test;

namespace {

using Composites = TreeTest;

struct CompositeCase {
    const char* composite;
    std::vector<std::vector<std::string>> children;  // each child's script
    Status status;
    std::vector<int> runs;  // per child after one tick
};

TEST_F(Composites, StatusesAndRunsOverMixedChildren) {
    // The rows without children show the status each composite starts from. A Sequence goes on
    // only after SUCCESS and a Priority only after FAILURE; another status is returned at once,
    // which leaves later children at 0 runs. With children SUCCESS, FAILURE, SUCCESS the Sequence
    // gives FAILURE and runs of 1, 1, 0. The Selector runs all its children and still reports
    // NONE.
    const std::vector<CompositeCase> cases = {
        {"Sequence", {}, Status::SUCCESS, {}},
        {"MemSequence", {}, Status::SUCCESS, {}},
        {"Priority", {}, Status::FAILURE, {}},
        {"MemPriority", {}, Status::FAILURE, {}},
        {"Selector", {}, Status::NONE, {}},
        {"Sequence", {{"SUCCESS"}, {"SUCCESS"}}, Status::SUCCESS, {1, 1}},
        {"Sequence", {{"SUCCESS"}, {"FAILURE"}, {"SUCCESS"}}, Status::FAILURE, {1, 1, 0}},
        {"Sequence", {{"ERROR"}, {"SUCCESS"}}, Status::ERROR, {1, 0}},
        {"Sequence", {{"NONE"}, {"SUCCESS"}}, Status::NONE, {1, 0}},
        {"Priority", {{"FAILURE"}, {"FAILURE"}}, Status::FAILURE, {1, 1}},
        {"Priority", {{"FAILURE"}, {"SUCCESS"}, {"FAILURE"}}, Status::SUCCESS, {1, 1, 0}},
        {"Priority", {{"RUNNING"}, {"SUCCESS"}}, Status::RUNNING, {1, 0}},
        {"Priority", {{"NONE"}, {"SUCCESS"}}, Status::NONE, {1, 0}},
        {"MemSequence", {{"SUCCESS"}, {"NONE"}, {"SUCCESS"}}, Status::NONE, {1, 1, 0}},
        {"MemPriority", {{"FAILURE"}, {"ERROR"}}, Status::ERROR, {1, 1}},
        {"Selector", {{"FAILURE"}, {"RUNNING"}, {"ERROR"}}, Status::NONE, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        // A new tree per case starts every run counter at zero and has its own identifier, so
        // running positions kept on the shared blackboard do not carry over.
        BehaviorTree t;
        std::vector<Node> nodes;
        std::vector<std::string> keys;
        for (size_t i = 0; i < c.children.size(); ++i) {
            keys.push_back("c" + std::to_string(i));
            nodes.push_back(scripted(keys.back(), c.children[i]));
        }
        nodes.push_back({"root", c.composite, {}, keys});
        t.load(treeOf("root", nodes), &names);
        t.init(nullptr, &blackboard);
        EXPECT_EQ(t.tick(nullptr, &blackboard), c.status) << c.composite << " " << c.children.size();
        std::vector<int> runs;
        // links() gives the children in their listed order, so the counts line up with the
        // expected ones. The cast holds because every child here was made by scripted().
        for (auto* n : t.root->links()) runs.push_back(dynamic_cast<Scripted*>(n)->runs);
        EXPECT_EQ(runs, c.runs) << c.composite;
    }
}

TEST_F(Composites, MemSequenceResumesAtTheRunningChild) {
    load(treeOf("m", {{"m", "MemSequence", {}, {"a", "b", "c"}},
                      scripted("a", {"SUCCESS"}),
                      scripted("b", {"RUNNING", "FAILURE", "SUCCESS"}),
                      scripted("c", {"SUCCESS"})}));
    // A script gives one status per run and repeats its last one when it is used up, so "b" is
    // RUNNING, then FAILURE, then SUCCESS.
    EXPECT_EQ(tick(), Status::RUNNING);
    EXPECT_EQ(tick(), Status::FAILURE);  // starts at b: a does not run again
    EXPECT_EQ(runs("a"), 1);
    EXPECT_EQ(tick(), Status::SUCCESS);  // position cleared: from a again
    EXPECT_EQ(runs("a"), 2);
    // "b" ran in all three ticks, while "c" was reached only in the third.
    EXPECT_EQ(runs("b"), 3);
    EXPECT_EQ(runs("c"), 1);
}

TEST_F(Composites, MemPriorityKeepsItsEarlierChildrenWaitingWhileOneRuns) {
    load(treeOf("m", {{"m", "MemPriority", {}, {"a", "b", "c"}},
                      scripted("a", {"FAILURE"}),
                      scripted("b", {"FAILURE"}),
                      scripted("c", {"RUNNING", "RUNNING", "SUCCESS"})}));
    EXPECT_EQ(tick(), Status::RUNNING);
    EXPECT_EQ(tick(), Status::RUNNING);
    EXPECT_EQ(tick(), Status::SUCCESS);
    // The earlier children have already failed and are not asked again while "c" is RUNNING; their
    // counts stay 1 over three ticks.
    EXPECT_EQ(runs("a"), 1);
    EXPECT_EQ(runs("b"), 1);
    // SUCCESS cleared the position, so this tick begins at "a" again, and "c" repeats the last
    // status of its script.
    EXPECT_EQ(tick(), Status::SUCCESS);
    EXPECT_EQ(runs("a"), 2);
}

TEST_F(Composites, ResetStartsTheMemoryCompositesAgainBelowOthers) {
    load(treeOf("top", {{"top", "Sequence", {}, {"m"}},
                        {"m", "MemSequence", {}, {"a", "b"}},
                        scripted("a", {"SUCCESS"}),
                        scripted("b", {"RUNNING"})}));
    EXPECT_EQ(tick(), Status::RUNNING);
    EXPECT_EQ(tick(), Status::RUNNING);
    EXPECT_EQ(runs("a"), 1);
    // The pass has to travel through the plain Sequence to reach the composite that remembers.
    // Without it the next tick would resume at "b" and "a" would stay at one run.
    tree.reset(nullptr, &blackboard);
    EXPECT_EQ(tick(), Status::RUNNING);
    EXPECT_EQ(runs("a"), 2);
}

}  // namespace
