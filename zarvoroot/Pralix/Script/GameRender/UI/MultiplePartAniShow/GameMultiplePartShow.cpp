/*
 * Plays a queue of animation parts on one sprite, one at a time. start fills the queue and show
 * takes the front part, sets its position, movement and animation. update then advances both, and
 * whichever ends first, the animation or the move, goes through endPart, which runs that end's
 * callback and calls show for the next part. hide drops the whole chain without calling back.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/MultiplePartAniShow/GameMultiplePartShow.h"

#include <cmath>
#include <numbers>

#include "zarvoroot/Pralix/Script/GameRender/UI/Banner/BannerSprite.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

// The curve parameter's growth per step when start and end are less than a pixel apart.
constexpr double kShortCurveStep = 0.08;

}  // namespace

GameMultiplePartShow::GameMultiplePartShow() {
    initLayer();
}

GameMultiplePartShow::~GameMultiplePartShow() {
    // Detached first, so the sprite cannot report to an object that is being torn down.
    obj_.setAnimationCallBack(nullptr);
}

void GameMultiplePartShow::initLayer() {
    makeBannerSprite(obj_, rootNode_, UIGlobal::layer_num::L_N_BOMB_SCORE, false);
    obj_.setAnimationCallBack(this);
}

bool GameMultiplePartShow::start(PartList gameAniInfoList) {
    if (gameAniInfoList.empty()) return false;
    gameAniInfoList_ = std::move(gameAniInfoList);
    show();
    return true;
}

double GameMultiplePartShow::getAngle(const engine::Vec3& start, const std::optional<engine::Vec3>& end) {
    if (!end) return 0;
    const double dx = end->x - start.x, dy = end->y - start.y;
    // Equal x is answered before the division: an end point above gives pi/2, one below -pi/2, the
    // same point 0. With dx and dy both 100 the result is pi/4.
    if (dx == 0) return dy > 0 ? std::numbers::pi / 2 : dy < 0 ? -std::numbers::pi / 2 : 0;
    return std::atan(dy / dx);
}

bool GameMultiplePartShow::show() {
    if (gameAniInfoList_.empty()) {
        currentAniInfo_.reset();
        move_ = false;
        return false;
    }
    // Moved out of the queue because the part must outlive pop_front; update and doMove read it
    // until it ends.
    currentAniInfo_ = std::move(gameAniInfoList_.front());
    gameAniInfoList_.pop_front();
    const GameAniInfo& part = *currentAniInfo_;

    position_ = part.startPosition;
    rootNode_.SetLocalPosition(position_);
    t_ = 0;
    ctlPos_ = vec3(2, 10, 0);
    dis_ = 0;
    move_ = false;
    if (part.moves()) {
        const engine::Vec3 delta = *part.targetposition - part.startPosition;
        // A zero way has no direction to normalize. endPart calls show again, so several such
        // parts can pass within one call, and true is returned even if the chain ended there.
        if (delta == engine::Vec3(0.0f)) {
            // Already there: the part ends by its move before its animation plays.
            endPart(&GameAniInfo::moveFinishCallback);
            return true;
        }
        movedir_ = glm::normalize(delta);
        move_ = true;
        speed_ = part.speed;
        dis_ = zarvoroot::getDis(part.startPosition, *part.targetposition);
    }
    // Without rotation or a layer of its own, a part keeps what the part before it set on the
    // sprite.
    if (part.rotation) obj_.setZRotation(getAngle(part.startPosition, part.targetposition));
    if (part.layer) obj_.SetLayer(*part.layer);
    startAniByName(part.aniName, part.loop, 0);
    return true;
}

void GameMultiplePartShow::startAniByName(const std::string& name, bool loop, double delay) {
    obj_.startAnimation(name, loop, delay);
    obj_.SetShow(true);
    stage_ = STAGE_PLAY_ANI;
}

void GameMultiplePartShow::endPart(GameAniInfo::Callback GameAniInfo::*which) {
    stage_ = STAGE_IDLE;
    move_ = false;
    // Copied out because the callback may call hide, which resets currentAniInfo_. The show below
    // then finds an empty queue and stops.
    GameAniInfo::Callback callback = (*currentAniInfo_).*which;
    if (callback) callback();
    show();
}

void GameMultiplePartShow::update(double def) {
    if (isIdle() || !obj_.isshow) return;
    const engine::AnimationStatus status = obj_.updateAnimation(def);
    // Art without the part's animation ends a standing part at once, so a chain never waits for good;
    // a moving one still ends on arrival.
    if ((status == engine::AnimationStatus::Error || status == engine::AnimationStatus::Stopped) &&
        currentAniInfo_ && !move_)
        animationFinish(currentAniInfo_->aniName);
    // move_ is read after the animation step, which may already have ended the part and begun
    // another; a new part that moves takes its first step in this same frame.
    if (move_) doMove(def);
}

void GameMultiplePartShow::animationFinish(const std::string& name) {
    // Ignores an end that comes after hide or carries the name of another part's animation.
    if (!currentAniInfo_ || name != currentAniInfo_->aniName) return;
    endPart(&GameAniInfo::aniFinishCallback);
}

void GameMultiplePartShow::doMove(double timespan) {
    const GameAniInfo& part = *currentAniInfo_;
    const engine::Vec3 end = *part.targetposition;
    bool arrived = false;
    if (part.curveMove) {
        // The position uses t_ from before this step's growth, so the first step stands on the
        // start point.
        position_ = calculateBezierPointForQuadratic(t_, part.startPosition, ctlPos_, end);
        // The step is the share of the start-to-end distance covered: at speed 1000, 0.1 over a
        // distance of 400 adds 0.25, so the fourth step arrives. With a distance of 0 the fixed
        // 0.08 arrives on the thirteenth step, whatever the timespan.
        t_ += dis_ > 0 ? speed_ * timespan / static_cast<double>(dis_) : kShortCurveStep;
        if (t_ >= 1) {
            t_ = 1;
            arrived = true;
        }
    } else {
        position_ += movedir_ * static_cast<float>(speed_ * timespan);
        // Past the end (or exactly on it) once the way left no longer points along the move.
        arrived = glm::dot(end - position_, movedir_) <= 0;
    }
    // Snaps back an overshoot: with 10 to go and 6 per step, the second step reaches 12 and is set
    // to 10.
    if (arrived) position_ = end;
    rootNode_.SetLocalPosition(position_);
    // Must stay last, since the next part replaces currentAniInfo_, which part refers to.
    if (arrived) endPart(&GameAniInfo::moveFinishCallback);
}

void GameMultiplePartShow::hide() {
    stage_ = STAGE_IDLE;
    obj_.hide();
    // The next chain starts unrotated.
    obj_.setZRotation(0);
    move_ = false;
    gameAniInfoList_.clear();
    currentAniInfo_.reset();
}

}  // namespace zarvoroot
