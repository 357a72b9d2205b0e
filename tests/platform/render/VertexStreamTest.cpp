/*
 * Checks how vertex data is declared, stored and read back, the layout of the engine's quad, and
 * the slot table of the material system. A stream is used in a fixed order: attributes are
 * declared, vertices reserved, and then values set and read by attribute index and vertex number.
 */
#include "platform/engine/render/VertexStream.h"

#include <gtest/gtest.h>

#include "platform/engine/render/EngineQuad.h"
#include "platform/engine/render/MaterialSystem.h"

namespace engine {
namespace {

TEST(VertexStreamTest, ValuesAreStoredAsHalfFloats) {
    VertexStream s;
    int pos = s.declare(vertex_attribute::kPosition, 2);
    int col = s.declare(vertex_attribute::kColor, 4);
    s.reserve(2);
    // The stride counts components: 2 for the position and 4 for the colour. Two vertices
    // therefore hold the 12 floats checked at the end.
    EXPECT_EQ(s.stride(), 6);
    s.set(pos, 1, {0.1f, 4097.0f});
    s.set(col, 1, {1, 0.5f, 0.25f, 1});
    Vec4 p = s.get(pos, 1);
    // 0.1 and 4097 have no exact half-float form: what is read back is the rounded value.
    EXPECT_NE(p.x, 0.1f);
    EXPECT_EQ(p.x, halfRounded(0.1f));
    // A half float has 11 significant bits, so from 4096 to 8192 its values lie 4 apart, and 4097
    // rounds down to 4096.
    EXPECT_EQ(p.y, 4096.0f);
    EXPECT_EQ(p.z, 0.0f);
    EXPECT_EQ(s.get(col, 1), Vec4(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(s.get(pos, 0), Vec4(0.0f));
    EXPECT_EQ(s.floats().size(), 12u);
}

TEST(VertexStreamTest, WritesOutsideTheStreamAreIgnored) {
    VertexStream s;
    int pos = s.declare(vertex_attribute::kPosition, 4);
    s.reserve(1);
    s.set(pos, 5, {1, 1, 1, 1});
    // Attribute 7 was never declared; the write must leave vertex 0 at zero, as must the one to
    // vertex 5.
    s.set(7, 0, {1, 1, 1, 1});
    EXPECT_EQ(s.get(pos, 0), Vec4(0.0f));
    EXPECT_EQ(s.get(pos, 5), Vec4(0.0f));
    EXPECT_EQ(s.attributeIndex("NOPE"), -1);
}

TEST(VertexStreamTest, EngineQuadCornersRunTopLeftBottomLeftTopRightBottomRight) {
    // The flip moves corner 0 from v = 0 to v = 1, and the flat quad lies in the x-z plane instead
    // of x-y.
    struct Case {
        bool flip, flat;
        Vec4 corner0;
        Vec2 uv0;
    };
    for (const Case& c :
         {Case{false, false, {-0.5f, 0.5f, 0, 1}, {0, 0}}, Case{true, false, {-0.5f, 0.5f, 0, 1}, {0, 1}},
          Case{false, true, {-0.5f, 0, 0.5f, 1}, {0, 0}}}) {
        VertexStream q = quadVertices(c.flip, c.flat);
        ASSERT_EQ(q.vertexCount(), 4u);
        EXPECT_EQ(q.get(0, 0), c.corner0);
        EXPECT_EQ(Vec2(q.get(1, 0)), c.uv0);
        EXPECT_EQ(q.get(0, 3).x, 0.5f);
    }
    // The two triangles share the edge between corners 1 and 2, bottom left and top right.
    EXPECT_EQ(quadIndices().values, (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
}

TEST(MaterialSystemTest, RegisteringANameAgainGivesTheSameSlot) {
    MaterialSystem m;
    SlotId a = m.registerSlot("OUTLINE_COLOR", SlotKind::Uniform);
    SlotId b = m.registerSlot("OUTLINE_COLOR", SlotKind::Uniform);
    EXPECT_EQ(a, b);
    EXPECT_EQ(m.registrations("OUTLINE_COLOR"), 2);
    EXPECT_FALSE(m.published("OUTLINE_COLOR"));
    m.publish("OUTLINE_COLOR", a);
    EXPECT_EQ(m.published("OUTLINE_COLOR"), a);
    // The predefined slots are published in a new system, whereas OUTLINE_COLOR needed an explicit
    // publish after its registration.
    EXPECT_TRUE(m.published(predefined_slot::kPointColor));
    EXPECT_TRUE(m.published(predefined_slot::kDiffuseTexture));
}

}  // namespace
}  // namespace engine
