/*
 * Checks how PostEffect joins a script to the camera: loading, ordering, enabling, resizing, and
 * above all where a value given to Set ends up. RegisterParameter settles that route: a name that
 * is a slot of a render object is written straight into the object, while a name no object has
 * becomes a field of the script. Names have to be registered before they are set, and a field such
 * as hueAdj reaches its slot only when the next frame runs.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/PostEffect.h"

#include <gtest/gtest.h>

#include "tests/common/posteffect/EffectFixture.h"
#include "zarvoroot/common/script/quorinutility/posteffect/hsladj.h"

namespace zarvoroot {
namespace {

using engine::Vec1;

class PostEffectNodeTest : public testing::EffectFixture {};

TEST_F(PostEffectNodeTest, LoadingRunsInitializeAndTakesItsOrderUntilRenumbered) {
    PostEffect& fx = effect("hsladj.lua");
    EXPECT_TRUE(fx.post->created());
    EXPECT_EQ(fx.post->order(), 100);
    EXPECT_EQ(fx.post->viewSize(), engine::Vec2(720, 1280));
    fx.SetQueue(1);
    EXPECT_EQ(fx.post->order(), 1);
    EXPECT_EQ(camera->GetNode()->postEffects(), std::vector<engine::PostEffectEntity*>{fx.post});
}

TEST_F(PostEffectNodeTest, AnUnknownScriptFailsToLoadAndIsNeverRun) {
    PostEffect fx;
    // A failed load returns false and logs instead of throwing, and a frame with the effect
    // attached must pass over it.
    EXPECT_FALSE(fx.CreateResource("comm:script/quorinutility/posteffect/nothing.lua"));
    EXPECT_TRUE(world.log().contains("post effect script not found", engine::LogLevel::Error));
    camera->AttachPostEffect(&fx);
    frame();
    EXPECT_EQ(fx.post->processCount(), 0);
}

TEST_F(PostEffectNodeTest, ASlotOfARenderObjectIsWrittenStraightIntoIt) {
    PostEffect& fx = effect("hsladj");
    fx.RegisterParameter("HSLADJ_SAT");
    ASSERT_TRUE(fx.Set("HSLADJ_SAT", 0.75));
    EXPECT_FLOAT_EQ(sent1(fx, "HSLADJ_SAT"), 0.75f);
    auto& s = script<posteffect::hsladj>(fx);
    // The script's own field stays at 0, which shows that the value didn't go through it.
    EXPECT_EQ(s.satAdj, Vec1(0));
    fx.RegisterParameter("HSLADJ_LUM", std::string(posteffect::hsladj::kMaterial));
    ASSERT_TRUE(fx.Set("HSLADJ_LUM", engine::SlotValue(Vec1(0.25f))));
    EXPECT_FLOAT_EQ(sent1(fx, "HSLADJ_LUM"), 0.25f);
}

TEST_F(PostEffectNodeTest, ANameNoRenderObjectHasBecomesTheScriptsField) {
    PostEffect& fx = effect("hsladj");
    fx.RegisterParameter("Horizontal");
    ASSERT_TRUE(fx.Set("Horizontal", true));
    const engine::ScriptValue* h = fx.post->script()->LooseField("Horizontal");
    ASSERT_TRUE(h);
    EXPECT_EQ(std::get<bool>(*h), true);
    fx.RegisterParameter("hueAdj");
    fx.Set("hueAdj", engine::SlotValue(Vec1(90)));
    EXPECT_EQ(script<posteffect::hsladj>(fx).hueAdj, Vec1(90));
    // Sent at the next frame, not before.
    EXPECT_FLOAT_EQ(sent1(fx, "HSLADJ_HUE"), 0.0f);
    frame();
    // The slot takes the angle as part of a full turn: 90 / 360 = 0.25.
    EXPECT_FLOAT_EQ(sent1(fx, "HSLADJ_HUE"), 0.25f);
}

TEST_F(PostEffectNodeTest, ValuesOfOtherKindsAreRefused) {
    PostEffect& fx = effect("hsladj");
    fx.RegisterParameter("hueAdj");
    fx.RegisterParameter("HSLADJ_HUE");
    // An object, an array and a null must throw both on the way to a field and on the way to a
    // slot.
    for (const Json& table : {Json::object(), Json::array({1, 2}), Json()}) {
        try {
            fx.Set("hueAdj", table);
            ADD_FAILURE() << "no error for " << table.dump();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Unsupported type");
        }
        EXPECT_THROW(fx.Set("HSLADJ_HUE", table), std::invalid_argument);
    }
    // A field takes only its own kind: a plain number is not a vector.
    fx.Set("hueAdj", 45.0);
    // Here the mismatch is logged and the field keeps its value; nothing is thrown.
    EXPECT_EQ(script<posteffect::hsladj>(fx).hueAdj, Vec1(0));
    EXPECT_TRUE(world.log().contains("post effect parameter hueAdj of a kind its script does not take",
                                     engine::LogLevel::Error));
    // A JSON number is a number.
    fx.Set("HSLADJ_HUE", Json(0.5));
    EXPECT_FLOAT_EQ(sent1(fx, "HSLADJ_HUE"), 0.5f);
    EXPECT_FALSE(fx.Set("neverRegistered", 1.0));
}

TEST_F(PostEffectNodeTest, ASetterIsBoundWhenRegisteredAndALaterRegistrationReplacesIt) {
    PostEffect& fx = effect("hsladj");
    fx.RegisterParameter("HSLADJ_HUE", std::string("comm:documents/material/other.material"));
    // No render object has that material, so nothing is bound, and the name doesn't fall back to a
    // script field. Registering it again without a material finds the slot.
    EXPECT_FALSE(fx.HasParameter("HSLADJ_HUE"));
    fx.RegisterParameter("HSLADJ_HUE");
    fx.Set("HSLADJ_HUE", 0.1);
    EXPECT_FLOAT_EQ(sent1(fx, "HSLADJ_HUE"), 0.1f);
}

TEST_F(PostEffectNodeTest, ADisabledEffectStaysAttachedAndIsSkipped) {
    PostEffect& fx = effect("invert");
    frame();
    EXPECT_EQ(fx.post->processCount(), 1);
    fx.Disable();
    frame();
    EXPECT_EQ(fx.post->processCount(), 1);
    EXPECT_EQ(camera->GetNode()->postEffects().size(), 1u);
    fx.Enable();
    frame();
    EXPECT_EQ(fx.post->processCount(), 2);
    camera->DetachPostEffect(&fx);
    // Attaching null is accepted, and the frame after it still runs.
    camera->AttachPostEffect(nullptr);
    frame();
    EXPECT_EQ(fx.post->processCount(), 2);
}

TEST_F(PostEffectNodeTest, AResizeWithoutAreaIsLoggedAndIgnored) {
    PostEffect& fx = effect("pdenoise");
    renderer().resizeView({0, 720});
    EXPECT_TRUE(world.log().contains("post effect view size ignored", engine::LogLevel::Error));
    // A width of 0 has no pixel step, as 1/0 isn't finite, so the step of the last valid view
    // stays.
    EXPECT_EQ(sent<engine::Vec2>(fx, "PIXEL_OFFSETS"), engine::Vec2(1.0f / 720, 1.0f / 1280));
    renderer().resizeView({1280, 720});
    EXPECT_EQ(sent<engine::Vec2>(fx, "PIXEL_OFFSETS"), engine::Vec2(1.0f / 1280, 1.0f / 720));
}

}  // namespace
}  // namespace zarvoroot
