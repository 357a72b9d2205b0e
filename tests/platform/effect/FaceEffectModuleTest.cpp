// The face-effect module's stand-in: person targets filing by node id, the posture estimator and the
// tree driver's calls.
#include <gtest/gtest.h>

#include "platform/engine/JsonNesting.h"
#include "platform/engine/World.h"
#include "platform/host/effect/FaceEffectModule.h"

namespace {

// Records what the module asked of it.
class CountingTree : public host::TreeProgram {
  public:
    explicit CountingTree(std::vector<std::string>& calls) : calls_(calls) {}
    void init() override { calls_.push_back("init"); }
    void tick(double timespan, engine::CameraComponent* camera) override {
        calls_.push_back("tick " + std::to_string(timespan) + (camera ? " camera" : ""));
    }
    void reset() override { calls_.push_back("reset"); }

  private:
    std::vector<std::string>& calls_;
};

// A post-effect script that does nothing but give its order number.
class Ordered : public engine::PostEffectScript {
  public:
    explicit Ordered(int order) : order_(order) {}
    int Initialize(engine::RenderHost&, engine::Vec2) override { return order_; }
    void Resizeview(engine::Vec2) override {}
    void Process(engine::Pipeline&, engine::FrameTarget&, engine::FrameTarget&,
                 engine::FrameTarget&) override {}

  private:
    int order_;
};

TEST(PersonTarget, FilesWhatItLoadsUnderTheNodeId) {
    host::EffectFactories factories;
    host::PersonTarget person(factories);
    const host::EffectObjectId number = int64_t{5}, text = std::string("5");
    host::EffectModel* m = person.LoadModel("docs:a.model", number);
    EXPECT_EQ(person.GetModel(number), m);
    EXPECT_EQ(person.GetModel(text), nullptr);
    EXPECT_EQ(person.GetPhysics(number), nullptr);
    EXPECT_NE(person.LoadModel("docs:b.model", number), nullptr);
    EXPECT_EQ(dynamic_cast<host::RecordedModel*>(person.GetModel(number))->file, "docs:b.model");
    const auto* list = person.LoadParticles({"docs:x.pt", "docs:y.pt"}, text);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(person.GetParticles(text), list);
    EXPECT_EQ(person.GetSound(text), nullptr);
    EXPECT_EQ(person.loads(),
              (std::vector<std::string>{"docs:a.model", "docs:b.model", "docs:x.pt", "docs:y.pt"}));
}

TEST(EffectTarget, HandsOutPersonsOneToThree) {
    engine::World world;
    host::FaceEffectModule module;
    host::EffectTarget& target = module.target();
    EXPECT_EQ(target.GetTarget(1), nullptr);
    host::PersonTarget* first = target.CreateTarget(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(target.CreateTarget(1), first);
    EXPECT_EQ(target.GetTarget(1), first);
    for (int bad : {0, 4, -1}) EXPECT_EQ(target.CreateTarget(bad), nullptr) << bad;
    EXPECT_TRUE(world.log().contains("no person target 4", engine::LogLevel::Error));
    EXPECT_EQ(module.maxPersons(), 3);
}

TEST(PostureEstimator, PlacesEachFaceByItsRectangleAndTurnsItByItsAngles) {
    host::PostureEstimator estimator;
    host::FaceSample framed{engine::Vec4(-0.5f, 0.5f, 0.5f, -0.5f), engine::Vec3(0, 0, 90)};
    host::FaceSample bare;
    estimator.Update({framed, bare}, nullptr);
    const auto& postures = estimator.GetPostures();
    ASSERT_EQ(postures.size(), 2u);
    EXPECT_EQ(postures[0].position, engine::Vec3(0, 0, -0.5f));
    const engine::Quat yaw = glm::angleAxis(glm::radians(90.0f), engine::Vec3(0, 1, 0));
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(postures[0].rotation[k], yaw[k], 1e-6);
    EXPECT_EQ(postures[1].position, engine::Vec3(0, 0, -1));
    EXPECT_EQ(postures[1].rotation, engine::Quat(1, 0, 0, 0));
    estimator.Update({}, nullptr);
    EXPECT_TRUE(estimator.GetPostures().empty());
    EXPECT_EQ(estimator.updates(), 2);
}

TEST(FaceEffectModule, DrivesThePackagesTreesInTheirOrder) {
    engine::World world;
    world.files().write("root:fx/package.json", R"({"trees": ["a.json", "root:fx/b.json"]})");
    world.files().write("root:fx/a.json", "A");
    world.files().write("root:fx/b.json", "B");
    host::FaceEffectModule module;
    std::vector<std::string> calls, texts;
    module.setTreeLoader([&](std::string_view text, host::EffectTarget& target) {
        EXPECT_EQ(&target, &module.target());
        texts.emplace_back(text);
        return std::make_unique<CountingTree>(calls);
    });
    engine::CameraComponent camera;
    module.Initialize(&camera);
    module.Update(0.5, &camera);  // nothing loaded yet
    ASSERT_TRUE(module.LoadConfig("root:fx/package.json"));
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "B"}));
    module.Update(0.5, &camera);
    module.ResetTrees();
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "init", "tick 0.500000 camera", "tick 0.500000 camera",
                                               "reset", "reset"}));
    module.target().CreateTarget(2);
    module.ReleaseResource();
    EXPECT_EQ(module.treeCount(), 0u);
    EXPECT_EQ(module.target().GetTarget(2), nullptr);
    module.Update(0.5, &camera);
    EXPECT_EQ(calls.size(), 6u);
}

