/*
 * Checks that the light wrapper passes its settings on to the engine's light component, and that
 * its shadow cameras are views over things the light already owns. Values are set through the
 * wrapper and read back from the component.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/LightNode.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace zarvoroot {
namespace {

TEST(LightNodeTest, SettingsReachTheLightComponent) {
    engine::World world;
    LightNode light(engine::LightKind::Spot);
    EXPECT_EQ(light.node->components()[1], light.light);
    light.SetColor({1, 0.5f, 0, 1});
    light.SetLocalDirection({0, -1, 0});
    light.SetRange(25);
    light.SetLightAngle(30);
    light.EnableShadowCaster(engine::ShadowKind::Soft);
    EXPECT_EQ(light.light->lightKind(), engine::LightKind::Spot);
    EXPECT_EQ(light.light->color(), engine::Vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(light.light->localDirection(), engine::Vec3(0, -1, 0));
    EXPECT_EQ(light.light->range(), 25);
    EXPECT_EQ(light.light->lightAngle(), 30);
    EXPECT_EQ(light.light->shadowKind(), engine::ShadowKind::Soft);
    light.DisableShadowCaster();
    EXPECT_FALSE(light.light->castsShadows());
}

// Repeated calls must give the same two pointers, so callers may keep them.
TEST(LightNodeTest, ShadowCamerasAreTheSameTwoViewsOverTheLightsNode) {
    engine::World world;
    LightNode light(engine::LightKind::Directional);
    auto [shadow, transparent] = light.GetShadowCamera();
    auto again = light.GetShadowCamera();
    EXPECT_EQ(again.first, shadow);
    EXPECT_EQ(again.second, transparent);
    EXPECT_EQ(shadow->GetNode(), light.light->shadowCamera());
    EXPECT_EQ(transparent->GetNode(), light.light->transparentShadowCamera());
    EXPECT_EQ(shadow->node, light.node);
    // The shadow camera shares the light's entity, so moving it moves the light as well: the
    // light's world position becomes (4, 5, 6).
    shadow->SetLocalPosition(4, 5, 6);
    EXPECT_EQ(light.GetWorldPosition(), engine::Vec3(4, 5, 6));
}

}  // namespace
}  // namespace zarvoroot
