// The move search with and without its quick look at each swap finds the same move on random boards
// of every kind of cell, and leaves the board alike.
#include <random>
#include <sstream>

#include "EndFixture.h"

namespace zarvoroot::testing {
namespace {

// A board of 2 to 9 rows and columns drawn from the seed: colours, empty marks, collect items, stripes,
// wrapped candies, colour bombs, pending bombs, holes, empty and NONE cells, ropes, stones and ice.
std::string randomBoard(uint32_t seed) {
    std::mt19937 draw(seed);
    auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(draw); };
    auto chance = [&](int percent) { return pick(1, 100) <= percent; };
    const int rows = pick(2, 9);
    const int columns = pick(2, 9);
    // Half the boards have neither specials nor colour bombs, and more colours: they often offer no move.
    const bool plain = chance(50);
    const int colours = plain ? pick(4, 6) : pick(2, 6);
    std::ostringstream text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            std::string token;
            if (chance(3))
                token = "#";
            else if (chance(3))
                token = "-";
            else if (chance(3))
                token = ".";
            else if (!plain && chance(4))
                token = "*";
            else {
                token = chance(2)   ? "0"
                        : chance(6) ? std::to_string(pick(7, 10))
                                    : std::to_string(pick(1, colours));
                if (!plain && chance(12)) token += "hvw"[pick(0, 2)];
                if (chance(4)) token += "!";
            }
            std::string obstacles;
            if (chance(7)) obstacles += "r";
            if (chance(3)) obstacles += "s";
            if (chance(3)) obstacles += "i";
            if (!obstacles.empty()) token += "/" + obstacles;
            text << token << ' ';
        }
        text << '\n';
    }
    return text.str();
}

std::string cellText(const BoardPosPtr& p) {
    return std::to_string(p->row) + "x" + std::to_string(p->column);
}

class MoveQuickLookTest : public EndTest {
  protected:
    // The move found (or "none") and the board after the search.
    std::string search(const std::string& board, bool quickLook) {
        load(board);
        logic->moveSearch.setQuickLook(quickLook);
        auto move = logic->moveSearch.findMove();
        std::string found = move ? cellText(move->first) + " " + cellText(move->second) : "none";
        return found + "\n" + candies();
    }
};

TEST_F(MoveQuickLookTest, FindsTheSameMoveAsTheFullTestOnRandomBoards) {
    constexpr uint32_t kBoards = 10000;
    int withMove = 0;
    for (uint32_t seed = 1; seed <= kBoards; ++seed) {
        const std::string board = randomBoard(seed);
        const std::string quick = search(board, true);
        const std::string full = search(board, false);
        ASSERT_EQ(quick, full) << "seed " << seed << "\n" << board;
        if (quick.rfind("none", 0) != 0) ++withMove;
    }
    // Both outcomes are well represented, so the quick look's refusals were put to the test.
    EXPECT_GT(withMove, static_cast<int>(kBoards) / 5);
    EXPECT_LT(withMove, static_cast<int>(kBoards) * 4 / 5);
}

// The quick look's cases one by one: each board's first move, or none.
TEST_F(MoveQuickLookTest, DecidesEachKindOfSwapAsTheFullTest) {
    const char* boards[] = {
        // a line of three made in the row and in the column, and one across the swapped cells
        "1 2 1 1\n3 4 5 3",
        "1 3\n2 1\n1 4",
        // a colour bomb next to a plain collect item goes nowhere; next to a special it goes
        "* 7\n3 4",
        "* 7h\n3 4",
        // two specials; a stripe and a plain candy need a line
        "1h 2v\n3 4",
        "1h 2 1 1\n3 4 5 3",
        // a pending bomb or an empty mark in the line breaks it; collect items make no line
        "1 2 1! 1\n3 4 5 3",
        "1 2 0 1\n1 4 5 3",
        "7 8 7 7\n3 4 5 3",
        // ropes and holes
        "1 2/r 1 1\n3 4 5 3",
        "1 # 1 1\n3 4 5 3",
    };
    for (const char* board : boards) EXPECT_EQ(search(board, true), search(board, false)) << board;
}

}  // namespace
}  // namespace zarvoroot::testing
