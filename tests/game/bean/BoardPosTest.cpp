/*
 * Checks that a BoardPos fetches its screen point from the global board facade on first use and
 * keeps it, and that equality and sharing concern the cell alone. A stub facade counts the calls.
 */
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

#include <gtest/gtest.h>

#include "zarvoroot/Pralix/Script/GameGlobals.h"

using namespace zarvoroot;

namespace {

// A facade that places cell (r, c) at (100 c, -100 r) and counts its calls.
class CountingBoard : public BoardFacade {
  public:
    int calls = 0;
    engine::Vec3 getBasePoint(int64_t row, int64_t column) override {
        ++calls;
        return engine::Vec3(100.0f * static_cast<float>(column), -100.0f * static_cast<float>(row), 0.0f);
    }
    BoardCell getBoardPointByPos(const engine::Vec3& p) override {
        return {static_cast<int64_t>(-p.y / 100.0f), static_cast<int64_t>(p.x / 100.0f)};
    }
};

// Clears the global on every way out of a test, so it never points to a destroyed board. Declare
// the board before the scope.
struct BoardScope {
    explicit BoardScope(BoardFacade* f) { g_board_interface = f; }
    ~BoardScope() { g_board_interface = nullptr; }
};

}  // namespace

TEST(BoardPos, DefaultsToRowAndColumnZero) {
    BoardPos p;
    EXPECT_EQ(p.row, 0);
    EXPECT_EQ(p.column, 0);
    EXPECT_FALSE(p.pos.has_value());
}

TEST(BoardPos, ScreenPointIsFetchedOnceAndKept) {
    CountingBoard board;
    BoardScope scope(&board);
    BoardPos p(3, 4);
    EXPECT_EQ(p.getPos(), engine::Vec3(400.0f, -300.0f, 0.0f));
    // Moving the cell does not drop the stored point, so the old one is returned without a second
    // call.
    p.row = 7;
    p.column = 1;
    EXPECT_EQ(p.getPos(), engine::Vec3(400.0f, -300.0f, 0.0f));
    EXPECT_EQ(board.calls, 1);
}

TEST(BoardPos, WithoutFacadeGivesOriginAndAsksLater) {
    BoardPos p(2, 2);
    EXPECT_EQ(p.getPos(), engine::Vec3(0.0f));
    EXPECT_FALSE(p.pos.has_value());
    CountingBoard board;
    BoardScope scope(&board);
    EXPECT_EQ(p.getPos(), engine::Vec3(200.0f, -200.0f, 0.0f));
}

TEST(BoardPos, EqualityIsByRowAndColumn) {
    BoardPos a(2, 5), b(2, 5), c(5, 2);
    b.pos = engine::Vec3(1.0f);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(sameCell(makePos(1, 1), makePos(1, 1)));
    EXPECT_FALSE(sameCell(nullptr, makePos(1, 1)));
}

TEST(BoardPos, SharedPositionMovesForEveryHolder) {
    BoardPosPtr p = makePos(3, 3);
    PosList a{p}, b{p};
    p->row = 5;
    EXPECT_EQ(a[0]->row, 5);
    EXPECT_EQ(b[0].get(), p.get());
}
