#include "tests/soak/SoakGame.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine/World.h"
#include "platform/engine/assets/Resources.h"
#include "platform/host/GameApp.h"
#include "tests/support/BoardCheck.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameLogic/GameController.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"
#include "zarvoroot/Pralix/Script/main/GameMain.h"
#include "zarvoroot/common/script/base/AppInvoker.h"
#include "zarvoroot/common/script/base/FakeGameApp.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoro_soak {

namespace {

namespace gc = zarvoroot::GameConstants;
namespace gs = zarvoroot::gameState;
using zarvoroot::Json;

constexpr double kFrame = 1.0 / 60;
// Frames after the first result in which no second one may follow.
constexpr int64_t kFramesAfterResult = 240;

Json cell(int64_t row, int64_t column, int64_t type) {
    return Json{{"row", row}, {"column", column}, {"type", type}};
}

// Frames a game may take: its time limit several times over (the clock stands still while candies
// explode), a generous share per step, and the ready-go and final blasts; to which every explosion round
// adds what its animations take (see roundFrames).
int64_t frameBound(const Json& win) {
    int64_t seconds = 30 + 4 * win.value("time", int64_t{0}) + 12 * win.value("step", int64_t{0});
    return seconds * 60;
}

// The stages of one explosion round, each at most as long as the longest candy animation: the blast,
// a special's second stage, a birth, the fall and its landing bounce, and a spare.
constexpr int64_t kStagesPerRound = 6;
// The headless screen answers every animation a frame later.
constexpr int64_t kHeadlessRoundFrames = 2 * kStagesPerRound;
// Rounds beyond these add no frames: a game that explodes for ever is a lock too.
constexpr int64_t kMaxRounds = 600;
// The clock stands still while candies explode, and a player whose every move takes a whole fraction of
// a second can meet every one-second tick inside an explosion. After this many frames of play without
// the clock moving, the player waits until it moves; a clock that is stuck for good still never ends the
// game.
constexpr int64_t kClockWaitFrames = 5 * 60;

// The line with every list of task ids ("opid":"2,3") emptied.
std::string withoutTaskLists(std::string line) {
    static const std::string key = "\"opid\":\"";
    for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, at)) {
        at += key.size();
        size_t end = at;
        while (end < line.size() && ((line[end] >= '0' && line[end] <= '9') || line[end] == ',')) ++end;
        if (end < line.size() && line[end] == '"') line.erase(at, end - at);
    }
    return line;
}

// The host calls that are the game's: without the task ids, which count the tasks of the whole process
// (also where a call lists the tasks it drops), and without the process's frame-rate reports.
std::string gameCalls(const std::string& output) {
    const std::string fps = "SendDataWithCode " + std::to_string(zarvoroot::_CODE_FPS) + " ";
    std::string out;
    size_t from = 0;
    while (from < output.size()) {
        size_t end = output.find('\n', from);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(from, end - from);
        from = end + 1;
        if (line.rfind(fps, 0) == 0) continue;
        const size_t first = line.find(' ');
        const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        const size_t third = second == std::string::npos ? second : line.find(' ', second + 1);
        out +=
            withoutTaskLists(third == std::string::npos ? line : line.substr(0, second) + line.substr(third));
        out += '\n';
    }
    return out;
}

