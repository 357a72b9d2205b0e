// The effect conditions, and the registry of effect node names.
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "zarvoroot/common/script/soundplayer.h"
#include "zarvoroot/common/script/utility.h"

using namespace zarvoroot;
using namespace zarvoroot::tvk;
using namespace trevik_test;

namespace {

using Conditions = EffectTest;

TEST_F(Conditions, TargetActionMatchesOnlyThePersonPerformingIt) {
    detector.faces = Faces{};
    // The outer list goes by person: person 1 performs 4, person 2 performs 2 and then 4096 twice
    // at different places.
    detector.actions = {{actionOf(4)},
                        {actionOf(2), actionOf(4096, {0.1f, 0.2f}), actionOf(4096, {0.9f, 0.9f})}};
    load(treeOf("t", {{"t", "TargetScope", {{"pepole_1", "true"}, {"pepole_2", "true"}}, {}, "s"},
                      {"s", "Sequence", {}, {"palm", "mark"}},
                      {"palm", "TargetAction", {{"id", "Palm"}}},
                      {"mark", "TargetSetStage", {{"stage", "palm"}}}}));
    // Loading alone already asks the detector for the action named "Palm", 4096, in a single
    // request and before any tick.
    EXPECT_EQ(detector.active, (std::vector<std::vector<uint32_t>>{{4096}}));
    // The scope succeeds although the sequence fails for person 1. That failure also keeps "mark"
    // from running for person 1, whose stage stays unset.
    EXPECT_EQ(tick(), Status::SUCCESS);
    EXPECT_EQ(person(1).GetStage(), host::EffectStage());
    EXPECT_EQ(person(2).GetStage(), host::EffectStage(std::string("palm")));
    const auto* active = blackboard.getAs<actioninfo>("activetarget");
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetCenter(), engine::Vec2(0.1f, 0.2f));  // the first match in list order
    // With no actions for either person, both passes fail and so does the scope.
    detector.actions = {{}, {}};
    EXPECT_EQ(tick(), Status::FAILURE);
    EXPECT_NE(blackboard.getAs<actioninfo>("activetarget"), nullptr);  // a failure leaves it
}

TEST_F(Conditions, AnUnknownActionIdIsLoggedAndNeverMatches) {
    // Ids 0 and 4 are in scope on purpose: an unknown name must not match 0, and the number 4
    // given as an id must not match action 4.
    detector.actions = {{actionOf(0), actionOf(4)}};
    // The blackboard holds a pointer into the detector's own list, so that list has to stay in
    // place while the loop runs.
    blackboard.set("actionscope", static_cast<const std::vector<actioninfo>*>(&detector.actions[0]));
    for (const Json& id : {Json("Wave"), Json(4), Json()}) {
        world.log().clear();
        BehaviorTree t;
        // A null entry stands for a node with no id property at all, which is logged with empty
        // text after the message.
        Json props = id.is_null() ? Json::object() : Json{{"id", id}};
        t.load(treeOf("a", {{"a", "TargetAction", props}}), &names);
        EXPECT_EQ(t.tick(nullptr, &blackboard), Status::FAILURE) << id.dump();
        const std::string text = id.is_null() ? "" : textForm(id);
        EXPECT_TRUE(world.log().contains("unkown action id " + text, engine::LogLevel::Error)) << id.dump();
    }
    // Unknown ids must not lead to a request to the detector either.
    EXPECT_TRUE(detector.active.empty());
}

TEST_F(Conditions, TargetFaceNeedsAFaceInScope) {
    // The first tick has no "facescope" entry and fails; afterwards a face without any position
    // set is enough to succeed.
    load(treeOf("a", {{"a", "TargetFace"}}));
    EXPECT_EQ(tick(), Status::FAILURE);
    faceinfo face(engine::Vec2(720, 1280));
    blackboard.set("facescope", static_cast<const faceinfo*>(&face));
    EXPECT_EQ(tick(), Status::SUCCESS);
}

TEST_F(Conditions, TargetStageCheckComparesFormAndValue) {
    struct Case {
        Json stage;
        host::EffectStage set;
        Status status;
    };
    // Number matches number and text matches text, with no conversion between them: 2 equals 2.0
    // but not "2". A missing stage or an array fails even against an unset stage, so two absent
    // values do not count as equal.
    const std::vector<Case> cases = {
        {2, 2.0, Status::SUCCESS},
        {2, std::string("2"), Status::FAILURE},
        {"2", std::string("2"), Status::SUCCESS},
        {"2", 2.0, Status::FAILURE},
        {2.5, 2.5, Status::SUCCESS},
        {Json(), host::EffectStage(), Status::FAILURE},
        {Json::array(), host::EffectStage(), Status::FAILURE},
    };
    host::PersonTarget* p = module.target().CreateTarget(1);
    blackboard.set("targetscope", p);
    for (const auto& c : cases) {
        // The same person is used throughout, so the stage is replaced before each tree runs.
        p->SetStage(c.set);
        BehaviorTree t;
        // A null stage means the property is left out, not passed as null.
        t.load(treeOf("a", {{"a", "TargetStageCheck",
                             c.stage.is_null() ? Json::object() : Json{{"stage", c.stage}}}}),
               &names);
        EXPECT_EQ(t.tick(nullptr, &blackboard), c.status) << c.stage.dump();
    }
}

