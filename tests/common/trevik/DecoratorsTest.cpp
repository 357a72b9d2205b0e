// The six decorators: missing children, the inverter, the limiter's and repeaters' counts and caps.
#include <gtest/gtest.h>

#include "TreeFixture.h"
#include "zarvoroot/common/script/trevik/decorators/LoopDecorator.h"

using namespace zarvoroot;
using namespace zarvoroot::tvk;
using namespace trevik_test;

namespace {

using Decorators = TreeTest;

TEST_F(Decorators, WithoutAChildEachReportsError) {
    for (const char* name :
         {"Inverter", "Limiter", "MaxTime", "Repeater", "RepeatUntilFailure", "RepeatUntilSuccess"}) {
        BehaviorTree t;
        // All six names get the same properties; those that do not use maxTime load with it all
        // the same.
        t.load(treeOf("d", {{"d", name, {{"maxTime", 1000}}}}));
        t.init(nullptr, &blackboard);
        EXPECT_EQ(t.tick(nullptr, &blackboard), Status::ERROR) << name;
    }
}

struct ChildCase {
    const char* decorator;
    // Empty properties leave the class's defaults in force.
    Json properties;
    std::vector<std::string> child;  // the child's script
    std::vector<Status> ticks;       // statuses of successive ticks
    int runs;                        // the child's runs after them
};

TEST_F(Decorators, TicksOverScriptedChildren) {
    const auto S = Status::SUCCESS, F = Status::FAILURE, R = Status::RUNNING, E = Status::ERROR,
               N = Status::NONE;
    // The Limiter counts SUCCESS and FAILURE but neither RUNNING nor NONE: with maxLoop 2 and two
    // RUNNING runs first, the child runs four times before the tick that reports FAILURE. The
    // Repeater works the same way within a tick: with maxLoop 4 it counts one SUCCESS, stops at
    // RUNNING, then makes its three remaining runs in the next tick, five runs in all. Once the
    // count is used up it reports SUCCESS, where the two RepeatUntil classes report ERROR.
    const std::vector<ChildCase> cases = {
        {"Inverter", {}, {"SUCCESS"}, {F}, 1},
        {"Inverter", {}, {"FAILURE"}, {S}, 1},
        {"Inverter", {}, {"RUNNING"}, {R}, 1},
        {"Inverter", {}, {"ERROR"}, {E}, 1},
        {"Inverter", {}, {"NONE"}, {N}, 1},
        {"Limiter", {}, {"SUCCESS"}, {S, F, F}, 1},
        {"Limiter", {{"maxLoop", 2}}, {"RUNNING", "RUNNING", "SUCCESS"}, {R, R, S, S, F}, 4},
        {"Limiter", {{"maxLoop", 2}}, {"FAILURE", "NONE", "SUCCESS"}, {F, N, S, F}, 3},
        {"Repeater", {{"maxLoop", 5}}, {"SUCCESS"}, {S, S}, 5},
        {"Repeater", {{"maxLoop", 3}}, {"SUCCESS", "FAILURE"}, {F, S}, 3},
        {"Repeater", {}, {"RUNNING"}, {R, R, R}, 3},
        {"Repeater", {{"maxLoop", 4}}, {"SUCCESS", "RUNNING", "SUCCESS"}, {R, S, S}, 5},
        {"Repeater", {{"maxLoop", 2}}, {"NONE"}, {N, N}, 2},
        {"Repeater", {{"maxLoop", 0}}, {"FAILURE"}, {S}, 0},
        {"RepeatUntilFailure", {}, {"SUCCESS", "SUCCESS", "FAILURE"}, {F}, 3},
        {"RepeatUntilFailure", {{"maxLoop", 2}}, {"SUCCESS"}, {S, E}, 2},
        {"RepeatUntilFailure", {}, {"RUNNING", "FAILURE"}, {R, F}, 2},
        {"RepeatUntilSuccess", {}, {"FAILURE", "SUCCESS"}, {S}, 2},
        {"RepeatUntilSuccess", {{"maxLoop", 3}}, {"FAILURE"}, {F, E}, 3},
        {"RepeatUntilSuccess", {{"maxLoop", 1}}, {"ERROR"}, {E, E}, 2},
    };
    for (const auto& c : cases) {
        BehaviorTree t;
        t.load(treeOf("d", {{"d", c.decorator, c.properties, {}, "a"}, scripted("a", c.child)}), &names);
        t.init(nullptr, &blackboard);
        std::vector<Status> got;
        // The ticks follow one another without init or reset between them, so the counts carry
        // over from one to the next.
        for (size_t i = 0; i < c.ticks.size(); ++i) got.push_back(t.tick(nullptr, &blackboard));
        const std::string label =
            std::string(c.decorator) + " " + json::dump(c.properties) + " " + json::dump(Json(c.child));
        EXPECT_EQ(got, c.ticks) << label;
        EXPECT_EQ(dynamic_cast<Scripted&>(*t.root->links()[0]).runs, c.runs) << label;
    }
}

TEST_F(Decorators, TitlesAndDeclaredParameters) {
    struct TitleCase {
        const char* name;
        Json properties;
        const char* title;
        // The declared defaults, which do not follow the given properties: a Limiter built with
        // maxLoop 3 shows 3 in its title and still declares 1.
        Json parameters;
    };
    const std::vector<TitleCase> cases = {
        {"Limiter", {{"maxLoop", 3}}, "Limit 3 Activations", {{"maxLoop", 1}}},
        {"Repeater", {{"maxLoop", 5}}, "Repeater 5x", {{"maxLoop", -1}}},
        {"RepeatUntilFailure", {}, "Repeat Until Failure", {{"maxLoop", -1}}},
        {"RepeatUntilSuccess", {}, "Repeat Until Success", {{"maxLoop", -1}}},
        {"MaxTime", {{"maxTime", 250}}, "Max 250ms", {{"maxTime", 0}}},
        {"Wait", {{"milliseconds", 1500}}, "Wait 1500ms", {{"milliseconds", 0}}},
        {"Inverter", {}, "", Json::object()},
        {"Succeeder", {}, "", Json::object()},
    };
    for (const auto& c : cases) {
        // Gives the function that builds the node, or null for a name the registry does not know.
        auto make = NodeRegistry::runtime().find(c.name);
        ASSERT_NE(make, nullptr) << c.name;
        auto node = make(c.properties, nullptr);
        EXPECT_EQ(node->name, c.name);
        EXPECT_EQ(node->title, c.title) << c.name;
        EXPECT_EQ(node->parameters, c.parameters) << c.name;
    }
    // The total notices a class added to or dropped from the registry that the list above does not
    // name.
    EXPECT_EQ(NodeRegistry::runtime().size(), 22u);
}

TEST_F(Decorators, CountsSurviveResetAndClearOnInit) {
    load(treeOf("l", {{"l", "Limiter", {{"maxLoop", 1}}, {}, "a"}, scripted("a", {"SUCCESS"})}));
    EXPECT_EQ(tick(), Status::SUCCESS);
    // Unlike the position of a memory composite, the Limiter's count is not cleared by reset: the
    // next tick reports FAILURE without running the child. Only init gives it back its one
    // activation.
    tree.reset(nullptr, &blackboard);
    EXPECT_EQ(tick(), Status::FAILURE);
    tree.init(nullptr, &blackboard);
    EXPECT_EQ(tick(), Status::SUCCESS);
    EXPECT_EQ(runs("a"), 2);
}

TEST_F(Decorators, UnboundRepeatsStopAtTheCapOfOneTickAndGoOnNextTick) {
    for (const char* name : {"Repeater", "RepeatUntilFailure"}) {
        BehaviorTree t;
        // Without a maxLoop the default of -1 sets no bound, and a child that always succeeds
        // would keep either class looping forever. The cap ends the tick with RUNNING instead.
        t.load(treeOf("r", {{"r", name, {}, {}, "a"}, scripted("a", {"SUCCESS"})}), &names);
        t.init(nullptr, &blackboard);
        EXPECT_EQ(t.tick(nullptr, &blackboard), Status::RUNNING) << name;
        EXPECT_EQ(t.tick(nullptr, &blackboard), Status::RUNNING) << name;
        // Both ticks ran the child up to the cap, so reaching it does not use up the repeat.
        EXPECT_EQ(dynamic_cast<Scripted&>(*t.root->links()[0]).runs, 2 * LoopDecorator::kMaxRunsPerTick);
    }
    BehaviorTree huge;
    huge.load(
        treeOf("r", {{"r", "RepeatUntilSuccess", {{"maxLoop", 1e300}}, {}, "a"}, scripted("a", {"FAILURE"})}),
        &names);
    // A maxLoop of 1e300 fits no integer type. It has to act as a bound too large to reach, so the
    // cap stops this tick as well.
    huge.init(nullptr, &blackboard);
    EXPECT_EQ(huge.tick(nullptr, &blackboard), Status::RUNNING);
    size_t warnings = 0;
    for (const auto& line : world.log().lines())
        warnings += line.text.find("runs in one tick") != std::string::npos;
    // Three nodes reached the cap in five ticks, two of them twice.
    EXPECT_EQ(warnings, 3u);  // once per node
}

TEST_F(Decorators, LoggerWritesItsContentEveryTick) {
    load(treeOf("s", {{"s", "Sequence", {}, {"a", "b"}},
                      {"a", "Loger", {{"content", "hello tree"}}},
                      {"b", "Loger", {{"content", 42}}}}));
    // Drops whatever was logged before the first tick, so that only the nodes' own lines are
    // compared.
    world.log().clear();
    EXPECT_EQ(tick(), Status::SUCCESS);
    // The content is looked up in the properties at each tick and not copied when the node is
    // built, so the change shows in the next line.
    node("a").properties["content"] = "changed";
    tick();
    std::vector<std::string> lines;
    for (const auto& l : world.log().lines()) lines.push_back(l.text);
    // The number 42 is written as its text, and the lines follow the order of the Sequence's
    // children.
    EXPECT_EQ(lines, (std::vector<std::string>{"hello tree", "42", "changed", "42"}));
}

}  // namespace