// Proves from the board that no move can ever come of it, new colours or not: no swap of two neighbouring
// candies that may be swapped is one of two specials or takes a colour bomb (but onto a collect item), and
// none brings a candy into a line of three cells whose two other candies could share its colour. A plain
// untied candy can take any drawn colour; every other candy keeps its own, and a colour bomb or a collect
// item lines up with none.
bool noMoveCanEverCome(const zarvoroot::LogicController& logic) {
    namespace ct = gc::candytype;
    namespace st = gc::SpecCandyType;
    auto candyAt = [&](int64_t r, int64_t c) -> zarvoroot::BeanCandyInfoPtr {
        if (r < 1 || r > logic.row || c < 1 || c > logic.column) return nullptr;
        auto candy = logic.logicCandy._getCandy(r, c);
        return candy && candy->isValid() ? candy : nullptr;
    };
    auto roped = [&](int64_t r, int64_t c) {
        return logic.logicBarr.isHadBarrier(r, c, gc::BarrierType::ROPE);
    };
    auto swappable = [&](int64_t r, int64_t c) {
        return candyAt(r, c) && !roped(r, c) && logic.logicBoard.isGridValid(r, c) &&
               !logic.logicBarr.isDropInvalid(r, c);
    };
    // The colours a cell can lend to a line: none, every drawn colour (0), or its own.
    auto lends = [&](int64_t r, int64_t c) -> std::optional<int64_t> {
        auto candy = candyAt(r, c);
        if (!candy || candy->type == ct::CANDY_TYPE_UNDEFINE || candy->type >= ct::CANDY_TYPE_7)
            return std::nullopt;
        if (candy->subtype == st::NORMAL && !roped(r, c)) return 0;
        return candy->type;
    };
    auto share = [&](const std::vector<std::optional<int64_t>>& cells) {
        std::set<int64_t> own;
        bool drawn = false;
        for (const auto& colour : cells) {
            if (!colour) return false;
            if (*colour == 0)
                drawn = true;
            else
                own.insert(*colour);
        }
        if (own.size() > 1) return false;
        return !drawn || own.empty() || *own.begin() <= logic.candyNumber;
    };
    const int64_t steps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (int64_t r = 1; r <= logic.row; ++r)
        for (int64_t c = 1; c <= logic.column; ++c)
            for (const auto& [dr, dc] : steps) {
                if (!swappable(r, c) || !swappable(r + dr, c + dc)) continue;
                auto a = candyAt(r, c), b = candyAt(r + dr, c + dc);
                if (a->subtype != st::NORMAL && b->subtype != st::NORMAL) return false;
                // A colour bomb goes with any candy but a plain collect item.
                if (a->subtype == st::RAY && !ct::isCollectItem(b->type)) return false;
            }
    // Every line of three cells, each cell of it, and each neighbour of that cell off the line.
    for (int64_t r = 1; r <= logic.row; ++r)
        for (int64_t c = 1; c <= logic.column; ++c)
            for (const auto& [lr, lc] : {std::pair<int64_t, int64_t>{0, 1}, {1, 0}})
                for (int64_t i = 0; i < 3; ++i) {
                    const int64_t pr = r + i * lr, pc = c + i * lc;
                    std::vector<std::pair<int64_t, int64_t>> others;
                    for (int64_t j = 0; j < 3; ++j)
                        if (j != i) others.push_back({r + j * lr, c + j * lc});
                    for (const auto& [dr, dc] : steps) {
                        const int64_t ar = pr + dr, ac = pc + dc;
                        if ((ar == r && ac == c) || (ar == r + 2 * lr && ac == c + 2 * lc) ||
                            (ar == r + lr && ac == c + lc))
                            continue;
                        if (!swappable(pr, pc) || !swappable(ar, ac)) continue;
                        if (share({lends(ar, ac), lends(others[0].first, others[0].second),
                                   lends(others[1].first, others[1].second)}))
                            return false;
                    }
                }
    return true;
}