TEST(FaceEffectModule, RefusesPackagesItCannotRead) {
    engine::World world;
    host::FaceEffectModule module;
    EXPECT_FALSE(module.LoadConfig("root:none.json"));  // no loader either
    module.setTreeLoader([](std::string_view, host::EffectTarget&) { return nullptr; });
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"root:p1.json", "not json"},
        {"root:p2.json", "[1]"},
        {"root:p3.json", R"({"trees": [1]})"},
        {"root:p4.json", R"({"trees": ["root:p1.json"]})"},  // the loader refuses it
        {"root:p5.json", std::string(100000, '[') + std::string(100000, ']')},
    };
    for (const auto& [path, text] : cases) {
        world.files().write(path, text);
        EXPECT_FALSE(module.LoadConfig(path)) << path;
    }
    EXPECT_TRUE(world.log().contains("face effect: tree not loaded: root:p1.json", engine::LogLevel::Error));
}

// Every tree the module loads is a counting one; `loads` counts the loads.
void countLoads(host::FaceEffectModule& module, std::vector<std::string>& calls, int& loads) {
    module.setTreeLoader([&calls, &loads](std::string_view, host::EffectTarget&) {
        ++loads;
        return std::make_unique<CountingTree>(calls);
    });
}

// A package is an object holding its lists, so a value beside them nests one level less than the bound.
std::string packageNesting(size_t depth) {
    return R"({"trees": ["a.json"], "notes": )" + std::string(depth - 1, '[') + std::string(depth - 1, ']') +
           "}";
}

TEST(FaceEffectModule, RefusesAPackageNestedDeeperThanTheJsonBound) {
    engine::World world;
    world.files().write("root:a.json", "A");
    host::FaceEffectModule module;
    std::vector<std::string> calls;
    int loads = 0;
    countLoads(module, calls, loads);
    world.files().write("root:deep.json", packageNesting(engine::kMaxJsonDepth));
    EXPECT_TRUE(module.LoadConfig("root:deep.json"));
    EXPECT_EQ(loads, 1);
    world.files().write("root:deeper.json", packageNesting(engine::kMaxJsonDepth + 1));
    EXPECT_FALSE(module.LoadConfig("root:deeper.json"));
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(world.log().contains("face effect: package nests deeper than 256 levels: root:deeper.json",
                                     engine::LogLevel::Error));
}

