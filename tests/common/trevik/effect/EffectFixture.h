#pragma once
// Effect trees over the face-effect module's stand-in: a scripted detector, the module's person
// targets with recording models, particles and sounds, and a tree loaded with the effect nodes.
#include <gtest/gtest.h>

#include "../TreeFixture.h"
#include "platform/host/GameApp.h"
#include "platform/host/effect/FaceEffectModule.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectNodeRegistry.h"
#include "zarvoroot/common/script/quorinutility/behavior/TreeDetection.h"

namespace trevik_test {

// Answers what a test put in it and records the actions asked for.
class ScriptedDetector : public zarvoroot::behavior::TreeDetector {
  public:
    zarvoroot::behavior::TreeFaces* GetFaces() override { return faces ? &*faces : nullptr; }
    zarvoroot::behavior::TreePersons* GetActions() override { return &actions; }
    void ActiveActions(const std::vector<uint32_t>& a) override { active.push_back(a); }

    std::optional<zarvoroot::behavior::TreeFaces> faces;
    zarvoroot::behavior::TreePersons actions;
    std::vector<std::vector<uint32_t>> active;
};

zarvoroot::behavior::TreeFace faceAt(float left, float top, float right, float bottom);
zarvoroot::behavior::TreeAction actionOf(uint32_t id, engine::Vec2 center = {0, 0},
                                         zarvoroot::behavior::TreeRect rect = {});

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
