/*
 * Checks the vertex and index data that the quad, point and circle nodes generate, and the
 * registry that makes nodes from their class names. Each geometry test builds nodes in the
 * fixture's world, calls CreateResource and reads the streams back by attribute index and vertex.
 * Point nodes also take later updates, where the number of vertices changed matters as much as
 * their values. The registry tests fix the names and their order, and tell apart create(), which
 * hands out nodes, and make(), which can also hand out a post effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CircleNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PointNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/PostEffect.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/QuadNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/SDFTextNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/asyncparticle/AsyncParticleNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/quorinnode.h"

namespace zarvoroot {
namespace {

namespace prop = engine::render_property;

// Nodes are locals of each test, so they are destroyed before the world they were built in.
class GeometryTest : public ::testing::Test {
  protected:
    engine::World world;
};

TEST_F(GeometryTest, QuadWithoutFlagsIsTheEngineQuadUnflippedAndUpright) {
    QuadNode a, b;
    ASSERT_TRUE(a.CreateResource("comm:m.material"));
    // Both flags default to false, so spelling them out must give the same vertices as leaving
    // them out.
    ASSERT_TRUE(b.CreateResource("comm:m.material", false, false));
    EXPECT_EQ(a.GetVertexStream(), b.GetVertexStream());
    EXPECT_EQ(a.render->renderMode(), engine::RenderMode::Triangles);
    EXPECT_EQ(a.GetIndexStream(), (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
    QuadNode flipped;
    flipped.CreateResource("comm:m.material", true);
    // Only a difference is required here; how the flipped vertices are laid out is left open.
    EXPECT_NE(flipped.GetVertexStream(), a.GetVertexStream());
}

TEST_F(GeometryTest, SplitQuadIsTheGridAndMaterialTextQuadKeepsTheText) {
    QuadNode split, text;
    ASSERT_TRUE(split.CreateResourceSplited("comm:m.material", true, false, 4, 3));
    // A 4 by 3 grid has (4 + 1) * (3 + 1) = 20 vertices, shared between neighbouring cells. Its 12
    // cells take two triangles each, which makes 12 * 6 = 72 indices.
    EXPECT_EQ(split.render->vertexStreamObject()->vertexCount(), 20u);
    EXPECT_EQ(split.GetIndexStream().size(), 72u);
    EXPECT_EQ(split.render->vertexUsage(), engine::BufferUsage::Dynamic);
    ASSERT_TRUE(text.CreateResourceByMaterialBuffer("material { pass {} }"));
    EXPECT_EQ(text.render->materialText(), "material { pass {} }");
    // Material text and material path are separate sources, so giving the text must leave the path
    // unset.
    EXPECT_TRUE(text.render->materialPath().empty());
}

TEST_F(GeometryTest, PointsStartAtZeroAndMoveOnlyThoseUpdated) {
    PointNode p;
    // Checked before CreateResource, so culling is already off once the constructor has run.
    EXPECT_FALSE(p.IsRenderProperty(prop::kCull));
    ASSERT_TRUE(p.CreateResource(106, {1, 0, 0, 1}, "comm:point.material"));
    EXPECT_EQ(p.render->renderMode(), engine::RenderMode::Points);
    EXPECT_TRUE(p.GetIndexStream().empty());
    ASSERT_NE(p.render->parameter(engine::predefined_slot::kPointColor), nullptr);
    std::vector<engine::Vec2> all(106, {3, 4});
    p.Update(all);
    std::vector<engine::Vec2> five(5, {7, 8});
    // A shorter list overwrites only the front of the stream: points 0 to 4 become (7, 8), and
    // point 5 keeps (3, 4) from the first update.
    p.Update(five);
    EXPECT_EQ(p.vertexstream->get(0, 4), engine::Vec4(7, 8, 0, 1));
    EXPECT_EQ(p.vertexstream->get(0, 5), engine::Vec4(3, 4, 0, 1));
    EXPECT_EQ(p.render->vertexUploads(), 2);
    // The change record covers just the 5 points written, not all 106.
    EXPECT_EQ(p.vertexstream->changes().back().count, 5u);
    // Positions take four floats per point, so point 4 starts at float 16, which holds its x.
    EXPECT_EQ(p.GetVertexStream()[4 * 4], 7.0f);
    // Pairs beyond the count are dropped.
    PointNode small;
    small.CreateResource(2, {1, 1, 1, 1}, "comm:point.material");
    small.Update(all);
    EXPECT_EQ(small.vertexstream->vertexCount(), 2u);
}

TEST_F(GeometryTest, NeverUpdatedPointsStayAtTheOriginWithWZero) {
    PointNode p;
    p.CreateResource(3, {1, 1, 1, 1}, "comm:point.material");
    p.Update({{1, 1}});
    // Updated points get w = 1, but those not yet reached keep all four components at zero, so w
    // tells the two apart.
    EXPECT_EQ(p.vertexstream->get(0, 2), engine::Vec4(0.0f));
}

TEST_F(GeometryTest, FourPointCircleFanRunsCounterClockwiseFromLeft) {
    CircleNode c;
    ASSERT_TRUE(c.CreateResource({0, 0}, 2, 4, "comm:circle.material"));
    EXPECT_EQ(c.render->renderMode(), engine::RenderMode::TriangleFan);
    // Vertex 0 is the centre and 1 to 4 are the rim. The fan ends by naming vertex 1 again, which
    // closes the last wedge between rim points 4 and 1.
    EXPECT_EQ(c.indicesstream->values, (std::vector<uint16_t>{0, 1, 2, 3, 4, 1}));
    ASSERT_EQ(c.vertexstream->vertexCount(), 5u);
    // Going left, bottom, right, top is counter-clockwise with y pointing up.
    const engine::Vec2 rim[4] = {{-2, 0}, {0, -2}, {2, 0}, {0, 2}};
    for (size_t i = 0; i < 4; ++i) {
        engine::Vec4 p = c.vertexstream->get(0, i + 1);
        // Rim points are compared with a tolerance because sines and cosines do not land exactly
        // on 0 or 2.
        EXPECT_NEAR(p.x, rim[i].x, 1e-3) << i;
        EXPECT_NEAR(p.y, rim[i].y, 1e-3) << i;
        // Attribute 2 is 1 on the rim and 0 at the centre, so its interpolated value tells how far
        // out a pixel lies, whatever the radius.
        EXPECT_EQ(c.vertexstream->get(2, i + 1).x, 1.0f);
        EXPECT_EQ(engine::Vec2(c.vertexstream->get(1, i + 1)), engine::Vec2(p));
    }
    EXPECT_EQ(c.vertexstream->get(2, 0).x, 0.0f);
    EXPECT_TRUE(world.resources().materials().published(CircleNode::kRadiusAttribute));
}

TEST_F(GeometryTest, ACircleOffsetMovesOnlyTheCentre) {
    CircleNode a, b;
    a.CreateResource({0, 0}, 10, 8, "comm:circle.material");
    b.CreateResource({3, -1}, 10, 8, "comm:circle.material");
    EXPECT_EQ(b.vertexstream->get(0, 0), engine::Vec4(3, -1, 0, 1));
    // The rim is laid out around the origin and ignores the offset, so it matches the unshifted
    // circle point for point.
    for (size_t i = 1; i <= 8; ++i) EXPECT_EQ(a.vertexstream->get(0, i), b.vertexstream->get(0, i));
    CircleNode tooFew;
    // Two rim points cannot enclose an area, so creation reports false.
    EXPECT_FALSE(tooFew.CreateResource({0, 0}, 1, 2, "comm:circle.material"));
}

TEST_F(GeometryTest, RegistryMakesNodesByName) {
    const auto& r = quorinnode::registry();
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r[0].first, "VirtualNode");
    EXPECT_EQ(r[1].first, "RenderNode");
    auto q = quorinnode::create("QuadNode");
    // The cast looks at the pointer without taking it over; q still owns the node.
    EXPECT_NE(dynamic_cast<QuadNode*>(q.get()), nullptr);
    EXPECT_EQ(quorinnode::create("NoSuchNode"), nullptr);
}

TEST_F(GeometryTest, TheRegistryHoldsThePackagesClassesInItsOrder) {
    std::vector<std::string> names;
    for (const auto& [name, factory] : quorinnode::registry()) names.push_back(name);
    // The whole list is compared, so adding, removing or moving a registered class means changing
    // this list too.
    EXPECT_EQ(names, (std::vector<std::string>{"VirtualNode", "RenderNode", "MeshNode", "LightNode",
                                               "PointNode", "CircleNode", "QuadNode", "ModelNode",
                                               "TransNode", "CameraNode", "ParticleNode", "SpineNode",
                                               "PostEffect", "BlendshapeNode", "TextNode", "SDFTextNode"}));
    auto post = quorinnode::make("PostEffect");
    ASSERT_TRUE(post);
    auto* effect = std::get_if<std::unique_ptr<PostEffect>>(&*post);
    // get_if gives null when the variant holds another alternative, so the first half checks the
    // type and the second that an object was really made.
    ASSERT_TRUE(effect && *effect);
    EXPECT_NE((*effect)->GetPostEffect(), nullptr);
    // PostEffect is registered, but create() still returns null for it; only make() can deliver
    // it.
    EXPECT_EQ(quorinnode::create("PostEffect"), nullptr);
    EXPECT_FALSE(quorinnode::make("SkeletonNode"));
    // The registered name and the class differ here: "ParticleNode" produces an AsyncParticleNode.
    EXPECT_NE(dynamic_cast<AsyncParticleNode*>(quorinnode::create("ParticleNode").get()), nullptr);
    EXPECT_NE(dynamic_cast<CameraNode*>(quorinnode::create("CameraNode").get()), nullptr);
    EXPECT_NE(dynamic_cast<SDFTextNode*>(quorinnode::create("SDFTextNode").get()), nullptr);
}

}  // namespace
}  // namespace zarvoroot
