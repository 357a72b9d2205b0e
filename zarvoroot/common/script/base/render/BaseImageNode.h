#pragma once
// The screen widget showing one picture as a flat sprite, sized from the picture: w by h pixels show as
// w x global scale by h x global scale. A widget loaded before the window size is known takes its full
// size once, on its first show after it.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/render/Texture.h"
#include "zarvoroot/common/script/base/render/NodeUtils.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/QuadNode.h"

namespace zarvoroot {

class BaseImageNode : public QuadNode {
  public:
    BaseImageNode();
    // A new widget, hidden.
    static std::unique_ptr<BaseImageNode> hidden();

    // Loads the picture (clamped, linear) and, when it loaded, the quad with the material (the pixel
    // sprite material when none is given); true when both were made.
    bool CreateResource(const std::string& image, bool flip = false,
                        const std::optional<std::string>& material = std::nullopt);
    // Keeps s; the node's scale becomes image_size x s.
    void SetLocalScale(double s);
    // About z; pi when no angle is given.
    void SetLocalRotation(std::optional<double> angle = std::nullopt);
    // z is forced to 0.
    void SetLocalPosition(const engine::Vec3& pos) override;
    void SetLayer(double layer);
    std::optional<engine::Vec3> GetSize() const { return image_size; }
    // image_size x global scale, without the widget's own scale; (0, 0) before a picture is loaded.
    std::pair<double, double> getShowSize() const;
    void SetShow(bool show) override;

    using TransNode::SetLocalPosition;
    using TransNode::SetLocalRotation;
    using TransNode::SetLocalScale;

    engine::Texture* image = nullptr;
    std::optional<engine::Vec3> image_size;
    double _scale = 1;
    bool _scale_updated = false;
    std::optional<engine::Vec3> _pos;
    DrawLayer drawlayer;

  private:
    engine::Vec3 sizeOr0() const { return image_size.value_or(engine::Vec3(0, 0, 1)); }
};

}  // namespace zarvoroot
