#pragma once
// A text that the host draws with the platform's own text rendering into a PNG picture in the writable
// folder, shown through an image widget. The file is named after a hash of everything that decides its
// content and reused when it exists, also from an earlier run.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "zarvoroot/common/script/base/AppInvoker.h"
#include "zarvoroot/common/script/base/render/BaseImageNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/VirtualNode.h"

namespace zarvoroot {

class BaseAppTextNode : public VirtualNode {
  public:
    static constexpr int ALIGNMENT_LEFT = 1;
    static constexpr int ALIGNMENT_CENTER = 2;
    static constexpr int ALIGNMENT_RIGHT = 3;

    BaseAppTextNode();

    // color: RGBA, 0 to 255; font: a font name or path, empty for the host's default. sourceready_cb
    // runs once the picture is on the screen.
    void CreateResource(const std::string& str, double size, const engine::Vec4& color,
                        const std::optional<std::string>& font, double width, int alignment, bool single_line,
                        std::function<void()> sourceready_cb = {});
    static std::string getResourceKey(const std::string& str, double size, const engine::Vec4& color,
                                      const std::string& font, double max_width, int alignment,
                                      bool single_line);
    void SetShow(bool show);
    // Hides the picture; a host completion that comes after it is ignored.
    void Clear();
    void SetLayer(double layer);
    void SetLocalScale(double s);
    void SetLocalPosition(const engine::Vec3& pos);
    void SetLocalRotation(std::optional<double> angle = std::nullopt);

    std::unique_ptr<BaseImageNode> image;
    double _scale = 1;
    std::optional<double> _layer;
    std::optional<engine::Vec3> _pos;
    std::optional<double> _angle;
    std::optional<AppInvoker> appinvoker;

  private:
    void showPicture(const std::string& path, const std::function<void()>& ready);
    // Completions hold this weakly; a new one is made on Clear.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zarvoroot
