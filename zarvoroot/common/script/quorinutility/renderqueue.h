#pragma once
// The layered render queue: 34 off-screen cameras in front of the main camera, one per layer from -3 (the
// camera image) to 30, the main camera being layer 31. The switched-on layers form a chain in which each
// layer copies the picture of the one before it through a copy quad and draws its own objects over it.
// A node joins a layer by taking that layer's camera sequence.
#include <memory>
#include <optional>
#include <vector>

#include "zarvoroot/common/script/quorinutility/QueueCamera.h"
#include "zarvoroot/common/script/videodecet/DetectorLayers.h"

namespace zarvoroot {

// An object that UpdateObjQueue places in a layer by its render order.
class QueueObject {
  public:
    virtual ~QueueObject() = default;
    virtual double GetRenderOrder() const = 0;
    virtual void SetSequence(int s) = 0;

    // The layer the queue gave it.
    std::optional<int> renderLayer;
};

class renderqueue : public DetectorLayers {
  public:
    renderqueue();
    ~renderqueue() override;
    renderqueue(const renderqueue&) = delete;
    renderqueue& operator=(const renderqueue&) = delete;

    // Builds the queue on the main camera, which the caller owns and has set up.
    void Initialize(CameraNode& maincamera);

    // The first layer (the camera image), the layer drawn straight over it and the main camera's.
    template <class Node>
    void Prev(Node& node) {
        place(node, CAMERA_LAYER_FIRST);
    }
    template <class Node>
    void Before(Node& node) {
        place(node, CAMERA_LAYER_ZERO);
    }
    template <class Node>
    void After(Node& node) {
        place(node, CAMERA_LAYER_LAST);
    }
    void Prev(RenderNode& node) override { Prev<RenderNode>(node); }
    void Before(RenderNode& node) override { Before<RenderNode>(node); }
    void Prev(SequenceAnimation& animation) override;
    void Before(SequenceAnimation& animation) override;

    // Gives the node the layer's sequence and switches the layer on. Layers outside -3 to 31 throw
    // std::out_of_range("out of range") and change nothing.
    template <class Node>
    void Queue(int layer, Node& node) {
        check(layer, CAMERA_LAYER_FIRST, CAMERA_LAYER_LAST);
        place(node, layer);
        switchLayer(layer, true);
    }
    void Activate(int layer);
    // Layers -3, 0 and 31 come on again at once.
    void Deactivate(int layer);
    // The target texture of a layer from -3 to 30.
    engine::Texture* GetTexture(int layer) const;
    // The layer whose picture a layer from -2 to 31 received when it was last in the chain; -4 for never.
    int GetLink(int layer) const;
    CameraNode& GetCamera(int layer) const;
    // Switches the layers from `from` (-3 when absent) to `to` (31 when absent) off; -3, 0 and 31 come on
    // again at once.
    void Clear(std::optional<int> from = std::nullopt, std::optional<int> to = std::nullopt);
    // Applies the requested states to the cameras and relinks the chain.
    void Update();

    // Waiting objects, spread over layers from 0 by ascending render order by UpdateObjQueue.
    void AddObjs(QueueObject& obj);
    void UpdateObjQueue();

    void SetMaxFaceOrder(double maxz) { facemaxz = maxz; }
    double GetMaxFaceOrder() const { return facemaxz; }

    // The sequence of a layer from -3 to 31.
    int Sequence(int layer) const;
    // The chain of the last update, first layer first.
    const std::vector<int>& Chain() const { return chain_; }
    // The copy quad of a layer from -2 to 31.
    QuadNode& CopyQuad(int layer) const;

    const int CAMERA_LAYER_FIRST;
    const int CAMERA_LAYER_LAST;
    const int CAMERA_LAYER_ZERO = 0;
    static constexpr int kNoLink = -4;

  private:
    template <class Node>
    void place(Node& node, int layer) {
        node.SetSequence(Sequence(layer));
    }
    // Throws std::out_of_range("out of range") for a layer outside [first, last] or a queue not built.
    void check(int layer, int first, int last) const;
    void switchLayer(int layer, bool on);
    // Index of a layer in the per-position lists.
    size_t position(int layer) const;

    engine::World* world_ = nullptr;
    CameraNode* maincamera_ = nullptr;
    std::vector<std::unique_ptr<QueueCamera>> queueCameras_;
    std::vector<int> sequences;
    std::vector<std::unique_ptr<QuadNode>> renders;
    std::vector<bool> activates, lastActivates;
    std::vector<int> linksMap, lastLinksMap;
    std::vector<QueueObject*> objs;
    double facemaxz = -2000;
    std::vector<int> chain_;
};

}  // namespace zarvoroot
