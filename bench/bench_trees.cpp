// Behaviour trees per frame: the runtime's composites and counters over a tree of sixty nodes, and
// an effect tree with a person scope over two faces driving a model, particles and a sound.
#include <benchmark/benchmark.h>

#include "platform/engine/World.h"
#include "platform/host/effect/FaceEffectModule.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectNodeRegistry.h"
#include "zarvoroot/common/script/quorinutility/behavior/ScopeKeys.h"
#include "zarvoroot/common/script/trevik/BehaviorTree.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace zarvoro_bench {

namespace {

using zarvoroot::Json;
namespace tvk = zarvoroot::tvk;
namespace behavior = zarvoroot::behavior;
using zarvoroot::actioninfo;
using zarvoroot::basevideodetect;
using zarvoroot::DetectRect;
using zarvoroot::faceinfo;
using zarvoroot::Faces;
using zarvoroot::Persons;

// Gives a node its name and properties but no links. The caller adds those afterwards by id: child
// for a single node below it, children for an ordered list.
Json node(const std::string& name, Json properties = Json::object()) {
    return {{"name", name}, {"properties", std::move(properties)}};
}

// A Sequence of ten MemSequences of five children each: limiters, inverters and succeeders.
Json runtimeTree() {
    Json d = {{"root", "top"}, {"nodes", {{"top", node("Sequence")}}}};
    for (int i = 0; i < 10; ++i) {
        const std::string m = "m" + std::to_string(i);
        d["nodes"]["top"]["children"].push_back(m);
        d["nodes"][m] = node("MemSequence");
        for (int k = 0; k < 5; ++k) {
            const std::string c = m + "c" + std::to_string(k);
            d["nodes"][m]["children"].push_back(c);
            // The even children get their final name just below: they become Inverters, each over
            // a Failer of its own, and keep the maxLoop property. In m3, for example, m3c0, m3c2
            // and m3c4 are Inverters over m3c0f, m3c2f and m3c4f, while m3c1 and m3c3 are
            // Succeeders.
            d["nodes"][c] = node(k % 2 ? "Succeeder" : "Repeater", {{"maxLoop", -1}});
            if (k % 2 == 0) {
                d["nodes"][c]["name"] = "Inverter";
                d["nodes"][c]["child"] = c + "f";
                d["nodes"][c + "f"] = node("Failer");
            }
        }
    }
    return d;
}

// Loading and init stay outside the loop, so the time is that of the tick alone. One tree and one
// blackboard serve all iterations, so whatever state a tick leaves there is what the next one
// starts from.
void BM_TreeTick_Runtime(benchmark::State& state) {
    engine::World world;
    tvk::BehaviorTree tree;
    tvk::Blackboard blackboard;
    tree.load(runtimeTree());
    tree.init(nullptr, &blackboard);
    for (auto _ : state) benchmark::DoNotOptimize(tree.tick(nullptr, &blackboard));
}
BENCHMARK(BM_TreeTick_Runtime);

// A detector with a fixed answer: two equal faces, of which the first has one action and the
// second has none. The lists are matched by index, so actions needs an entry for each face, even
// an empty one. The getters hand out pointers to the members, which are valid as long as the
// detector lives.
class TwoFaces : public basevideodetect {
  public:
    TwoFaces() {
        faceinfo face(engine::Vec2(720, 1280));
        face.rect = DetectRect{-0.4f, 0.5f, 0.0f, 0.1f};
        face.picthrollyaw = engine::Vec3(0, 0, 10);
        faces = {face, face};
        actioninfo mouth(engine::Vec2(720, 1280));
        mouth.actionid = 4;
        actions = {{mouth}, {}};
    }
    Faces* GetFaces() override { return &faces; }
    Persons* GetActions() override { return &actions; }
    Faces faces;
    Persons actions;
};

void BM_TreeTick_EffectTwoPersons(benchmark::State& state) {
    engine::World world;
    TwoFaces detector;
    // The detector is reached through this global, so it has to be in place before the tree is
    // loaded and ticked.
    zarvoroot::g_videodetect = &detector;
    host::FaceEffectModule module;
    engine::CameraComponent camera;
    // The scopes nest as persons, model, fire, sound, choose. Below choose, the branch "on" holds
    // mouth, show and burn, and the branch "off" holds hide and quiet.
    Json d = {{"root", "persons"},
              {"nodes",
               {{"persons", node("TargetScope", {{"pepole_1", "true"}, {"pepole_2", "true"}})},
                {"model", node("ModelScope", {{"modelfile", "docs:m.model"}, {"position", "0,0.3,0"}})},
                {"fire", node("ParticleScope", {{"a", "docs:a.pt"}, {"b", "docs:b.pt"}})},
                {"sound", node("SoundScope", {{"soundfile", "docs:s.ogg"}})},
                {"choose", node("Priority")},
                {"on", node("Sequence")},
                {"mouth", node("TargetAction", {{"id", "OpenMouth"}})},
                {"show", node("ModelSetShow")},
                {"burn", node("ParticleUpdate")},
                {"off", node("Sequence")},
                {"hide", node("ModelSetHide")},
                {"quiet", node("SoundStop")}}}};
    d["nodes"]["persons"]["child"] = "model";
    d["nodes"]["model"]["child"] = "fire";
    d["nodes"]["fire"]["child"] = "sound";
    d["nodes"]["sound"]["child"] = "choose";
    d["nodes"]["choose"]["children"] = {"on", "off"};
    d["nodes"]["on"]["children"] = {"mouth", "show", "burn"};
    d["nodes"]["off"]["children"] = {"hide", "quiet"};
    tvk::BehaviorTree tree;
    tvk::Blackboard blackboard;
    tree.load(d, &behavior::effectNodes(), &module.target());
    tree.init(&module.target(), &blackboard);
    for (auto _ : state) {
        // Both values are set anew before each tick, so the measured time includes these two
        // writes.
        blackboard.set(behavior::key::timespan, 1.0 / 30);
        blackboard.set(behavior::key::maincamera, &camera);
        benchmark::DoNotOptimize(tree.tick(&module.target(), &blackboard));
    }
    // The detector is a local variable; without this the global would point at a dead object once
    // the function returns.
    zarvoroot::g_videodetect = nullptr;
}
BENCHMARK(BM_TreeTick_EffectTwoPersons);

}  // namespace

}  // namespace zarvoro_bench
