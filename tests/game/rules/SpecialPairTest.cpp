/*
 * Exercises the blasts made by dragging one special candy onto another. addPairBeginBomb turns the
 * two candies, read after the swap, into a plain record and a shape record; these are attached to
 * the candies, and getPart2BombList then turns the shape record into the cells it hits. Two
 * wrapped candies go off twice, with getBombListByDrop making the second record after a fall. The
 * blast tests depend on the order swap, records, attach, blast.
 */
#include <gtest/gtest.h>

#include "RulesBoard.h"

using namespace zarvoroot;
using namespace zarvoroot::rulestest;
using boardtext::tidy;
namespace bt = zarvoroot::GameConstants::BombType;

namespace {

// Swaps the two cells, makes the pair's records, shows them, and answers them.
BombListPtr swapPair(RulesBoard& b, int64_t fromRow, int64_t fromColumn, int64_t toRow, int64_t toColumn) {
    // After this swap the dragged candy stands at the destination and its partner at the start
    // cell, so the partner is the first candy passed below and the dragged one the second.
    b.candy.changeCandyPos(makePos(fromRow, fromColumn), makePos(toRow, toColumn));
    auto list = std::make_shared<BombList>();
    LogicBomb::addPairBeginBomb(list, b.candy.getCandy(fromRow, fromColumn),
                                b.candy.getCandy(toRow, toColumn));
    b.show(list);
    return list;
}

BeanBombInfoPtr shapeRecord(const BombListPtr& list) {
    // A special pair gives one plain record and one with a shape, so the order of the map does not
    // matter. Plain records alone give null, which the caller has to test for.
    for (const auto& [key, bomb] : *list)
        if (bomb->bombType != bt::NORMAL) return bomb;
    return nullptr;
}

}  // namespace

TEST(SpecialPair, PairsAndTheirBlasts) {
    struct Case {
        const char* name;
        std::map<std::pair<int, int>, std::string> specials;  // on a 7 x 7 board of plain candies
        int64_t fromRow, fromColumn, toRow, toColumn;
        const char* records;
        const char* blast;
    };
    // The cross is centred on the destination cell, and the three rows and columns on the wrapped
    // candy. The rectangle of two wrapped candies reaches two cells beyond the pair on each side:
    // for (4,3) and (4,4), rows 2 to 6 and columns 1 to 6. What falls outside the board is cut
    // off, so the pair at (1,2) and (2,2) hits rows 1 to 4 and columns 1 to 4. The pair's own two
    // cells are left out of the blast.
    const Case cases[] = {
        {"two horizontal stripes make a cross around the dragged candy",
         {{{4, 3}, "2h"}, {{4, 4}, "3h"}},
         4,
         3,
         4,
         4,
         R"(. . . . . . .
            . . . . . . .
            . . . . . . .
            . . n + . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)",
         R"(. . . n . . .
            . . . n . . .
            . . . n . . .
            n n . . n n n
            . . . n . . .
            . . . n . . .
            . . . n . . .)"},
        {"a vertical and a horizontal stripe",
         {{{2, 2}, "2v"}, {{3, 2}, "3h"}},
         3,
         2,
         2,
         2,
         R"(. . . . . . .
            . + . . . . .
            . n . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)",
         R"(. n . . . . .
            n . n n n n n
            . . . . . . .
            . n . . . . .
            . n . . . . .
            . n . . . . .
            . n . . . . .)"},
        {"a stripe dragged onto a wrapped candy: three rows and three columns around the wrapped one",
         {{{4, 4}, "2w"}, {{4, 5}, "3v"}},
         4,
         5,
         4,
         4,
         R"(. . . . . . .
            . . . . . . .
            . . . . . . .
            . . . n # . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)",
         R"(. . . n n n .
            . . . n n n .
            n n n n n n n
            n n n . . n n
            n n n n n n n
            . . . n n n .
            . . . n n n .)"},
        {"a stripe dragged onto a wrapped candy in column 1",
         {{{3, 1}, "2h"}, {{3, 2}, "3w"}},
         3,
         1,
         3,
         2,
         R"(. . . . . . .
            . . . . . . .
            # n . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)",
         R"(n n . . . . .
            n n n n n n n
            . . n n n n n
            n n n n n n n
            n n . . . . .
            n n . . . . .
            n n . . . . .)"},
        {"a wrapped candy dragged to the top edge next to a stripe",
         {{{1, 4}, "3h"}, {{2, 4}, "2w"}},
         2,
         4,
         1,
         4,
         R"(. . . # . . .
            . . . n . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)",
         R"(n n n . n n n
            n n n . n n n
            . . n n n . .
            . . n n n . .
            . . n n n . .
            . . n n n . .
            . . n n n . .)"},
        {"two wrapped candies side by side: five rows by six columns",
         {{{4, 3}, "2w"}, {{4, 4}, "3w"}},
         4,
         3,
         4,
         4,
         R"(. . . . . . .
            . . . . . . .
            . . . . . . .
            . . n F . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)",
         R"(. . . . . . .
            n n n n n n .
            n n n n n n .
            n n . . n n .
            n n n n n n .
            n n n n n n .
            . . . . . . .)"},
        {"two wrapped candies in rows 1 and 2 of a column",
         {{{1, 2}, "2w"}, {{2, 2}, "3w"}},
         1,
         2,
         2,
         2,
         R"(. n . . . . .
            . F . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)",
         R"(n . n n . . .
            n . n n . . .
            n n n n . . .
            n n n n . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)"},
    };
    for (const Case& c : cases) {
        // With a candy at each cell the picture shows the full shape; an empty cell makes no
        // record and would look like one outside the shape.
        RulesBoard b(filledBoard(7, 7, c.specials));
        BombListPtr records = swapPair(b, c.fromRow, c.fromColumn, c.toRow, c.toColumn);
        EXPECT_EQ(b.bombs(records), tidy(c.records)) << c.name;
        auto shape = shapeRecord(records);
        ASSERT_NE(shape, nullptr) << c.name;
        EXPECT_EQ(b.bombs(b.bomb.getPart2BombList(shape)), tidy(c.blast)) << c.name;
    }
}

