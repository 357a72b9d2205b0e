#pragma once
// A level game booted through the real game and match controllers on a headless screen, from a board
// written as text in which every cell is preset (empty cells start empty), and driven frame by frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/controller/GameFixture.h"
#include "support/BoardText.h"
#include "zarvoroot/Pralix/Script/Bean/BeanRand.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"

namespace zarvoroot::testing {

// Swapping (3,3) and (3,4) makes the row 1 1 1 in row 3 and nothing else.
inline constexpr const char* kRowOfThree = R"(
    2 3 4 5 2
    3 4 5 2 3
    1 1 2 1 4
    4 5 3 4 5
    5 2 4 3 2
)";

class MoveTest : public GameTest {
  public:
    // The level of a text board: holes and NONE cells in "board", every candy and every empty mark in
    // "candylist", the obstacles in "obstacle", seed 7, five colours; `patch` adds or replaces keys.
    static Json levelOf(std::string_view text, const Json& patch = Json::object()) {
        namespace gc = GameConstants;
        auto board = boardtext::parseBoard(text);
        Json level = json::object();
        if (!board) return level;
        level["vstype"] = gc::vstype::GAME_VS_LOCAL;
        level["boardrow"] = board->rows;
        level["boardcolumn"] = board->columns;
        level["randseed"] = 7;
        level["candynumber"] = 5;
        // A score target out of reach keeps the game going from move to move.
        level["wincondition"] = Json{{"score", 1000000}};
        Json cells = Json::array(), candies = Json::array(), obstacles = Json::array();
        for (int64_t r = 1; r <= board->rows; ++r)
            for (int64_t c = 1; c <= board->columns; ++c) {
                const auto& cell = board->cells[r - 1][c - 1];
                if (cell.gridType != gc::gridtype::SOLID_LIGHT)
                    cells.push_back(Json{{"row", r}, {"column", c}, {"type", cell.gridType}});
                if (cell.gridType != gc::gridtype::SOLID_LIGHT) continue;
                int64_t type = cell.type.value_or(gc::candytype::CANDY_TYPE_UNDEFINE);
                int64_t subtype = cell.type ? cell.subtype : int64_t{gc::SpecCandyType::NORMAL};
                candies.push_back(Json{{"row", r}, {"column", c}, {"type", type}, {"subtype", subtype}});
                for (int64_t b : cell.barriers)
                    obstacles.push_back(Json{{"row", r}, {"column", c}, {"type", b}});
            }
        level["board"] = cells;
        level["candylist"] = candies;
        level["obstacle"] = obstacles;
        for (const auto& [k, v] : patch.items()) level[k] = v;
        return level;
    }

  protected:
    static constexpr int kSettleFrames = 600;

    // Starts the level of the text board and clears what the set-up recorded.
    void start(std::string_view text, const Json& patch = Json::object()) {
        send(startMessage(levelOf(text, patch)));
        ASSERT_EQ(logic().gameState, gameState::GAME_STATE_RUNNING);
        screen->clearCalls();
        host.clear();
    }

    // A swipe from the first cell onto the second, as a candy widget reports it.
    void swipe(int64_t r1, int64_t c1, int64_t r2, int64_t c2) {
        auto receiver = screen->getCallback();
        ASSERT_NE(receiver, nullptr);
        receiver->candySwapCallBack(makePos(r1, c1), makePos(r2, c2));
    }

    // Steps frames until the move is over and the screen has nothing left to report; the frames taken.
    int settle() {
        for (int n = 1; n <= kSettleFrames; ++n) {
            frames(1);
            if (!screen->busy() && !logic().isMoveRunning() && logic().opInfos().empty()) return n;
        }
        ADD_FAILURE() << "the move does not settle";
        return kSettleFrames;
    }

    // The candy store in the board notation.
    std::string candies() { return boardtext::candyText(logic().logicCandy); }

    // The screen calls of that name, their arguments only.
    std::vector<Json> args(const std::string& name) const {
        std::vector<Json> out;
        for (const auto& c : screen->callsNamed(name)) out.push_back(c["args"]);
        return out;
    }

    // The bomb lists shown, as grids of bomb letters.
    std::vector<std::string> shownBombs() {
        std::vector<std::string> out;
        for (const auto& list : args("showCandyBomb")) out.push_back(bombGrid(list[0]));
        return out;
    }
    std::string bombGrid(const Json& list) {
        auto bombs = std::make_shared<BombList>();
        for (const auto& [key, b] : list.items()) {
            auto bomb = std::make_shared<BeanBombInfo>(makePos(b["pos"]["row"], b["pos"]["column"]),
                                                       b["bombType"].get<int64_t>());
            (*bombs)[key] = bomb;
        }
        return boardtext::bombText(bombs, logic().row, logic().column);
    }

    // The sounds sent to the host, in order.
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        for (const auto& c : host.callsNamed("SendDataWithCode")) {
            if (c.code != 0) continue;
            Json m = Json::parse(c.text);
            for (const auto& d : m["detail"])
                if (d["operation"] == GameConstants::appop::APP_OP_SOUND_CONTROL)
                    out.push_back(d["detail"]["voice"].get<std::string>());
        }
        return out;
    }
    bool played(const std::string& voice) const {
        for (const auto& s : sounds())
            if (s == voice) return true;
        return false;
    }

    // The refill colours that a fresh match with that seed and colour count draws first.
    static std::vector<int64_t> refillColours(int64_t seed, int64_t colours, size_t count) {
        BeanRand rand(seed);
        std::vector<int64_t> out;
        while (out.size() < count) {
            int64_t c = rand.getRand(1, colours);
            size_t n = out.size();
            if (n >= 2 && out[n - 1] == out[n - 2] && out[n - 1] == c) c = c + 1 > colours ? 1 : c + 1;
            out.push_back(c);
        }
        return out;
    }
};

}  // namespace zarvoroot::testing
