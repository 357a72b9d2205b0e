/*
 * Formats scores and swaps head-up widgets; node and text always change together, so shown()
 * matches the widget on screen.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/GameInfo/HudText.h"

#include <cstdio>

#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"

namespace zarvoroot {

std::string scoreText(int64_t score) {
    if (score < 1000) return std::to_string(score);
    char rest[8];
    // Padding keeps the inner zeros: 1005 splits into 1 and 005 and gives 1,005, while 1234567
    // gives 1234,567.
    std::snprintf(rest, sizeof rest, "%03d", static_cast<int>(score % 1000));
    return std::to_string(score / 1000) + "," + rest;
}

void HudText::drop() {
    if (!node) return;
    node->SetShow(false);
    node.reset();
    text.clear();
}

void HudText::remake(const std::string& str, const HudTextLook& look, double layer, const engine::Vec3& pos) {
    drop();
    node = std::make_unique<BaseTextNode>();
    node->CreateResource(str, look.size, look.color, UIGlobal::font::default_font, look.maxWidth);
    node->SetLayer(layer);
    node->SetLocalPosition(pos);
    node->SetShow(true);
    text = str;
}

}  // namespace zarvoroot
