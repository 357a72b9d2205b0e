/*
 * Turns screen callbacks into text lines so that a test can compare their order and arguments as
 * plain strings. Each override formats its arguments and passes the line to one shared method,
 * which stores it and then runs an optional hook. Bulky arguments are shortened or left out of the
 * line.
 */
#pragma once
// A callback receiver that writes each screen callback as one line, e.g. "dropCandyDidFinish 0x3 2x3".
#include <functional>
#include <string>
#include <vector>

#include "zarvoroot/Pralix/Script/GameRender/GameRenderCallback.h"

namespace zarvoroot::testing {

// A null position becomes "nil", so callbacks with missing arguments can be recorded too.
inline std::string cellText(const BoardPosPtr& p) {
    return p ? std::to_string(p->row) + "x" + std::to_string(p->column) : "nil";
}

// A null bomb and a bomb without a position both read "nil", so a line cannot tell them apart.
inline std::string bombCell(const BeanBombInfoPtr& b) {
    return b ? cellText(b->pos) : "nil";
}

struct RecordingReceiver : GameRenderCallback {
    std::vector<std::string> calls;
    // Runs after each call is recorded.
    std::function<void(const std::string&)> onCall;

    // The line is stored before the hook runs, so the hook already finds it at the end of calls.
    // It may trigger further callbacks: they append after this line, and the hook's argument is a
    // separate string that a growing vector does not disturb.
    void add(std::string line) {
        calls.push_back(line);
        // Calling an empty std::function throws, hence the test for a hook.
        if (onCall) onCall(line);
    }

    void candySwapCallBack(const BoardPosPtr& a, const BoardPosPtr& b) override {
        add("candySwapCallBack " + cellText(a) + " " + cellText(b));
    }
    void swapCandyDidFinish(const BoardPosPtr& p, const BoardPosPtr& a, const BoardPosPtr& b) override {
        add("swapCandyDidFinish " + cellText(p) + " " + cellText(a) + " " + cellText(b));
    }
    void showCandyShowFinishPart1(const BeanBombInfoPtr& b) override {
        add("showCandyShowFinishPart1 " + bombCell(b));
    }
    void showCandyShowFinishPart2(const BeanBombInfoPtr& b) override {
        add("showCandyShowFinishPart2 " + bombCell(b));
    }
    // The bomb list is left out of the line, so a test that cares about it needs another check.
    void candyBombDidFinish(const BeanBombInfoPtr& b, const BombListPtr&) override {
        add("candyBombDidFinish " + bombCell(b));
    }
    void showRayShowFinish(const BeanBombInfoPtr& b) override { add("showRayShowFinish " + bombCell(b)); }
    void specCandyShowFinish(const BoardPosPtr& p) override { add("specCandyShowFinish " + cellText(p)); }
    void dropCandyDidFinish(const BoardPosPtr& a, const BoardPosPtr& b) override {
        add("dropCandyDidFinish " + cellText(a) + " " + cellText(b));
    }
    void candyRayFinish(const BeanBombInfoPtr& b, const BoardPosPtr& p) override {
        add("candyRayFinish " + bombCell(b) + " " + cellText(p));
    }
    void RayToRayBombFinish(const BoardPosPtr& p, int64_t step) override {
        add("RayToRayBombFinish " + cellText(p) + " " + std::to_string(step));
    }
    void newCandyCreateFinish(const BoardPosPtr& p) override { add("newCandyCreateFinish " + cellText(p)); }
    // Cell (2,3) with type 4 gives "barrierBombDidFinish 2x3 4"; the barrier list is not written.
    void barrierBombDidFinish(int64_t r, int64_t c, int64_t type, const BeanBarrierListPtr&) override {
        add("barrierBombDidFinish " + std::to_string(r) + "x" + std::to_string(c) + " " +
            std::to_string(type));
    }
    void showGameOverInfoFinish() override { add("showGameOverInfoFinish"); }
    void readyGoDidFinish() override { add("readyGoDidFinish"); }
    // Only the number of avatars is kept, not their details.
    void didFinishInitAvatar(const std::vector<BeanAvatarDetailInfo>& list) override {
        add("didFinishInitAvatar " + std::to_string(list.size()));
    }
    // The uid is written as JSON text, so a string uid keeps its quotes. The two coordinates are
    // dropped.
    void avatarClickEvent(const Json& uid, double, double) override { add("avatarClickEvent " + uid.dump()); }
    void stepRewardStep1Finish(const BoardPosPtr& p) override { add("stepRewardStep1Finish " + cellText(p)); }
    void stepRewardStep2Finish(const BoardPosPtr& p) override { add("stepRewardStep2Finish " + cellText(p)); }
    void showCollectFinish(int64_t kind, int64_t type) override {
        add("showCollectFinish " + std::to_string(kind) + " " + std::to_string(type));
    }
    void grassShowDidFinish(const BoardPosPtr& p) override { add("grassShowDidFinish " + cellText(p)); }
    void turntableDidFinish(const BoardPosPtr& p) override { add("turntableDidFinish " + cellText(p)); }
    void boxScaleAniDidFinish(const BoardPosPtr& p) override { add("boxScaleAniDidFinish " + cellText(p)); }
    void timerHandle(double interval) override {
        // The cast cuts off the fraction: 16.7 is written as 16, and 0.5 as 0.
        add("timerHandle " + std::to_string(static_cast<int>(interval)));
    }
};

}  // namespace zarvoroot::testing
