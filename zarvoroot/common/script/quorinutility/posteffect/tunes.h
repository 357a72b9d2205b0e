#pragma once
// Three-tone colour mapping: dark, middle and light colours from 0 to 255 and a blend percentage, each
// under two field names; whichever name changed is sent, the second last.
#include <optional>

#include "zarvoroot/common/script/quorinutility/posteffect/SinglePassScript.h"

namespace zarvoroot::posteffect {

class tunes : public SinglePassScript {
  public:
    static constexpr const char* kMaterial = "comm:documents/material/tunes.material";
    static constexpr float kColorFactor = 1.0f / 255.0f;

    tunes();
    int Initialize(engine::RenderHost& host, engine::Vec2 size) override;
    void UpdateParameters();

    int queue = 100;
    engine::Vec3 colorDark{255, 0, 0}, colorMiddle{0, 255, 0}, colorLight{0, 0, 255};
    engine::Vec1 blendFactor{100};
    engine::Vec3 TUNES_COLOR_DARK{255, 0, 0}, TUNES_COLOR_MIDDLE{0, 255, 0}, TUNES_COLOR_LIGHT{0, 0, 255};
    engine::Vec1 TUNES_ORIGIN_PERCENTAGE{100};
    std::optional<engine::Vec3> lastColorDark, lastColorMiddle, lastColorLight;
    std::optional<engine::Vec1> lastBlendFactor;
    std::optional<engine::Vec3> lastTunesColorDark, lastTunesColorMiddle, lastTunesColorLight;
    std::optional<engine::Vec1> lastTunesOriginPercentage;

  protected:
    void SendDue() override { UpdateParameters(); }
};

}  // namespace zarvoroot::posteffect
