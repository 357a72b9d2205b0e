// Whether a reshuffle's colours, or those of a series of reshuffles, could give a board a move, held
// against every series of draws the reshuffles can make: small boards of few colours with roped candies
// and holes, where the draw rule often refuses the colour a line would need.
#include <functional>
#include <random>
#include <set>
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
    // a colour the draw rule accepts at its turn, or any colour where it accepts none. True when `drawn`
    // is true of one of them, asked with the board so coloured.
    bool eachDraw(const std::function<bool()>& drawn) {
        std::vector<std::pair<int64_t, int64_t>> cells;
        for (int64_t r = 1; r <= logic->row; ++r)
            for (int64_t c = 1; c <= logic->column; ++c) {
                auto candy = logic->logicCandy._getCandy(r, c);
                if (candy && candy->subtype == gc::SpecCandyType::NORMAL && candy->type >= 1 &&
                    candy->type <= 6 && !logic->logicBarr.isHadBarrier(r, c, gc::BarrierType::ROPE))
                    cells.emplace_back(r, c);
            }
        std::function<bool(size_t)> draw = [&](size_t i) {
            if (i == cells.size()) return drawn();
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
    bool someDrawsGiveAMove() {
        return eachDraw([&] { return logic->getCanMove(); });
    }

    // The colour and kind of every cell's candy, row by row; -1 for a cell without one.
    using Candies = std::vector<std::pair<int64_t, int64_t>>;
    Candies candiesNow() const {
        Candies out;
        for (int64_t r = 1; r <= logic->row; ++r)
            for (int64_t c = 1; c <= logic->column; ++c) {
                auto candy = logic->logicCandy._getCandy(r, c);
                out.emplace_back(candy ? candy->type : -1, candy ? candy->subtype : -1);
            }
        return out;
    }
    void setCandies(const Candies& candies) {
        for (int64_t r = 1; r <= logic->row; ++r)
            for (int64_t c = 1; c <= logic->column; ++c) {
                const auto [type, subtype] = candies[static_cast<size_t>((r - 1) * logic->column + c - 1)];
                if (type >= 0) logic->logicCandy.changeCandyType(r, c, type, subtype);
            }
    }
    // Every board that a series of reshuffles can reach, each reshuffle drawing as eachDraw does and making
    // its colour bomb when its colours leave no move. True when one of them has a move.
    bool someReshufflesGiveAMove() {
        const Candies start = candiesNow();
        std::set<Candies> seen{start};
        std::vector<Candies> open{start};
        bool found = false;
        while (!open.empty() && !found) {
            const Candies from = open.back();
            open.pop_back();
            setCandies(from);
            found = eachDraw([&] {
                if (logic->getCanMove()) return true;
                const Candies drawn = candiesNow();
                logic->moveSearch.forceGenRayCandy(false);
                const bool moves = logic->getCanMove();
                const Candies next = candiesNow();
                setCandies(drawn);
                if (!moves && seen.insert(next).second) open.push_back(next);
                return moves;
            });
        }
        setCandies(start);
        return found;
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

TEST_F(ReshuffleSearchTest, NewColoursCouldGiveAMoveWhereOnlyASeriesOfReshufflesReachesThem) {
    struct Case {
        const char* board;
        int64_t colours;
        bool once;
        bool series;
    };
    const Case cases[] = {
        // The top candy needs the colour of the roped one, which the old 4 beside it refuses; once a
        // reshuffle has given the second candy another colour, the next may give the top one a 4.
        {"1\n4\n4/r\n2", 6, false, true},       {"2/r\n4/r\n3\n4\n6", 6, false, true},
        {"2\n#\n1\n2\n2/r\n2", 3, false, true}, {"1/r 1/r 2\n1/r 1/r 3", 3, false, false},
        {"1\n2\n3\n1\n2", 3, true, true},
    };
    for (const Case& c : cases) {
        logic = std::make_shared<LogicController>();
        load(c.board, c.colours);
        ASSERT_FALSE(logic->getCanMove()) << c.board;
        EXPECT_EQ(someDrawsGiveAMove(), c.once) << c.board;
        EXPECT_EQ(someReshufflesGiveAMove(), c.series) << c.board;
        EXPECT_EQ(guard(), c.series) << c.board;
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

// The boards of the table below are checked in shards that ctest runs side by side: the reference search
// is slow under the sanitizers. Every shard draws every board and checks those of its own.
constexpr int kBoardShards = 7;

class ReshuffleSearchShardTest : public ReshuffleSearchTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReshuffleSearchShardTest, TheSearchAgreesWithEverySeriesOfDrawsOnSmallRopedBoards) {
    // Boards of two to nine cells drawn from a fixed seed: plain and roped candies of three, four or six
    // colours, and holes. A board some draws of one reshuffle give a move; a board only a series of
    // reshuffles does, each drawing from the colours the one before left and making its colour bomb where
    // it leaves no move; a board none does. A shard holds every shape and every palette.
    const std::pair<int64_t, int64_t> shapes[] = {{1, 5}, {5, 1}, {2, 3}, {3, 2}, {2, 4},
                                                  {3, 3}, {4, 1}, {6, 1}, {7, 1}, {1, 7}};
    const int64_t palette[] = {3, 3, 4, 3, 6};
    std::mt19937 draws(54);
    int64_t once = 0, later = 0, never = 0;
    for (int board = 0; board < 3000; ++board) {
        const auto [rows, columns] = shapes[board % std::size(shapes)];
        const int64_t colours = palette[(board / std::size(shapes)) % std::size(palette)];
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
        if (board % kBoardShards != GetParam()) continue;
        logic = std::make_shared<LogicController>();
        load(text.str(), colours);
        if (logic->getCanMove()) continue;
        const bool one = someDrawsGiveAMove();
        const bool some = someReshufflesGiveAMove();
        ASSERT_EQ(logic->moveSearch.reshuffleCouldGiveAMove(), some) << text.str() << colours << " colours";
        ASSERT_EQ(logic->moveSearch.couldMoveWithNewColours(false), one)
            << text.str() << colours << " colours";
        if (one) {
            ASSERT_TRUE(guard()) << text.str() << colours << " colours";
        }
        ++(one ? once : some ? later : never);
    }
    // Each answer comes often enough to mean something.
    EXPECT_GT(once, 300 / kBoardShards);
    EXPECT_GT(later, 100 / kBoardShards);
    EXPECT_GT(never, 300 / kBoardShards);
}

INSTANTIATE_TEST_SUITE_P(Shards, ReshuffleSearchShardTest, ::testing::Range(0, kBoardShards));

}  // namespace
}  // namespace zarvoroot::testing