// A few striped and wrapped candies and colour bombs preset on free cells of the board, some in pairs of
// neighbours; drawn from a stream of their own, so that the rest of the seed's level stays as it was.
// Empty for about two levels in five.
Json presetSpecials(uint64_t seed, int64_t rows, int64_t columns, int64_t colours,
                    const std::set<std::pair<int64_t, int64_t>>& taken) {
    // Seeded through a seed sequence: the first draws of generators seeded with nearby numbers go
    // together.
    std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32), 0x5BEC1A15u};
    std::mt19937_64 rng(seq);
    auto pick = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
    Json list = Json::array();
    if (pick(1, 100) <= 40) return list;
    std::set<std::pair<int64_t, int64_t>> used = taken;
    auto place = [&](int64_t r, int64_t c) {
        if (r < 1 || r > rows || c < 1 || c > columns || used.count({r, c})) return;
        used.insert({r, c});
        namespace st = gc::SpecCandyType;
        // Colour bombs two times in five, else stripes of either direction and wrapped candies alike.
        const int64_t kind = pick(1, 5);
        if (kind <= 2) {
            list.push_back(Json{{"row", r}, {"column", c}, {"type", 0}, {"subtype", st::RAY}});
            return;
        }
        const int64_t subtypes[] = {st::HORIZONTAL_STRIPE, st::VERTICAL_STRIPE, st::PACKING};
        list.push_back(
            Json{{"row", r}, {"column", c}, {"type", pick(1, colours)}, {"subtype", subtypes[kind - 3]}});
    };
    const int64_t steps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (int64_t i = pick(1, 3); i > 0; --i) {
        const int64_t r = pick(1, rows), c = pick(1, columns);
        if (used.count({r, c})) continue;
        place(r, c);
        if (pick(0, 1) == 0) continue;
        const auto& [dr, dc] = steps[pick(0, 3)];
        place(r + dr, c + dc);
    }
    return list;
}

}  // namespace

