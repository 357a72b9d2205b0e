/*
 * Checks the search for a possible swap and the reshuffle of a board, down to the colour bomb
 * forced in when no move is left. The tests load a board from text, call the controller, and read
 * the outcome from the board, the queued screen operations, the sounds and the playAni flag. Rows
 * and columns count from 1.
 */
#include "EndFixture.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;
namespace cmd = GameConstants::gamecommand;
using boardtext::tidy;

std::string cellText(const BoardPosPtr& p) {
    return std::to_string(p->row) + "x" + std::to_string(p->column);
}

class MoveSearchTest : public EndTest {};

TEST_F(MoveSearchTest, FindsTheFirstMoveInScanOrder) {
    load(R"(
        1 2 1 3
        4 1 5 4)");
    // Swapping 1x2 with 2x2 brings the lower 1 up, and row 1 reads 1 1 1 3.
    auto move = logic->moveSearch.findMove();
    ASSERT_TRUE(move);
    EXPECT_EQ(cellText(move->first) + " " + cellText(move->second), "1x2 2x2");
    EXPECT_TRUE(logic->getCanMove());
    // The trials leave the board as it was.
    EXPECT_EQ(candies(), tidy("1 2 1 3\n4 1 5 4"));
}

TEST_F(MoveSearchTest, RopedCellsOfferNoMove) {
    load(R"(
        1 2/r 1 3
        4 1   5 4)");
    EXPECT_FALSE(logic->getCanMove());
    // Without its rope the board above would offer 1x2 2x2. Here no colour appears three times, so
    // no swap can make a line.
    load(R"(
        1 2 1 3
        4 5 4 5)");
    EXPECT_FALSE(logic->getCanMove());
}

TEST_F(MoveSearchTest, ACandyOnACellThatCannotHoldOneOffersNoMove) {
    // Swapping 1x3 and 1x4 would make the run 1 1 1, but the level gives 1x3 a type that is no playable cell.
    for (int64_t type :
         {int64_t{gc::gridtype::NONE}, int64_t{gc::gridtype::SOLID_NONE}, int64_t{4}, int64_t{-1}}) {
        SCOPED_TRACE(type);
        load(R"(
            1 1 2 1
            3 4 5 3)");
        // Set after loading, so the candy is already on the cell when its type changes. Only
        // colour 1 appears three times, so this swap is the only one the search could offer.
        logic->logicBoard.setType(1, 3, type);
        EXPECT_FALSE(logic->isSwapCandy(1, 3, 1, 4));
        EXPECT_FALSE(logic->checkCandyBomb(makePos(1, 3), makePos(1, 4)).first);
        EXPECT_FALSE(logic->getCanMove());
    }
}

TEST_F(MoveSearchTest, AReshuffleRecoloursEveryPlainUntiedCandyInRowOrder) {
    load(R"(
        1 2 3v  4
        2 * 4   1/r
        3 9 1/i 2)");
    logic->refreshCandy();
    auto list = ops();
    // Four of the twelve cells are passed over: the stripe, the colour bomb, the roped candy and
    // the collect item. Ice does not tie a candy, so 3x3 is recoloured.
    auto changes = only<GameViewShowNewCandyOp>(list);
    std::vector<std::string> cells;
    for (const auto* c : changes) cells.push_back(std::to_string(*c->row) + "x" + std::to_string(*c->column));
    EXPECT_EQ(cells, (std::vector<std::string>{"1x1", "1x2", "1x4", "2x1", "2x3", "3x1", "3x3", "3x4"}));
    const int64_t before[] = {1, 2, 4, 2, 4, 3, 1, 2};
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i]->oldType, before[i]) << cells[i];
        EXPECT_EQ(logic->logicCandy._getCandy(*changes[i]->row, *changes[i]->column)->type,
                  changes[i]->newType);
        EXPECT_TRUE(logic->checkInitCandyInfo(*changes[i]->row, *changes[i]->column, *changes[i]->newType));
    }
    // Specials, colour bombs, collect items and tied candies keep their kind and colour.
    auto kept = [&](int64_t r, int64_t c) {
        auto k = logic->logicCandy._getCandy(r, c);
        return std::to_string(k->type) + "/" + std::to_string(k->subtype);
    };
    EXPECT_EQ(kept(1, 3), "3/" + std::to_string(gc::SpecCandyType::VERTICAL_STRIPE));
    EXPECT_EQ(kept(2, 2), "0/" + std::to_string(gc::SpecCandyType::RAY));
    EXPECT_EQ(kept(2, 4), "1/" + std::to_string(gc::SpecCandyType::NORMAL));
    EXPECT_EQ(kept(3, 2), "9/" + std::to_string(gc::SpecCandyType::NORMAL));

    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back()->opType, cmd::GAME_COMMAND_SHOW_BANNER);
    EXPECT_EQ(list.back()->as<GameViewShowBannerOp>()->type, gc::BannerType::CANDY_REFRESH);
    EXPECT_EQ(sounds(), std::vector<std::string>{"rearrange"});
    EXPECT_TRUE(logic->playAni);
}

TEST_F(MoveSearchTest, EqualBoardsAndSeedsReshuffleAlike) {
    const char* board = R"(
        1 2 3 4 5
        2 3 4 5 1
        3 4 5 1 2)";
    load(board, 5, 42);
    logic->refreshCandy();
    std::string first = candies();
    // A fresh controller replaces the used one, so nothing carries over from the first reshuffle
    // and only the board and the arguments of load can make the results equal.
    auto other = std::make_shared<LogicController>();
    std::swap(logic, other);
    load(board, 5, 42);
    logic->refreshCandy();
    EXPECT_EQ(candies(), first);
}

TEST_F(MoveSearchTest, AReshuffleWithNothingToRecolourLeavesInputFree) {
    load("9 8 9 8");
    logic->refreshCandy();
    // No move was left: the first candy with a swappable right neighbour became a colour bomb, shown
    // without sound or score.
    EXPECT_EQ(candies(), "* 8 9 8\n");
    // No candy changed colour, so no recolouring is queued and playAni is false, in contrast to
    // the reshuffle of plain candies above.
    EXPECT_EQ(codes(ops()),
              (std::vector<int>{cmd::GAME_COMMAND_SHOW_SPECIAL_CANDY, cmd::GAME_COMMAND_SHOW_BANNER}));
    EXPECT_EQ(sounds(), std::vector<std::string>{"rearrange"});
    EXPECT_EQ(logic->winCondition.getUserScore(), 0);
    EXPECT_FALSE(logic->playAni);
}

TEST_F(MoveSearchTest, TheForcedColourBombTakesTheFirstCellWithASwappableRightNeighbour) {
    struct Case {
        const char* board;
        const char* after;
    };
    // In the first case 1x1 is next to a hole and 1x3 has no right neighbour, so the stripe at 2x1
    // is replaced. In the second the rope rules out 1x1 and the bomb lands on 1x2.
    const Case cases[] = {
        {"1 # 2\n3v 9 4", "1 . 2\n* 9 4"},
        {"1/r 2 3\n4 5 6", "1 * 3\n4 5 6"},
        // Only right neighbours count: a board of one column gets no colour bomb.
        {"1\n2\n3", "1\n2\n3"},
    };
    for (const Case& c : cases) {
        load(c.board);
        logic->forceGenRayCandy(false);
        EXPECT_EQ(candies(), tidy(c.after)) << c.board;
        // Called with false, the method changes the board but queues nothing for the screen.
        EXPECT_TRUE(ops().empty()) << c.board;
    }
}

}  // namespace
}  // namespace zarvoroot::testing
