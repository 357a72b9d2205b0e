// Loading trees from descriptions, the passes and the dump, with every error the loader raises.
#include <gtest/gtest.h>

#include "TreeFixture.h"
#include "zarvoroot/common/script/trevik/composites/Sequence.h"
#include "zarvoroot/common/script/trevik/decorators/Repeater.h"

using namespace zarvoroot;
using namespace zarvoroot::tvk;
using namespace trevik_test;

namespace {

// The editor's sample: a Repeater of 5 over a Sequence of a Failer and a Succeeder.
const char* kSample = R"({
  "id": "b1", "title": "A behavior tree", "description": "", "root": "r",
  "properties": {},
  "display": {"camera_x": 960, "camera_y": 477.5, "camera_z": 1, "x": -396, "y": -84},
  "custom_nodes": [],
  "nodes": {
    "r": {"id": "r", "name": "Repeater", "title": "Repeat <maxLoop>x", "description": "",
          "properties": {"maxLoop": 5}, "display": {"x": 0, "y": 0}, "child": "s"},
    "s": {"id": "s", "name": "Sequence", "title": "Sequence", "description": "", "properties": {},
          "display": {"x": 0, "y": 100}, "children": ["f", "ok"]},
    "f": {"id": "f", "name": "Failer", "title": "Failer", "description": "", "properties": {},
          "display": {"x": -50, "y": 200}},
    "ok": {"id": "ok", "name": "Succeeder", "title": "Succeeder", "description": "", "properties": {},
           "display": {"x": 50, "y": 200}}
  }
})";

using BehaviorTreeLoad = TreeTest;

TEST_F(BehaviorTreeLoad, SampleTreeRepeatsItsSequenceFiveTimesInTheFirstTickOnly) {
    // The Sequence's first child is swapped for a counting one that fails like the Failer.
    Json sample = Json::parse(kSample);
    sample["nodes"]["f"] = {{"id", "f"}, {"name", "Scripted"}, {"properties", {{"script", {"FAILURE"}}}}};
    load(sample);
    // The title is kept as written, including the <maxLoop> placeholder, which loading does not
    // fill in.
    EXPECT_EQ(tree.title, "A behavior tree");
    EXPECT_EQ(tree.root->name, "Repeater");
    EXPECT_EQ(tree.root->title, "Repeat <maxLoop>x");
    // The Repeater runs the Sequence five times within this one tick. Each run ends at "f", so
    // "ok" is never reached, and the last run's FAILURE is what the tick reports.
    EXPECT_EQ(tick(), Status::FAILURE);
    EXPECT_EQ(runs("f"), 5);
    // The count of 5 is used up, so the child is not run again and the Repeater reports the
    // SUCCESS it starts from.
    EXPECT_EQ(tick(), Status::SUCCESS);
    EXPECT_EQ(tick(), Status::SUCCESS);
    EXPECT_EQ(runs("f"), 5);
}

TEST_F(BehaviorTreeLoad, TextAndDecodedDescriptionGiveTheSameShape) {
    BehaviorTree fromText;
    fromText.load(kSample);
    tree.load(Json::parse(kSample));
    // Writes each node as id:name:title followed by the ids it links to, for example
    // "r:Repeater:Repeat <maxLoop>x s". The order of nodes() is compared too. The dump could not
    // show a difference in nodes, since it leaves them out.
    auto shape = [](const BehaviorTree& t) {
        std::vector<std::string> out;
        for (const auto& n : t.nodes()) {
            out.push_back(idText(n->id) + ":" + n->name + ":" + n->title);
            for (auto* c : n->links()) out.back() += " " + idText(c->id);
        }
        return out;
    };
    EXPECT_EQ(shape(fromText), shape(tree));
    EXPECT_EQ(fromText.dump(), tree.dump());
}

TEST_F(BehaviorTreeLoad, EmptyNodesGiveATreeWithoutRootWhosePassesDoNothing) {
    // A root key that names no node is no error when there are no nodes: the tree loads, its
    // passes return without running anything and the dump is nullopt.
    tree.load(Json{{"nodes", Json::object()}, {"root", "x"}});
    EXPECT_EQ(tree.root, nullptr);
    tree.init(nullptr, &blackboard);
    EXPECT_EQ(tree.tick(nullptr, &blackboard), Status::NONE);
    tree.reset(nullptr, &blackboard);
    EXPECT_EQ(tree.dump(), std::nullopt);
}

TEST_F(BehaviorTreeLoad, NodeIdentifiersComeFromTheDescriptionWhenGiven) {
    // Draws a number from the shared counter first, so that an identifier drawn during the load
    // must be greater.
    const int64_t before = createUUID();
    Json d = treeOf("a", {{"a", "Sequence", {}, {"b"}}, {"b", "Succeeder"}});
    d["nodes"]["b"].erase("id");
    tree.load(d);
    EXPECT_EQ(tree.root->id, NodeId(std::string("a")));
    // Node "b" has lost its "id", so it keeps the counted number it was built with. Its key in
    // "nodes" is not used as a substitute.
    const NodeId& counted = tree.nodes()[1]->id;
    ASSERT_TRUE(std::holds_alternative<int64_t>(counted));
    EXPECT_GT(std::get<int64_t>(counted), before);
}

