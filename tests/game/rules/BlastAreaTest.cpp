/*
 * Checks which cells a special candy hits, using boards drawn as text. Firing a cell gives its
 * bomb record, getPart2BombList turns that record into a list of bombs keyed by row and column,
 * and the list is drawn again as text and compared with the expected picture. Later tests feed an
 * entry of one blast, or the result of a fall, back in as the next record, so the order of firing,
 * showing and clearing matters. Rows and columns count from 1.
 */
#include <gtest/gtest.h>

#include "RulesBoard.h"

using namespace zarvoroot;
using namespace zarvoroot::rulestest;
using boardtext::tidy;
namespace st = zarvoroot::GameConstants::SpecCandyType;
namespace bt = zarvoroot::GameConstants::BombType;

// The blast of a single special, taken once the special's own bomb is attached to it.
TEST(BlastArea, BlastOfOneSpecial) {
    // The blast is drawn at the size of the board: a dot is a cell without a bomb, a letter tells
    // the type of bomb made there.
    struct Case {
        const char* name;
        const char* board;
        int64_t row, column;
        const char* blast;
    };
    // In the first case the stripe at (4, 4) reaches past its neighbours. Column 1 is hit, the
    // empty cell, the collect item 7 and the pending 6! are skipped, and the vertical stripe in
    // column 6 is hit as v. The fired cell itself is not in the list. Around a wrapped candy,
    // cells beyond the edge are left out, so a corner has three at most.
    const Case cases[] = {
        {"a horizontal stripe hits its row, passing over empty cells, collect items and pending bombs",
         R"(1 2 3 4 5 6
            2 3 4 5 6 1
            3 4 5 6 1 2
            4 . 7 5h 6! 2v
            5 6 1 2 3 4)",
         4, 4,
         R"(. . . . . .
            . . . . . .
            . . . . . .
            n . . . . v
            . . . . . .)"},
        {"a vertical stripe hits its column",
         R"(1 2 3
            2 3w 4
            3 4v 5
            4 . 6
            5 * 1)",
         3, 2,
         R"(. n .
            . w .
            . . .
            . . .
            . r .)"},
        {"a wrapped candy in the top-left corner",
         R"(1w 2 3
            2 3 4
            3 4 5)",
         1, 1,
         R"(. n .
            n n .
            . . .)"},
        {"a wrapped candy in the bottom-right corner",
         R"(1 2 3
            2 3 4
            3 4 5w)",
         3, 3,
         R"(. . .
            . n n
            . n .)"},
        {"a wrapped candy in the middle hits its square",
         R"(1 2 3 4
            2 3h 4 5
            3 4 5w 6
            4 5 6 8)",
         3, 3,
         R"(. . . .
            . h n n
            . n . n
            . n n .)"},
        {"a colour bomb hits nothing itself", "1 * 2", 1, 2, ". . ."},
    };
    for (const Case& c : cases) {
        RulesBoard b(c.board);
        auto record = b.fire(c.row, c.column);
        ASSERT_NE(record, nullptr) << c.name;
        BombListPtr blast = b.bomb.getPart2BombList(record);
        // A special that hits nothing, such as the colour bomb, gives an empty list and not null.
        ASSERT_NE(blast, nullptr) << c.name;
        EXPECT_EQ(b.bombs(blast), tidy(c.blast)) << c.name;
        for (const auto& [key, bomb] : *blast)
            if (bomb->bombType == bt::RAY) {
                // Reached only in the vertical stripe case, where the colour bomb at (5, 2) is
                // hit. A blast gives it no candy type to aim at.
                EXPECT_EQ(bomb->data, nullptr) << c.name << ": no target";
            }
    }
}