TEST(SpecialPair, OtherPairsMakeNothing) {
    // A plain candy or a colour bomb on either side is enough for no record to be made. Both
    // orders are tried, because the two arguments play different parts when a shape is placed.
    const char* pairs[] = {"2 3h", "2h 3", "* 3h", "2w *", "* *", "2 3"};
    for (const char* text : pairs) {
        RulesBoard b(text);
        auto list = std::make_shared<BombList>();
        LogicBomb::addPairBeginBomb(list, b.candy.getCandy(1, 1), b.candy.getCandy(1, 2));
        EXPECT_TRUE(list->empty()) << text;
    }
    // Two stripes would make a cross, so an empty list here comes from the missing second candy.
    // The call with a null list has to return without effect.
    RulesBoard b("2h 3h");
    auto list = std::make_shared<BombList>();
    LogicBomb::addPairBeginBomb(list, b.candy.getCandy(1, 1), nullptr);
    LogicBomb::addPairBeginBomb(nullptr, b.candy.getCandy(1, 1), b.candy.getCandy(1, 2));
    EXPECT_TRUE(list->empty());
}

TEST(SpecialPair, TheWrappedPairRecordNamesThePartnerCell) {
    RulesBoard b(filledBoard(9, 9, {{{5, 3}, "2w"}, {{5, 4}, "3w"}}));
    BombListPtr records = swapPair(b, 5, 3, 5, 4);
    auto fat = records->at("5x4");
    ASSERT_EQ(fat->bombType, bt::FAT_PKG);
    EXPECT_EQ(fat->bombEndType, GameConstants::BombEndType::SHOW);
    ASSERT_NE(fat->data, nullptr);
    ASSERT_NE(fat->data->pos, nullptr);
    EXPECT_EQ(fat->data->pos->row, 5);
    EXPECT_EQ(fat->data->pos->column, 3);
    // The data holds a position object of its own. If it shared the one in the partner's record,
    // changing that record's position would move the remembered cell as well.
    EXPECT_NE(fat->data->pos.get(), records->at("5x3")->pos.get());
}

