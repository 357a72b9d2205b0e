#pragma once
// Effect trees over the face-effect module's stand-in: a scripted detector, the module's person
// targets with recording models, particles and sounds, and a tree loaded with the effect nodes.
#include <gtest/gtest.h>

#include "../TreeFixture.h"
#include "platform/host/GameApp.h"
#include "platform/host/effect/FaceEffectModule.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectNodeRegistry.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace trevik_test {

// Answers what a test put in it and records the actions asked for.
class ScriptedDetector : public zarvoroot::basevideodetect {
  public:
    zarvoroot::Faces* GetFaces() override { return faces ? &*faces : nullptr; }
    zarvoroot::Persons* GetActions() override { return &actions; }
    void ActiveActions(const std::vector<uint32_t>& a) override { active.push_back(a); }

    std::optional<zarvoroot::Faces> faces;
    zarvoroot::Persons actions;
    std::vector<std::vector<uint32_t>> active;
};

zarvoroot::faceinfo faceAt(float left, float top, float right, float bottom);
zarvoroot::actioninfo actionOf(uint32_t id, engine::Vec2 center = {0, 0}, zarvoroot::DetectRect rect = {});

class EffectTest : public ::testing::Test {
  protected:
    EffectTest();
    ~EffectTest() override;

    // Loads the description with the effect nodes (and Scripted) for the module's target, then inits.
    void load(const Json& description);
    // One frame as the driver makes it.
    Status tick(double timespan = 0.1);
    zarvoroot::tvk::BaseNode& node(const std::string& key);
    host::PersonTarget& person(int index);
    host::RecordedModel& model(int person, const std::string& scopeKey);
    host::RecordedParticles& particles(int person, const std::string& scopeKey, size_t i = 0);
    host::RecordedSound& sound(int person, const std::string& scopeKey);
    size_t logCount(const std::string& text) const;
    void setVolume(double level) { app.sound().setSoundLevel(0, level); }

    engine::World world;
    host::GameApp app;
    host::FaceEffectModule module;
    ScriptedDetector detector;
    zarvoroot::tvk::NodeRegistry names;
    zarvoroot::tvk::BehaviorTree tree;
    zarvoroot::tvk::Blackboard blackboard;
};

}  // namespace trevik_test
