/*
 * Builds engine nodes in the current world and divided grids for drawing. Both factories start
 * from makeNode, which attaches the transform and render components and queues the optional image,
 * then add mesh and material and create the resource last. Tesslate touches no world and returns
 * only vertex and index data.
 */
#include "zarvoroot/common/script/quorinutility/nodeutility.h"

#include "platform/engine/World.h"
#include "platform/engine/render/EngineQuad.h"

namespace zarvoroot::NodeUtility {

namespace {

BareNode makeNode(const std::optional<std::string>& diffuseimage) {
    auto& world = engine::World::current();
    BareNode n{world.createEntity(), world.createComponent<engine::RenderComponent>(),
               world.createComponent<engine::TransformComponent>()};
    n.node->attachComponent(n.trans);
    n.node->attachComponent(n.render);
    if (diffuseimage) {
        engine::TextureRequest t;
        t.slot = engine::predefined_slot::kDiffuseTexture;
        t.path = *diffuseimage;
        n.render->pushTexture(std::move(t));
    }
    return n;
}

}  // namespace

BareNode CreateQuadNode(const std::string& materialpath, const std::optional<std::string>& diffuseimage) {
    BareNode n = makeNode(diffuseimage);
    n.render->setMaterialPath(materialpath);
    n.render->setMesh(engine::RenderMode::Triangles,
                      std::make_shared<engine::VertexStream>(engine::quadVertices(false, false)),
                      std::make_shared<engine::IndexStream>(engine::quadIndices()),
                      engine::BufferUsage::Static, engine::BufferUsage::Static);
    n.render->createResource();
    return n;
}

BareNode CreateMeshNode(const std::string& meshpath, const std::string& materialpath,
                        const std::optional<std::string>& diffuseimage) {
    BareNode n = makeNode(diffuseimage);
    auto& res = engine::World::current().resources();
    // A path that loads() accepts but the catalogue has no mesh for is reported, and the node is
    // built all the same.
    if (!res.catalogue().mesh(meshpath) && res.loads(meshpath)) res.reportMissing(meshpath);
    n.render->setMeshPath(meshpath);
    n.render->setMaterialPath(materialpath);
    n.render->createResource();
    return n;
}

Grid Tesslate(int splitw, int splith, bool flat, bool flip) {
    auto vs = std::make_shared<engine::VertexStream>();
    const int pos = vs->declare(engine::vertex_attribute::kPosition, 4);
    const int uv = vs->declare(engine::vertex_attribute::kTexCoord0, 2);
    const int cols = splitw + 1;
    vs->reserve(static_cast<size_t>(cols) * (splith + 1));
    for (int i = 0; i <= splith; ++i) {
        // Multiplying by 2.0f first keeps the division in floating point: four rows give -1, -0.5,
        // 0, 0.5 and 1. A count of zero would divide by zero.
        const float y = -1.0f + 2.0f * i / splith;
        const float v = flip ? static_cast<float>(i) / splith : 1.0f - static_cast<float>(i) / splith;
        for (int j = 0; j <= splitw; ++j) {
            const float x = -1.0f + 2.0f * j / splitw;
            // Vertices run row by row, and the index loop below relies on this numbering.
            const size_t n = static_cast<size_t>(i) * cols + j;
            vs->set(pos, n, flat ? engine::Vec4(x, 0, y, 1) : engine::Vec4(x, y, 0, 1));
            vs->set(uv, n, {static_cast<float>(j) / splitw, v});
        }
    }
    auto is = std::make_shared<engine::IndexStream>();
    is->values.reserve(static_cast<size_t>(splitw) * splith * 6);
    for (int i = 1; i <= splith; ++i)
        for (int j = 1; j <= splitw; ++j) {
            // The cell's corners are a and b on the lower row, c and d on the upper. With splitw 2
            // a row has 3 vertices, so the first cell has 0, 1, 3, 4 and gives triangles 0, 3, 4
            // and 0, 4, 1. Indices stay within 16 bits up to 65536 vertices, as in a grid of 255
            // by 255 cells.
            const auto a = static_cast<uint16_t>((i - 1) * cols + (j - 1));
            const auto b = static_cast<uint16_t>(a + 1);
            const auto c = static_cast<uint16_t>(i * cols + (j - 1));
            const auto d = static_cast<uint16_t>(c + 1);
            is->values.insert(is->values.end(), {a, c, d, a, d, b});
        }
    return {vs, is};
}

}  // namespace zarvoroot::NodeUtility
