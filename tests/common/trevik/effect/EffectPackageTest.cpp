// A small effect package loaded by the face-effect module and ticked over recorded faces.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EffectFixture.h"
#include "zarvoroot/common/script/quorinutility/behavior/EffectTreeProgram.h"
#include "zarvoroot/common/script/quorinutility/posteffect/posteffects.h"

using namespace zarvoroot;
using namespace trevik_test;

namespace {

class EffectPackage : public EffectTest {
  protected:
    EffectPackage() {
        world.files().mount("docs", ZARVORO_TEST_DATA "/effect");
        behavior::installEffectTrees(module);
        posteffects::RegisterAll(world.renderer());
        module.Initialize(&camera);
        module.OnResizeView(720, 1280);
        std::ifstream in(ZARVORO_TEST_DATA "/effect/faces.json");
        std::stringstream text;
        text << in.rdbuf();
        frames = Json::parse(text.str())["frames"];
    }

    // Puts recorded frame i into the detector and runs the module's frame.
    void play(size_t i) {
        const Json& frame = frames.at(i);
        Faces faces;
        for (const Json& f : frame["faces"]) {
            faceinfo face(engine::Vec2(720, 1280));
            face.rect = DetectRect{f["rect"][0], f["rect"][1], f["rect"][2], f["rect"][3]};
            face.picthrollyaw = engine::Vec3(f["rotation"][0], f["rotation"][1], f["rotation"][2]);
            faces.push_back(face);
        }
        detector.faces = faces;
        detector.actions.clear();
        for (const Json& person : frame["actions"]) {
            detector.actions.emplace_back();
            for (const Json& code : person) detector.actions.back().push_back(actionOf(code.get<uint32_t>()));
        }
        module.Update(1.0 / 30, &camera);
    }

    engine::CameraComponent camera;
    Json frames;
};

TEST_F(EffectPackage, LoadsItsTreesAndFollowsTheRecordedFaces) {
    ASSERT_TRUE(module.LoadConfig("docs:package.json"));
    EXPECT_EQ(module.treeCount(), 2u);
    EXPECT_EQ(camera.postEffects(), module.postEffects());
    ASSERT_EQ(module.postEffects().size(), 2u);
    EXPECT_EQ(module.postEffects()[1]->scriptPath(), "comm:script/quorinutility/posteffect/invert");
    EXPECT_EQ(detector.active, (std::vector<std::vector<uint32_t>>{{4}}));
    EXPECT_EQ(person(1).loads(),
              (std::vector<std::string>{"docs:models/ears.model", "docs:particles/flames.pt",
                                        "docs:sounds/roar.ogg"}));
    EXPECT_EQ(person(2).loads(), std::vector<std::string>{"docs:models/ears.model"});
    EXPECT_EQ(particles(1, "fire").updates, (std::vector<double>{0.033, 0.033}));

    play(0);  // nobody in view
    EXPECT_FALSE(model(1, "ears").shown);
    EXPECT_FALSE(model(2, "ears").shown);
    EXPECT_EQ(person(1).GetStage(), host::EffectStage(std::string("calm")));
    EXPECT_EQ(person(1).faceCount(), 0);

    play(1);  // one face: person 1's ears show and start their animation
    EXPECT_TRUE(model(1, "ears").shown);
    EXPECT_EQ(model(1, "ears").state, host::AnimationState::Playing);
    EXPECT_FALSE(model(2, "ears").shown);
    EXPECT_FLOAT_EQ(person(1).position().x, -0.2f);
    EXPECT_FLOAT_EQ(person(1).position().y, 0.3f);

    play(2);  // two faces, person 1 opens the mouth
    EXPECT_TRUE(model(2, "ears").shown);
    EXPECT_EQ(person(2).faceCount(), 2);
    EXPECT_TRUE(particles(1, "fire").shown);
    EXPECT_EQ(sound(1, "roar").plays, std::vector<int>{0});
    EXPECT_EQ(person(1).GetStage(), host::EffectStage(std::string("breathing")));
    EXPECT_EQ(particles(1, "fire").asyncUpdates.size(), 1u);

    play(3);  // still open: the looping sound goes on
    EXPECT_EQ(sound(1, "roar").plays, std::vector<int>{0});
    EXPECT_EQ(particles(1, "fire").asyncUpdates.size(), 2u);

    play(4);  // one face left, mouth closed
    EXPECT_FALSE(particles(1, "fire").shown);
    EXPECT_FALSE(sound(1, "roar").playing);
    EXPECT_EQ(person(1).GetStage(), host::EffectStage(std::string("calm")));
    EXPECT_FALSE(model(2, "ears").shown);
    EXPECT_FLOAT_EQ(person(1).position().x, 0.35f);

    module.ReleaseResource();
    EXPECT_FALSE(module.loaded());
    EXPECT_EQ(module.target().GetTarget(1), nullptr);
}

TEST_F(EffectPackage, APackageThatCannotLoadIsNotReady) {
    // Written to the writable folder; the tree paths are taken beside their package.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"root:missing.json", ""},
        {"root:bad-package.json", "{\"trees\": 3}"},
        {"root:bad-tree-package.json", "{\"trees\": [\"bad-tree.json\"]}"},
        {"root:missing-tree-package.json", "{\"trees\": [\"nowhere.json\"]}"},
    };
    world.files().write("root:bad-tree.json", "{\"nodes\": {\"a\": {\"name\": \"Dance\"}}}");
    for (const auto& [path, text] : cases) {
        if (!text.empty()) world.files().write(path, text);
        EXPECT_FALSE(module.LoadConfig(path)) << path;
        EXPECT_FALSE(module.loaded()) << path;
        EXPECT_EQ(module.treeCount(), 0u) << path;
    }
    EXPECT_TRUE(world.log().contains("Error : BehaviorTree.load : Invalid node name : Dance.",
                                     engine::LogLevel::Error));
    module.Update(0.1, &camera);  // nothing loaded: nothing to tick
}

}  // namespace