TEST_F(BehaviorTreeLoad, CallerClassesWinOverBuiltIns) {
    // Registers a class under a name the runtime also knows. The caller's registry is asked first,
    // and the node then reports its class's own name, not the name it was found by.
    names.add<Scripted>("Succeeder");
    load(treeOf("a", {{"a", "Succeeder", {{"script", {"RUNNING"}}}}}));
    EXPECT_EQ(tree.root->name, "Scripted");
    EXPECT_EQ(tick(), Status::RUNNING);
}

TEST_F(BehaviorTreeLoad, ChildrenNamingNoNodeAreSkipped) {
    Json d = treeOf("s", {{"s", "Sequence", {}, {"a", "missing", "b"}},
                          scripted("a", {"SUCCESS"}),
                          scripted("b", {"SUCCESS"})});
    // A child entry that is not text is skipped just like a name that matches nothing; the
    // remaining children keep their order.
    d["nodes"]["s"]["children"].push_back(17);
    load(d);
    auto links = tree.root->links();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]->id, NodeId(std::string("a")));
    EXPECT_EQ(links[1]->id, NodeId(std::string("b")));
}

TEST_F(BehaviorTreeLoad, SharedNodesAreRunInEveryPlace) {
    // Both child entries lead to the same node object, so its run counter reaches 2 in one tick.
    load(treeOf("s", {{"s", "Sequence", {}, {"a", "a"}}, scripted("a", {"SUCCESS"})}));
    EXPECT_EQ(tick(), Status::SUCCESS);
    EXPECT_EQ(runs("a"), 2);
}

TEST_F(BehaviorTreeLoad, PropertiesOfTheWrongKindTakeTheirDefaults) {
    Json d = treeOf("r", {{"r", "Repeater", {{"maxLoop", "five"}}, {}, "a"}, scripted("a", {"SUCCESS"})});
    // None of these wrong kinds stops the load. The text "five" gives maxLoop its default of -1
    // and a log line, and the numeric title is replaced by the one the class builds from that
    // default, "Repeater -1x".
    d["nodes"]["a"]["properties"] = Json::array({1, 2});
    d["nodes"]["r"]["title"] = 12;
    d["nodes"]["r"]["children"] = "a";
    d["properties"] = "none";
    tree.load(d, &names);
    auto& r = dynamic_cast<Repeater&>(*tree.root);
    EXPECT_EQ(r.maxLoop, -1);
    EXPECT_EQ(r.title, "Repeater -1x");
    EXPECT_EQ(tree.properties, Json::object());
    EXPECT_TRUE(logged("maxLoop"));
}

struct LoadError {
    const char* name;
    Json description;
    // Compared with the whole message, so even the final full stop matters.
    const char* text;
};

TEST_F(BehaviorTreeLoad, InvalidDescriptionsRaiseTheirTexts) {
    const char* invalid = "input file is not a valid tree";
    Json deep = Json{{"root", "n0"}, {"nodes", Json::object()}};
    // Builds a chain n0, n1, n2 and so on with kMaxDepth + 1 Inverters, enough to pass the limit
    // on links.
    for (int i = 0; i <= BehaviorTree::kMaxDepth; ++i) {
        deep["nodes"]["n" + std::to_string(i)] = {{"name", "Inverter"},
                                                  {"child", "n" + std::to_string(i + 1)}};
    }
    // The checks cover nodes the root does not reach: "Jump" is refused though nothing links to
    // it, and so is the loop between b and c beside a valid root. Passes follow links recursively,
    // so a cycle that got through would never end.
    const std::vector<LoadError> cases = {
        {"no nodes", Json{{"title", "t"}, {"root", "a"}}, invalid},
        {"nodes not an object", Json{{"nodes", Json::array()}}, invalid},
        {"not an object", Json::array({1}), invalid},
        {"node not an object", Json{{"nodes", {{"a", 3}}}}, invalid},
        {"unknown name", treeOf("a", {{"a", "Sequence"}, {"b", "Jump"}}),
         "Error : BehaviorTree.load : Invalid node name : Jump."},
        {"no name", Json{{"nodes", {{"a", Json::object()}}}},
         "Error : BehaviorTree.load : Invalid node name : ."},
        {"effect class unknown to the runtime", treeOf("a", {{"a", "TargetScope"}}),
         "Error : BehaviorTree.load : Invalid node name : TargetScope."},
        {"own child", treeOf("a", {{"a", "Inverter", {}, {}, "a"}}), invalid},
        {"cycle through a composite",
         treeOf("a", {{"a", "Sequence", {}, {"b"}}, {"b", "Inverter", {}, {}, "a"}}), invalid},
        {"cycle apart from the root",
         treeOf("a", {{"a", "Succeeder"}, {"b", "Inverter", {}, {}, "c"}, {"c", "Inverter", {}, {}, "b"}}),
         invalid},
        {"links deeper than the limit", deep, invalid},
    };
    for (const auto& c : cases) {
        // A new tree for each case, so that an empty node list and a null root afterwards prove
        // that the failed load kept nothing half built.
        BehaviorTree t;
        try {
            t.load(c.description, &names);
            // Reached only when no error was raised; without it a description that loads would
            // pass unnoticed.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const TreeError& e) {
            EXPECT_EQ(std::string(e.what()), c.text) << c.name;
        }
        EXPECT_EQ(t.root, nullptr) << c.name;
        EXPECT_TRUE(t.nodes().empty()) << c.name;
    }
}