TEST(BlastArea, StripesGoOffInAChain) {
    RulesBoard b(R"(1 2 3 4
                    2 3 4 5
                    3 4v 3h 6
                    4 5 6 1)");
    BombListPtr first = b.bomb.getPart2BombList(b.fire(3, 3));
    EXPECT_EQ(b.bombs(first), tidy(R"(. . . .
                                       . . . .
                                       n v . n
                                       . . . .)"));
    // The first blast is put on the board before the chain goes on, as the last part of this test
    // needs its candies to be exploding already.
    b.show(first);
    // The entry made for the stripe at row 3, column 2 serves directly as the record for the next
    // blast.
    BombListPtr second = b.bomb.getPart2BombList(first->at("3x2"));
    EXPECT_EQ(b.bombs(second), tidy(R"(. n . .
                                        . n . .
                                        . . . .
                                        . n . .)"));

    // A second horizontal stripe in the row finds every candy already exploding.
    b.candy.setCandyByType(6, st::HORIZONTAL_STRIPE, 3, 4);
    // This cell was hit by the first blast, so its old bomb is removed to let the new stripe be
    // fired afresh.
    b.candy._getCandy(3, 4)->bombInfo = nullptr;
    BombListPtr again = b.bomb.getPart2BombList(b.fire(3, 4));
    EXPECT_TRUE(again->empty());
}

TEST(BlastArea, TheLineFollowsTheCandyNotTheRecord) {
    RulesBoard b("1 2 3\n2 3v 4\n3 4 5");
    auto record = b.fire(2, 2);
    // The record now claims a horizontal line while the candy is a vertical stripe; the cells
    // above and below are still the ones hit.
    record->bombType = bt::HOR;
    EXPECT_EQ(b.bombs(b.bomb.getPart2BombList(record)), tidy(". n .\n. . .\n. n ."));
}

TEST(BlastArea, CellsWhereSpecialsAreBornAreLeftOut) {
    RulesBoard b("1 2 3h 4 5");
    auto record = b.fire(1, 3);
    // The cell (1, 4) would lie in the row blast, and only this list keeps it out.
    auto born = std::make_shared<PosList>(PosList{makePos(1, 4)});
    record->genCandyList = born;
    BombListPtr blast = b.bomb.getPart2BombList(record);
    EXPECT_EQ(b.bombs(blast), tidy("n n . . n"));
    // Compares pointers, so the bombs must share the very same list and not hold equal copies.
    for (const auto& [key, bomb] : *blast) EXPECT_EQ(bomb->genCandyList.get(), born.get()) << key;
}

TEST(BlastArea, BombsWithoutAnAreaOrWithoutTheirCandyHitNothing) {
    const int64_t kinds[] = {bt::RAY, bt::BOMB_BEGIN, bt::BOMB_END, bt::GEN_CANDY, bt::UNDEFINE};
    for (int64_t kind : kinds) {
        RulesBoard b("1 2 3\n2 3 4");
        // Made by hand on a plain candy, without firing it, so only the kind of bomb can decide
        // the result.
        auto record = std::make_shared<BeanBombInfo>(makePos(1, 2), kind, 1);
        EXPECT_TRUE(b.bomb.getPart2BombList(record)->empty()) << kind;
    }
    RulesBoard b("1 2h 3");
    auto record = b.fire(1, 2);
    // The record outlives its candy, and without the candy there is no line to follow.
    b.candy.clearCandy(1, 2);
    EXPECT_TRUE(b.bomb.getPart2BombList(record)->empty()) << "the special's candy is gone";
    // A null record also gives an empty list, so callers can use the result without a null check.
    EXPECT_TRUE(b.bomb.getPart2BombList(nullptr)->empty());
    // A NORMAL bomb covers just its own cell.
    auto normal = std::make_shared<BeanBombInfo>(makePos(1, 1), bt::NORMAL, 1);
    EXPECT_EQ(b.bombs(b.bomb.getPart2BombList(normal)), tidy("n . ."));
}

TEST(BlastArea, AWrappedCandyExplodesAgainAroundItsNewCellAfterAFall) {
    RulesBoard b(R"(1 2 3
                    2 3w 4
                    3 4 5
                    . . .
                    4 5 6)");
    auto first = b.fire(2, 2);
    BombListPtr square = b.bomb.getPart2BombList(first);
    EXPECT_EQ(b.bombs(square), tidy(R"(n n n
                                        n . n
                                        n n n
                                        . . .
                                        . . .)"));
    EXPECT_EQ(first->bombEndType, GameConstants::BombEndType::SHOW) << "the candy stays";
    // The square is cleared and the wrapped candy falls two rows.
    for (const auto& [key, bomb] : *square) b.candy.clearCandy(bomb->pos->row, bomb->pos->column);
    // The move list tells the next step which candy has landed, here from row 2 to row 4 in column
    // 2.
    CandyMoveList landed{b.fall(2, 2, 4)};
    BombListPtr pass = b.bomb.getBombListByDrop(&landed);
    ASSERT_NE(pass, nullptr);
    // W marks the second explosion of a wrapped candy, as against w for the first.
    EXPECT_EQ(b.bombs(pass), tidy(". . .\n. . .\n. . .\n. W .\n. . ."));
    b.show(pass);
    BombListPtr second = b.bomb.getPart2BombList(pass->at("4x2"));
    // Row 3 was cleared by the first blast and row 4 holds nothing but the wrapped candy, so of
    // the square around (4, 2) only the bottom row is left to hit.
    EXPECT_EQ(b.bombs(second), tidy(R"(. . .
                                        . . .
                                        . . .
                                        . . .
                                        n n n)"));
}

TEST(BlastArea, ColourBombTargets) {
    RulesBoard b(R"(3 1 3h
                    2 3! 3w
                    * 3 9)");
    // Specials of the colour count like plain candies, but the 3 at (2, 2) is left out because its
    // bomb is pending.
    EXPECT_EQ(b.cells(b.bomb.getPosListByType(3)), tidy(R"(x . x
                                                           . . x
                                                           . x .)"));
    PosList targets = b.bomb.getPosListByType(3);
    for (size_t i = 1; i < targets.size(); ++i)
        EXPECT_LE(targets[i - 1]->row, targets[i]->row) << "row by row";
    EXPECT_TRUE(b.bomb.getPosListByType(5).empty());
    EXPECT_TRUE(b.bomb.getPosListByType(std::nullopt).empty());
    EXPECT_EQ(b.cells(b.bomb.getPosListByType(9)), tidy(". . .\n. . .\n. . x"))
        << "collect items are not excluded";

    auto list = std::make_shared<BombList>();
    b.bomb.addRayBombToList(list, makePos(3, 1), 3);
    // The list also gets an entry for the colour bomb itself, drawn as r, and specials among the
    // targets keep their own bomb type.
    EXPECT_EQ(b.bombs(list), tidy("n . h\n. . w\nr n ."));
}

TEST(BlastArea, EverySpecialAtTheEndOfAWonGame) {
    RulesBoard b(R"(1 2h 3
                    4v 5 *
                    6w!2 1! 2)");
    BombListPtr list = b.bomb.getSpecBombList();
    ASSERT_NE(list, nullptr);
    // The wrapped candy waiting for its second explosion is included as W, while the plain candy
    // with a pending bomb at (3, 2) is not.
    EXPECT_EQ(b.bombs(list), tidy(". h .\nv . r\nW . ."));
    EXPECT_EQ(list->at("2x3")->data, nullptr);

    RulesBoard plain("1 2\n3 4");
    // Without specials the result is null, not an empty list, so it must be tested before use.
    EXPECT_EQ(plain.bomb.getSpecBombList(), nullptr);
    // When no special is left, checkAllSpecBomb turns to the plain candies and gives each of these
    // four a bomb.
    EXPECT_EQ(plain.bombs(plain.bomb.checkAllSpecBomb()), tidy("n n\nn n"));
}
