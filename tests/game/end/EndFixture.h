#pragma once
// A match controller on a board given as text (see support/BoardText.h), in a world with the recording
// native host, for the end-of-move and end-of-game tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/controller/GameFixture.h"
#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "support/BoardText.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/common/script/base/ZarvoMain.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot::testing {

// The swipe 2x3 -> 1x3 makes a row of three colour-1 candies in row 1, worth 60 points.
inline constexpr const char* kBoard = R"(
    1 1 2 3
    4 5 1 6
    2 3 4 5
    6 2 5 4)";

class EndTest : public ::testing::Test {
  protected:
    EndTest() {
        resetBaseConstants();
        world.setPlatform(engine::Platform::Android);
        world.setHost(&host);
    }
    ~EndTest() override { resetBaseConstants(); }

    // A running level game on the board, with `colours` candy colours and the seed.
    void load(std::string_view text, int64_t colours = 5, int64_t seed = 7) {
        auto size = boardtext::loadBoard(text, logic->logicCandy, &logic->logicBarr, &logic->logicBoard);
        logic->row = size.rows;
        logic->column = size.columns;
        logic->candyNumber = colours;
        logic->logicBomb.init(size.rows, size.columns, logic.get());
        logic->beanRand.setRandSeed(seed);
        logic->gameState = gameState::GAME_STATE_RUNNING;
        logic->getOpInfos();
    }
    std::string candies() const { return boardtext::candyText(logic->logicCandy); }

    // The records queued since the last call, handed over.
    UIController::OpList ops() { return logic->getOpInfos(); }
    template <class Record>
    static std::vector<const Record*> only(const UIController::OpList& list) {
        std::vector<const Record*> out;
        for (const auto& op : list)
            if (auto r = dynamic_cast<const Record*>(op.get())) out.push_back(r);
        return out;
    }
    static std::vector<int> codes(const UIController::OpList& list) {
        std::vector<int> out;
        for (const auto& op : list) out.push_back(op->opType.value_or(-1));
        return out;
    }
    // The host operations sent so far: each message's entry, in order.
    std::vector<Json> hostEntries() const {
        std::vector<Json> out;
        for (const auto& c : host.callsNamed("SendDataWithCode")) {
            if (c.code != 0) continue;
            Json message = Json::parse(c.text);
            for (const auto& d : message["detail"]) out.push_back(d);
        }
        return out;
    }
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        for (const auto& e : hostEntries())
            if (e["operation"] == int{GameConstants::appop::APP_OP_SOUND_CONTROL})
                out.push_back(e["detail"]["voice"].get<std::string>());
        return out;
    }

    engine::World world;
    host::GameApp host;
    ZarvoMain main;
    std::shared_ptr<LogicController> logic = std::make_shared<LogicController>();
};

// A level game's start description whose board is the text: every candy of the text is listed (an empty
// playable cell as an empty mark), holes and cells without type go to the board list, obstacles to the
// obstacle list. The win condition and further keys are given as they are sent.
inline Json levelOf(std::string_view text, const Json& winCondition, const Json& more = Json::object()) {
    auto board = boardtext::parseBoard(text);
    Json level = {{"randseed", 3}, {"vstype", 1}, {"level", 1}, {"candynumber", 5}};
    if (!board) return level;
    Json cells = Json::array(), candies = Json::array(), obstacles = Json::array();
    for (int64_t r = 1; r <= board->rows; ++r)
        for (int64_t c = 1; c <= board->columns; ++c) {
            const boardtext::TextCell& cell = board->cells[r - 1][c - 1];
            if (cell.gridType != GameConstants::gridtype::SOLID_LIGHT)
                cells.push_back({{"row", r}, {"column", c}, {"type", cell.gridType}});
            else if (cell.type)
                candies.push_back(
                    {{"row", r}, {"column", c}, {"type", *cell.type}, {"subtype", cell.subtype}});
            else
                candies.push_back({{"row", r},
                                   {"column", c},
                                   {"type", GameConstants::candytype::CANDY_TYPE_UNDEFINE},
                                   {"subtype", GameConstants::SpecCandyType::NORMAL}});
            for (int64_t b : cell.barriers) obstacles.push_back({{"row", r}, {"column", c}, {"type", b}});
        }
    level["boardrow"] = board->rows;
    level["boardcolumn"] = board->columns;
    level["board"] = cells;
    level["candylist"] = candies;
    level["obstacle"] = obstacles;
    level["wincondition"] = winCondition;
    for (const auto& [k, v] : more.items()) level[k] = v;
    return level;
}

// A whole game booted as the engine boots it, with a timeline of what the screen and the host received.
class EndGameTest : public GameTest {
  protected:
    EndGameTest() {
        screen->setObserver(
            [this](const Json& call) { timeline.push_back("screen " + call["screen"].get<std::string>()); });
        host.onCall = [this](const host::HostCall& call) {
            if (call.call != "SendDataWithCode" || call.code != 0) return;
            Json message = Json::parse(call.text);
            for (const auto& d : message["detail"])
                timeline.push_back("host " + std::to_string(d["operation"].get<int64_t>()));
        };
    }

    void start(const Json& level) {
        send(startMessage(level));
        frames(1);
    }
    // Swipes as the screen does.
    void swipe(int64_t r1, int64_t c1, int64_t r2, int64_t c2) {
        logic().candySwapCallBack(makePos(r1, c1), makePos(r2, c2));
    }
    // Steps frames until the screen has nothing left to animate, then a few more.
    void settle(int max = 5000) {
        int quiet = 0;
        for (int i = 0; i < max && quiet < 10; ++i) {
            frames(1);
            quiet = screen->busy() ? 0 : quiet + 1;
        }
    }
    // The game-over results sent to the host, in order.
    std::vector<Json> results() const {
        std::vector<Json> out;
        for (const auto& c : host.callsNamed("SendDataWithCode")) {
            if (c.code != 0) continue;
            Json message = Json::parse(c.text);
            for (const auto& d : message["detail"])
                if (d["operation"] == int{GameConstants::appop::APP_OP_GAME_OVER}) out.push_back(d["detail"]);
        }
        return out;
    }
    // Where the first entry with that text stands in the timeline; -1 when it is not there.
    int64_t firstAt(const std::string& entry) const {
        for (size_t i = 0; i < timeline.size(); ++i)
            if (timeline[i] == entry) return static_cast<int64_t>(i);
        return -1;
    }
    int64_t lastAt(const std::string& entry) const {
        for (size_t i = timeline.size(); i-- > 0;)
            if (timeline[i] == entry) return static_cast<int64_t>(i);
        return -1;
    }
    int64_t count(const std::string& entry) const {
        return static_cast<int64_t>(std::count(timeline.begin(), timeline.end(), entry));
    }

    std::vector<std::string> timeline;
};

}  // namespace zarvoroot::testing
