// The person scope and the resource scopes: per-person runs and memory, postures, the combined
// status, loading on init and fetching on tick, and keys put back after every scope.
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "zarvoroot/common/script/quorinutility/behavior/ScopeKeys.h"
#include "zarvoroot/common/script/quorinutility/behavior/decorators/ModelScope.h"
#include "zarvoroot/common/script/quorinutility/behavior/decorators/TargetScope.h"

using namespace zarvoroot;
using namespace zarvoroot::tvk;
using namespace trevik_test;

namespace {

using TargetScopes = EffectTest;

Json persons(std::initializer_list<int> selected) {
    Json p = Json::object();
    for (int i : selected) p["pepole_" + std::to_string(i)] = "true";
    return p;
}

TEST_F(TargetScopes, SelectsPersonsByTrueTextsOnly) {
    behavior::TargetScope scope(Json{{"pepole_1", "true"}, {"pepole_2", true}, {"pepole_3", "true"}});
    ASSERT_EQ(scope.persons.size(), 2u);
    EXPECT_EQ(scope.persons[0].index, 1);
    EXPECT_EQ(scope.persons[1].index, 3);
}

TEST_F(TargetScopes, EachPersonKeepsItsOwnRunningChild) {
    detector.faces = Faces{faceAt(-0.5f, 0.5f, 0.5f, -0.5f)};
    load(treeOf("t", {{"t", "TargetScope", persons({1, 3}), {}, "m"},
                      {"m", "MemSequence", {}, {"face", "run"}},
                      {"face", "TargetFace"},
                      {"run", "Runner"}}));
    auto& scope = dynamic_cast<behavior::TargetScope&>(node("t"));
    const NodeId m = std::string("m");
    auto running = [&](size_t p) {
        return *scope.persons[p].memory.getAs<int64_t>("runningChild", tree.id, &m);
    };
    EXPECT_EQ(tick(), Status::FAILURE);  // person 1 runs, person 3 has no face
    EXPECT_EQ(running(0), 2);
    EXPECT_EQ(running(1), 0);
    detector.faces = Faces{};
    EXPECT_EQ(tick(), Status::FAILURE);  // person 1 resumes at the runner, face or not
    EXPECT_EQ(running(0), 2);
    EXPECT_EQ(tree.nodestage.get("runningChild", tree.id, &m), nullptr);
    tree.reset(&module.target(), &blackboard);
    EXPECT_EQ(running(0), 0);
}

TEST_F(TargetScopes, RunsItsChildPerPersonInOrderWithThatPersonsTarget) {
    detector.faces = Faces{faceAt(-0.2f, 0.2f, 0.2f, -0.2f), faceAt(0.4f, 0.4f, 0.8f, 0.0f)};
    load(treeOf("t",
                {{"t", "TargetScope", persons({1, 2}), {}, "s"}, {"s", "TargetSetStage", {{"stage", 7}}}}));
    tick();
    for (int i : {1, 2}) {
        EXPECT_EQ(person(i).GetStage(), host::EffectStage(7.0)) << i;
        EXPECT_EQ(person(i).index(), i);
        EXPECT_EQ(person(i).faceCount(), 2);
    }
    EXPECT_EQ(module.target().GetTarget(3), nullptr);
    const auto& postures = module.postureEstimator().GetPostures();
    ASSERT_EQ(postures.size(), 2u);
    EXPECT_EQ(person(2).position(), postures[1].position);
    EXPECT_FLOAT_EQ(person(2).position().x, 0.6f);
}

TEST_F(TargetScopes, AnEmptyFaceListStillRunsEveryPersonWithTheDefaultPosture) {
    detector.faces = Faces{};
    load(treeOf("t", {{"t", "TargetScope", persons({1, 3}), {}, "a"}, scripted("a", {"SUCCESS"})}));
    person(1).SetPosture({1, 2, 3}, engine::Quat(engine::Vec3(0.3f)));
    EXPECT_EQ(tick(), Status::SUCCESS);
    EXPECT_EQ(dynamic_cast<Scripted&>(node("a")).runs, 2);
    for (int i : {1, 3}) {
        EXPECT_EQ(person(i).position(), engine::Vec3(0, 0, -1));
        EXPECT_EQ(person(i).rotation(), engine::Quat(1, 0, 0, 0));
        EXPECT_EQ(person(i).faceCount(), 0);
        EXPECT_EQ(person(i).index(), i);
    }
}

TEST_F(TargetScopes, ReportsTheSmallestStatusOfItsPersons) {
    struct Case {
        std::vector<std::string> statuses;  // person 1's, then person 2's
        Status result;
    };
    const std::vector<Case> cases = {
        {{"SUCCESS", "RUNNING"}, Status::SUCCESS}, {{"RUNNING", "FAILURE"}, Status::FAILURE},
        {{"RUNNING", "RUNNING"}, Status::RUNNING}, {{"ERROR", "ERROR"}, Status::ERROR},
        {{"NONE", "FAILURE"}, Status::FAILURE},    {{"NONE", "NONE"}, Status::ERROR},
    };
    detector.faces = Faces{};
    for (const auto& c : cases) {
        BehaviorTree t;
        t.load(treeOf("t", {{"t", "TargetScope", persons({1, 2}), {}, "a"}, scripted("a", c.statuses)}),
               &names, &module.target());
        t.init(&module.target(), &blackboard);
        EXPECT_EQ(t.tick(&module.target(), &blackboard), c.result) << c.statuses[0] << " " << c.statuses[1];
    }
}

TEST_F(TargetScopes, ReportsErrorWithoutFacesDetectorPersonsOrChild) {
    struct Case {
        const char* name;
        Json properties;
        bool withChild;
        bool withDetector;
        bool withFaces;
    };
    const std::vector<Case> cases = {
        {"no face list yet", persons({1}), true, true, false},
        {"no detector", persons({1}), true, false, true},
        {"no person selected", Json::object(), true, true, true},
        {"no child", persons({1}), false, true, true},
    };
    for (const auto& c : cases) {
        detector.faces.reset();
        if (c.withFaces) detector.faces = Faces{};
        g_videodetect = c.withDetector ? &detector : nullptr;
        BehaviorTree t;
        std::vector<Node> nodes = {{"t", "TargetScope", c.properties, {}, c.withChild ? "a" : ""},
                                   scripted("a", {"SUCCESS"})};
        t.load(treeOf("t", nodes), &names, &module.target());
        t.init(&module.target(), &blackboard);
        EXPECT_EQ(t.tick(&module.target(), &blackboard), Status::ERROR) << c.name;
        EXPECT_EQ(t.tick(&module.target(), &blackboard), Status::ERROR) << c.name;
        for (const auto& n : t.nodes()) {
            if (auto* s = dynamic_cast<Scripted*>(n.get())) {
                EXPECT_EQ(s->runs, 0) << c.name;
            }
        }
    }
    EXPECT_EQ(logCount("TargetScope: no detector"), 1u);
}

using ResourceScopes = EffectTest;

// A person scope over the given scope over a node that checks what stands under the keys.
Json scopedTree(const Node& scope, const std::string& childName = "Succeeder") {
    return treeOf("t", {{"t", "TargetScope", persons({1, 2}), {}, scope.key}, scope, {"c", childName}});
}

TEST_F(ResourceScopes, ModelScopeLoadsAndPlacesAModelPerPerson) {
    detector.faces = Faces{};
    load(scopedTree({"m",
                     "ModelScope",
                     {{"modelfile", "docs:effect/cat.model"},
                      {"physxfile", "docs:effect/cat.physx"},
                      {"position", "0,0.5,-2"},
                      {"rotation", "0,90,0"},
                      {"scale", "2,2,2"}},
                     {},
                     "c"},
                    "ModelSetHide"));
    for (int i : {1, 2}) {
        auto& m = model(i, "m");
        EXPECT_EQ(m.file, "docs:effect/cat.model");
        EXPECT_EQ(m.position, engine::Vec3(0, 0.5f, -2));
        EXPECT_EQ(m.scale, engine::Vec3(2));
        // A yaw of 1.57 radians (the factor is 3.14 / 180), no pitch or roll.
        const engine::Quat yaw = glm::angleAxis(1.57f, engine::Vec3(0, 1, 0));
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(m.rotation[k], yaw[k], 1e-6) << k;
        ASSERT_NE(person(i).GetPhysics("m"), nullptr);
    }
    EXPECT_NE(&model(1, "m"), &model(2, "m"));
    EXPECT_EQ(tick(), Status::SUCCESS);
    EXPECT_FALSE(model(1, "m").shown);
    EXPECT_FALSE(model(2, "m").shown);
    EXPECT_EQ(blackboard.get("modelscope"), nullptr);
    EXPECT_EQ(blackboard.get("physicsscope"), nullptr);
}

TEST_F(ResourceScopes, ParticleScopeLoadsItsPathsAndAdvancesThemPreloopSteps) {
    detector.faces = Faces{};
    for (int preloop : {0, 3}) {
        BehaviorTree t;
        t.load(scopedTree({"p",
                           "ParticleScope",
                           {{"position", "1,2,3"},
                            {"preloopcount", preloop},
                            {"fire", "docs:fire.pt"},
                            {"smoke", "docs:smoke.pt"},
                            {"bad", 4}},
                           {},
                           "c"}),
               &names, &module.target());
        t.init(&module.target(), &blackboard);
        const auto* systems = person(2).GetParticles("p");
        ASSERT_NE(systems, nullptr);
        ASSERT_EQ(systems->size(), 2u);
        auto& fire = dynamic_cast<host::RecordedParticles&>(*systems->at(0));
        EXPECT_EQ(fire.file, "docs:fire.pt");
        EXPECT_EQ(fire.position, engine::Vec3(1, 2, 3));
        EXPECT_EQ(fire.updates, std::vector<double>(static_cast<size_t>(preloop), 0.033));
    }
}

TEST_F(ResourceScopes, ScopesPutTheirKeysBackAfterEveryPass) {
    detector.faces = Faces{faceAt(0, 0, 0.1f, -0.1f)};
    detector.actions = {{actionOf(4)}};
    int marker = 0;
    blackboard.set("targetscope", &marker);
    blackboard.set("soundscope", std::string("before"));
    load(treeOf("t", {{"t", "TargetScope", persons({1}), {}, "s"},
                      {"s", "SoundScope", {{"soundfile", "docs:a.ogg"}}, {}, "p"},
                      {"p", "ParticleScope", {{"x", "docs:x.pt"}}, {}, "m"},
                      {"m", "ModelScope", {{"modelfile", "docs:m.model"}, {"position", "0,0,0"}}, {}, "c"},
                      {"c", "SoundPlay"}}));
    Blackboard* stage = &tree.nodestage;
    EXPECT_EQ(tick(), Status::SUCCESS);
    EXPECT_EQ(sound(1, "s").plays, std::vector<int>{1});
    EXPECT_EQ(*blackboard.getAs<int*>("targetscope"), &marker);
    EXPECT_EQ(*blackboard.getAs<std::string>("soundscope"), "before");
    for (const char* k : {"facescope", "actionscope", "particlescope", "modelscope", "physicsscope"}) {
        EXPECT_EQ(blackboard.get(k), nullptr) << k;
    }
    tree.reset(&module.target(), &blackboard);
    EXPECT_EQ(*blackboard.getAs<int*>("targetscope"), &marker);
    EXPECT_EQ(&tree.nodestage, stage);
}

TEST_F(ResourceScopes, MissingPersonTargetsAndObjectsGiveErrorLoggedOnce) {
    detector.faces = Faces{};
    // No person scope above: nothing under "targetscope".
    load(treeOf("m", {{"m", "ModelScope", {{"modelfile", "docs:m.model"}}, {}, "c"}, {"c", "Succeeder"}}));
    EXPECT_EQ(tick(), Status::ERROR);
    EXPECT_EQ(tick(), Status::ERROR);
    EXPECT_EQ(logCount("ModelScope: no targetscope"), 1u);
    // A person target that never loaded the scope's objects.
    BehaviorTree t;
    t.load(treeOf("t", {{"t", "TargetScope", persons({1}), {}, "s"},
                        {"s", "SoundScope", {{"soundfile", "docs:a.ogg"}}, {}, "c"},
                        {"c", "SoundPlay"}}),
           &names, &module.target());
    module.target().CreateTarget(1);
    EXPECT_EQ(t.tick(&module.target(), &blackboard), Status::ERROR);
    EXPECT_EQ(logCount("SoundScope: no object loaded under its id"), 1u);
}

TEST_F(ResourceScopes, AScopeWithoutChildStillLoadsButReportsError) {
    detector.faces = Faces{};
    load(treeOf("t", {{"t", "TargetScope", persons({1}), {}, "s"},
                      {"s", "SoundScope", {{"soundfile", "docs:a.ogg"}}}}));
    EXPECT_EQ(sound(1, "s").file, "docs:a.ogg");
    EXPECT_EQ(tick(), Status::ERROR);
}

TEST_F(ResourceScopes, VectorsThatAreNotThreeNumbersTakeTheirDefaults) {
    const std::vector<Json> bad = {"1,2", "1,2,3,4", "a,b,c", 5, Json::array({1, 2, 3}), ""};
    for (const Json& v : bad) {
        world.log().clear();
        behavior::ModelScope m(Json{{"modelfile", "m"}, {"position", v}, {"scale", v}});
        EXPECT_EQ(m.position, engine::Vec3(0)) << v.dump();
        EXPECT_EQ(m.scale, engine::Vec3(1)) << v.dump();
        EXPECT_TRUE(world.log().contains("is not three numbers", engine::LogLevel::Error)) << v.dump();
    }
}

TEST_F(ResourceScopes, IsRunningTurnsRunningIntoSuccess) {
    for (auto [child, status] : std::vector<std::pair<std::string, Status>>{{"Runner", Status::SUCCESS},
                                                                            {"Error", Status::ERROR},
                                                                            {"Failer", Status::FAILURE},
                                                                            {"", Status::ERROR}}) {
        BehaviorTree t;
        std::vector<Node> nodes = {{"r", "isRunning", {}, {}, child.empty() ? "" : "c"}};
        if (!child.empty()) nodes.push_back({"c", child});
        t.load(treeOf("r", nodes), &names);
        EXPECT_EQ(t.tick(nullptr, &blackboard), status) << child;
    }
}

}  // namespace
