#pragma once
// The combo, boom and power-up announcements of both players: the own on the left, the opponent's on
// the right. They owe no report.
#include <cstdint>
#include <memory>
#include <optional>

#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Combo/Combo.h"

namespace zarvoroot {

class ComboInter : public ScreenFacade {
  public:
    const char* name() const override { return "ComboInter"; }
    void initialize() override { init(); }
    void init();
    void update(double def) override;
    void clear() override;

    void showCombo(std::optional<int64_t> type, std::optional<int64_t> side,
                   const GameViewComboDataPtr& data);

    // Nullptr before init.
    Combo* leftObj() const { return leftObj_.get(); }
    Combo* rightObj() const { return rightObj_.get(); }

  private:
    std::unique_ptr<Combo> leftObj_, rightObj_;
};

}  // namespace zarvoroot
