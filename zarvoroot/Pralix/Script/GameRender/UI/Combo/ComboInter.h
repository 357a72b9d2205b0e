#pragma once
// The combo, boom and power-up announcements of both players. Until they are drawn they show nothing;
// they owe no report.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewShowComboOp.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class ComboInter : public ScreenFacade {
  public:
    const char* name() const override { return "ComboInter"; }
    void initialize() override { init(); }
    void init() {}
    void showCombo(std::optional<int64_t>, std::optional<int64_t>, const GameViewComboDataPtr&) {}
};

}  // namespace zarvoroot
