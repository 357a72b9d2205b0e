/*
 * Checks how a node that draws caches its show and shadow flags, and which calls reach the
 * engine's render component. The fixture gives each test a fresh world and node, and
 * propertyWrites() on the component counts the writes that got through, so a skipped write can be
 * told from a repeated one. Later tests queue textures, a material and vertex and index streams,
 * and read them back from the component. The rigid body test needs the streams and the bind box in
 * place first, because the collision shape is taken from them.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace zarvoroot {
namespace {

namespace prop = engine::render_property;

// Members are built in declared order and destroyed in reverse, so world exists before n and
// outlives it. n receives no world argument, so keep world first.
class RenderNodeTest : public ::testing::Test {
  protected:
    engine::World world;
    RenderNode n;
};

TEST_F(RenderNodeTest, RenderComponentIsAttachedAfterTheTransform) {
    // The size is asserted first because the next lines index the list, and an ASSERT ends the
    // test before an out-of-range read.
    ASSERT_EQ(n.node->components().size(), 2u);
    EXPECT_EQ(n.node->components()[0], n.trans);
    EXPECT_EQ(n.node->components()[1], n.render);
    EXPECT_TRUE(n.isshow);
    EXPECT_TRUE(n.iscaster);
}

TEST_F(RenderNodeTest, ShowingANeverHiddenNodeTouchesNothing) {
    n.SetShow(true);
    // The node starts out shown, so asking for the same state again is dropped before it reaches
    // the component.
    EXPECT_EQ(n.render->propertyWrites(), 0);
    EXPECT_TRUE(n.IsRenderProperty(prop::kShow));
}

TEST_F(RenderNodeTest, HidingTwiceErasesOnceAndShowingSetsAgain) {
    n.SetShow(false);
    n.SetShow(false);
    // The first call erases the property and counts as one write. The second finds the node
    // already hidden and adds none.
    EXPECT_EQ(n.render->propertyWrites(), 1);
    EXPECT_FALSE(n.IsRenderProperty(prop::kShow));
    n.SetShow(true);
    EXPECT_EQ(n.render->propertyWrites(), 2);
    EXPECT_TRUE(n.IsRenderProperty(prop::kShow));
}

TEST_F(RenderNodeTest, ShadowCasterFollowsTheSameRule) {
    n.SetShadowCaster(true);
    EXPECT_EQ(n.render->propertyWrites(), 0);
    n.SetShadowCaster(false);
    n.SetShadowCaster(false);
    EXPECT_EQ(n.render->propertyWrites(), 1);
    n.SetShadowCaster(true);
    EXPECT_TRUE(n.IsRenderProperty(prop::kShadowCaster));
}

TEST_F(RenderNodeTest, CullIsWrittenOnEveryCall) {
    // Cull has no cached flag to compare with, unlike show and shadow caster, so two equal calls
    // count as two writes.
    n.SetCull(false);
    n.SetCull(false);
    EXPECT_EQ(n.render->propertyWrites(), 2);
    EXPECT_FALSE(n.IsRenderProperty(prop::kCull));
    n.SetCull(true);
    EXPECT_TRUE(n.IsRenderProperty(prop::kCull));
}

TEST_F(RenderNodeTest, MissingParameterValueIsIgnored) {
    // An empty optional leaves no entry behind, so the lookup gives a null pointer and not a
    // default value.
    n.SetParameter("u_color", std::nullopt);
    EXPECT_EQ(n.render->parameter("u_color"), nullptr);
    n.SetParameter("u_color", engine::Vec4(1, 0, 0, 1));
    n.SetParameter("u_alpha", 0.5f);
    ASSERT_NE(n.render->parameter("u_color"), nullptr);
    // std::get throws if the variant holds another type, so this also checks that the vector was
    // stored as a Vec4 and not converted.
    EXPECT_EQ(std::get<engine::Vec4>(*n.render->parameter("u_color")), engine::Vec4(1, 0, 0, 1));
    EXPECT_EQ(std::get<float>(*n.render->parameter("u_alpha")), 0.5f);
}

TEST_F(RenderNodeTest, TextureIsQueuedStaticLinearWithoutMipMaps) {
    n.PushTextureMetadata("TEXTURE_DIFFUSE", "docs:a.png");
    // The one optional wrap argument sets both directions: Clamp here ends up in wrapS and wrapT,
    // while the first call, without it, gets Repeat in both.
    n.PushTextureMetadata("TEXTURE_MASK", "docs:b.png", engine::TextureWrap::Clamp);
    ASSERT_EQ(n.render->textures().size(), 2u);
    const auto& t = n.render->textures()[0];
    EXPECT_EQ(t.slot, "TEXTURE_DIFFUSE");
    EXPECT_EQ(t.path, "docs:a.png");
    EXPECT_EQ(t.usage, engine::TextureUsage::Static);
    EXPECT_TRUE(t.autoFormat);
    EXPECT_FALSE(t.mipmaps);
    EXPECT_EQ(t.wrapS, engine::TextureWrap::Repeat);
    EXPECT_EQ(t.wrapT, engine::TextureWrap::Repeat);
    EXPECT_EQ(t.magFilter, engine::TextureFilter::Linear);
    EXPECT_EQ(t.minFilter, engine::TextureFilter::Linear);
    EXPECT_EQ(n.render->textures()[1].wrapS, engine::TextureWrap::Clamp);
    EXPECT_EQ(n.render->textures()[1].wrapT, engine::TextureWrap::Clamp);
}

TEST_F(RenderNodeTest, CreateResourceQueuesMaterialAndStreamsAndReturnsTheFlag) {
    EXPECT_TRUE(n.CreateResource("comm:documents/material/sprite.material", engine::RenderMode::TriangleStrip,
                                 {0, 0, 0, 1, 1, 1}, std::vector<uint16_t>{0, 1}));
    EXPECT_EQ(n.render->materialPath(), "comm:documents/material/sprite.material");
    EXPECT_EQ(n.render->renderMode(), engine::RenderMode::TriangleStrip);
    EXPECT_EQ(n.GetVertexStream().size(), 6u);
    EXPECT_EQ(n.GetIndexStream(), (std::vector<uint16_t>{0, 1}));
    EXPECT_EQ(n.render->vertexUsage(), engine::BufferUsage::Dynamic);
    EXPECT_EQ(n.render->indexUsage(), engine::BufferUsage::Static);

    // A second node starts with no material, so the false result comes from the empty path alone.
    // Leaving out the index argument gives an empty index stream.
    RenderNode noMaterial;
    EXPECT_FALSE(noMaterial.CreateResource("", engine::RenderMode::Points, {0, 0, 0, 0}));
    EXPECT_TRUE(noMaterial.GetIndexStream().empty());
}

TEST_F(RenderNodeTest, RigidBodyShapeComesFromTheRenderComponent) {
    struct Case {
        engine::ShapeKind asked;
        engine::ShapeKind made;
        engine::Vec3 half;
        float radius;
        size_t vertices;
    };
    // The bind box below runs from (-1, -2, -3) to (1, 2, 3), so its half extents are (1, 2, 3)
    // and the sphere takes the largest, 3, as radius. The mesh shape has 3 entries in vertices, as
    // many as the floats given to CreateResource. Fields that a kind does not use stay zero.
    const Case cases[] = {
        {engine::ShapeKind::Box, engine::ShapeKind::Box, {1, 2, 3}, 0, 0},
        {engine::ShapeKind::Sphere, engine::ShapeKind::Sphere, {0, 0, 0}, 3, 0},
        {engine::ShapeKind::Mesh, engine::ShapeKind::Mesh, {0, 0, 0}, 0, 3},
        {engine::ShapeKind::None, engine::ShapeKind::None, {0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        // A node keeps its first rigid body, so each case needs a new one.
        RenderNode r;
        r.CreateResource("comm:m.material", engine::RenderMode::Triangles, {1, 2, 3},
                         std::vector<uint16_t>{0});
        // The box must be set before the rigid body is made, since the box and sphere shapes are
        // measured from it at that moment.
        r.SetBindBox({{-1, -2, -3}, {1, 2, 3}});
        r.RigidBodyComponent(c.asked, 4.0f);
        ASSERT_NE(r.rigid, nullptr);
        const auto& s = r.rigid->shape();
        EXPECT_EQ(s.kind, c.made);
        EXPECT_EQ(s.halfExtents, c.half);
        EXPECT_EQ(s.radius, c.radius);
        EXPECT_EQ(s.vertices.size(), c.vertices);
        EXPECT_EQ(r.rigid->mass(), 4.0f);
        auto* first = r.rigid;
        // Asking again with another kind and mass is ignored: the same component comes back and
        // its shape is still the one made first.
        r.RigidBodyComponent(engine::ShapeKind::Box, 9.0f);
        EXPECT_EQ(r.rigid, first);
        EXPECT_EQ(r.rigid->shape().kind, c.made);
    }
}

TEST_F(RenderNodeTest, PassThroughSetters) {
    n.SetJobType(engine::JobType::Asynchronous);
    n.SetKeepSource(true);
    n.SetSequence(3);
    n.SetBindBox({{0, 0, 0}, {2, 2, 0}});
    EXPECT_EQ(n.render->jobType(), engine::JobType::Asynchronous);
    EXPECT_TRUE(n.render->keepSource());
    EXPECT_EQ(n.render->sequence(), 3);
    EXPECT_EQ(n.GetBindBox().max, engine::Vec3(2, 2, 0));
}

}  // namespace
}  // namespace zarvoroot