TEST_F(Conditions, StageSetForOnePersonIsCheckedForThatPersonOnly) {
    detector.faces = Faces{};
    load(treeOf("s", {{"s", "Sequence", {}, {"set", "check"}},
                      {"set", "TargetScope", {{"pepole_1", "true"}}, {}, "stage"},
                      {"stage", "TargetSetStage", {{"stage", 3}}},
                      {"check", "TargetScope", {{"pepole_2", "true"}}, {}, "is3"},
                      {"is3", "TargetStageCheck", {{"stage", 3}}}}));
    // Person 1 now has stage 3, so "set" succeeds and the sequence goes on to "check", which fails
    // because person 2 has no stage.
    EXPECT_EQ(tick(), Status::FAILURE);
    // The stage is a double here; it matches the integer 3 in the description.
    person(2).SetStage(3.0);
    EXPECT_EQ(tick(), Status::SUCCESS);
}

TEST_F(Conditions, VolumeConditionsCompareTheLiveOrCachedLevel) {
    // The Selector only holds the three nodes together and is never ticked. It would stop at
    // "zero", which succeeds in all rows, and the other two would not run.
    load(treeOf("p", {{"p", "Selector", {}, {"zero", "live", "cached"}},
                      {"zero", "VolumeAction", {{"volume", 0}}},
                      {"live", "VolumeAction", {{"volume", 0.5}}},
                      {"cached", "VolumeActionCached", {{"volume", 0.5}}}}));
    struct Case {
        double live;
        bool cache;
        Status zero, liveStatus, cachedStatus;
    };
    // The rows depend on their order, because the cached level carries over from one to the next.
    // A threshold of 0 is met even by a level of 0.0.
    const std::vector<Case> cases = {
        {0.0, false, Status::SUCCESS, Status::FAILURE, Status::FAILURE},
        {0.6, false, Status::SUCCESS, Status::SUCCESS, Status::FAILURE},
        {0.6, true, Status::SUCCESS, Status::SUCCESS, Status::SUCCESS},
        {0.2, false, Status::SUCCESS, Status::FAILURE, Status::SUCCESS},  // the cache keeps 0.6
    };
    for (const auto& c : cases) {
        setVolume(c.live);
        // This copies the live level into the cache, so it has to come after setVolume. In the
        // second row, without it, 0.6 is live but the cached node still fails.
        if (c.cache) soundplayer::ResetVolume();
        // A hand-made pass lets each node be ticked alone, outside its parent.
        Tick t = passOver(tree, blackboard);
        EXPECT_EQ(node("zero").tick(t), c.zero) << c.live;
        EXPECT_EQ(node("live").tick(t), c.liveStatus) << c.live;
        EXPECT_EQ(node("cached").tick(t), c.cachedStatus) << c.live;
    }
}

TEST(EffectNodeRegistry, HoldsTheThirtyTwoEffectNodesApartFromTheRuntime) {
    const std::vector<std::string> expected = {"DisablePhysics",
                                               "EnablePhysics",
                                               "ModelPlay",
                                               "ModelReset",
                                               "ModelScope",
                                               "ModelSetHide",
                                               "ModelSetShow",
                                               "ModelStop",
                                               "ModelUpdate",
                                               "ParticleHide",
                                               "ParticleParamMusic",
                                               "ParticleParamReset",
                                               "ParticlePositionManipulate",
                                               "ParticleReset",
                                               "ParticleScope",
                                               "ParticleShow",
                                               "ParticleUpdate",
                                               "SoundPlay",
                                               "SoundScope",
                                               "SoundStop",
                                               "SoundUpdate",
                                               "SystemLoger",
                                               "TargetAction",
                                               "TargetFace",
                                               "TargetScope",
                                               "TargetSetStage",
                                               "TargetStageCheck",
                                               "TimeRecover",
                                               "TimeSlowdown",
                                               "VolumeAction",
                                               "VolumeActionCached",
                                               "isRunning"};
    // The comparison includes the order: names come back sorted by character code, which puts the
    // lowercase isRunning last. Adding or removing an effect node means changing the list above.
    EXPECT_EQ(behavior::effectNodes().names(), expected);
    // This test has no fixture, so it creates its own World before building nodes.
    engine::World world;
    for (const auto& name : expected) {
        EXPECT_EQ(tvk::NodeRegistry::runtime().find(name), nullptr) << name;
        // Each factory has to cope with empty properties and no target, and the node must carry
        // the name it is registered under.
        auto node = behavior::effectNodes().find(name)(Json::object(), nullptr);
        EXPECT_EQ(node->name, name);
    }
}

}  // namespace
