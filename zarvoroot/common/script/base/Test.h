#pragma once
// A developer's scene for trying by hand the widgets that depend on the host (host-drawn texts,
// downloaded pictures) and glyph texts under one root node, and the host's bit operations as debug
// lines. Nothing of the system uses it. Positions are screen pixels from the centre, not scaled.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/common/script/base/AppInvoker.h"
#include "zarvoroot/common/script/base/render/BaseNetImageNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/TransNode.h"

namespace zarvoroot {

class Test {
  public:
    static const char* const kDefaultAppText;
    static const char* const kDefaultGlyphText;

    Test() = default;

    static void _appTextNodeCallback();
    void testAppTextNode(const std::optional<std::string>& str = std::nullopt,
                         const engine::Vec3& pos = engine::Vec3(100, -100, 0));
    void testNetImage(const std::optional<std::string>& defaultimg, const std::optional<std::string>& url,
                      double size = 100, double radius = 50,
                      const engine::Vec3& pos = engine::Vec3(100, 100, 0));
    void testTextNode(const std::string& font, const std::optional<std::string>& str = std::nullopt,
                      const engine::Vec3& pos = engine::Vec3(0, 0, 0));
    void setRootLocation(const engine::Vec3& pos = engine::Vec3(100, 100, 0));
    void testMath();

    TransNode root_node;
    AppInvoker app_invoker;
    // Host-drawn and glyph texts, in the order made.
    std::vector<std::unique_ptr<VirtualNode>> text;
    int text_id = 1;
    std::vector<std::unique_ptr<BaseNetImageNode>> net_image;
    int net_image_id = 1;
};

}  // namespace zarvoroot
