/*
 * Draws the win conditions and the player's progress as one text per line. Every setter stores its
 * value and passes the line's whole new text to show, which makes a fresh widget and adds it to
 * that line's list. The older widgets stay visible until the new one reports that it is drawn;
 * then hideOlder hides and drops them, so a line does not blink empty between two texts.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/testWin/TestWinInterface.h"

#include <algorithm>

#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {

namespace {

constexpr const char* kFont = "docs:font/Amaranth-Bold.ttf";

const char* candyName(int64_t type) {
    static const char* names[] = {"熊猫", "老鼠",  "狐狸",  "小鸡",  "青蛙",
                                  "小猫", "魔方1", "魔方2", "魔方3", "魔方4"};
    // Types count from 1, so type 1 is names[0]; any type outside 1 to 10 gives null, which
    // collectText skips.
    return type >= 1 && type <= 10 ? names[type - 1] : nullptr;
}

const char* obstacleName(int64_t type) {
    static const char* names[] = {"捆绑障碍物", "一级冰块", "二级冰块", "石头"};
    return type >= 1 && type <= 4 ? names[type - 1] : nullptr;
}

// The line's height above the screen centre, in 32nds of the screen height.
double heightOf(TestWinInterface::Line line) {
    switch (line) {
        case TestWinInterface::Line::GameOver:
            return 13;
        case TestWinInterface::Line::Time:
            return 12;
        case TestWinInterface::Line::Step:
            return 11;
        case TestWinInterface::Line::Score:
            return 10;
        case TestWinInterface::Line::Collect:
            return 9;
        case TestWinInterface::Line::CollectObstacle:
            return 8;
    }
    return 0;
}

std::string limitText(const std::string& title, int64_t value, int64_t limit) {
    // With limit 60 and value 5 the title is followed by "5/60"; with limit 0 it is followed by
    // "无" and the value is not printed.
    return limit == 0 ? title + "无" : title + std::to_string(value) + "/" + std::to_string(limit);
}

}  // namespace

void TestWinInterface::initialize() {
    time = 1;
    step = 2;
    score = 3;
    collectCandy.clear();
    collectObstacle.clear();
    userTime = userStep = userScore = 0;
    userCollectCandy.clear();
    userCollectObstacle.clear();
}

void TestWinInterface::setWinCondition(int64_t t, int64_t s, int64_t sc, CollectMap candies,
                                       CollectMap obstacles) {
    debug_log("setWinCondition be called");
    time = t;
    step = s;
    score = sc;
    collectCandy = std::move(candies);
    collectObstacle = std::move(obstacles);
    // The limits and targets must be stored before these calls, since each setter builds its text
    // from them.
    setUserTime(0);
    setUserStep(0);
    setUserScore(0);
    // Draws the collect line. The text walks the targets, so this entry adds nothing to it when
    // type 1 is not asked for.
    setUserCollectCandy(1, 0);
    setUserCollectObstacle(1, 0);
}

void TestWinInterface::setUserTime(int64_t t) {
    userTime = t;
    show(Line::Time, limitText("时间限制:", userTime, time));
}

void TestWinInterface::setUserStep(int64_t s) {
    debug_log("setUserStep");
    userStep = s;
    show(Line::Step, limitText("步数限制:", userStep, step));
}

void TestWinInterface::setUserScore(int64_t s) {
    userScore = s;
    debug_log("setUserScore self.userScore:%d", userScore);
    show(Line::Score, "分数限制:" + std::to_string(userScore) + "/" + std::to_string(score));
}

void TestWinInterface::setUserCollectCandy(int64_t type, int64_t number) {
    userCollectCandy[type] = number;
    show(Line::Collect, collectText("收集物品：", collectCandy, userCollectCandy, candyName));
}

void TestWinInterface::setUserCollectObstacle(int64_t type, int64_t number) {
    userCollectObstacle[type] = number;
    show(Line::CollectObstacle,
         collectText("收集障碍物：", collectObstacle, userCollectObstacle, obstacleName));
}

void TestWinInterface::showGameOverInfo(bool isWin) {
    // Larger than the other lines and hiding nothing: each call adds one more widget to the line.
    show(Line::GameOver, isWin ? "游戏胜利" : "游戏失败", 40, false);
}

std::string TestWinInterface::collectText(const std::string& title, const CollectMap& asked,
                                          const std::map<int64_t, int64_t>& collected,
                                          const char* (*name)(int64_t)) const {
    if (asked.empty()) return title + "无";
    std::string out = title;
    // The order is that of the targets. A target of 10 for type 1 with 3 collected adds "熊猫-3/10",
    // padded with spaces.
    for (const auto& [type, number] : asked) {
        const char* n = name(type);
        if (!n) continue;
        // A type with no count yet prints 0; find leaves the map unchanged.
        auto got = collected.find(type);
        out += " " + std::string(n) + "-" + std::to_string(got == collected.end() ? 0 : got->second) + "/" +
               std::to_string(number) + "   ";
    }
    return out;
}

void TestWinInterface::show(Line line, const std::string& text, double size, bool hidesPrevious) {
    const auto& c = baseConstants();
    auto widget = std::make_shared<BaseAppTextNode>();
    Shown& shown = lines_[line];
    // In the line before its text is asked for: a text the host drew earlier is on the screen at once.
    shown.widgets.push_back(widget);
    shown.text = text;
    std::function<void()> ready;
    // The raw widget pointer only identifies the widget: hideOlder compares it and does not
    // dereference it. The callback also captures this overlay, which therefore has to exist when
    // the callback runs.
    if (hidesPrevious) ready = [this, line, self = widget.get()] { hideOlder(line, self); };
    widget->SetLayer(UIGlobal::layer_num::L_N_ROPE);
    // On a screen 1280 high, the time line's 12 gives 1280 * 12 / 32 = 480 above the centre.
    widget->SetLocalPosition(
        engine::Vec3(0.0f, static_cast<float>(c.screenhight * heightOf(line) / 32), 0.0f));
    widget->CreateResource(text, size, engine::Vec4(0, 0, 0, 255), std::string(kFont), c.screenwidth,
                           BaseAppTextNode::ALIGNMENT_CENTER, true, std::move(ready));
    widget->SetShow(true);
}

// With widgets A, B and C in the line, a report from B removes A and leaves B and C; the later
// report from C removes B.
void TestWinInterface::hideOlder(Line line, const BaseAppTextNode* newer) {
    auto& widgets = lines_[line].widgets;
    auto at =
        std::find_if(widgets.begin(), widgets.end(), [newer](const auto& w) { return w.get() == newer; });
    // A newer widget has already removed this one, as when C reports before B, so the late report
    // changes nothing.
    if (at == widgets.end()) return;
    // Older texts the host has not drawn yet go too: they never show.
    for (auto w = widgets.begin(); w != at; ++w) (*w)->SetShow(false);
    widgets.erase(widgets.begin(), at);
}

const BaseAppTextNode* TestWinInterface::widget(Line line) const {
    auto it = lines_.find(line);
    // The newest widget counts as current even while an older one is still the text on the screen.
    return it == lines_.end() || it->second.widgets.empty() ? nullptr : it->second.widgets.back().get();
}

std::string TestWinInterface::text(Line line) const {
    auto it = lines_.find(line);
    return it == lines_.end() ? std::string() : it->second.text;
}

}  // namespace zarvoroot
