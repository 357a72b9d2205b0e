// Whether a reshuffle's colours could give a board a move, held against every series of draws the
// reshuffle can make: small boards of few colours with roped candies and holes, where the draw rule often
// refuses the colour a line would need.
#include <functional>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "EndFixture.h"

namespace zarvoroot::testing {
namespace {

namespace gc = GameConstants;

class ReshuffleSearchTest : public EndTest {
  protected:
    // Every colouring the reshuffle can draw: the plain untied candies take new colours in row order, each
    // a colour the draw rule accepts at its turn, or any colour where it accepts none. True when one of
    // them leaves the board with a move.
    bool someDrawsGiveAMove() {
        std::vector<std::pair<int64_t, int64_t>> cells;
        for (int64_t r = 1; r <= logic->row; ++r)
            for (int64_t c = 1; c <= logic->column; ++c) {
                auto candy = logic->logicCandy._getCandy(r, c);
                if (candy && candy->subtype == gc::SpecCandyType::NORMAL && candy->type >= 1 &&
                    candy->type <= 6 && !logic->logicBarr.isHadBarrier(r, c, gc::BarrierType::ROPE))
                    cells.emplace_back(r, c);
            }
        std::function<bool(size_t)> draw = [&](size_t i) {
            if (i == cells.size()) return logic->getCanMove();
            const auto [r, c] = cells[i];
            const int64_t old = logic->logicCandy._getCandy(r, c)->type;
            std::vector<int64_t> colours;
            for (int64_t k = 1; k <= logic->candyNumber; ++k)
                if (logic->checkInitCandyInfo(r, c, k)) colours.push_back(k);
            if (colours.empty())
                for (int64_t k = 1; k <= logic->candyNumber; ++k) colours.push_back(k);
            bool found = false;
            for (int64_t k : colours) {
                logic->logicCandy.changeCandyType(r, c, k, gc::SpecCandyType::NORMAL);
                if ((found = draw(i + 1))) break;
            }
            logic->logicCandy.changeCandyType(r, c, old, gc::SpecCandyType::NORMAL);
            return found;
        };
        return draw(0);
    }
    bool guard() { return logic->moveSearch.couldMoveWithNewColours(); }
};

TEST_F(ReshuffleSearchTest, NewColoursCouldGiveAMoveOnlyWhereSomeDrawsOfTheReshuffleDo) {
    struct Case {
        const char* board;
        int64_t colours;
        bool could;
    };
    const Case cases[] = {
        // Roped pairs refuse the colour the swap would need at both free cells.
        {"1/r 1/r 2\n1/r 1/r 3", 3, false},
        {"2/r 2/r 1\n2/r 2/r 3", 3, false},
        // Different pairs: each free cell may take the colour of the other row's pair.
        {"1/r 1/r 2\n2/r 2/r 3", 3, true},
        // A column of five takes a line from new colours.
        {"1\n2\n3\n1\n2", 3, true},
    };
    for (const Case& c : cases) {
        load(c.board, c.colours);
        EXPECT_EQ(someDrawsGiveAMove(), c.could) << c.board;
        EXPECT_EQ(guard(), c.could) << c.board;
    }
}

TEST_F(ReshuffleSearchTest, AReshuffleWhoseColoursGiveNoMoveCouldStillGiveOneByItsColourBomb) {
    // Boards whose new colours never line up: the reshuffle's colour bomb decides, and the reshuffle
    // itself then leaves the board with a move or without.
    struct Case {
        const char* board;
        bool could;
    };
    const Case cases[] = {
        {"1 2", true},  {"1\n2", false},   {"7 1", true},
        {"1 7", false}, {"1/r 2 3", true}, {"1/r 2/r 3", false},
    };
    for (const Case& c : cases) {
        logic = std::make_shared<LogicController>();
        load(c.board);
        EXPECT_FALSE(guard()) << c.board;
        EXPECT_EQ(logic->moveSearch.reshuffleCouldGiveAMove(), c.could) << c.board;
        logic->refreshCandy();
        EXPECT_EQ(logic->getCanMove(), c.could) << c.board;
    }
}

TEST_F(ReshuffleSearchTest, TheSearchAgreesWithEveryDrawOnSmallRopedBoards) {
    // Boards of two to nine cells drawn from a fixed seed: plain and roped candies of three or four
    // colours, and holes.
    const std::pair<int64_t, int64_t> shapes[] = {{1, 5}, {5, 1}, {2, 3}, {3, 2}, {2, 4}, {3, 3}};
    std::mt19937 draws(54);
    int64_t could = 0, couldNot = 0;
    for (int board = 0; board < 1500; ++board) {
        const auto [rows, columns] = shapes[board % std::size(shapes)];
        const int64_t colours = board % 5 == 0 ? 4 : 3;
        std::ostringstream text;
        for (int64_t r = 0; r < rows; ++r) {
            for (int64_t c = 0; c < columns; ++c) {
                const unsigned roll = draws() % 20;
                text << (c ? " " : "");
                if (roll == 0)
                    text << "#";
                else
                    text << 1 + draws() % colours << (roll < 8 ? "/r" : "");
            }
            text << "\n";
        }
        logic = std::make_shared<LogicController>();
        load(text.str(), colours);
        const bool some = someDrawsGiveAMove();
        ASSERT_EQ(guard(), some) << text.str() << colours << " colours";
        ++(some ? could : couldNot);
    }
    // Both answers come often enough to mean something.
    EXPECT_GT(could, 300);
    EXPECT_GT(couldNot, 300);
}

}  // namespace
}  // namespace zarvoroot::testing
