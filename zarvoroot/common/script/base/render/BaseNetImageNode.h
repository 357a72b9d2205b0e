#pragma once
// A picture that the host downloads from an address and makes square with arc-shaped corners, written
// into the writable folder; a default picture from the assets shows until it arrives. The file is named
// after a hash of the request and reused when it exists.
#include <memory>
#include <optional>
#include <string>

#include "zarvoroot/common/script/base/AppInvoker.h"
#include "zarvoroot/common/script/base/render/BaseImageNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

class BaseNetImageNode : public TransNode {
  public:
    BaseNetImageNode();

    // rootnode: the node the widget is attached to, which a downloaded picture is attached to in its
    // turn; it must outlive the widget's pending download.
    void CreateResource(const std::optional<std::string>& defaultimg, const std::optional<std::string>& url,
                        std::optional<double> size, std::optional<double> radius, VirtualNode* rootnode);
    static std::string getResourceKey(const std::optional<std::string>& defaultimg,
                                      const std::optional<std::string>& url, std::optional<double> size,
                                      std::optional<double> radius);
    void SetShow(bool show);
    void SetLocalScale(double s);
    void SetLayer(double layer);
    void SetLocalPosition(const engine::Vec3& pos) override;

    using TransNode::SetLocalPosition;
    using TransNode::SetLocalScale;

    std::unique_ptr<BaseImageNode> image;
    bool _cur_show = false;
    double _scale = 1;
    std::optional<double> _layer;
    std::optional<engine::Vec3> _pos;
    std::optional<AppInvoker> appinvoker;

  private:
    void replacePicture(const std::string& path, VirtualNode* rootnode);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zarvoroot
