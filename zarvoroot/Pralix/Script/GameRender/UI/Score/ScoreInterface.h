#pragma once
// The score pop-ups over the cells: a pool of pop-ups, built up front and grown when a frame asks for
// more. Pop-ups end by themselves and owe no report, so a reset leaves them to finish.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Score/Score.h"

namespace zarvoroot {

class ScoreInterface : public ScreenFacade {
  public:
    using ScorePtr = std::unique_ptr<Score>;
    static constexpr size_t kPoolSize = 81;

    const char* name() const override { return "ScoreInterface"; }
    void initialize() override;
    void update(double def) override;

    // A score above 0 over the cell.
    void showScore(const BoardPosPtr& pos, std::optional<int64_t> score);

    size_t playing() const { return scoreList_.size(); }
    size_t pooled() const { return scoreListCache_.size(); }
    const Score* playingAt(size_t i) const { return i < scoreList_.size() ? scoreList_[i].get() : nullptr; }

  private:
    void storeScoreCache(ScorePtr obj);
    ScorePtr getScoreCache();

    std::vector<ScorePtr> scoreList_;
    std::vector<ScorePtr> scoreListCache_;
};

}  // namespace zarvoroot
