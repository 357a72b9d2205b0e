// The effect actions on the objects the scopes hand them: models, particle systems, physics,
// sounds, the person's stage and the frame time.
#include <gtest/gtest.h>

#include "EffectFixture.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticleParamMusic.h"
#include "zarvoroot/common/script/quorinutility/behavior/actions/particle/ParticlePositionManipulate.h"

using namespace zarvoroot;
using namespace zarvoroot::tvk;
using namespace trevik_test;

namespace {

// Puts recording doubles straight under the blackboard keys that the actions read, so an action
// can run without a scope node around it. No physics object is set here; the physics test adds its
// own.
class Actions : public EffectTest {
  protected:
    Actions() {
        // The casts make the stored pointer's type the host interface, or a const list of it,
        // instead of the recording class.
        blackboard.set("modelscope", static_cast<host::EffectModel*>(&modelDouble));
        blackboard.set("particlescope", static_cast<const std::vector<host::EffectParticles*>*>(&systems));
        blackboard.set("soundscope", static_cast<host::EffectSound*>(&soundDouble));
        blackboard.set("targetscope", module.target().CreateTarget(1));
    }
    // Loads a tree of one node and ticks it once.
    Status run(const std::string& name, const Json& properties = Json::object()) {
        // Loading again on each call gives a new node, while the blackboard and the doubles keep
        // what earlier calls did to them. Tests that need a node to live through several ticks
        // call load once and then tick.
        load(treeOf("a", {{"a", name, properties}}));
        return tick();
    }

