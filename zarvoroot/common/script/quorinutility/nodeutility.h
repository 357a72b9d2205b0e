#pragma once
// Node factories that build a renderable engine node in one call, and the grid tessellation of the
// full-screen square for effects that draw through a finely divided mesh.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Components.h"
#include "platform/engine/Entity.h"

namespace zarvoroot::NodeUtility {

struct BareNode {
    engine::Entity* node = nullptr;
    engine::RenderComponent* render = nullptr;
    engine::TransformComponent* trans = nullptr;
};

// An engine node with a transform and a render component drawing the engine's quad with the material;
// the image, when given, is its diffuse texture. The resource is created before returning.
BareNode CreateQuadNode(const std::string& materialpath, const std::optional<std::string>& diffuseimage = {});
// The same with the mesh of the file in place of the quad.
BareNode CreateMeshNode(const std::string& meshpath, const std::string& materialpath,
                        const std::optional<std::string>& diffuseimage = {});

struct Grid {
    std::shared_ptr<engine::VertexStream> vertexstream;
    std::shared_ptr<engine::IndexStream> indicesstream;
};

// A grid of splitw columns by splith rows of cells over (-1, -1)..(1, 1), rows bottom to top: positions
// (x, y, 0, 1), or (x, 0, y, 1) when flat; texture coordinates (j/splitw, i/splith) when flip, else
// (j/splitw, 1 - i/splith); six 16-bit indices a cell. Callers keep both counts at least 1 and the
// vertex count within 16-bit indices.
Grid Tesslate(int splitw, int splith, bool flat, bool flip);

}  // namespace zarvoroot::NodeUtility
