/*
 * Turns one text line into a single touch report, reading type, x, y and id from each piece in
 * that order. Points keep the order of their pieces, and repeated ids are not merged.
 */
#include "tests/fuzz/harness/FuzzTouch.h"

#include <algorithm>

#include "apps/zarvoro-sim/SimRunner.h"
#include "tests/fuzz/harness/FuzzGame.h"
#include "tests/fuzz/harness/FuzzScript.h"

namespace zarvoro_fuzz {

namespace {
// Pixels beyond which a point lies far outside any window; keeps the engine's floats finite.
constexpr double kFarOut = 100000;
}  // namespace

engine::TouchInfo touchReport(std::string_view line) {
    engine::TouchInfo report;
    while (!line.empty()) {
        size_t cut = line.find(';');
        std::string_view piece = line.substr(0, cut);
        line = cut == std::string_view::npos ? std::string_view() : line.substr(cut + 1);
        if (skipBlanks(piece).empty()) continue;
        int64_t type = takeInt(piece).value_or(0) % 3;
        // The remainder keeps the sign of the type, so -1 stays -1 and becomes 2 here.
        if (type < 0) type += 3;
        // A failed read consumes nothing, so in "1 abc 5" the bad word also blocks the later
        // fields: x, y and id all become 0.
        double x = std::clamp(takeNumber(piece).value_or(0), -kFarOut, kFarOut);
        double y = std::clamp(takeNumber(piece).value_or(0), -kFarOut, kFarOut);
        int64_t id = takeInt(piece).value_or(0);
        engine::TouchPoint p = zarvoro_sim::SimRunner::windowTouch(static_cast<int>(type), x, y,
                                                                   FuzzGame::kWidth, FuzzGame::kHeight)
                                   .points.front();
        p.id = static_cast<int>(id);
        report.points.push_back(p);
    }
    return report;
}

}  // namespace zarvoro_fuzz
