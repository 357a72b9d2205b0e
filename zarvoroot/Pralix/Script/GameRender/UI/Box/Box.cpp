/*
 * Runs a box through two states: static, where it rests on a pose of its animation, and scaling,
 * where each update moves the size factors and steps the animation. showScaleAni enters the second
 * state; the animation's end arrives in animationFinish, which returns to the first and calls the
 * stored callback once.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Box/Box.h"

#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/SpineWidget.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

constexpr const char* kBoxAnimation = "newplay_show_baoxiang";

// One step of a factor towards 1 that ends at exactly 1 rather than pass it.
double towardsOne(double factor, double step) {
    // With a step of 0.1, 1.25 goes to 1.15, 1.05 and then 1, since 0.95 would pass it. The exact
    // 1 matters: startScaleAni stops on an equality test.
    if (factor > 1) return factor - step < 1 ? 1 : factor - step;
    if (factor < 1) return factor + step > 1 ? 1 : factor + step;
    return factor;
}

}  // namespace

Box::Box(BoardPosPtr boxPos, OptInt row, OptInt column)
    : pos(std::move(boxPos)), status(UIGlobal::BoxStatus::Static) {
    layer = makeSpineWidget(UIGlobal::banner, UIGlobal::layer_num::L_N_BOX, this);
    layer->SetShow(true);
    layer->startAnimation(kBoxAnimation, false, 0);
    // A tiny step brings up the first pose; update leaves a static box alone, so it stays there.
    layer->updateAnimation(0.001);
    setLayout(pos, row, column);
}

void Box::setLayout(const BoardPosPtr& boxPos, OptInt row, OptInt column) {
    if (!boxPos || !row || !column) return;
    const double cell = UIGlobal::grid_width;
    boxWScale = cell * static_cast<double>(*column) / UIGlobal::box_width;
    boxHScale = UIGlobal::grid_height * static_cast<double>(*row) / UIGlobal::box_height;
    layer->setScale(boxWScale, boxHScale);
    const engine::Vec3 topLeft =
        g_board_interface ? g_board_interface->getBasePoint(boxPos->row, boxPos->column) : engine::Vec3(0.0f);
    // The shift is half the box less half a cell: for two columns, half a cell to the right. Rows
    // shift the centre down, towards smaller y.
    centerX = topLeft.x + gScale(cell * static_cast<double>(*column)) / 2 - gScale(cell / 2);
    centerY = topLeft.y - gScale(UIGlobal::grid_height * static_cast<double>(*row)) / 2 +
              gScale(UIGlobal::grid_height / 2);
    layer->SetLocalPosition(getPoint());
}

void Box::showScaleAni(std::function<void(const BoardPosPtr&)> done) {
    scaleSpeed = 0.1;
    layer->SetLayer(UIGlobal::layer_num::L_N_BOX_ANI);
    status = UIGlobal::BoxStatus::Scale;
    callback = std::move(done);
    layer->startAnimation(kBoxAnimation, false, 0);
}

void Box::startScaleAni() {
    if (boxWScale == 1 && boxHScale == 1) return;
    boxWScale = towardsOne(boxWScale, scaleSpeed);
    boxHScale = towardsOne(boxHScale, scaleSpeed);
    layer->setScale(boxWScale, boxHScale);
}

void Box::update(double def) {
    if (status != UIGlobal::BoxStatus::Scale) return;
    startScaleAni();
    layer->updateAnimation(def);
}

void Box::animationFinish(const std::string&) {
    status = UIGlobal::BoxStatus::Static;
    if (!callback) return;
    // The callback is moved out and emptied before it runs, so it can start another opening
    // without having its new callback erased.
    auto done = std::move(callback);
    callback = nullptr;
    done(pos);
}

engine::Vec3 Box::getPoint() const {
    return layer ? engine::Vec3(static_cast<float>(centerX), static_cast<float>(centerY), 0.0f)
                 : engine::Vec3(0.0f);
}

void Box::hide() {
    if (layer) layer->hide();
}

}  // namespace zarvoroot