// The wrapped pair explodes twice: around the swap, and after the next fall around the cell where the
// candy has come to rest, with the partner cell left where the swap was.
TEST(SpecialPair, TheWrappedPairExplodesTwice) {
    RulesBoard b(filledBoard(9, 9, {{{5, 3}, "2w"}, {{5, 4}, "3w"}}));
    BombListPtr records = swapPair(b, 5, 3, 5, 4);
    BombListPtr first = b.bomb.getPart2BombList(records->at("5x4"));
    EXPECT_EQ(b.bombs(first), tidy(R"(. . . . . . . . .
                                       . . . . . . . . .
                                       n n n n n n . . .
                                       n n n n n n . . .
                                       n n . . n n . . .
                                       n n n n n n . . .
                                       n n n n n n . . .
                                       . . . . . . . . .
                                       . . . . . . . . .)"));

    // Clear what exploded and let the wrapped candy fall two rows, to (7,4).
    for (const auto& [key, bomb] : *first) b.candy.clearCandy(bomb->pos->row, bomb->pos->column);
    // The first blast leaves both cells of the pair out, so the partner is cleared separately. The
    // candy at (5,4) stays, since it carries the bomb for the second explosion.
    b.candy.clearCandy(5, 3);
    // The candy object itself is moved, so its pending bomb comes along to (7,4), a cell the first
    // blast emptied because its rectangle reached down to row 5 + 2.
    CandyMoveList landed{b.fall(5, 4, 7)};
    BombListPtr pass = b.bomb.getBombListByDrop(&landed);
    ASSERT_NE(pass, nullptr);
    // The pass files the record under the resting cell and answers it as PKG_END instead of
    // FAT_PKG, with the partner data carried over.
    auto second = pass->at("7x4");
    EXPECT_EQ(second->bombType, bt::PKG_END);
    ASSERT_NE(second->data, nullptr);
    EXPECT_EQ(second->data->pos->row, 5) << "the partner cell does not fall";
    b.show(pass);
    // The blast spans two cells around (7,4): rows 5 to 9 and columns 2 to 6. Rows 5 to 7 are
    // already empty there, so just rows 8 and 9 show. Column 1, which the first rectangle reached,
    // is not hit: with the partner in another row, the shape no longer widens towards it.
    EXPECT_EQ(b.bombs(b.bomb.getPart2BombList(second)), tidy(R"(. . . . . . . . .
                                                                 . . . . . . . . .
                                                                 . . . . . . . . .
                                                                 . . . . . . . . .
                                                                 . . . . . . . . .
                                                                 . . . . . . . . .
                                                                 . . . . . . . . .
                                                                 . n n n n n . . .
                                                                 . n n n n n . . .)"));
}

TEST(SpecialPair, ASecondExplosionWithoutAFallHitsTheSameRectangle) {
    RulesBoard b(filledBoard(7, 7, {{{4, 3}, "2w"}, {{4, 4}, "3w"}}));
    BombListPtr records = swapPair(b, 4, 3, 4, 4);
    auto fat = records->at("4x4");
    BombListPtr first = b.bomb.getPart2BombList(fat);
    // The second record is built by hand with count 2 and the first record's cell and data.
    // Without a fall the candy and its partner cell are still side by side, so the rectangle keeps
    // its six columns, and nothing was cleared in between that could leave gaps in the picture.
    auto end = std::make_shared<BeanBombInfo>(fat->pos, bt::PKG_END, 2);
    end->data = fat->data;
    b.candy._getCandy(4, 4)->bombInfo = end;
    EXPECT_EQ(b.bombs(b.bomb.getPart2BombList(end)), b.bombs(first));
}

TEST(SpecialPair, ARectangleWithAnExplosionCountOtherThanOneOrTwoHitsNothing) {
    RulesBoard b(filledBoard(7, 7, {{{4, 3}, "2w"}, {{4, 4}, "3w"}}));
    BombListPtr records = swapPair(b, 4, 3, 4, 4);
    auto fat = records->at("4x4");
    // Counts 1 and 2 belong to the first and second explosion; 3 and 0 lie on either side of that
    // range and give an empty list, not null, for both kinds. One record is reused, with its kind
    // and count overwritten and its partner data kept, so the count alone explains the empty
    // result.
    for (int64_t kind : {bt::FAT_PKG, bt::PKG_END}) {
        fat->bombType = kind;
        fat->bombTime = 3;
        EXPECT_TRUE(b.bomb.getPart2BombList(fat)->empty()) << kind;
        fat->bombTime = 0;
        EXPECT_TRUE(b.bomb.getPart2BombList(fat)->empty()) << kind;
    }
}
