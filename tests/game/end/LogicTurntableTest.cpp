/*
 * Checks how a level's turntables are read and what one turn does to a board. A turntable is a 2
 * by 2 block given by its upper left cell. The first test follows two lists, the turntables and
 * the cells they move, which each new setting replaces together. The others load a board from
 * text, call the static turn, which changes the candy and obstacle objects in place, and compare
 * the board with the expected text.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicTurntable.h"

#include <gtest/gtest.h>

#include "support/BoardText.h"

namespace zarvoroot {
namespace {

namespace gc = GameConstants;
using boardtext::candyText;
using boardtext::tidy;

std::vector<std::string> cells(const PosListPtr& list) {
    std::vector<std::string> out;
    for (const auto& p : *list) out.push_back(std::to_string(p->row) + "x" + std::to_string(p->column));
    return out;
}

TEST(LogicTurntable, ReadsTheLevelsTurntablesAndTheCellsTheyMove) {
    LogicTurntable tables;
    EXPECT_TRUE(tables.getList()->empty());
    EXPECT_TRUE(tables.moveList()->empty());

    // An entry without a row is left out, while one without a type is kept with type 0, so four
    // entries give three turntables.
    tables.setTurntableListByJsonList({{2, 3, 1}, {std::nullopt, 1, 1}, {5, 5, std::nullopt}, {1, 1, 2}});
    ASSERT_EQ(tables.getList()->size(), 3u);
    EXPECT_EQ(tables.getList()->at(0)->type, gc::turntabletype::CLOCKWISE);
    EXPECT_EQ(tables.getList()->at(1)->type, 0);
    EXPECT_EQ(tables.getList()->at(2)->type, gc::turntabletype::ANTICLOCKWISE);
    // Each block lists its cells clockwise from the upper left, whatever its type.
    EXPECT_EQ(cells(tables.moveList()), (std::vector<std::string>{"2x3", "2x4", "3x4", "3x3", "5x5", "5x6",
                                                                  "6x6", "6x5", "1x1", "1x2", "2x2", "2x1"}));

    // A new level replaces both lists; one without turntables empties them.
    tables.setTurntableListByJsonList({});
    EXPECT_TRUE(tables.getList()->empty());
    EXPECT_TRUE(tables.moveList()->empty());
}

TEST(LogicTurntable, TurnsCandiesPendingBombsAndObstaclesOnePlace) {
    struct Case {
        int64_t type;
        const char* after;
    };
    const Case cases[] = {
        {gc::turntabletype::CLOCKWISE, R"(
            9 9 9 9
            9 4 1! 9
            9 3 2 9)"},
        {gc::turntabletype::ANTICLOCKWISE, R"(
            9 9 9 9
            9 2 3 9
            9 1! 4 9)"},
    };
    for (const Case& c : cases) {
        LogicCandy candy;
        LogicBarr barr;
        boardtext::loadBoard(R"(
            9 9   9 9
            9 1/r 2 9
            9 4   3 9)",
                             candy, &barr);
        auto bomb = std::make_shared<BeanBombInfo>(makePos(2, 2), gc::BombType::NORMAL, 1);
        auto list = std::make_shared<BombList>();
        (*list)["2x2"] = bomb;
        candy.addBomb(list);

        // Clockwise sends 2x2 to 2x3, anticlockwise sends it to 3x2. The bomb's position is read
        // through the pointer made above, so the turn has to update that same object.
        LogicTurntable::turn(BeanTurntableInfo(makePos(2, 2), c.type), candy, barr);
        EXPECT_EQ(candyText(candy), tidy(c.after)) << c.type;
        // The candy of colour 1 took its rope and its pending bomb along.
        int64_t r = c.type == gc::turntabletype::CLOCKWISE ? 2 : 3;
        int64_t col = c.type == gc::turntabletype::CLOCKWISE ? 3 : 2;
        EXPECT_EQ(bomb->pos->row, r);
        EXPECT_EQ(bomb->pos->column, col);
        EXPECT_TRUE(barr.isHadBarrier(r, col, gc::BarrierType::ROPE));
        EXPECT_FALSE(barr.isExistBarr(2, 2));
        // Still one obstacle: the rope was moved, not copied.
        EXPECT_EQ(barr.getList().size(), 1u);
    }
}

TEST(LogicTurntable, ABlockWithAnEmptyCellMovesWhatItHolds) {
    LogicCandy candy;
    LogicBarr barr;
    boardtext::loadBoard(R"(
        1   ./s
        .   3)",
                         candy, &barr);
    LogicTurntable::turn(BeanTurntableInfo(makePos(1, 1), gc::turntabletype::CLOCKWISE), candy, barr);
    // The empty cell turns like the others: 2x1 goes to 1x1, while the stone, which has no candy
    // with it, goes from 1x2 to 2x2.
    EXPECT_EQ(candyText(candy), tidy(R"(
        . 1
        3 .)"));
    EXPECT_TRUE(barr.isHadBarrier(2, 2, gc::BarrierType::STONE));
    EXPECT_FALSE(barr.isExistBarr(1, 2));
}

}  // namespace
}  // namespace zarvoroot
