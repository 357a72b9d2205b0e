/*
 * Checks the text notation for boards by loading one drawing into the candy, obstacle and cell
 * type objects and by feeding malformed text to the parser.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/BoardText.h"

using namespace zarvoroot;
using namespace zarvoroot::boardtext;
namespace gc = zarvoroot::GameConstants;

TEST(BoardText, LoadsCandiesObstaclesAndCellTypes) {
    LogicCandy candy;
    LogicBarr barr;
    LogicBoard board;
    // One cell may carry several obstacles: 4h/ri sets both a rope and ice on the striped candy.
    TextBoard size = loadBoard(R"(3 4h/ri  ./s  #
                                  *  5w!2   10  -)",
                               candy, &barr, &board);
    EXPECT_EQ(size.rows, 2);
    EXPECT_EQ(size.columns, 4);
    EXPECT_EQ(candyText(candy), tidy("3 4h . .\n* 5w!2 10 ."));
    EXPECT_TRUE(barr.isHadBarrier(1, 2, gc::BarrierType::ROPE));
    EXPECT_TRUE(barr.isHadBarrier(1, 2, gc::BarrierType::ICE_1));
    EXPECT_TRUE(barr.isHadBarrier(1, 3, gc::BarrierType::STONE));
    EXPECT_FALSE(barr.isExistBarr(1, 1));
    EXPECT_EQ(board.getSubBoardType(1, 4), gc::gridtype::SOLID_NONE);
    EXPECT_EQ(board.getSubBoardType(2, 4), gc::gridtype::NONE);
    EXPECT_TRUE(board.isGridValid(1, 3));
    // The suffix !2 on a wrapped candy gives it a pending bomb with time 2 that leaves the candy
    // in place.
    auto pending = candy._getCandy(2, 2)->bombInfo;
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->bombType, gc::BombType::PKG);
    EXPECT_EQ(pending->bombEndType, gc::BombEndType::SHOW);
    EXPECT_EQ(pending->bombTime, 2);
}

TEST(BoardText, RejectsTextOutsideTheNotation) {
    LogicCandy candy;
    // The parser reports bad text as a test failure, which this macro catches and matches by part
    // of its message.
    EXPECT_NONFATAL_FAILURE(parseBoard("3 x"), "bad cell \"x\"");
    EXPECT_NONFATAL_FAILURE(parseBoard("3 4\n5"), "unequal length");
    EXPECT_NONFATAL_FAILURE(parseBoard("3/q"), "bad cell");
}
