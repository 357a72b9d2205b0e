#pragma once
// The head-up texts of the game screen and the score text format. A head-up text is never edited: each
// change drops the old widget and makes a new one.
#include <cstdint>
#include <memory>
#include <string>

#include "zarvoroot/common/script/base/render/BaseTextNode.h"

namespace zarvoroot {

// Below 1000 the number plainly; from 1000 on the whole thousands, a comma and the remainder in three
// digits (1,005); only one comma is ever written.
std::string scoreText(int64_t score);

// The look of a head-up text: design size, RGBA colour (0 to 255) and design width.
struct HudTextLook {
    double size;
    engine::Vec4 color;
    double maxWidth;
};

class HudText {
  public:
    // Drops the old widget, then makes a shown one of the default font at the position and layer.
    void remake(const std::string& str, const HudTextLook& look, double layer, const engine::Vec3& pos);
    // Hides and drops the widget; nothing when there is none.
    void drop();

    // The text shown, or nothing.
    const std::string* shown() const { return node ? &text : nullptr; }
    std::unique_ptr<BaseTextNode> node;
    std::string text;
};

}  // namespace zarvoroot
