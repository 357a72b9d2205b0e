#include "zarvoroot/common/script/quorinutility/quorinnode/QuadNode.h"

#include <memory>

#include "platform/engine/render/EngineQuad.h"
#include "zarvoroot/common/script/quorinutility/nodeutility.h"

namespace zarvoroot {

namespace {

void queueQuad(engine::RenderComponent& render, bool flip, bool flat) {
    render.setMesh(engine::RenderMode::Triangles,
                   std::make_shared<engine::VertexStream>(engine::quadVertices(flip, flat)),
                   std::make_shared<engine::IndexStream>(engine::quadIndices()), engine::BufferUsage::Static,
                   engine::BufferUsage::Static);
}

}  // namespace

bool QuadNode::CreateResource(const std::string& materialpath, bool flip, bool flat) {
    render->setMaterialPath(materialpath);
    queueQuad(*render, flip, flat);
    return render->createResource();
}

bool QuadNode::CreateResourceSplited(const std::string& materialpath, bool flip, bool flat, int splitw,
                                     int splith) {
    NodeUtility::Grid grid = NodeUtility::Tesslate(splitw, splith, flat, flip);
    return RenderNode::CreateResource(materialpath, engine::RenderMode::Triangles, grid.vertexstream,
                                      grid.indicesstream);
}

bool QuadNode::CreateResourceByMaterialBuffer(const std::string& material_buffer, bool flip, bool flat) {
    render->setMaterialText(material_buffer);
    queueQuad(*render, flip, flat);
    return render->createResource();
}

}  // namespace zarvoroot