Json SoakGame::startMessage(uint64_t seed, std::string* name, bool specials) {
    std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ull + 1);
    auto pick = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
    auto chance = [&](int percent) { return pick(1, 100) <= percent; };

    // Mostly boards on which moves are found, now and then any size from 1 to 9.
    bool anySize = chance(25);
    int64_t rows = anySize ? pick(1, 9) : pick(5, 9);
    int64_t columns = anySize ? pick(1, 9) : pick(5, 9);
    std::set<std::pair<int64_t, int64_t>> taken;
    auto freeCell = [&]() -> std::optional<std::pair<int64_t, int64_t>> {
        for (int tries = 0; tries < 40; ++tries) {
            std::pair<int64_t, int64_t> c{pick(1, rows), pick(1, columns)};
            if (!taken.count(c)) return c;
        }
        return std::nullopt;
    };
    std::string features;

    Json board = Json::array();
    if (chance(40)) {
        features += "+holes";
        for (int64_t i = pick(1, 3); i > 0; --i)
            if (auto c = freeCell()) {
                board.push_back(
                    cell(c->first, c->second, chance(50) ? gc::gridtype::NONE : gc::gridtype::SOLID_NONE));
                taken.insert(*c);
            }
    }
    Json turntables = Json::array();
    if (rows >= 2 && columns >= 2 && chance(35)) {
        features += "+turntable";
        int64_t r = pick(1, rows - 1), c = pick(1, columns - 1);
        bool clear = true;
        for (int64_t dr = 0; dr < 2; ++dr)
            for (int64_t dc = 0; dc < 2; ++dc) clear = clear && !taken.count({r + dr, c + dc});
        if (clear) {
            turntables.push_back(
                cell(r, c, chance(50) ? gc::turntabletype::CLOCKWISE : gc::turntabletype::ANTICLOCKWISE));
            for (int64_t dr = 0; dr < 2; ++dr)
                for (int64_t dc = 0; dc < 2; ++dc) taken.insert({r + dr, c + dc});
        }
    }
    Json obstacles = Json::array();
    int64_t ice = 0;
    if (chance(60)) {
        features += "+obstacles";
        const int64_t kinds[] = {gc::BarrierType::ROPE, gc::BarrierType::ICE_1, gc::BarrierType::ICE_2,
                                 gc::BarrierType::STONE};
        for (int64_t i = pick(1, 1 + rows * columns / 6); i > 0; --i)
            if (auto c = freeCell()) {
                int64_t kind = kinds[pick(0, 3)];
                obstacles.push_back(cell(c->first, c->second, kind));
                if (kind == gc::BarrierType::ICE_1) ++ice;
                taken.insert(*c);
            }
    }

    // A duel has no goal panel and so no collect goals: its host sends only a score.
    const bool online = chance(30);
    Json level = Json::object();
    Json win = Json::object();
    const char* goals[] = {"score", "collect", "obstacle", "grass", "box"};
    int64_t goal = online ? 0 : pick(0, 4);
    switch (goal) {
        case 0:
            win["score"] = pick(5, 60) * 100;
            break;
        case 1:
            win["collect"] = Json::array({Json{{"type", 7}, {"number", pick(1, 2)}}});
            break;
        case 2:
            for (int64_t i = pick(1, 4); i > 0; --i)
                if (auto c = freeCell()) {
                    obstacles.push_back(cell(c->first, c->second, gc::BarrierType::ICE_1));
                    taken.insert(*c);
                    ++ice;
                }
            win["obstacle"] =
                Json::array({Json{{"type", gc::BarrierType::ICE_1}, {"number", std::max<int64_t>(ice, 1)}}});
            break;
        case 3: {
            Json grass = Json::array();
            for (int64_t i = pick(1, 3); i > 0; --i)
                if (auto c = freeCell()) grass.push_back(Json{{"row", c->first}, {"column", c->second}});
            level["grasslist"] = grass;
            win["othertask"] =
                Json::array({Json{{"type", gc::OtherTaskType::Grass}, {"number", pick(3, 12)}}});
            break;
        }
        case 4: {
            Json boxes = Json::array();
            if (rows >= 2 && columns >= 2) {
                int64_t r = pick(1, rows - 1), c = pick(1, columns - 1);
                boxes.push_back(Json{{"pos", Json{{"row", r}, {"column", c}}}, {"row", 2}, {"column", 2}});
                for (int64_t dr = 0; dr < 2; ++dr)
                    for (int64_t dc = 0; dc < 2; ++dc)
                        if (!taken.count({r + dr, c + dc})) {
                            obstacles.push_back(cell(r + dr, c + dc, gc::BarrierType::ICE_1));
                            taken.insert({r + dr, c + dc});
                        }
            }
            level["boxlist"] = boxes;
            win["othertask"] = Json::array({Json{{"type", gc::OtherTaskType::Box}, {"number", 1}}});
            break;
        }
    }
    std::string limit;
    int64_t which = online ? 1 : pick(0, 2);
    if (which != 1) win["step"] = pick(4, 20), limit += "steps";
    if (which != 0) win["time"] = pick(15, 45), limit += limit.empty() ? "time" : "+time";

    Json message = zarvoroot::FakeGameApp::startMessageJson();
    Json& info = message["operationinfo"][0];
    info.erase("candylist");
    info["randseed"] = static_cast<int64_t>(seed % 1000003);
    info["vstype"] = online ? gc::vstype::GAME_VS_ONLINE : gc::vstype::GAME_VS_LOCAL;
    info["level"] = static_cast<int64_t>(seed % 500 + 1);
    info["candynumber"] = pick(4, 6);
    if (specials) {
        Json candies = presetSpecials(seed, rows, columns, info["candynumber"].get<int64_t>(), taken);
        if (!candies.empty()) {
            info["candylist"] = candies;
            features += "+specials";
        }
    }
    info["boardrow"] = rows;
    info["boardcolumn"] = columns;
    info["board"] = board;
    info["obstacle"] = obstacles;
    info["turntable"] = turntables;
    info["wincondition"] = win;
    for (const auto& [k, v] : level.items()) info[k] = v;
    if (online) {
        info["uid"] = "10001";
        info["roomid"] = "9";
        info["gameid"] = static_cast<int64_t>(seed % 1000 + 1);
    }
    if (name)
        *name = std::to_string(rows) + "x" + std::to_string(columns) + features + " " + goals[goal] + " " +
                limit + (online ? " online" : " local");
    return message;
}

