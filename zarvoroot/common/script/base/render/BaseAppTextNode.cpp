/*
 * Shows a text as a picture that the host draws into a file. The file name is a hash of the text
 * and its looks, so a text drawn once is taken from disk afterwards; otherwise a host task is sent
 * and the picture appears when it succeeds. Both ways end in showPicture. Placement calls go
 * straight to the inner image, whether or not the picture has arrived.
 */
#include "zarvoroot/common/script/base/render/BaseAppTextNode.h"

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

BaseAppTextNode::BaseAppTextNode() : VirtualNode(NodeView{}, nullptr), image(BaseImageNode::hidden()) {
    // The base is built before the image member exists, so it starts with an empty view and gets
    // the image's node here.
    node = image->node;
}

// Must hold every input that alters the picture; one left out would make two different pictures
// share a file.
std::string BaseAppTextNode::getResourceKey(const std::string& str, double size, const engine::Vec4& color,
                                            const std::string& font, double max_width, int alignment,
                                            bool single_line) {
    std::string key = str;
    for (double v : {size, double(color.r), double(color.g), double(color.b), double(color.a)})
        key += "-" + numberText(v);
    key += "-" + font + "-" + numberText(max_width) + "-" + numberText(alignment);
    key += single_line ? "-true" : "-false";
    return key;
}

void BaseAppTextNode::showPicture(const std::string& path, const std::function<void()>& ready) {
    image->CreateResource(path);
    image->SetShow(true);
    if (ready) ready();
}

void BaseAppTextNode::CreateResource(const std::string& str, double size, const engine::Vec4& color,
                                     const std::optional<std::string>& font, double width, int alignment,
                                     bool single_line, std::function<void()> sourceready_cb) {
    debug_log("[app-task] BaseAppTextNode create resource");
    const std::string fontName = font.value_or("");
    const std::string key = getResourceKey(str, size, color, fontName, width, alignment, single_line);
    const std::string dest = "text/" + std::to_string(hash(key)) + ".png";
    const std::string full = "root:" + dest;
    if (engine::World::current().files().exists(full)) {
        showPicture(full, sourceready_cb);
        debug_log("[app-task] BaseAppTextNode image resource file exist, will reuse");
        return;
    }
    // Without a main object no task is sent, nothing is drawn and sourceready_cb does not run.
    if (!g_callbackhandle) return;
    // Clear replaces alive_ and destruction drops it; the callback then stops before it touches
    // this.
    std::weak_ptr<bool> alive = alive_;
    // Registered before the task is sent, since the host may complete it within that call.
    const int64_t opid = g_callbackhandle->registerRenderCallback(
        [this, alive, full, sourceready_cb](bool ok, const std::optional<std::string>&) {
            if (!ok || alive.expired()) return;
            debug_log("[app-task] BaseAppTextNode callback will create image resource");
            showPicture(full, sourceready_cb);
        });
    appinvoker.emplace();
    debug_log("[app-task] BaseAppTextNode will do text render task, opid:%d", opid);
    AppInvoker::doTaskRenderTextInApp(opid, str, width, color, size, fontName, alignment, single_line, dest);
}

void BaseAppTextNode::SetShow(bool show) {
    image->SetShow(show);
}

void BaseAppTextNode::Clear() {
    image->SetShow(false);
    alive_ = std::make_shared<bool>(true);
}

void BaseAppTextNode::SetLayer(double layer) {
    _layer = layer;
    image->SetLayer(layer);
}

// Scales multiply up: calls with 2 and then 3 leave six times the earlier scale, while position
// and angle are replaced.
void BaseAppTextNode::SetLocalScale(double s) {
    _scale *= s;
    image->SetLocalScale(_scale);
}

void BaseAppTextNode::SetLocalPosition(const engine::Vec3& pos) {
    _pos = engine::Vec3(pos.x, pos.y, 0);
    image->SetLocalPosition(*_pos);
}

void BaseAppTextNode::SetLocalRotation(std::optional<double> angle) {
    _angle = angle;
    image->SetLocalRotation(angle);
}

}  // namespace zarvoroot