TEST(FaceEffectModule, RefusesAPackageListingMoreTreesOrPostEffectsThanItsBounds) {
    engine::World world;
    world.renderer().registerScript("comm:script/test/early", [] { return std::make_unique<Ordered>(100); });
    world.files().write("root:a.json", "A");
    host::FaceEffectModule module;
    std::vector<std::string> calls;
    int loads = 0;
    countLoads(module, calls, loads);
    engine::CameraComponent camera;
    module.Initialize(&camera);
    auto list = [](const std::string& entry, size_t count) {
        std::string text = "[";
        for (size_t i = 0; i < count; ++i) text += (i ? ", \"" : "\"") + entry + "\"";
        return text + "]";
    };
    struct Case {
        size_t trees, effects;
        std::string error;  // empty: the package loads
    } cases[] = {
        {host::FaceEffectModule::kMaxTrees, host::FaceEffectModule::kMaxPostEffects, ""},
        {host::FaceEffectModule::kMaxTrees + 1, 0, "package lists 65 trees, more than 64: root:p.json"},
        {1, host::FaceEffectModule::kMaxPostEffects + 1,
         "package lists 17 post effects, more than 16: root:p.json"},
        {20000, 20000, "package lists 20000 trees, more than 64: root:p.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.trees) + " trees, " + std::to_string(c.effects) + " post effects");
        world.files().write("root:p.json", R"({"trees": )" + list("a.json", c.trees) +
                                               R"(, "posteffects": )" +
                                               list("comm:script/test/early", c.effects) + "}");
        loads = 0;
        EXPECT_EQ(module.LoadConfig("root:p.json"), c.error.empty());
        if (c.error.empty()) {
            EXPECT_EQ(module.treeCount(), c.trees);
            EXPECT_EQ(camera.postEffects().size(), c.effects);
            continue;
        }
        EXPECT_TRUE(world.log().contains("face effect: " + c.error, engine::LogLevel::Error));
        // Nothing of the package was loaded or attached.
        EXPECT_EQ(loads, 0);
        EXPECT_EQ(module.treeCount(), 0u);
        EXPECT_TRUE(camera.postEffects().empty());
    }
}

TEST(FaceEffectModule, PutsThePackagesPostEffectsOnItsCameraWhileLoaded) {
    engine::World world;
    world.renderer().registerScript("comm:script/test/late", [] { return std::make_unique<Ordered>(300); });
    world.renderer().registerScript("comm:script/test/early", [] { return std::make_unique<Ordered>(100); });
    world.files().write("root:p.json", R"({"trees": [], "posteffects": ["comm:script/test/late",
                                                                      "comm:script/test/early"]})");
    host::FaceEffectModule module;
    module.setTreeLoader([](std::string_view, host::EffectTarget&) { return nullptr; });
    engine::CameraComponent camera;
    module.Initialize(&camera);
    ASSERT_TRUE(module.LoadConfig("root:p.json"));
    ASSERT_EQ(module.postEffects().size(), 2u);
    EXPECT_EQ(camera.postEffects(), module.postEffects());
    EXPECT_EQ(module.postEffects()[0]->scriptPath(), "comm:script/test/late");
    EXPECT_EQ(module.postEffects()[0]->order(), 300);
    EXPECT_EQ(module.postEffects()[1]->order(), 100);
    const std::vector<engine::PostEffectEntity*> attached = module.postEffects();

    // A second load replaces them; a release takes them off.
    ASSERT_TRUE(module.LoadConfig("root:p.json"));
    EXPECT_EQ(camera.postEffects(), module.postEffects());
    for (engine::PostEffectEntity* old : attached) EXPECT_FALSE(old->enabled());
    module.ReleaseResource();
    EXPECT_TRUE(camera.postEffects().empty());
    EXPECT_TRUE(module.postEffects().empty());

    // A list that cannot be had leaves nothing on the camera.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {R"({"trees": [], "posteffects": "comm:script/test/late"})", "post effects are not a list"},
        {R"({"trees": [], "posteffects": ["comm:script/test/late", 7]})", "post effect path is not a text"},
        {R"({"trees": [], "posteffects": ["comm:script/test/late", "comm:script/none"]})",
         "post effect not loaded: comm:script/none"},
    };
    for (const auto& [text, error] : bad) {
        world.files().write("root:bad.json", text);
        EXPECT_FALSE(module.LoadConfig("root:bad.json")) << text;
        EXPECT_TRUE(world.log().contains("face effect: " + error, engine::LogLevel::Error)) << text;
        EXPECT_TRUE(camera.postEffects().empty()) << text;
    }
    host::FaceEffectModule cameraless;
    cameraless.setTreeLoader([](std::string_view, host::EffectTarget&) { return nullptr; });
    EXPECT_FALSE(cameraless.LoadConfig("root:p.json"));
}

TEST(RecordedObjects, KeepTheStateTheirCallsLeave) {
    host::RecordedModel model("m", 10);
    model.SetAnimationInterval(-3, 40);
    EXPECT_EQ(model.firstFrame, 0);
    EXPECT_EQ(model.lastFrame, 9);
    model.Play();
    EXPECT_EQ(model.UpdateAnimation(0.5), host::AnimationState::Playing);
    model.Stop();
    EXPECT_EQ(model.UpdateAnimation(0.5), host::AnimationState::Stopped);

    host::RecordedSound sound("s");
    sound.PlaySound(2);
    sound.PlaySound(0);
    sound.StopSound();
    sound.StopSound();
    EXPECT_EQ(sound.plays, std::vector<int>{2});
    EXPECT_EQ(sound.stops, 1);

    host::RecordedParticles p("p");
    p.SetParamMultipiler("Alpha", 2);
    p.SetParamMultipiler("Nonsense", 2);
    EXPECT_EQ(p.multipliers, (std::map<std::string, double>{{"Alpha", 2}}));
}

}  // namespace