namespace {

// Where a game is started again: in the middle of its move number `move` (from 1), `frame` frames after
// its swipe, or at its end if it ends sooner; after an exit message when `exitFirst`.
struct Restart {
    int64_t move = 1;
    int64_t frame = 0;
    bool exitFirst = false;
};

class Game {
  public:
    Game(bool gameScreen, bool patient, bool specials) : patient_(patient), specials_(specials) {
        if (gameScreen) {
            // The runner's art catalogue gives the drawn animations their lengths.
            world_.resources().catalogue().loadFile(ZARVORO_SIM_ASSETS, &world_.log());
            gameScreen_ = std::make_shared<zarvoroot::GameRenderController>();
            screen_.reset();
            double longest = 0;
            if (const auto* candy =
                    world_.resources().catalogue().skeleton(zarvoroot::UIGlobal::sp_candy.skel))
                for (const auto& [name, seconds] : candy->animations) longest = std::max(longest, seconds);
            roundFrames_ = static_cast<int64_t>(std::ceil(longest * 60)) * kStagesPerRound;
        }
        zarvoroot::resetBaseConstants();
        world_.setPlatform(engine::Platform::Android);
        world_.setHost(&host_);
        world_.setWallClock(1700000000);
        world_.setWindowSize({720, 1280});
        host_.onCall = [this](const host::HostCall& c) {
            output_ +=
                c.call + " " + std::to_string(c.code) + " " + std::to_string(c.opid) + " " + c.text + "\n";
            if (c.call == "SendDataWithCode" && c.code == 0) countResults(c.text);
        };
        main_ = gameScreen_ ? zarvoroot::GameMain::load(gameScreen_) : zarvoroot::GameMain::load(screen_);
        main_->Initialize();
        main_->OnResizeView(0, 0, 720, 1280);
        main_->OnResume();
        world_.step(kFrame);
    }
    ~Game() {
        main_.reset();
        zarvoroot::resetBaseConstants();
    }

