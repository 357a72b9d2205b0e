/*
 * Sets up the surroundings the effect nodes run in and gives tests access to the doubles they act
 * on. The constructor connects the test world, its host and the detector to the globals, and the
 * destructor disconnects the detector again. Tests load a description, tick it with a frame time,
 * then look up a person's recorded model, particles or sound by scope key. Tree and blackboard are
 * shared by load and tick, so values left by one tick are seen by the next.
 */
#include "EffectFixture.h"

#include "zarvoroot/common/script/soundplayer.h"

namespace trevik_test {

using namespace zarvoroot;

faceinfo faceAt(float left, float top, float right, float bottom) {
    faceinfo f(engine::Vec2(720, 1280));
    f.rect = DetectRect{left, top, right, bottom};
    f.picthrollyaw = engine::Vec3(0.0f);
    return f;
}

actioninfo actionOf(uint32_t id, engine::Vec2 center, DetectRect rect) {
    actioninfo a(engine::Vec2(720, 1280));
    a.actionid = id;
    a.center = center;
    a.rect = rect;
    return a;
}

EffectTest::EffectTest() {
    world.setWallClock(1000);
    world.setHost(&app);
    // Sound levels outlive a single test, so they are cleared here and again in the destructor.
    soundplayer::resetLevels();
    g_videodetect = &detector;
    // Scripted is added to the fixture's own copy, which keeps it out of the effect registry.
    names = behavior::effectNodes();
    names.add<Scripted>("Scripted");
}

EffectTest::~EffectTest() {
    // The detector is a member of the fixture, so the global pointer must not remain once the
    // fixture is gone.
    g_videodetect = nullptr;
    soundplayer::resetLevels();
}

void EffectTest::load(const Json& description) {
    tree.load(description, &names, &module.target());
    tree.init(&module.target(), &blackboard);
}

Status EffectTest::tick(double timespan) {
    // Written before each tick because the time actions overwrite it with their scaled value.
    blackboard.set("timespan", timespan);
    return tree.tick(&module.target(), &blackboard);
}

tvk::BaseNode& EffectTest::node(const std::string& key) {
    for (const auto& n : tree.nodes()) {
        if (n->id == tvk::NodeId(key)) return *n;
    }
    throw std::runtime_error("no node " + key);
}

host::PersonTarget& EffectTest::person(int index) {
    host::PersonTarget* p = module.target().GetTarget(index);
    if (!p) throw std::runtime_error("no person " + std::to_string(index));
    return *p;
}

host::RecordedModel& EffectTest::model(int index, const std::string& scopeKey) {
    // The person must already have a model under this key; a model of another class makes the cast
    // throw std::bad_cast.
    return dynamic_cast<host::RecordedModel&>(*person(index).GetModel(scopeKey));
}

host::RecordedParticles& EffectTest::particles(int index, const std::string& scopeKey, size_t i) {
    // An index past the end throws std::out_of_range from at().
    return dynamic_cast<host::RecordedParticles&>(*person(index).GetParticles(scopeKey)->at(i));
}

host::RecordedSound& EffectTest::sound(int index, const std::string& scopeKey) {
    return dynamic_cast<host::RecordedSound&>(*person(index).GetSound(scopeKey));
}

size_t EffectTest::logCount(const std::string& text) const {
    size_t n = 0;
    for (const auto& l : const_cast<engine::World&>(world).log().lines())
        n += l.text.find(text) != std::string::npos;
    return n;
}

}  // namespace trevik_test
