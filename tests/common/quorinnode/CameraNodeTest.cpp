/*
 * Checks the camera wrapper by driving it as a frame would and then reading both its getters and
 * the engine component beneath it. Most tests set a projection, place the camera with LookAt and
 * call Recalculate, since the matrices are not valid before that. Matrix results are judged
 * through projected points, where the view's edges lie at -1 and 1. The others follow plain
 * settings, post effects and render targets to the component.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PostEffect.h"

namespace zarvoroot {
namespace {

using engine::CameraComponent;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

class CameraNodeTest : public ::testing::Test {
  protected:
    // Nodes take no world argument, so the world is a fixture member: it exists before a test body
    // builds its first camera and outlives the cameras made there.
    engine::World world;
};

// Projects a world point to normalised device coordinates. The division by w is what makes
// perspective results comparable with the -1 to 1 range.
Vec3 toScreen(const CameraNode& cam, const Vec3& p) {
    Vec4 c = cam.GetViewProj() * Vec4(p, 1.0f);
    return Vec3(c) / c.w;
}

// The main camera as the frame makes it.
void makeMainCamera(CameraNode& cam) {
    // The projection and the view are both set before Recalculate, which derives the matrices from
    // them and reports success.
    cam.CreateRealCameraProjection(0.01f, 10.0f);
    cam.LookAt({0, 0, 1}, {0, 0, 0}, {0, 1, 0});
    EXPECT_TRUE(cam.Recalculate());
    cam.Activate();
}

TEST_F(CameraNodeTest, CameraComponentIsAttachedAfterTheTransform) {
    CameraNode cam;
    ASSERT_EQ(cam.node->components().size(), 2u);
    EXPECT_EQ(cam.node->components()[0], cam.trans);
    EXPECT_EQ(cam.node->components()[1], cam.camera);
    EXPECT_EQ(cam.GetNode(), cam.camera);
    // The two pointers have unrelated types, so they are cast to void* to compare plain addresses:
    // GetNode gives the camera component, not the entity.
    EXPECT_NE(static_cast<void*>(cam.GetNode()), static_cast<void*>(cam.node));
}

TEST_F(CameraNodeTest, ResolutionIsTheGivenOneOrTheWindows) {
    // Set before the cameras are built, so that the one without a size of its own picks up this
    // window.
    world.setWindowSize({1080, 2340});
    CameraNode byDefault;
    CameraNode given(Vec2(256, 128));
    EXPECT_EQ(byDefault.GetCameraResolution(), Vec2(1080, 2340));
    EXPECT_EQ(given.GetCameraResolution(), Vec2(256, 128));
    // A render target made by the camera takes the camera's resolution, 256 by 128, and not the
    // window's.
    EXPECT_EQ(given.CreateRenderTarget()->size, Vec2(256, 128));
}

TEST_F(CameraNodeTest, MainCameraIsActiveWithValidMatrices) {
    CameraNode cam;
    // A new camera starts without valid matrices; makeMainCamera has to run before any of them is
    // read.
    EXPECT_FALSE(cam.GetNode()->matricesValid());
    makeMainCamera(cam);
    EXPECT_TRUE(cam.GetNode()->active());
    EXPECT_TRUE(cam.GetNode()->matricesValid());
    EXPECT_EQ(world.activeCamera(), cam.GetNode());
    EXPECT_FLOAT_EQ(cam.GetNear(), 0.01f);
    EXPECT_FLOAT_EQ(cam.GetFar(), 10.0f);
    EXPECT_EQ(cam.GetPosition(), Vec3(0, 0, 1));
    EXPECT_EQ(cam.GetForward(), Vec3(0, 0, -1));
    EXPECT_EQ(cam.GetUp(), Vec3(0, 1, 0));
}

TEST_F(CameraNodeTest, MainCameraViewLooksDownMinusZFromOne) {
    CameraNode cam;
    makeMainCamera(cam);
    // A camera at z = 1 looking down minus z needs no rotation, so its view only shifts the world
    // by -1 along z.
    engine::Mat4 expected = glm::translate(engine::Mat4(1.0f), Vec3(0, 0, -1));
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(cam.GetView()[c][r], expected[c][r], 1e-6) << c << "," << r;
    EXPECT_EQ(cam.GetViewProj(), cam.GetProject() * cam.GetView());
}

// Half the window is 360 by 640, so the point (360, 640, 0) must land on the view's corner (1, 1).
// One world unit in the plane z = 0 is therefore one pixel.
TEST_F(CameraNodeTest, MainCameraShowsPixelsAtTheirSizeInThePlaneZeroAndWithinItsPlanes) {
    CameraNode cam;  // window 720 by 1280
    makeMainCamera(cam);
    Vec3 centre = toScreen(cam, {0, 0, 0});
    Vec3 corner = toScreen(cam, {360, 640, 0});
    Vec3 other = toScreen(cam, {-360, -640, 0});
    EXPECT_NEAR(centre.x, 0, 1e-6);
    EXPECT_NEAR(centre.y, 0, 1e-6);
    EXPECT_NEAR(corner.x, 1, 1e-5);
    EXPECT_NEAR(corner.y, 1, 1e-5);
    EXPECT_NEAR(other.x, -1, 1e-5);
    EXPECT_NEAR(other.y, -1, 1e-5);
    // The plane z = 0 is at distance 1 from the camera, between the near plane at 0.01 and the far
    // plane at 10, so its depth lies strictly inside the range.
    EXPECT_GT(centre.z, -1);
    EXPECT_LT(centre.z, 1);
    // the near plane maps to -1, the far plane to 1
    EXPECT_NEAR(toScreen(cam, {0, 0, 1 - 0.01f}).z, -1, 1e-4);
    // Distances are measured from the camera at z = 1: the near plane is at z = 0.99 and the far
    // plane at z = -9.
    EXPECT_NEAR(toScreen(cam, {0, 0, 1 - 10.0f}).z, 1, 1e-4);
}

TEST_F(CameraNodeTest, VisibilityAndPickRayFollowTheMatrices) {
    CameraNode cam;
    makeMainCamera(cam);
    EXPECT_TRUE(cam.isVisible({{-10, -10, 0}, {10, 10, 0}}));
    // This box spans z = 2 to 3 and is behind the camera at z = 1. The next one is in front of it
    // but starts at x = 1000, far past the view's edge at 360.
    EXPECT_FALSE(cam.isVisible({{-10, -10, 2}, {10, 10, 3}}));
    EXPECT_FALSE(cam.isVisible({{1000, 1000, 0}, {1010, 1010, 0}}));
    auto [origin, dir] = cam.PickRay({0, 0});
    // The ray starts on the near plane, z = 0.99, not at the camera's position.
    EXPECT_NEAR(origin.z, 1 - 0.01f, 1e-4);
    EXPECT_NEAR(dir.z, -1, 1e-5);
}

// The planes count only as a pair. Giving 0.5 for the near plane alone yields both engine defaults
// and the 0.5 is dropped; 0.5 with 50 is taken as given.
TEST_F(CameraNodeTest, ProjectionsWithoutBothPlanesUseTheEnginesDefaults) {
    struct Case {
        std::optional<float> n, f;
        float expectNear, expectFar;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, CameraComponent::kDefaultNear, CameraComponent::kDefaultFar},
        {0.5f, std::nullopt, CameraComponent::kDefaultNear, CameraComponent::kDefaultFar},
        {std::nullopt, 50.0f, CameraComponent::kDefaultNear, CameraComponent::kDefaultFar},
        {0.5f, 50.0f, 0.5f, 50.0f},
    };
    for (const auto& c : cases) {
        CameraNode persp, ortho;
        persp.CreatePerspectiveProjection(45, 1.5f, c.n, c.f);
        ortho.CreateOrthographiProjection(720, 1280, c.n, c.f);
        EXPECT_EQ(persp.GetNode()->projection(), engine::Projection::Perspective);
        EXPECT_EQ(persp.GetNode()->fov(), 45.0f);
        EXPECT_EQ(persp.GetNode()->aspect(), 1.5f);
        EXPECT_EQ(persp.GetNear(), c.expectNear);
        EXPECT_EQ(persp.GetFar(), c.expectFar);
        EXPECT_EQ(ortho.GetNode()->projection(), engine::Projection::Orthographic);
        EXPECT_EQ(ortho.GetNode()->orthoWidth(), 720.0f);
        EXPECT_EQ(ortho.GetNear(), c.expectNear);
        EXPECT_EQ(ortho.GetFar(), c.expectFar);
    }
}

// Without perspective the camera's distance of 10 plays no part in x and y: 360 is half of 720 and
// lands on 1.
TEST_F(CameraNodeTest, OrthographicCameraMapsItsWidthAndHeight) {
    CameraNode cam;
    cam.CreateOrthographiProjection(720, 1280, 0.1f, 100.0f);
    cam.LookAt({0, 0, 10}, {0, 0, 0}, {0, 1, 0});
    cam.Recalculate();
    Vec3 corner = toScreen(cam, {360, 640, 0});
    EXPECT_NEAR(corner.x, 1, 1e-5);
    EXPECT_NEAR(corner.y, 1, 1e-5);
}

TEST_F(CameraNodeTest, PostEffectsAttachByTheirEntityAndAMissingOneIsIgnored) {
    CameraNode cam;
    PostEffect fx;
    // A null effect is accepted and leaves the component's list empty.
    cam.AttachPostEffect(nullptr);
    EXPECT_TRUE(cam.GetNode()->postEffects().empty());
    cam.AttachPostEffect(&fx);
    ASSERT_EQ(cam.GetNode()->postEffects().size(), 1u);
    EXPECT_EQ(cam.GetNode()->postEffects()[0], fx.GetPostEffect());
    cam.DetachPostEffect(&fx);
    EXPECT_TRUE(cam.GetNode()->postEffects().empty());
}

TEST_F(CameraNodeTest, SequenceMasksTargetsAndActivation) {
    CameraNode cam;
    cam.SetSequence(4);
    cam.AddLayerMask(0x4);
    cam.EraseLayerMask(0x1);
    engine::RenderTarget target;
    cam.AttachRenderTarget(&target);
    cam.Activate();
    cam.Deactivate();
    EXPECT_EQ(cam.GetSequence(), 4);
    // The mask must come out as exactly 0x4, so a new camera may carry no bits beyond the one
    // added and the one erased here.
    EXPECT_EQ(cam.GetNode()->layerMask(), 0x4u);
    EXPECT_EQ(cam.GetNode()->renderTarget(), &target);
    EXPECT_FALSE(cam.GetNode()->active());
}

}  // namespace
}  // namespace zarvoroot