    SoakResult play(uint64_t seed, const std::optional<Restart>& restart = std::nullopt) {
        SoakResult out;
        Json message = SoakGame::startMessage(seed, &out.level, specials_);
        const Json& info = message["operationinfo"][0];
        online_ = info["vstype"] == int{gc::vstype::GAME_VS_ONLINE};
        start(message);
        if (restart) {
            playIntoMove(*restart);
            if (restart->exitFirst)
                main_->OnData(zarvoroot::json::dump(Json{{"operationtype", gc::optype::OPTYPE_EXIT_GAME}}));
            results_ = 0;
            if (zarvoroot::LogicController* l = logic()) colours_ = l->candyRandList;
            start(message);
        }
        auto* game = dynamic_cast<zarvoroot::GameController*>(main_->logicController().get());
        if (!game || !game->logicController()) {
            out.failure = "the start message made no game";
            return finish(out);
        }
        zarvoroot::LogicController& logic = *game->logicController();
        const int64_t baseBound = frameBound(info["wincondition"]);
        auto bound = [&] { return baseBound + std::min(rounds_, kMaxRounds) * roundFrames_; };
        const int64_t stepLimit = logic.winCondition.getWinConditionStep();
        const int64_t timeLimit = logic.winCondition.getWinConditionTime();
        timed_ = timeLimit > 0;
        int64_t afterResult = -1;
        int64_t clockSeen = logic.winCondition.getUserTime(), clockSeenFrame = 0;
        for (; out.frames < bound(); ++out.frames) {
            if (results_ > 1) {
                out.failure = "the game sent " + std::to_string(results_) + " results";
                return finish(out);
            }
            // A level game ends with its result; a duel's result is the host's to judge, so it ends at
            // the game-over state.
            const bool ended = online_ ? logic.gameState == gs::GAME_STATE_GAME_OVER : results_ == 1;
            if (ended && afterResult < 0) afterResult = 0;
            if (afterResult >= 0 && ++afterResult > kFramesAfterResult) break;
            const bool takesSwipe = logic.gameState == gs::GAME_STATE_RUNNING && !logic.isMoveRunning() &&
                                    (!patient_ || atRest(logic));
            if (takesSwipe) {
                // The board is at rest after the start or a move: it is checked against the level, and
                // against the screen once the screen has ended its animations (a player who is not
                // patient may swipe before that).
                bool doubtful = false;
                if (std::string fault = checkBoard(logic, atRest(logic), doubtful); !fault.empty()) {
                    (doubtful ? out.open : out.failure) = fault + "\n" + boardText();
                    if (!doubtful) return finish(out);
                }
            }
            // A player stops when the steps are used or the clock has run out; the game must then end.
            const bool timeUp = timeLimit > 0 && logic.winCondition.getUserTime() >= timeLimit;
            if (logic.winCondition.getUserTime() != clockSeen) {
                clockSeen = logic.winCondition.getUserTime();
                clockSeenFrame = out.frames;
            }
            const bool waitsForClock = timeLimit > 0 && out.frames - clockSeenFrame > kClockWaitFrames;
            if (takesSwipe && !timeUp && !waitsForClock &&
                (stepLimit <= 0 || logic.winCondition.userStep < stepLimit)) {
                if (auto move = logic.moveSearch.findMove()) {
                    logic.candySwapCallBack(move->first, move->second);
                    ++out.swipes;
                }
            }
            world_.step(kFrame);
            if (screen_ && out.frames % 600 == 0) screen_->clearCalls();
        }
        if (online_ && results_ > 0)
            out.failure = "a duel sent a level result";
        else if (afterResult < 0) {
            // The game may wait for good only on a board at rest that can never offer a move; a game that
            // stopped asking for one is a lock.
            const bool moveless = levelOffersNoMove(logic, stepLimit);
            (moveless ? out.open : out.failure) =
                std::string(moveless ? "the board can never offer a move: " : "") + "no end within " +
                std::to_string(bound()) + " frames (" + std::to_string(rounds_) +
                " explosion rounds, state " + std::to_string(logic.gameState) + ", time " +
                std::to_string(logic.winCondition.getUserTime()) + " of " +
                std::to_string(logic.winCondition.getWinConditionTime()) + ", steps " +
                std::to_string(logic.winCondition.userStep) + " of " + std::to_string(stepLimit) +
                (logic.isMoveRunning() ? ", a move running" : "") +
                (logic.logicCollectOp.isAllEmpty() ? "" : ", collect flights") + ")\n" + boardText();
        } else if (results_ > 1)
            out.failure = "the game sent " + std::to_string(results_) + " results";
        else if (logic.gameState != gs::GAME_STATE_GAME_OVER)
            out.failure = "the game sent its result but is in state " + std::to_string(logic.gameState);
        return finish(out);
    }

    // The engine frame now.
    int64_t frame() const { return static_cast<int64_t>(world_.frameCount()); }
    // Steps frames with no game, as a process that waits before its game starts.
    void idleUntil(int64_t frame) {
        while (this->frame() < frame) world_.step(kFrame);
    }
    // The last two refill colours that the match controller remembered when the game was started again,
    // which its reset carries over to the new game; and the same given to this process before it plays.
    const std::vector<int64_t>& colours() const { return colours_; }
    void remember(const std::vector<int64_t>& colours) {
        if (zarvoroot::LogicController* l = logic()) l->candyRandList = colours;
    }

  private:
    // A running game at rest, with steps left, whose board has no move and can never have one.
    bool levelOffersNoMove(zarvoroot::LogicController& logic, int64_t stepLimit) const {
        return logic.gameState == gs::GAME_STATE_RUNNING && !logic.isMoveRunning() && atRest(logic) &&
               (stepLimit <= 0 || logic.winCondition.userStep < stepLimit) && !logic.moveSearch.findMove() &&
               noMoveCanEverCome(logic);
    }
    // Nothing is left to happen: no view operation waits, no collect flight is on its way and the
    // screen has no animation still to report.
    bool atRest(const zarvoroot::LogicController& logic) const {
        return logic.opInfos().empty() && logic.logicCollectOp.isAllEmpty() &&
               !(screen_ ? screen_->busy() : gameScreen_->busy());
    }

