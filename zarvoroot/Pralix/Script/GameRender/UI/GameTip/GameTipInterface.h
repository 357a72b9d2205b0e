#pragma once
// The drop-exit arrows (one per column, 1 to 9) and the turntables. A turntable listed again plays its
// next quarter turn and has the render controller turn the candies and obstacles on its block.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "zarvoroot/Pralix/Script/Bean/BeanTurntableInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/GameTip/GameTipOutPut.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/GameTip/GameTipTurntable.h"

namespace zarvoroot {

class GameTipInterface : public ScreenFacade {
  public:
    const char* name() const override { return "GameTipInterface"; }
    // The nine arrows, hidden.
    void initialize() override;
    void update(double def) override;
    // Arrows hidden; turntables hidden and forgotten.
    void clear() override;

    // An arrow at each listed cell of columns 1 to 9; a column listed twice shows the later cell.
    void showOutputList(const PosListPtr& posList);
    void showTurntable(const BeanTurntableListPtr& list);

    const std::map<int64_t, std::unique_ptr<GameTipOutPut>>& outputs() const { return outPutList; }
    // Turntables by the cell key of their top-left cell.
    const std::map<std::string, std::shared_ptr<GameTipTurntable>>& turntables() const { return turntable; }

  private:
    std::map<int64_t, std::unique_ptr<GameTipOutPut>> outPutList;
    std::map<std::string, std::shared_ptr<GameTipTurntable>> turntable;
};

}  // namespace zarvoroot
