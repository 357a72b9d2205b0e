/*
 * Draws debug points and discs through PointRender and CircleRender and checks their vertex
 * streams, indices and render settings. Both fill a dynamic vertex stream and own a node with a
 * render component. PointRender fixes its vertex count at construction, and Update rewrites
 * positions from the front; CircleRender computes its disc once as a fan around a centre vertex.
 * Showing or hiding changes a render property and leaves the geometry alone.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/engine/render/MaterialSystem.h"
#include "zarvoroot/common/script/quorinutility/CircleRender.h"
#include "zarvoroot/common/script/quorinutility/PointRender.h"

namespace zarvoroot {
namespace {

// Returns all four components, so tests can tell a point never updated, whose w is 0, from an
// updated one, whose w is 1.
engine::Vec4 point(const PointRender& p, size_t i) {
    return p.vertexstream->get(0, i);
}

TEST(PointRenderTest, NewPointsWaitAtTheOriginUntilTheFirstUpdate) {
    engine::World world;
    PointRender points(3, {1, 0, 0, 1});
    EXPECT_EQ(points.vertexstream->vertexCount(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(point(points, i), engine::Vec4(0));
    EXPECT_EQ(points.render->renderMode(), engine::RenderMode::Points);
    EXPECT_EQ(points.render->vertexUsage(), engine::BufferUsage::Dynamic);
    EXPECT_EQ(points.render->materialPath(), PointRender::kMaterial);
    EXPECT_TRUE(points.render->created());
    EXPECT_EQ(std::get<engine::Vec4>(*points.render->parameter(engine::predefined_slot::kPointColor)),
              engine::Vec4(1, 0, 0, 1));
    EXPECT_EQ(points.node->get<engine::RenderComponent>(), points.render);
}

TEST(PointRenderTest, AShorterUpdateLeavesTheLaterPointsWhereTheyWere) {
    engine::World world;
    PointRender points(3, {1, 1, 1, 1});
    points.Update({{0.5f, 0.25f}, {-0.5f, 1}, {0.125f, -1}});
    // One position replaces the first point only; points 1 and 2 keep their earlier values. Each
    // Update makes one upload, whatever its length, hence 2.
    points.Update({{1, 1}});
    EXPECT_EQ(point(points, 0), engine::Vec4(1, 1, 0, 1));
    EXPECT_EQ(point(points, 1), engine::Vec4(-0.5f, 1, 0, 1));
    EXPECT_EQ(point(points, 2), engine::Vec4(0.125f, -1, 0, 1));
    EXPECT_EQ(points.render->vertexUploads(), 2);
    // Positions beyond the capacity are dropped: the fourth has no vertex, and the stream is not
    // enlarged.
    points.Update({{0, 0}, {0, 0}, {0, 0}, {9, 9}});
    EXPECT_EQ(points.vertexstream->vertexCount(), 3u);
}

// Hiding removes the kShow property and showing puts it back, so the points reappear without
// another Update.
TEST(PointRenderTest, HidingAndShowingAgainKeepsThePoints) {
    engine::World world;
    PointRender points(2, {1, 1, 1, 1});
    points.Update({{0.5f, 0.5f}});
    points.SetShow(false);
    EXPECT_FALSE(points.render->hasProperty(engine::render_property::kShow));
    points.SetShow(true);
    EXPECT_TRUE(points.render->hasProperty(engine::render_property::kShow));
    EXPECT_EQ(point(points, 0), engine::Vec4(0.5f, 0.5f, 0, 1));
}

TEST(CircleRenderTest, ADiscOfRadiusOneAroundTheCentreOffsetAsOneTriangleAnEdge) {
    engine::World world;
    // Vertex 0 is the centre, and the four rim points follow at quarter turns: (1.5, 0.25), (0.5,
    // 1.25), (-0.5, 0.25) and (0.5, -0.75). The tolerance absorbs rounding in the computed angles.
    CircleRender circle({0.5f, 0.25f}, 4, "comm:documents/material/circle.material");
    const auto& s = *circle.vertexstream;
    ASSERT_EQ(s.vertexCount(), 5u);
    EXPECT_EQ(s.get(0, 0), engine::Vec4(0.5f, 0.25f, 0, 1));
    EXPECT_NEAR(s.get(0, 1).x, 1.5f, 1e-3);
    EXPECT_NEAR(s.get(0, 2).y, 1.25f, 1e-3);
    EXPECT_NEAR(s.get(0, 3).x, -0.5f, 1e-3);
    EXPECT_NEAR(s.get(0, 4).y, -0.75f, 1e-3);
    // Each triangle joins the centre to two neighbouring rim points; the last one, 0, 4, 1, wraps
    // round to close the disc.
    EXPECT_EQ(circle.indicesstream->values, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}));
    EXPECT_EQ(circle.render->renderMode(), engine::RenderMode::Triangles);
    EXPECT_EQ(circle.render->vertexUsage(), engine::BufferUsage::Dynamic);
    EXPECT_EQ(circle.render->indexUsage(), engine::BufferUsage::Static);
    EXPECT_TRUE(circle.render->created());
}

// A disc needs at least three rim points; with two, both streams stay empty instead of holding
// flat triangles.
TEST(CircleRenderTest, TooFewRimPointsMakeNoTriangles) {
    engine::World world;
    CircleRender circle({0, 0}, 2, "comm:documents/material/circle.material");
    EXPECT_EQ(circle.vertexstream->vertexCount(), 0u);
    EXPECT_TRUE(circle.indicesstream->values.empty());
}

TEST(CircleRenderTest, TheTransformBelongsToTheNodeSoPlacementTakesEffect) {
    engine::World world;
    CircleRender circle({0, 0}, 8, "comm:documents/material/circle.material");
    circle.SetLocalPosition({1, 2, 3});
    circle.SetLocalScale({2, 2, 1});
    // The transform has to be the one attached to the node, otherwise the setters would change an
    // object the node does not use. With no parent, local and world values are equal.
    EXPECT_EQ(circle.GetNode()->get<engine::TransformComponent>(), circle.trans);
    EXPECT_EQ(circle.trans->worldPosition(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(circle.trans->worldScale(), engine::Vec3(2, 2, 1));
    circle.SetParameter("CIRCLE_COLOR", engine::Vec4(0, 1, 0, 1));
    EXPECT_EQ(std::get<engine::Vec4>(*circle.render->parameter("CIRCLE_COLOR")), engine::Vec4(0, 1, 0, 1));
    // Negative sequences are passed on unchanged.
    circle.SetSequence(-31);
    EXPECT_EQ(circle.render->sequence(), -31);
    circle.SetShow(false);
    EXPECT_FALSE(circle.render->hasProperty(engine::render_property::kShow));
}

}  // namespace
}  // namespace zarvoroot