    zarvoroot::LogicController* logic() const {
        auto* game = dynamic_cast<zarvoroot::GameController*>(main_->logicController().get());
        return game ? game->logicController().get() : nullptr;
    }

    // The start message, a frame, and a duel's match-finished message; the game's host output begins here.
    void start(const Json& message) {
        gameFrom_ = output_.size();
        startFrame_ = static_cast<int64_t>(world_.frameCount());
        main_->OnData(zarvoroot::json::dump(message));
        world_.step(kFrame);
        if (online_) {
            main_->OnData(
                zarvoroot::json::dump(Json{{"operationtype", gc::optype::OPTYPE_GAME_MATCH_FINISH}}));
        }
    }

    // Plays the game now started until the restart's move has run its frames, or has ended.
    void playIntoMove(const Restart& restart) {
        int64_t moves = 0;
        for (int64_t i = 0; i < 20000; ++i) {
            zarvoroot::LogicController* l = logic();
            if (!l || l->gameState == gs::GAME_STATE_GAME_OVER) return;
            if (l->gameState == gs::GAME_STATE_RUNNING && !l->isMoveRunning()) {
                auto move = l->moveSearch.findMove();
                if (!move) return;
                l->candySwapCallBack(move->first, move->second);
                if (++moves == restart.move) {
                    for (int64_t f = 0; f < restart.frame && l->isMoveRunning(); ++f) world_.step(kFrame);
                    return;
                }
            }
            world_.step(kFrame);
        }
    }

    // The board as the headless screen draws it as text; the game screen draws none.
    std::string boardText() const { return screen_ ? screen_->boardText() : std::string(); }
    // The type and kind of the candy the screen shows at the cell, or nothing.
    std::optional<std::pair<int64_t, int64_t>> shownCandy(int64_t r, int64_t c) const {
        if (screen_) {
            const auto* shown = screen_->candyAt(r, c);
            if (!shown) return std::nullopt;
            return std::pair{shown->type, shown->subtype};
        }
        auto shown = gameScreen_->candies().getCandy(r, c);
        if (!shown || !shown->isShown()) return std::nullopt;
        return std::pair{shown->candytype, shown->specType};
    }

    SoakResult& finish(SoakResult& out) {
        out.hostOutput = output_;
        out.gameOutput = output_.substr(gameFrom_);
        out.startFrame = startFrame_;
        out.pass = pass_;
        out.score = score_;
        out.online = online_;
        out.timed = timed_;
        return out;
    }

    void countResults(const std::string& text) {
        auto message = zarvoroot::json::parse(text);
        if (!message) return;
        const Json* detail = zarvoroot::json::find(*message, "detail");
        if (!detail || !detail->is_array()) return;
        for (const auto& entry : *detail) {
            const int64_t operation = zarvoroot::json::getInt(entry, "operation", -1);
            if (operation == gc::appop::APP_OP_SOUND_CONTROL) {
                // Every explosion round plays one of the elimination sounds.
                const Json* d = zarvoroot::json::find(entry, "detail");
                const Json* voice = d ? zarvoroot::json::find(*d, "voice") : nullptr;
                if (voice && voice->is_string() && voice->get<std::string>().rfind("eliminate", 0) == 0)
                    ++rounds_;
                continue;
            }
            if (operation != gc::appop::APP_OP_GAME_OVER) continue;
            if (++results_ == 1) {
                const Json* d = zarvoroot::json::find(entry, "detail");
                pass_ = d ? zarvoroot::json::getInt(*d, "pass", 0) : 0;
                const Json* score = d ? zarvoroot::json::find(*d, "score") : nullptr;
                score_ = score && score->is_number() ? score->get<double>() : 0;
            }
        }
    }

