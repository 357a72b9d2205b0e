/*
 * Plays a game that is already set up, frame by frame, through the logic's move search and swap
 * callback, and builds the level descriptions such games start from. Each pass of the play loop
 * reads the results from the host's recorded calls, then swipes, waits or gives up, and then steps
 * the world by one frame. makeLevel takes its choices from one seeded generator, so the same
 * arguments give the same level with the same standard library.
 */
#include "AutoPlayer.h"

#include <random>
#include <set>
#include <utility>

namespace zarvoroot::testing {

namespace {

namespace gc = GameConstants;
namespace gs = zarvoroot::gameState;

// At this length the 30 idle frames below are half a second of game time, and the 240 frames after
// the result are four seconds.
constexpr double kFrame = 1.0 / 60;
// Frames without any animation to wait for, with the logic still waiting, that count as a stuck game.
constexpr int64_t kIdleFramesAllowed = 30;
// Frames played after the first result, to see that no second one follows.
constexpr int64_t kFramesAfterResult = 240;

Json cell(int64_t row, int64_t column, int64_t type) {
    return Json{{"row", row}, {"column", column}, {"type", type}};
}

}  // namespace

// Counts afresh over the host's recorded calls each time, so a result of an earlier game still on
// record counts too. `first` stays untouched when there is no result.
int64_t AutoPlayer::results(Json* first) const {
    int64_t n = 0;
    for (const auto& c : host_.callsNamed("SendDataWithCode")) {
        // Only messages with code 0 are parsed, so text sent under another code need not be JSON.
        if (c.code != 0) continue;
        Json message = Json::parse(c.text);
        for (const auto& entry : message["detail"]) {
            if (entry["operation"] != int{gc::appop::APP_OP_GAME_OVER}) continue;
            if (n == 0 && first) *first = entry["detail"];
            ++n;
        }
    }
    return n;
}

// The running state alone is not enough, because a move may still be under way in it.
bool AutoPlayer::takesSwipe() const {
    return logic_.gameState == gs::GAME_STATE_RUNNING && !logic_.isMoveRunning();
}

AutoPlayer::Outcome AutoPlayer::playToEnd(int64_t maxFrames) {
    Outcome out;
    int64_t idle = 0;
    // Stays -1 until the first result, then counts the passes since, the one that found it
    // included.
    int64_t afterResult = -1;
    // Zero or less means that the level has no step limit.
    const int64_t stepLimit = logic_.winCondition.getWinConditionStep();
    for (; out.frames < maxFrames; ++out.frames) {
        Json first;
        out.results = results(&first);
        // Pass and report are taken once, from the first result, while out.results is refreshed on
        // each pass, so a second result shows up as a count of 2.
        if (out.results > 0 && afterResult < 0) {
            afterResult = 0;
            out.pass = first.value("pass", int64_t{0});
            out.report = first.value("report", Json::object());
        }
        // The pass that finds the result makes the counter 1, so 241 is reached after 240 more
        // frames. If the screen is still busy then, play goes on until it is idle.
        if (afterResult >= 0 && ++afterResult > kFramesAfterResult && !busy_()) return out;

        const bool stepsUsed = stepLimit > 0 && logic_.winCondition.userStep >= stepLimit;
        // Collect flights explain a board that stays open with no steps left, so this gives up
        // only once they are gone. Until then the pass goes on below, where it counts as idle if
        // the screen is not busy.
        if (takesSwipe() && stepsUsed && logic_.logicCollectOp.isAllEmpty()) {
            out.stuck = "the board takes swipes beyond the step limit";
            return out;
        }
        // With the steps used up the game waits for its collect flights to land.
        if (takesSwipe() && !stepsUsed) {
            auto move = logic_.moveSearch.findMove();
            if (!move) {
                out.stuck = "no move on a running board:\n" + boardText_();
                return out;
            }
            logic_.candySwapCallBack(move->first, move->second);
            ++out.swipes;
            idle = 0;
        } else if (!busy_() && afterResult < 0) {
            // Nothing is animating, yet the game neither takes a swipe nor has sent its result.
            if (++idle > kIdleFramesAllowed) {
                out.stuck = "the game waits on nothing (state " + std::to_string(logic_.gameState) + "):\n" +
                            boardText_();
                return out;
            }
        } else {
            // Reached while the screen is busy or once a result is in. Only idle frames in a row
            // add up, and the 31st gives up.
            idle = 0;
        }
        world_.step(kFrame);
    }
    // Running out of frames counts as stuck even after a result, if the frames that follow it or
    // the screen's animations were not over.
    out.stuck = "no result within " + std::to_string(maxFrames) + " frames";
    return out;
}

const char* AutoPlayer::name(Shape shape) {
    switch (shape) {
        case Shape::Full:
            return "full";
        case Shape::Small:
            return "small";
        case Shape::Holes:
            return "holes";
        case Shape::Turntables:
            return "turntables";
        case Shape::Obstacles:
            return "obstacles";
    }
    // The switch has no default, so a compiler can warn about a Shape without a name; only a value
    // outside the enum gets here.
    return "?";
}

const char* AutoPlayer::name(Goal goal) {
    switch (goal) {
        case Goal::Score:
            return "score";
        case Goal::Collect:
            return "collect";
        case Goal::Obstacle:
            return "obstacle";
        case Goal::Grass:
            return "grass";
        case Goal::Box:
            return "box";
    }
    return "?";
}

Json AutoPlayer::makeLevel(int64_t seed, Shape shape, Goal goal) {
    // Shape and goal go into the seed too: seed 2 with Holes and Box gives 2 * 7919 + 2 * 31 + 4 =
    // 15904. The factor 31 is larger than the number of goals, so no two pairs share a value under
    // one seed.
    std::mt19937 rng(
        static_cast<uint32_t>(seed * 7919 + static_cast<int>(shape) * 31 + static_cast<int>(goal)));
    // Each draw advances the shared generator, so adding, removing or moving one changes the later
    // choices of existing seeds.
    auto pick = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };

