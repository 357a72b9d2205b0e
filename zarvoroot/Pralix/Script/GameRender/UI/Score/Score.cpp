/*
 * Plays the number animation of one score value and turns idle when it ends, either through the
 * finish callback or through the status that update reads.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Score/Score.h"

#include "zarvoroot/Pralix/Script/GameRender/UI/Banner/BannerSprite.h"

namespace zarvoroot {

Score::Score() {
    makeBannerSprite(scoreObj_, rootNode_, UIGlobal::layer_num::L_N_BOMB_SCORE, false);
    scoreObj_.setAnimationCallBack(this);
}

Score::~Score() {
    // Detaches this object before its members go, so the sprite keeps no pointer to a destroyed
    // receiver.
    scoreObj_.setAnimationCallBack(nullptr);
}

void Score::setLocalPostion(const engine::Vec3& p) {
    rootNode_.SetLocalPosition(p);
}

void Score::showScore(int64_t score) {
    // A score of 120 asks for the animation "txt_120".
    scoreObj_.startAnimation("txt_" + std::to_string(score), false, 0);
    scoreObj_.SetShow(true);
    stage_ = STAGE_PLAY_ANI;
}

void Score::animationFinish(const std::string&) {
    stage_ = STAGE_IDLE;
}

void Score::update(double def) {
    if (isIdle() || !scoreObj_.isshow) return;
    const engine::AnimationStatus status = scoreObj_.updateAnimation(def);
    // A value the art has no animation for shows nothing and is over at once.
    if (status == engine::AnimationStatus::Error || status == engine::AnimationStatus::Stopped)
        stage_ = STAGE_IDLE;
}

void Score::hide() {
    scoreObj_.hide();
}

}  // namespace zarvoroot
