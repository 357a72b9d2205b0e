#pragma once
// Morph targets of a mesh: their vertex files and the weights last given are recorded; nothing is morphed.
#include <string>
#include <vector>

#include "platform/engine/Components.h"

namespace engine {

class BlendShapeComponent : public Component {
  public:
    BlendShapeComponent() : Component(ComponentKind::Other) {}

    void pushVertexFile(const std::string& path, BufferUsage usage) { files_.push_back({path, usage}); }
    struct VertexFile {
        std::string path;
        BufferUsage usage;
    };
    const std::vector<VertexFile>& vertexFiles() const { return files_; }
    // Fails when a vertex file is declared failing.
    bool createResource();
    bool created() const { return created_; }

    void setWeights(std::vector<float> w) { weights_ = std::move(w); }
    const std::vector<float>& weights() const { return weights_; }
    void update() { ++updates_; }
    int updates() const { return updates_; }

  private:
    std::vector<VertexFile> files_;
    std::vector<float> weights_;
    bool created_ = false;
    int updates_ = 0;
};

}  // namespace engine
