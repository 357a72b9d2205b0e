#pragma once
// The score pop-ups over the cells. Until they are drawn they show nothing; they owe no report and end
// by themselves, so a reset does not clear them.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class ScoreInterface : public ScreenFacade {
  public:
    const char* name() const override { return "ScoreInterface"; }
    void showScore(const BoardPosPtr&, std::optional<int64_t>) {}
};

}  // namespace zarvoroot
