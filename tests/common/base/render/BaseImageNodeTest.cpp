/*
 * Checks image widgets by building them in the fixture's world and reading back what reached the
 * transform, the render component and the list of shown widgets. Loading a picture sets the scale
 * from its size, and a layer becomes a depth in the bind box. Whether `window` ran before or after
 * the load decides when the global scale is applied, so the order of these calls is what several
 * tests are about.
 */
#include "zarvoroot/common/script/base/render/BaseImageNode.h"

#include <gtest/gtest.h>

#include <numbers>

#include "tests/common/base/render/WidgetFixture.h"

namespace zarvoroot {
namespace {

namespace prop = engine::render_property;

class BaseImageNodeTest : public testing::WidgetTest {};

TEST_F(BaseImageNodeTest, ConstructionTurnsBatchingOnCullingOffAndStaysShown) {
    BaseImageNode n;
    EXPECT_TRUE(n.render->dynamicBatching());
    EXPECT_FALSE(n.IsRenderProperty(prop::kCull));
    EXPECT_TRUE(n.IsRenderProperty(prop::kShow));
    ASSERT_NE(n.image, nullptr);
    EXPECT_FALSE(n.image_size);
}

// The picture is 100 by 50. A window of 1080 gives a global scale of 1.5, hence 150 by 75. The
// size has a z of 1, so z ends up as the bare factor.
TEST_F(BaseImageNodeTest, APictureLoadedAfterTheWindowShowsAtItsSizeTimesTheGlobalScale) {
    window(1080);
    BaseImageNode n;
    ASSERT_TRUE(n.CreateResource("docs:pic.png"));
    EXPECT_EQ(n.GetLocalScale(), engine::Vec3(150, 75, 1.5f));
    auto [w, h] = n.getShowSize();
    EXPECT_DOUBLE_EQ(w, 150);
    EXPECT_DOUBLE_EQ(h, 75);
    EXPECT_EQ(n.render->materialPath(), "comm:documents/material/sprite_pixel.material");
    engine::Texture* t = n.render->texture(engine::predefined_slot::kDiffuseTexture);
    ASSERT_EQ(t, n.image);
    EXPECT_EQ(t->options().wrapS, engine::TextureWrap::Clamp);
    EXPECT_EQ(t->options().wrapT, engine::TextureWrap::Clamp);
    EXPECT_EQ(t->options().usage, engine::TextureUsage::Static);
    EXPECT_EQ(t->options().minFilter, engine::TextureFilter::Linear);
}

TEST_F(BaseImageNodeTest, APreloadedWidgetIsScaledOnceOnItsFirstShowAfterTheWindow) {
    BaseImageNode n;
    ASSERT_TRUE(n.CreateResource("docs:pic.png"));
    // A local scale is multiplied by the picture size: 2 times (100, 50, 1) is (200, 100, 2).
    n.SetLocalScale(2);
    EXPECT_EQ(n.GetLocalScale(), engine::Vec3(200, 100, 2));
    n.SetShow(true);  // window not known yet: no rescale
    EXPECT_FALSE(n._scale_updated);
    window(1080);
    // The first show with a known window multiplies the current scale by 1.5 and sets
    // `_scale_updated`, which keeps later shows from multiplying again.
    n.SetShow(true);
    EXPECT_EQ(n.GetLocalScale(), engine::Vec3(300, 150, 3));
    EXPECT_TRUE(n._scale_updated);
    // Setting a scale now replaces the corrected one without the global factor. The hide and show
    // that follow must leave it at 100 by 50.
    n.SetLocalScale(1);
    n.SetShow(false);
    n.SetShow(true);
    EXPECT_EQ(n.GetLocalScale(), engine::Vec3(100, 50, 1));
}

TEST_F(BaseImageNodeTest, ShowingBeforeAnyPictureIsIgnoredOnceTheWindowIsKnown) {
    window(1080);
    BaseImageNode n;
    // Hiding first turns the show property off, so the ignored show can be told apart from one
    // that worked.
    n.SetShow(false);
    n.SetShow(true);
    // The hide went through; the show before any picture did nothing at all.
    EXPECT_FALSE(n.IsRenderProperty(prop::kShow));
    EXPECT_FALSE(n._scale_updated);
    // Size questions and scaling before a picture take the size as (0, 0, 1).
    EXPECT_EQ(n.getShowSize(), (std::pair<double, double>{0, 0}));
    n.SetLocalScale(3);
    EXPECT_EQ(n.GetLocalScale(), engine::Vec3(0, 0, 3));
}

TEST_F(BaseImageNodeTest, APictureThatFailsLeavesNoQuadButTheTextureAndSize) {
    BaseImageNode n;
    EXPECT_FALSE(n.CreateResource("docs:broken.png"));
    EXPECT_FALSE(n.render->created());
    // The texture is bound to the diffuse slot even though the load failed, so a bound texture
    // doesn't prove that a quad exists.
    EXPECT_EQ(n.render->texture(engine::predefined_slot::kDiffuseTexture), n.image);
    EXPECT_EQ(n.GetSize(), engine::Vec3(0, 0, 1));
    EXPECT_TRUE(engine::shownWidgets(world).empty());
}

TEST_F(BaseImageNodeTest, PositionDropsZAndRotationDefaultsToPi) {
    BaseImageNode n;
    n.SetLocalPosition({10, 20, 5});
    EXPECT_EQ(n.GetLocalPosition(), engine::Vec3(10, 20, 0));
    EXPECT_EQ(n._pos, engine::Vec3(10, 20, 0));
    // Without an argument the turn is pi about z. The axis is checked too, because the angle alone
    // would also fit a turn about x or y.
    n.SetLocalRotation();
    engine::Quat r = n.GetLocalRotation();
    EXPECT_NEAR(glm::angle(r), std::numbers::pi, 1e-5);
    EXPECT_NEAR(glm::axis(r).z, 1, 1e-5);
    n.SetLocalRotation(0.0);
    EXPECT_NEAR(glm::angle(n.GetLocalRotation()), 0, 1e-5);
}

TEST_F(BaseImageNodeTest, LargerLayersDrawFurtherBackAndOneLayerSharesOneDepth) {
    window(1080);
    BaseImageNode back, front, front2;
    back.CreateResource("docs:pic.png");
    front.CreateResource("docs:other.png");
    front2.CreateResource("docs:other.png");
    // Layers are set in a different order from construction, so the depth order can't come from
    // the order of the `SetLayer` calls. Depth is -10000 times the layer: 1000 gives -10000000.
    front.SetLayer(150);
    back.SetLayer(1000);
    front2.SetLayer(150);
    EXPECT_EQ(back.GetBindBox().min, engine::Vec3(1, 1, -10000000));
    EXPECT_EQ(back.GetBindBox().min, back.GetBindBox().max);
    auto shown = engine::shownWidgets(world);
    // Stops the test on a wrong count, since the lines below index three entries.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].entity, back.node);
    EXPECT_EQ(shown[1].entity, front.node);
    EXPECT_EQ(shown[2].entity, front2.node);
    EXPECT_EQ(shown[1].depth, shown[2].depth);
    EXPECT_FLOAT_EQ(shown[0].layer, 1000);
    EXPECT_EQ(shown[0].picture, "docs:pic.png");
    EXPECT_EQ(shown[0].size, engine::Vec2(150, 75));
}

TEST_F(BaseImageNodeTest, LayerFixMovesTheLowerWidgetOfALayerInFront) {
    BaseImageNode upper, lower;
    upper.CreateResource("docs:pic.png");
    lower.CreateResource("docs:pic.png");
    NodeUtils::SetLayerFix(upper, {0, 100, 0});  // before any layer: nothing
    EXPECT_EQ(upper.GetBindBox().min, engine::Vec3(0.0f));
    upper.SetLayer(500);
    lower.SetLayer(500);
    // The fix subtracts twice the y from the layer's depth, then divides by the optional last
    // argument. For y 100 that is -5000000 - 200 = -5000200; for y -100 and divisor 2 it is
    // -4999800 / 2 = -2499900.
    NodeUtils::SetLayerFix(upper, {0, 100, 0});
    NodeUtils::SetLayerFix(lower, {0, -100, 0}, 2);
    EXPECT_EQ(upper.GetBindBox().min.z, -5000200);
    EXPECT_EQ(lower.GetBindBox().min.z, (-5000000 + 200) / 2);
    // The layer's own depth stays in `layermin`, untouched by the fix.
    EXPECT_EQ(upper.drawlayer.layermin, -5000000);
    auto shown = engine::shownWidgets(world);
    EXPECT_EQ(shown.front().entity, upper.node);
}

}  // namespace
}  // namespace zarvoroot
