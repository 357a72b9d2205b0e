/*
 * Builds each sample widget in much the same way: create the resource, place and show it, hang it
 * under root_node and hand ownership to a vector. Since the widgets share that root,
 * setRootLocation moves them together. A host-drawn text may get its picture only after its method
 * has returned.
 */
#include "zarvoroot/common/script/base/Test.h"

#include "zarvoroot/common/script/base/render/BaseAppTextNode.h"
#include "zarvoroot/common/script/base/render/BaseTextNode.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {
const engine::Vec4 kGreen(85, 184, 61, 255);
}  // namespace

const char* const Test::kDefaultAppText =
    "123456abcdef\xe4\xb8\xad\xe6\x96\x87\xe6\xb5\x8b\xe8\xaf\x95\xe6\xb1\x89"
    "\xe5\xad\x97\xf0\x9f\x98\x80\xf0\x9f\x98\x81";
const char* const Test::kDefaultGlyphText =
    "0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijk";

// Static, so a host task that ends late needs no Test object to call it.
void Test::_appTextNodeCallback() {
    debug_log("_appTextNodeCallback called");
}

void Test::testAppTextNode(const std::optional<std::string>& str, const engine::Vec3& pos) {
    auto t = std::make_unique<BaseAppTextNode>();
    // With the picture already on disk the callback runs inside this call, before the node is
    // placed; if the host fails the task it does not run.
    t->CreateResource(str.value_or(kDefaultAppText), 12, kGreen, std::nullopt, 250,
                      BaseAppTextNode::ALIGNMENT_LEFT, true, &Test::_appTextNodeCallback);
    t->SetLocalPosition(pos);
    t->SetLayer(100);
    t->SetShow(true);
    root_node.AttachNode(*t);
    // Moving the pointer leaves the node where it is, so the reference given to root_node stays
    // good.
    text.push_back(std::move(t));
    // Shared with testTextNode: it starts at 1, so one text of each kind leaves it at 3.
    ++text_id;
}

void Test::testNetImage(const std::optional<std::string>& defaultimg, const std::optional<std::string>& url,
                        double size, double radius, const engine::Vec3& pos) {
    debug_log("do test net image");
    auto n = std::make_unique<BaseNetImageNode>();
    n->CreateResource(defaultimg, url, size, radius, &root_node);
    root_node.AttachNode(*n);
    n->SetLocalPosition(pos);
    n->SetShow(true);
    n->SetLayer(101);
    net_image.push_back(std::move(n));
    ++net_image_id;
}

void Test::testTextNode(const std::string& font, const std::optional<std::string>& str,
                        const engine::Vec3& pos) {
    debug_log("testTextNode called");
    auto t = std::make_unique<BaseTextNode>();
    t->CreateResource(str.value_or(kDefaultGlyphText), 32, kGreen, font, 250);
    t->SetLocalPosition(pos);
    t->SetLayer(1);
    t->SetShow(true);
    root_node.AttachNode(*t);
    text.push_back(std::move(t));
    ++text_id;
    debug_log("testTextNode finish");
}

void Test::setRootLocation(const engine::Vec3& pos) {
    root_node.SetLocalPosition(pos);
}

// In binary 100 is 01100100 and 200 is 11001000, so "and" gives 64, "or" 236 and "xor" 172; the
// shifts give 400 and 25, and the hex digits are 64.
void Test::testMath() {
    debug_log("test math function");
    debug_log("math cand for 100&200 result:%d", AppInvoker::cand(100, 200));
    debug_log("math cor for 100|200 result:%d", AppInvoker::cor(100, 200));
    debug_log("math cxor for 100^200 result:%d", AppInvoker::cxor(100, 200));
    debug_log("math cnot for 100 result:%d", AppInvoker::cnot(100));
    debug_log("math clshift for 100<<2 result:%d", AppInvoker::clshift(100, 2));
    debug_log("math crshift for 100>>2 result:%d", AppInvoker::crshift(100, 2));
    debug_log("math ctohex for 100 result:%s", AppInvoker::ctohex(100));
}

}  // namespace zarvoroot