TEST_F(BehaviorTreeLoad, UndecodableAndDeeplyNestedTextsAreRefused) {
    // The last text is 100000 opening brackets. A parser that recursed once per bracket could run
    // out of stack, so the nesting has to be refused with a TreeError like any other bad text.
    const std::vector<std::string> texts = {"{\"nodes\": ", "nope", std::string(100000, '[')};
    for (const auto& text : texts) {
        // Only the first 20 characters go into the failure message, which keeps the huge text out
        // of it.
        EXPECT_THROW(tree.load(text), TreeError) << text.substr(0, 20);
    }
    EXPECT_TRUE(world.log().contains("behavior tree", engine::LogLevel::Error));
}

TEST_F(BehaviorTreeLoad, AFailedLoadKeepsTheHeaderTakenAndTheEarlierTree) {
    load(treeOf("a", {scripted("a", {"RUNNING"})}));
    BaseNode* before = tree.root;
    Json bad = treeOf("a", {{"a", "Nope"}});
    // The header is taken before the nodes are built. The title therefore changes to "second"
    // although the load fails at "Nope", while the root and the nodes are replaced only on
    // success.
    bad["title"] = "second";
    EXPECT_THROW(tree.load(bad, &names), TreeError);
    EXPECT_EQ(tree.title, "second");
    EXPECT_EQ(tree.root, before);
    // The earlier tree still ticks without another init.
    EXPECT_EQ(tick(), Status::RUNNING);
}

TEST_F(BehaviorTreeLoad, PassesWithoutBlackboardRaiseBeforeAnyNodeRuns) {
    load(treeOf("a", {scripted("a", {"SUCCESS"})}));
    const char* text = "The blackboard parameter is obligatory and must be an instance of tvk.Blackboard";
    // init and reset share a signature and can be called through one member pointer; tick returns
    // a status, so it is checked on its own below.
    for (auto pass : {&BehaviorTree::init, &BehaviorTree::reset}) {
        try {
            (tree.*pass)(nullptr, nullptr);
            ADD_FAILURE() << "no error";
        } catch (const TreeError& e) {
            EXPECT_STREQ(e.what(), text);
        }
    }
    try {
        tree.tick(nullptr, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const TreeError& e) {
        EXPECT_STREQ(e.what(), text);
    }
    // The blackboard is checked before the walk starts, so the node has not run even once.
    EXPECT_EQ(runs("a"), 0);
}

TEST_F(BehaviorTreeLoad, DumpGivesTheHeaderOnly) {
    tree.load(kSample);
    // Four nodes were loaded, yet "nodes" is an empty object here, and the id and display of the
    // description are missing too.
    Json expected = {
        {"title", "A behavior tree"},   {"description", ""},       {"root", "r"},
        {"properties", Json::object()}, {"nodes", Json::object()}, {"custom_nodes", Json::array()}};
    EXPECT_EQ(tree.dump(), expected);
    BehaviorTree fresh;
    EXPECT_EQ(fresh.title, "The behavior tree");
    EXPECT_EQ(fresh.description, "Default description");
}

TEST_F(BehaviorTreeLoad, APassThatWouldHoldTheFrameStopsAtItsBudget) {
    // Twelve repeaters of 9000 runs each: more node visits than one pass may make.
    std::vector<Node> nodes = {scripted("a", {"SUCCESS"})};
    std::vector<std::string> keys;
    for (int i = 0; i < 12; ++i) {
        keys.push_back("r" + std::to_string(i));
        // All twelve repeaters share the single child "a", which therefore counts every run of the
        // pass: 12 * 9000 = 108000 in total.
        nodes.push_back({keys.back(), "Repeater", {{"maxLoop", 9000}}, {}, "a"});
    }
    nodes.push_back({"s", "Sequence", {}, keys});
    load(treeOf("s", nodes));
    EXPECT_EQ(tick(), Status::RUNNING);
    EXPECT_LT(runs("a"), Tick::kVisitBudget);
    EXPECT_TRUE(world.log().contains("node visits", engine::LogLevel::Warning));
    // The counts kept let the next pass go on where this one stopped.
    EXPECT_EQ(tick(), Status::SUCCESS);
    // The exact total shows that the interruption neither lost nor repeated a run.
    EXPECT_EQ(runs("a"), 12 * 9000);
}

}  // namespace
