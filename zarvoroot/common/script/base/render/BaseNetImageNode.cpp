/*
 * Wraps a BaseImageNode and swaps it for a new one when a downloaded picture arrives.
 * CreateResource looks for the finished file first; if it is missing, it registers a completion,
 * asks the host for the download and meanwhile loads the default picture. The setters record
 * position, layer, scale and visibility besides passing them on, because replacePicture has to
 * apply them again to the new widget.
 */
#include "zarvoroot/common/script/base/render/BaseNetImageNode.h"

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

BaseNetImageNode::BaseNetImageNode()
    : TransNode(NodeView{}, nullptr, nullptr), image(BaseImageNode::hidden()) {
    // The wrapper shares the inner widget's node and transform, so both must be pointed anew
    // whenever image is replaced.
    node = image->node;
    trans = image->trans;
}

std::string BaseNetImageNode::getResourceKey(const std::optional<std::string>& defaultimg,
                                             const std::optional<std::string>& url,
                                             std::optional<double> size, std::optional<double> radius) {
    // A missing size or radius gives the same key as 0, and so the same file.
    return defaultimg.value_or("") + "-" + url.value_or("") + "-" + numberText(size.value_or(0)) + "-" +
           numberText(radius.value_or(0));
}

void BaseNetImageNode::CreateResource(const std::optional<std::string>& defaultimg,
                                      const std::optional<std::string>& url, std::optional<double> size,
                                      std::optional<double> radius, VirtualNode* rootnode) {
    debug_log("[app-task] BaseNetImageNode CreateResource");
    const std::string key = getResourceKey(defaultimg, url, size, radius);
    const std::string dest = "avatar/" + std::to_string(hash(key)) + ".png";
    const std::string full = "root:" + dest;
    if (engine::World::current().files().exists(full)) {
        image->CreateResource(full);
        debug_log("[app-task] BaseNetImageNode callback path exist, path:%s", dest);
        return;
    }
    if (g_callbackhandle) {
        // The completion may run after this widget is gone; the expired check comes before any use
        // of this.
        std::weak_ptr<bool> alive = alive_;
        const int64_t opid = g_callbackhandle->registerRenderCallback(
            [this, alive, full, rootnode](bool ok, const std::optional<std::string>&) {
                if (!ok || alive.expired()) return;
                debug_log("[app-task] BaseNetImageNode callback will create image resource, path:%s", full);
                replacePicture(full, rootnode);
            });
        appinvoker.emplace();
        debug_log("[app-task] BaseNetImageNode will do download image task, opid:%d", opid);
        // The host gets the path without the "root:" prefix that the engine side needs to find the
        // same file.
        AppInvoker::doTaskDownloadImg(opid, url.value_or(""), size.value_or(0), radius.value_or(0), dest);
    }
    if (defaultimg) image->CreateResource(*defaultimg);
}

void BaseNetImageNode::replacePicture(const std::string& path, VirtualNode* rootnode) {
    // The old widget is detached while it still exists, since the assignment below destroys it.
    if (rootnode) rootnode->DetachNode(*image);
    image->SetShow(false);
    image = std::make_unique<BaseImageNode>();
    node = image->node;
    trans = image->trans;
    if (rootnode) rootnode->AttachNode(*image);
    image->CreateResource(path);
    if (_pos) image->SetLocalPosition(*_pos);
    if (_layer) image->SetLayer(*_layer);
    // Scale and show come after loading because both need image_size. For a picture 100 wide,
    // _scale 0.5 and global scale 2, this line gives 50 and the first show then gives 100.
    image->SetLocalScale(_scale);
    image->SetShow(_cur_show);
}

void BaseNetImageNode::SetShow(bool show) {
    _cur_show = show;
    image->SetShow(show);
}

void BaseNetImageNode::SetLocalScale(double s) {
    // Factors accumulate: calls with 2 and then 3 leave 6.
    _scale *= s;
    image->SetLocalScale(_scale);
}

void BaseNetImageNode::SetLayer(double layer) {
    _layer = layer;
    image->SetLayer(layer);
}

void BaseNetImageNode::SetLocalPosition(const engine::Vec3& pos) {
    _pos = engine::Vec3(pos.x, pos.y, 0);
    image->SetLocalPosition(*_pos);
}

}  // namespace zarvoroot
