/*
 * Moves pop-ups between a pool and a playing list: showScore takes one, places and starts it, and
 * update hides it and returns it to the pool once it is idle.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Score/ScoreInterface.h"

namespace zarvoroot {

void ScoreInterface::initialize() {
    scoreList_.clear();
    for (size_t i = 0; i < kPoolSize; ++i) storeScoreCache(std::make_unique<Score>());
}

void ScoreInterface::storeScoreCache(ScorePtr obj) {
    if (obj) scoreListCache_.push_back(std::move(obj));
}

ScoreInterface::ScorePtr ScoreInterface::getScoreCache() {
    if (scoreListCache_.empty()) return std::make_unique<Score>();
    ScorePtr obj = std::move(scoreListCache_.back());
    scoreListCache_.pop_back();
    return obj;
}

void ScoreInterface::showScore(const BoardPosPtr& pos, std::optional<int64_t> score) {
    if (!pos || !score || *score <= 0) return;
    ScorePtr obj = getScoreCache();
    obj->setLocalPostion(pos->getPos());
    obj->showScore(*score);
    scoreList_.push_back(std::move(obj));
}

void ScoreInterface::update(double def) {
    for (size_t i = 0; i < scoreList_.size();) {
        // Tested before the advance below, so a pop-up that ends in this update is pooled by the
        // next one.
        if (scoreList_[i]->isIdle()) {
            scoreList_[i]->hide();
            storeScoreCache(std::move(scoreList_[i]));
            // The index stays, because the erase moves the next pop-up into slot i.
            scoreList_.erase(scoreList_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        scoreList_[i]->update(def);
        ++i;
    }
}

}  // namespace zarvoroot