    // The board check shared with the fuzz targets and the tests (tests/support/BoardCheck.h): every fault
    // of the board; `doubtful` is set when each may be the level's own doing.
    // Before the screen has settled, the logic's board alone is checked: the screen is taken to show what
    // the logic holds.
    std::string checkBoard(const zarvoroot::LogicController& logic, bool settled, bool& doubtful) const {
        const auto held = [&logic](int64_t r, int64_t c) -> std::optional<std::pair<int64_t, int64_t>> {
            auto candy = logic.logicCandy._getCandy(r, c);
            if (!candy || !candy->isValid()) return std::nullopt;
            return std::pair{candy->type, candy->subtype};
        };
        const auto fault = settled ? zarvoroot::boardcheck::check(
                                         logic, [this](int64_t r, int64_t c) { return shownCandy(r, c); })
                                   : zarvoroot::boardcheck::check(logic, held);
        doubtful = fault.doubtful;
        return fault.what;
    }

    // Swipes only once everything is at rest, so that no move races the end of an earlier one.
    const bool patient_;
    // The level presets special candies.
    const bool specials_;
    engine::World world_;
    host::GameApp host_;
    std::shared_ptr<zarvoroot::HeadlessScreen> screen_ = std::make_shared<zarvoroot::HeadlessScreen>();
    std::shared_ptr<zarvoroot::GameRenderController> gameScreen_;
    std::unique_ptr<zarvoroot::ZarvoMain> main_;
    std::string output_;
    size_t gameFrom_ = 0;
    std::vector<int64_t> colours_;
    int64_t startFrame_ = 0;
    int64_t results_ = 0;
    int64_t pass_ = 0;
    double score_ = 0;
    // Explosion rounds so far, and the frames each may take on this screen.
    int64_t rounds_ = 0;
    int64_t roundFrames_ = kHeadlessRoundFrames;
    bool online_ = false;
    bool timed_ = false;
};

}  // namespace

std::string SoakGame::compareScreens(const SoakResult& headless, const SoakResult& gameScreen) {
    if (!headless.failure.empty() || !gameScreen.failure.empty() || headless.online || headless.timed)
        return {};
    if (headless.pass == gameScreen.pass && headless.score == gameScreen.score) return {};
    auto ended = [](const SoakResult& r) {
        return "pass " + std::to_string(r.pass) + " score " + std::to_string(static_cast<int64_t>(r.score));
    };
    return "the screens ended the game differently: headless " + ended(headless) + ", game screen " +
           ended(gameScreen);
}

SoakResult SoakGame::play(uint64_t seed, bool gameScreen, bool patient, bool specials) {
    Game game(gameScreen, patient, specials);
    return game.play(seed);
}

SoakResult SoakGame::playRestarted(uint64_t seed, bool specials) {
    std::mt19937_64 rng(seed * 0xD1B54A32D192ED03ull + 7);
    auto pick = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
    Restart restart{pick(1, 3), pick(0, 60), pick(0, 3) == 0};
    Game restarted(true, false, specials);
    SoakResult out = restarted.play(seed, restart);
    // The fresh process starts the game at the same engine frame, so that the one-second tick (the
    // clock, the last seconds' voice) falls at the same moments of the game, and remembers the same last
    // two refill colours.
    Game freshGame(true, false, specials);
    freshGame.idleUntil(out.startFrame);
    freshGame.remember(restarted.colours());
    SoakResult fresh = freshGame.play(seed);
    out.level += " restarted " + std::string(restart.exitFirst ? "after an exit " : "") + "at frame " +
                 std::to_string(restart.frame) + " of move " + std::to_string(restart.move);
    if (!out.failure.empty()) return out;
    if (!fresh.failure.empty())
        out.failure = "in a fresh process: " + fresh.failure;
    else if (gameCalls(out.gameOutput) != gameCalls(fresh.gameOutput))
        out.failure = "the game started again sent other host output than in a fresh process";
    return out;
}

}  // namespace zarvoro_soak
