/*
 * Builds grids with NodeUtility::Tesslate and ready nodes with CreateQuadNode and CreateMeshNode,
 * then reads back their vertices, indices and bindings. In a grid, attribute 0 holds positions and
 * attribute 1 texture coordinates, stored row by row, with two triangles per cell. The node
 * factories return a BareNode whose node, transform and render component belong together. A live
 * engine world is created first in each test because the resources come from it.
 */
#include "zarvoroot/common/script/quorinutility/nodeutility.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace zarvoroot {
namespace {

// Positions have four components and texture coordinates two; keeping the first two of each lets
// both be compared as the same type.
std::vector<engine::Vec2> attribute(const engine::VertexStream& s, int a) {
    std::vector<engine::Vec2> out;
    for (size_t v = 0; v < s.vertexCount(); ++v) out.emplace_back(s.get(a, v));
    return out;
}

TEST(TesslateTest, OneCellGridCornersTextureCoordinatesAndIndices) {
    engine::World world;
    using V = std::vector<engine::Vec2>;
    const V corners{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    struct Case {
        bool flip;
        V uv;
    };
    // Only the second texture coordinate depends on flip: the row at y = -1 gets 0 with flip and 1
    // without. Positions and indices stay the same.
    for (const Case& c :
         {Case{true, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, Case{false, {{0, 1}, {1, 1}, {0, 0}, {1, 0}}}}) {
        NodeUtility::Grid g = NodeUtility::Tesslate(1, 1, false, c.flip);
        EXPECT_EQ(attribute(*g.vertexstream, 0), corners);
        EXPECT_EQ(attribute(*g.vertexstream, 1), c.uv);
        // Both triangles share the diagonal from vertex 0 to vertex 3, and the second one ends at
        // vertex 1.
        EXPECT_EQ(g.indicesstream->values, (std::vector<uint16_t>{0, 2, 3, 0, 3, 1}));
    }
}

TEST(TesslateTest, FlatGridsLieInTheFirstAndThirdAxesPlane) {
    engine::World world;
    NodeUtility::Grid g = NodeUtility::Tesslate(2, 1, true, false);
    // Two by one cells need (2 + 1) * (1 + 1) = 6 vertices. Vertex 4 is the middle of the second
    // row, so its first axis is 0 and its third is 1, while the second axis stays 0.
    ASSERT_EQ(g.vertexstream->vertexCount(), 6u);
    EXPECT_EQ(g.vertexstream->get(0, 4), engine::Vec4(0, 0, 1, 1));
    EXPECT_EQ(g.vertexstream->attributes()[0].components, 4);
    EXPECT_EQ(g.vertexstream->attributes()[1].components, 2);
}

TEST(TesslateTest, TheFaceReshapingGridHasItsCounts) {
    engine::World world;
    NodeUtility::Grid g = NodeUtility::Tesslate(128, 72, false, true);
    // 129 * 73 = 9417 vertices and 128 * 72 * 6 = 55296 indices. The highest vertex number, 9416,
    // fits the 16-bit index type; a much finer grid would not.
    EXPECT_EQ(g.vertexstream->vertexCount(), 9417u);
    EXPECT_EQ(g.indicesstream->values.size(), 55296u);
    // The last cell's last triangle ends at the lower right corner of the top row's last cell.
    EXPECT_EQ(g.indicesstream->values.back(), 71 * 129 + 128);
}

TEST(NodeFactoryTest, QuadNodeWithAndWithoutADiffuseImage) {
    engine::World world;
    NodeUtility::BareNode plain = NodeUtility::CreateQuadNode("comm:documents/material/imageblit.material");
    EXPECT_TRUE(plain.render->created());
    // Without an image nothing is bound; a given image goes into the diffuse slot.
    EXPECT_TRUE(plain.render->boundTextures().empty());
    // The returned transform is the node's own component, so moving it moves the quad.
    EXPECT_EQ(plain.node->get<engine::TransformComponent>(), plain.trans);
    EXPECT_EQ(plain.render->indexStream(), (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
    NodeUtility::BareNode pic = NodeUtility::CreateQuadNode("comm:m.material", std::string("docs:a.png"));
    ASSERT_NE(pic.render->texture(engine::predefined_slot::kDiffuseTexture), nullptr);
    EXPECT_EQ(pic.render->texture(engine::predefined_slot::kDiffuseTexture)->path(), "docs:a.png");
}

TEST(NodeFactoryTest, MeshNodeReadsItsMeshFromTheCatalogue) {
    engine::World world;
    // The catalogue gives three outcomes: a registered mesh loads, a failing one leaves the
    // component uncreated, and an unregistered path is noted as missing.
    world.resources().catalogue().setMesh("docs:m.mesh", nlohmann::json::object());
    NodeUtility::BareNode m = NodeUtility::CreateMeshNode("docs:m.mesh", "comm:m.material");
    EXPECT_TRUE(m.render->created());
    EXPECT_EQ(m.render->meshPath(), "docs:m.mesh");
    world.resources().catalogue().setFailing("docs:bad.mesh");
    EXPECT_FALSE(NodeUtility::CreateMeshNode("docs:bad.mesh", "comm:m.material").render->created());
    NodeUtility::CreateMeshNode("docs:gone.mesh", "comm:m.material");
    // The list holds the unregistered path alone, so a failing mesh is not counted as missing.
    EXPECT_EQ(world.resources().catalogue().missing(), std::vector<std::string>{"docs:gone.mesh"});
}

}  // namespace
}  // namespace zarvoroot