    host::RecordedModel modelDouble{"docs:m.model"};
    host::RecordedParticles first{"docs:a.pt"}, second{"docs:b.pt"};
    std::vector<host::EffectParticles*> systems{&first, &second};
    host::RecordedSound soundDouble{"docs:s.ogg"};
};

TEST_F(Actions, ModelActionsCallTheirModel) {
    struct Case {
        const char* name;
        Json properties;
        std::vector<std::string> calls;
    };
    // Only the text "true" switches looping on here: the boolean true in the second ModelPlay case
    // ends in SetLoop false. ModelReset takes its frame from text, so "12" becomes 12.
    const std::vector<Case> cases = {
        {"ModelSetShow", {}, {"SetShow true"}},
        {"ModelSetHide", {}, {"SetShow false"}},
        {"ModelPlay",
         {{"framebegin", 5}, {"frameend", 500}, {"loop", "true"}},
         {"SetLoop true", "SetAnimationInterval", "Reset", "Play"}},
        {"ModelPlay", {{"loop", true}}, {"SetLoop false", "SetAnimationInterval", "Reset", "Play"}},
        {"ModelReset", {{"frame", "12"}}, {"Reset"}},
        {"ModelStop", {}, {"Stop"}},
    };
    for (const auto& c : cases) {
        // All cases share one model, so the calls of the previous case must go first.
        modelDouble.calls.clear();
        EXPECT_EQ(run(c.name, c.properties), Status::SUCCESS) << c.name;
        EXPECT_EQ(modelDouble.calls, c.calls) << c.name;
    }
    // These values outlive the loop: 12 comes from ModelReset, which ran after both ModelPlay
    // cases, and first frame 0 from the second ModelPlay, which names no framebegin.
    EXPECT_EQ(modelDouble.resetFrame, 12);
    EXPECT_EQ(modelDouble.firstFrame, 0);
    run("ModelPlay", {{"framebegin", 5}, {"frameend", 500}, {"loop", "true"}});
    EXPECT_TRUE(modelDouble.loop);
    EXPECT_EQ(modelDouble.firstFrame, 5);
    EXPECT_EQ(modelDouble.lastFrame, 99);  // clamped into the model's frames
    // ModelPlay resets without naming a frame, which replaces the 12 left by ModelReset.
    EXPECT_EQ(modelDouble.resetFrame, std::nullopt);
}

TEST_F(Actions, ModelUpdateFollowsTheAnimationState) {
    const std::vector<std::pair<host::AnimationState, Status>> cases = {
        {host::AnimationState::Playing, Status::RUNNING},
        {host::AnimationState::Done, Status::SUCCESS},
        {host::AnimationState::Stopped, Status::FAILURE},
        {host::AnimationState::Error, Status::FAILURE},
    };
    load(treeOf("a", {{"a", "ModelUpdate"}}));
    for (auto [state, status] : cases) {
        modelDouble.state = state;
        EXPECT_EQ(tick(0.25), status);
    }
    // Four ticks of 0.25 add up to 1.0, so the animation is advanced in the done, stopped and
    // error states too, not just while playing.
    EXPECT_DOUBLE_EQ(modelDouble.advanced, 1.0);
}

TEST_F(Actions, ParticleActionsActOnEverySystem) {
    EXPECT_EQ(run("ParticleHide"), Status::SUCCESS);
    EXPECT_FALSE(first.shown || second.shown);
    EXPECT_EQ(run("ParticleShow"), Status::SUCCESS);
    EXPECT_TRUE(first.shown && second.shown);
    EXPECT_EQ(run("ParticleReset"), Status::SUCCESS);
    EXPECT_EQ(second.resets, 1);
    EXPECT_EQ(run("ParticleUpdate"), Status::RUNNING);
    // The 0.1 is the frame time that tick() puts on the blackboard when it is called without an
    // argument.
    EXPECT_EQ(second.asyncUpdates, std::vector<double>{0.1});
    // Only the first system's multiplier is changed beforehand; the reset writes 1 to both,
    // including the one that had no entry.
    first.SetParamMultipiler("Alpha", 3);
    EXPECT_EQ(run("ParticleParamReset", {{"paramname", "Alpha"}}), Status::SUCCESS);
    EXPECT_EQ(first.multipliers["Alpha"], 1);
    EXPECT_EQ(second.multipliers["Alpha"], 1);
}

TEST_F(Actions, TimeActionsScaleTheFrameTime) {
    struct Case {
        const char* name;
        double speed, multiplier, timespan;
        double newMultiplier, newTimespan;
    };
    // The multiplier moves by speed times timespan and stays within 0 to 1, then the timespan is
    // scaled by the new multiplier. Slowing at speed 2 from 1 over 0.1 gives 1 - 0.2 = 0.8 and a
    // timespan of 0.08; recovering from 0.9 would give 1.1 and stops at 1, leaving 0.1.
    const std::vector<Case> cases = {
        {"TimeSlowdown", 2, 1, 0.1, 0.8, 0.08}, {"TimeSlowdown", 2, 0.1, 0.1, 0, 0},
        {"TimeSlowdown", 0.5, 0.5, 2, 0, 0},    {"TimeRecover", 2, 0.5, 0.1, 0.7, 0.07},
        {"TimeRecover", 2, 0.9, 0.1, 1, 0.1},   {"TimeRecover", 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A separate tree and blackboard per case keep one case's multiplier out of the next.
        BehaviorTree t;
        Blackboard b;
        b.set("timemultiper", c.multiplier);
        b.set("timespan", c.timespan);
        t.load(treeOf("a", {{"a", c.name, {{"speed", c.speed}}}}), &names);
        EXPECT_EQ(t.tick(nullptr, &b), Status::SUCCESS);
        EXPECT_NEAR(*b.getAs<double>("timemultiper"), c.newMultiplier, 1e-12)
            << c.name << " " << c.multiplier;
        EXPECT_NEAR(*b.getAs<double>("timespan"), c.newTimespan, 1e-12) << c.name << " " << c.multiplier;
    }
}

TEST_F(Actions, ASlowedFrameTimeHoldsForTheNodesAfterIt) {
    load(treeOf("s", {{"s", "Sequence", {}, {"slow", "u"}},
                      {"slow", "TimeSlowdown", {{"speed", 2}}},
                      {"u", "ModelUpdate"}}));
    modelDouble.state = host::AnimationState::Playing;
    // Each tick writes a full 0.1 again before the nodes run, while the multiplier stays on the
    // blackboard. The Sequence starts with "slow" both times, even though ModelUpdate was still
    // running after the first tick.
    tick(0.1);
    tick(0.1);
    // Multipliers 0.8 then 0.6: 0.08 + 0.06 seconds of animation.
    EXPECT_NEAR(modelDouble.advanced, 0.14, 1e-12);
}

TEST_F(Actions, ParticleParamMusicFollowsItsCurve) {
    struct Case {
        double volume;
        double value;
    };
    // Properties count as points when their name contains "curve" in any position, and numbers
    // after the second are ignored. The points here are (0, 1) and (1, 3), so 0.25 gives 1 + 0.25
    // * 2 = 1.5, and volumes outside 0 to 1 take the nearest end's value.
    behavior::ParticleParamMusic two(Json{{"paramname", "Hue"}, {"curve_b", "1,3"}, {"acurve", "0,1,9"}});
    for (const auto& c : std::vector<Case>{{0.25, 1.5}, {-0.5, 1}, {0, 1}, {1, 3}, {7, 3}, {0.5, 2}}) {
        EXPECT_DOUBLE_EQ(two.valueAt(c.volume), c.value) << c.volume;
    }
    // A single point gives its value at every volume tried, below, at and above its own.
    behavior::ParticleParamMusic one(Json{{"paramname", "Hue"}, {"curve", "0.4,5"}});
    for (double v : {-1.0, 0.4, 0.9}) EXPECT_DOUBLE_EQ(one.valueAt(v), 5);
    // Points are ordered by volume, not by property name: 0, 0.5, 1 with values 0, 10, 0. Both
    // 0.25 and 0.75 lie halfway along a segment and give 5.
    behavior::ParticleParamMusic many(Json{{"c1curve", "0.5,10"}, {"c2curve", "0,0"}, {"c3curve", "1,0"}});
    EXPECT_DOUBLE_EQ(many.valueAt(0.75), 5);
    EXPECT_DOUBLE_EQ(many.valueAt(0.25), 5);
}

TEST_F(Actions, ParticleParamMusicSetsParametersOffsetsOrScales) {
    setVolume(0.25);
    EXPECT_EQ(run("ParticleParamMusic", {{"paramname", "Alpha"}, {"curve1", "0,1"}, {"curve2", "1,3"}}),
              Status::SUCCESS);
    EXPECT_DOUBLE_EQ(first.multipliers["Alpha"], 1.5);
    // The global scale is written for "Alpha" as well, with the neutral value 1.
    EXPECT_EQ(first.parameters["PARTICLE_GLOBAL_SCALE"], engine::Vec3(1));

    // Removing the "Alpha" entry lets the check below show that a scale parameter sets no
    // multiplier.
    first.multipliers.clear();
    EXPECT_EQ(run("ParticleParamMusic", {{"paramname", "SCALEY"}, {"curve1", "0,1"}, {"curve2", "1,3"}}),
              Status::SUCCESS);
    EXPECT_EQ(first.globalscale, engine::Vec3(1, 1.5f, 1));
    EXPECT_EQ(second.parameters["PARTICLE_GLOBAL_SCALE"], engine::Vec3(1, 1.5f, 1));
    EXPECT_TRUE(first.multipliers.empty());

    // With one curve point the volume of 0.25 does not matter, so the z offset is 4 and the other
    // axes stay 0.
    run("ParticleParamMusic", {{"paramname", "OFFSETZ"}, {"curve", "0,4"}});
    EXPECT_EQ(second.globaloffset, engine::Vec3(0, 0, 4));
    second.multipliers.clear();
    run("ParticleParamMusic", {{"paramname", "Unknown"}, {"curve", "0,4"}});
    EXPECT_TRUE(second.multipliers.empty());
}

TEST_F(Actions, ParticleParamMusicWithoutAValidPointChangesNothing) {
    world.log().clear();
    // The three points fail in different ways: a volume that is no number, a value that is not
    // text, and text with one number where two are needed. Each logs a line, a warning follows for
    // the empty curve, and the action still succeeds.
    EXPECT_EQ(
        run("ParticleParamMusic", {{"paramname", "Alpha"}, {"curve", "x,1"}, {"curve2", 3}, {"curve3", "1"}}),
        Status::SUCCESS);
    EXPECT_TRUE(first.multipliers.empty());
    // Without a curve not even the neutral global scale is written.
    EXPECT_TRUE(first.parameters.empty());
    EXPECT_EQ(logCount("curve point skipped"), 3u);
    EXPECT_TRUE(world.log().contains("no curve point", engine::LogLevel::Warning));
}

TEST_F(Actions, ParticlePositionFollowsTheActiveTargetWithinItsRange) {
    // The tree is loaded once because the offset builds on movement between ticks; run() would
    // start with a new node each time.
    load(treeOf("a", {{"a", "ParticlePositionManipulate", {{"Scale", "2,1,1"}, {"Range", "0.5,1,1"}}}}));
    EXPECT_EQ(tick(), Status::SUCCESS);  // no action matched yet
    EXPECT_TRUE(first.parameters.empty());
    const std::vector<std::pair<float, float>> moves = {
        {0.0f, 0.0f}, {0.1f, 0.0f}, {0.2f, 0.1f}, {0.4f, 0.1f}};
    for (auto [x, y] : moves) {
        // The rectangle is 0.2 wide and 0.2 high around each centre, so only the position changes
        // and z has no reason to move.
        blackboard.set("activetarget", actionOf(4, {x, y}, {x - 0.1f, y + 0.1f, x + 0.1f, y - 0.1f}));
        EXPECT_EQ(tick(), Status::SUCCESS);
    }
    // x moved 0.4 in all, scaled by 2 beyond the range of 0.5; y moved 0.1; the rectangle kept its size.
    EXPECT_FLOAT_EQ(first.globaloffset.x, 0.5f);
    EXPECT_NEAR(first.globaloffset.y, 0.1f, 1e-6);
    EXPECT_NEAR(first.globaloffset.z, 0.0f, 1e-6);
    EXPECT_EQ(second.globaloffset, first.globaloffset);
}

TEST_F(Actions, PhysicsActionsNeedNoPhysicsObject) {
    // With no physics object on the blackboard this still succeeds, whereas model, particle and
    // sound actions fail without theirs.
    EXPECT_EQ(run("EnablePhysics"), Status::SUCCESS);
    host::RecordedPhysics physics{"docs:p.physx"};
    blackboard.set("physicsscope", static_cast<host::EffectPhysics*>(&physics));
    EXPECT_EQ(run("EnablePhysics"), Status::SUCCESS);
    EXPECT_TRUE(physics.enabled);
    EXPECT_EQ(run("DisablePhysics"), Status::SUCCESS);
    EXPECT_FALSE(physics.enabled);
}

TEST_F(Actions, SoundActionsPlayStopAndWatchTheSound) {
    EXPECT_EQ(run("SoundPlay", {{"loop", "true"}}), Status::SUCCESS);
    EXPECT_EQ(run("SoundPlay"), Status::SUCCESS);  // already playing: left as it plays
    // The loop value "true" is recorded as 0, and "yes" further down as 1. The second SoundPlay
    // adds no entry.
    EXPECT_EQ(soundDouble.plays, std::vector<int>{0});
    EXPECT_EQ(run("SoundUpdate"), Status::RUNNING);
    EXPECT_EQ(run("SoundStop"), Status::SUCCESS);
    EXPECT_EQ(run("SoundUpdate"), Status::SUCCESS);
    // This starts the sound again only because SoundStop ended the first play.
    EXPECT_EQ(run("SoundPlay", {{"loop", "yes"}}), Status::SUCCESS);
    EXPECT_EQ(soundDouble.plays, (std::vector<int>{0, 1}));
    soundDouble.playing = false;  // the sound ended
    // A sound that ended by itself gives the same SUCCESS as one that was stopped.
    EXPECT_EQ(run("SoundUpdate"), Status::SUCCESS);
}

TEST_F(Actions, SystemLogerWritesItsContent) {
    world.log().clear();
    EXPECT_EQ(run("SystemLoger", {{"content", "effect started"}}), Status::SUCCESS);
    EXPECT_TRUE(world.log().contains("effect started", engine::LogLevel::Info));
}

TEST_F(Actions, ActionsWithoutTheirObjectFailAndSaySoOnce) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"ModelSetShow", "modelscope"},      {"ModelPlay", "modelscope"},
        {"ModelUpdate", "modelscope"},       {"ParticleShow", "particlescope"},
        {"ParticleUpdate", "particlescope"}, {"ParticleParamMusic", "particlescope"},
        {"SoundPlay", "soundscope"},         {"SoundUpdate", "soundscope"},
        {"TargetSetStage", "targetscope"},   {"TargetStageCheck", "targetscope"},
    };
    // The blackboard stays empty for all cases, and the trees are ticked directly on it, so not
    // even a timespan is present.
    Blackboard empty;
    for (auto [name, key] : cases) {
        world.log().clear();
        BehaviorTree t;
        // One property set serves all the nodes: the curve gives ParticleParamMusic a valid point
        // and the stage gives the target nodes a value, which leaves the absent object as the
        // thing they complain about.
        t.load(treeOf("a", {{"a", name, {{"curve", "0,1"}, {"stage", 1}}}}), &names);
        EXPECT_EQ(t.tick(nullptr, &empty), Status::FAILURE) << name;
        EXPECT_EQ(t.tick(nullptr, &empty), Status::FAILURE) << name;
        // Two failing ticks of the same node must leave one log line between them. The log is
        // cleared per case, so the count belongs to this node alone.
        EXPECT_EQ(logCount(std::string(name) + ": no " + key), 1u) << name;
    }
}

}  // namespace
