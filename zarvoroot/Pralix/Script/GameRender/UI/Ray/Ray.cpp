/*
 * Keeps line widgets in two lists, idle in _cacheRayList and shown in rayList, and moves them
 * between the two. startRayAnimation takes an idle line for each target, and the first animation
 * to finish sends all shown lines back through resetCacheLayer.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Ray/Ray.h"

#include <cmath>
#include <cstdlib>

#include "zarvoroot/Pralix/Script/GameRender/UI/Base/SpineWidget.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

constexpr int kPoolSize = 81;

}  // namespace

Ray::Ray() {
    for (int i = 0; i < kPoolSize; ++i) _cacheRayList.push_back(getRayLayer());
}

Ray::Widget Ray::getRayLayer() {
    Widget line = makeSpineWidget(UIGlobal::sp_candy, UIGlobal::layer_num::L_N_RAY, this);
    line->SetLocalPosition(engine::Vec3(0, 50, 0));
    line->SetShow(false);
    return line;
}

// Null tells the caller to make a new line, which later joins the idle ones.
Ray::Widget Ray::getCacheLayer() {
    if (_cacheRayList.empty()) return nullptr;
    Widget line = std::move(_cacheRayList.back());
    _cacheRayList.pop_back();
    return line;
}

int64_t Ray::getDis(BoardPos& startPoint, BoardPos& desPoint) const {
    const engine::Vec3 a = startPoint.getPos(), b = desPoint.getPos();
    const double scale = baseConstants().globalscale;
    const double d = std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y));
    // Undoing the screen scale makes the distance comparable with rayDisList; a scale of 0 would
    // divide by zero, so the raw distance is used then.
    return static_cast<int64_t>(scale > 0 ? d / scale : d);
}

double Ray::getAngle(BoardPos& startPoint, BoardPos& desPoint) const {
    const engine::Vec3 a = startPoint.getPos(), b = desPoint.getPos();
    return std::atan2(static_cast<double>(b.y - a.y), static_cast<double>(b.x - a.x));
}

std::string Ray::getAniName(BoardPos& startPoint, BoardPos& desPoint) const {
    const int64_t dis = getDis(startPoint, desPoint);
    size_t best = 0;
    // The table isn't sorted, so the whole of it is searched. A distance of 200 is 46 from 154, 31
    // from 231 and 16 from 216, the ninth entry, which gives "ray_line_9".
    for (size_t i = 1; i < rayDisList.size(); ++i)
        if (std::llabs(rayDisList[i] - dis) < std::llabs(rayDisList[best] - dis)) best = i;
    return "ray_line_" + std::to_string(best + 1);
}

void Ray::startRayAnimation(BoardPos& startPoint, const PosList& destinationList) {
    for (const auto& target : destinationList) {
        if (!target) continue;
        Widget line = getCacheLayer();
        if (!line) line = getRayLayer();
        line->SetShow(true);
        line->SetLocalPosition(startPoint.getPos());
        line->setZRotation(getAngle(startPoint, *target));
        const std::string name = getAniName(startPoint, *target);
        line->startAnimation(name, false, 0);
        debug_log_tag("Ray", "Ray:startRayAnimation aniName = %s", name);
        rayList.push_back(std::move(line));
    }
}

void Ray::resetCacheLayer() {
    for (auto& line : rayList) {
        line->hide();
        _cacheRayList.push_back(std::move(line));
    }
    rayList.clear();
}

// Finishing empties rayList in the middle of this loop, so the index is checked against the
// current size each time; an iterator would be left invalid.
void Ray::update(double dt) {
    // The first line to end takes the whole burst back.
    for (size_t i = 0; i < rayList.size(); ++i) rayList[i]->updateAnimation(dt);
}

void Ray::animationFinish(const std::string&) {
    resetCacheLayer();
}

void Ray::clear() {
    for (auto& line : _cacheRayList) line->SetShow(false);
}

}  // namespace zarvoroot