    int64_t rows = 9, columns = 9;
    Json board = Json::array();
    Json obstacles = Json::array();
    Json turntables = Json::array();
    std::set<std::pair<int64_t, int64_t>> taken;  // cells that are not plain playable cells
    // Placing an obstacle also marks its cell as taken, which keeps freeCell and the box loop from
    // using it again.
    auto obstacle = [&](int64_t r, int64_t c, int64_t type) {
        obstacles.push_back(cell(r, c, type));
        taken.insert({r, c});
    };
    switch (shape) {
        case Shape::Full:
            break;
        case Shape::Small:
            rows = 5;
            columns = 6;
            break;
        case Shape::Holes:
            rows = columns = 8;
            for (auto [r, c] : {std::pair{4, 4}, {4, 5}, {5, 4}, {5, 5}}) {
                board.push_back(cell(r, c, gc::gridtype::SOLID_NONE));
                taken.insert({r, c});
            }
            for (auto [r, c] : {std::pair{8, 1}, {8, 8}}) {
                board.push_back(cell(r, c, gc::gridtype::NONE));
                taken.insert({r, c});
            }
            break;
        case Shape::Turntables:
            rows = columns = 7;
            turntables.push_back(cell(2, 2, gc::turntabletype::CLOCKWISE));
            turntables.push_back(cell(5, 4, gc::turntabletype::ANTICLOCKWISE));
            obstacle(5, 5, gc::BarrierType::ICE_1);
            break;
        case Shape::Obstacles:
            rows = 8;
            columns = 7;
            for (int i = 0; i < 10; ++i) {
                int64_t r = pick(2, rows), c = pick(1, columns);
                // A cell drawn twice is skipped, so there are at most ten obstacles, and none in
                // row 1.
                if (taken.count({r, c})) continue;
                const int64_t types[] = {gc::BarrierType::ICE_1, gc::BarrierType::ICE_2,
                                         gc::BarrierType::STONE, gc::BarrierType::ROPE};
                obstacle(r, c, types[pick(0, 3)]);
            }
            break;
    }
    // Draws until it meets a cell that is not taken, so one must be left. The tightest case, eight
    // ice cells on the Small shape's 30, still leaves 22. The cell is not marked here.
    auto freeCell = [&]() {
        for (;;) {
            int64_t r = pick(1, rows), c = pick(1, columns);
            if (!taken.count({r, c})) return std::pair{r, c};
        }
    };

    Json win = Json{{"step", pick(18, 28)}};
    Json level = Json::object();
    switch (goal) {
        case Goal::Score:
            // A multiple of 100 from 1500 to 6000.
            win["score"] = pick(15, 60) * 100;
            break;
        case Goal::Collect:
            win["collect"] =
                Json::array({Json{{"type", 7}, {"number", pick(1, 2)}}, Json{{"type", 9}, {"number", 1}}});
            break;
        case Goal::Obstacle: {
            int64_t ice = 0;
            for (int i = 0; i < 8; ++i) {
                auto [r, c] = freeCell();
                obstacle(r, c, gc::BarrierType::ICE_1);
                ++ice;
            }
            // Eight ice cells were placed above and five to eight are asked for, so the board
            // holds enough to reach the target.
            win["obstacle"] =
                Json::array({Json{{"type", gc::BarrierType::ICE_1}, {"number", ice - pick(0, 3)}}});
            break;
        }
        case Goal::Grass: {
            Json grass = Json::array();
            for (int i = 0; i < 2; ++i) {
                auto [r, c] = freeCell();
                grass.push_back(Json{{"row", r}, {"column", c}});
            }
            level["grasslist"] = grass;
            win["othertask"] =
                Json::array({Json{{"type", gc::OtherTaskType::Grass}, {"number", pick(6, 14)}}});
            break;
        }
        case Goal::Box: {
            Json boxes = Json::array();
            // The top left cells of two 2 by 2 boxes. On the 5 by 6 board they cover rows 2 to 3
            // with columns 1 to 2, and rows 4 to 5 with columns 5 to 6, so even there they do not
            // overlap.
            const std::pair<int64_t, int64_t> corners[] = {{2, 1}, {rows - 1, columns - 1}};
            for (auto [r, c] : corners) {
                boxes.push_back(Json{{"pos", Json{{"row", r}, {"column", c}}}, {"row", 2}, {"column", 2}});
                // A box cell gets ice unless the shape has already used it, as with row 8 column 8
                // of Holes.
                for (int64_t dr = 0; dr < 2; ++dr)
                    for (int64_t dc = 0; dc < 2; ++dc)
                        if (!taken.count({r + dr, c + dc})) obstacle(r + dr, c + dc, gc::BarrierType::ICE_1);
            }
            level["boxlist"] = boxes;
            win["othertask"] = Json::array({Json{{"type", gc::OtherTaskType::Box}, {"number", 2}}});
            break;
        }
    }

    level["randseed"] = seed;
    level["vstype"] = gc::vstype::GAME_VS_LOCAL;
    level["level"] = seed;
    level["candynumber"] = pick(5, 6);
    level["boardrow"] = rows;
    level["boardcolumn"] = columns;
    // Lists only the cells with a grid type of their own, so it is empty for shapes other than
    // Holes.
    level["board"] = board;
    level["obstacle"] = obstacles;
    level["turntable"] = turntables;
    level["wincondition"] = win;
    return level;
}

}  // namespace zarvoroot::testing
