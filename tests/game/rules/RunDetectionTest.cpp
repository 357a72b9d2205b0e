/*
 * Exercises the search for runs of equal candies and the special candies born from them. checkBomb
 * reads the board around one cell and answers bomb records and perhaps a candidate, without
 * changing anything. checkSwapBomb answers for both cells of a swap already made in the store,
 * puts the new specials there and reports them to the delegate if there is one. A static filter
 * settles which of several overlapping candidates survives. Boards and records are compared as
 * text pictures.
 */
#include <gtest/gtest.h>

#include "RulesBoard.h"

using namespace zarvoroot;
using namespace zarvoroot::rulestest;
using boardtext::tidy;
namespace st = zarvoroot::GameConstants::SpecCandyType;
namespace bt = zarvoroot::GameConstants::BombType;

namespace {

// Keys are joined in list order, each followed by a space, to match the text the swap test builds
// from its expected births. A null list and an empty one both give an empty string.
std::string keysOf(const PosListPtr& cells) {
    std::string text;
    if (cells)
        for (const auto& pos : *cells) text += cellKey(pos->row, pos->column) + " ";
    return text;
}

}  // namespace

TEST(RunDetection, SpecialKindByRunCounts) {
    // The first argument counts the row run and the second the column run; 0 means no run on that
    // axis. Four in a row alone, (4, 0), gives a vertical stripe and (0, 4) a horizontal one. Five
    // beats a shorter count, so (5, 3) gives RAY, but two equal counts give PACKING in this table,
    // even (5, 5).
    const int64_t counts[] = {0, 3, 4, 5};
    const int64_t expected[4][4] = {
        {st::PACKING, st::NORMAL, st::HORIZONTAL_STRIPE, st::RAY},
        {st::NORMAL, st::PACKING, st::PACKING, st::RAY},
        {st::VERTICAL_STRIPE, st::PACKING, st::PACKING, st::RAY},
        {st::RAY, st::RAY, st::RAY, st::PACKING},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(LogicBomb::getGenSpecTypeByBomb(counts[r], counts[c]), expected[r][c]) << r << "," << c;
    // A missing count is not a count of 0: for 0 and 4 the table has a horizontal stripe.
    EXPECT_EQ(LogicBomb::getGenSpecTypeByBomb(std::nullopt, 4), st::NORMAL);
}

// The runs through one cell, without any change to the board.
TEST(RunDetection, RunsThroughOneCell) {
    struct Case {
        const char* name;
        const char* board;
        int64_t row, column;
        const char* bombs;  // nullptr: nothing
        std::optional<Birth> candidate;
    };
    // The search reaches two cells to each side of the asked cell, so five is the largest count.
    // Asked at column 4 of a line of six, it takes columns 2 to 6; asked at column 5 of a line of
    // five, it takes columns 3 to 5 and finds a mere three, which makes no special. A colour bomb
    // is born with type 0, while the other specials keep the colour of the run.
    const Case cases[] = {
        {"a row of three", "5 5 5 4", 1, 2, "n n n .", std::nullopt},
        {"a row of four makes a vertical stripe", "5 5 5 5", 1, 2, "n n n n",
         Birth{1, 2, 5, st::VERTICAL_STRIPE}},
        {"a column of four makes a horizontal stripe", "5\n5\n5\n5", 3, 1, "n\nn\nn\nn",
         Birth{3, 1, 5, st::HORIZONTAL_STRIPE}},
        {"a row of five makes a colour bomb", "5 5 5 5 5", 1, 3, "n n n n n", Birth{1, 3, 0, st::RAY}},
        {"a line of five ending at the cell counts three", "5 5 5 5 5", 1, 5, ". . n n n", std::nullopt},
        {"a line of six counts five", "5 5 5 5 5 5 6", 1, 4, ". n n n n n .", Birth{1, 4, 0, st::RAY}},
        {"a column run meeting the row run elsewhere is not found",
         R"(5 5 5
            5 . .
            5 . .)",
         1, 3,
         R"(n n n
            . . .
            . . .)",
         std::nullopt},
        {"an L with the cell at its corner",
         R"(5 5 5
            5 . .
            5 . .)",
         1, 1,
         R"(n n n
            n . .
            n . .)",
         Birth{1, 1, 5, st::PACKING}},
        {"a T with the cell where the lines meet",
         R"(5 5 5
            . 5 .
            . 5 .)",
         1, 2,
         R"(n n n
            . n .
            . n .)",
         Birth{1, 2, 5, st::PACKING}},
        {"crossing lines of five make a wrapped candy",
         R"(. . 5 . .
            . . 5 . .
            5 5 5 5 5
            . . 5 . .
            . . 5 . .)",
         3, 3,
         R"(. . n . .
            . . n . .
            n n n n n
            . . n . .
            . . n . .)",
         Birth{3, 3, 5, st::PACKING}},
        {"a row of five across a column of three makes a colour bomb",
         R"(. . 5 . .
            . . 5 . .
            5 5 5 5 5)",
         3, 3,
         R"(. . n . .
            . . n . .
            n n n n n)",
         Birth{3, 3, 0, st::RAY}},
        {"specials of the colour join with their own bombs", "5h 5 5w 4", 1, 2, "h n w .", std::nullopt},
        {"collect items never match", "8 8 8", 1, 2, nullptr, std::nullopt},
        {"colour bombs match each other", "* * *", 1, 1, "r r r", std::nullopt},
        {"an empty middle breaks a run", "5 . 5 5", 1, 3, nullptr, std::nullopt},
        {"a waiting wrapped candy breaks a run", "5 5w! 5 5", 1, 3, nullptr, std::nullopt},
        {"an empty cell has no run", "5 5 .", 1, 3, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        RulesBoard b(c.board);
        const std::string before = b.board();
        BombCheck check = b.bomb.checkBomb(c.row, c.column);
        EXPECT_EQ(b.board(), before) << c.name << ": the board is unchanged";
        if (!c.bombs) {
            EXPECT_EQ(check.list, nullptr) << c.name;
            EXPECT_EQ(check.candidate, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(check.list, nullptr) << c.name;
        EXPECT_EQ(b.bombs(check.list), tidy(c.bombs)) << c.name;
        if (!c.candidate) {
            EXPECT_EQ(check.candidate, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(check.candidate, nullptr) << c.name;
        const auto& s = *check.candidate;
        EXPECT_EQ((Birth{s.pos->row, s.pos->column, s.type, s.subtype}), *c.candidate) << c.name;
        ASSERT_NE(s.posList, nullptr);
        // A cell shared by the row run and the column run is held once on both sides: an L of
        // three and three has 5 cells, not 6.
        EXPECT_EQ(s.posList->size(), check.list->size())
            << c.name << ": the candidate holds every cell of the runs";
        EXPECT_TRUE(b.bomb.checkBomb(c.row, c.column).list) << c.name;
    }
}

TEST(RunDetection, PositionsOffTheBoardHaveNoRuns) {
    RulesBoard b("5 5 5\n5 5 5");
    const std::pair<int64_t, int64_t> off[] = {{0, 1}, {-1, 2}, {3, 1}, {1, 0}, {1, 4}};
    for (auto [row, column] : off) {
        BombCheck check = b.bomb.checkBomb(row, column);
        EXPECT_EQ(check.list, nullptr) << row << "x" << column;
        EXPECT_EQ(check.candidate, nullptr);
    }
    // An absent row coordinate ends the search just as an off-board one does.
    EXPECT_EQ(b.bomb.checkBomb(std::nullopt, 1).list, nullptr);
}

TEST(RunDetection, ASpecialAtTheCellPutsTheNewSpecialOnAPlainCandyOfTheRuns) {
    RulesBoard b("5 5 5h 5 4");
    BombCheck check = b.bomb.checkBomb(1, 3);
    ASSERT_NE(check.candidate, nullptr);
    EXPECT_EQ(check.candidate->subtype, st::VERTICAL_STRIPE);
    EXPECT_EQ(check.candidate->type, 5);
    int64_t column = check.candidate->pos->column;
    // Columns 1, 2 and 4 are the plain candies of this run of four. Which of them is taken is left
    // open, so nothing should rely on a fixed cell; column 3 already holds a stripe and is passed
    // over.
    EXPECT_TRUE(column == 1 || column == 2 || column == 4) << column;

    RulesBoard allSpecial("5v 5h 5w");
    EXPECT_EQ(allSpecial.bomb.checkBomb(1, 2).candidate, nullptr);
    // Four in a row is long enough for a stripe, but with a special at each cell there is no place
    // to put it, so no candidate comes back.
    RulesBoard rays("* * * * 4");
    EXPECT_EQ(rays.bomb.checkBomb(1, 2).candidate, nullptr) << "no plain candy in the runs";
}

// A swap: the candy store swaps the two candies, then the runs through both cells are taken.
TEST(RunDetection, RunsOfASwap) {
    struct Case {
        const char* name;
        const char* board;            // before the swap
        int64_t fromRow, fromColumn;  // where the swipe started
        int64_t toRow, toColumn;      // where it went
        const char* bombs;            // nullptr: nothing
        std::vector<Birth> births;
        const char* after;
    };
    // The hole in a bomb picture is the birth cell: the new special stands there and must not go
    // off with its run, so a row of four gives three records. A run of three has no birth and
    // records all its cells. When both swapped cells give birth, the cell where the swipe started
    // comes first, and that order matters because births are compared as a sequence.
    const Case cases[] = {
        {"a row of three",
         R"(5 5 6
            . . 5)",
         2,
         3,
         1,
         3,
         R"(n n n
            . . .)",
         {},
         R"(5 5 5
            . . 6)"},
        {"the moved candy second in a row of four",
         R"(5 6 5 5
            . 5 . .)",
         2,
         2,
         1,
         2,
         R"(n . n n
            . . . .)",
         {{1, 2, 5, st::VERTICAL_STRIPE}},
         R"(5 5v 5 5
            . 6 . .)"},
        {"the moved candy third in a row of four",
         R"(5 5 6 5
            . . 5 .)",
         2,
         3,
         1,
         3,
         R"(n n . n
            . . . .)",
         {{1, 3, 5, st::VERTICAL_STRIPE}},
         R"(5 5 5v 5
            . . 6 .)"},
        {"a column of four",
         R"(. 5
            . 5
            5 6
            . 5)",
         3,
         1,
         3,
         2,
         R"(. n
            . n
            . .
            . n)",
         {{3, 2, 5, st::HORIZONTAL_STRIPE}},
         R"(. 5
            . 5
            6 5h
            . 5)"},
        {"the middle of a line of five",
         R"(3 3 6 3 3
            . . 3 . .)",
         2,
         3,
         1,
         3,
         R"(n n . n n
            . . . . .)",
         {{1, 3, 0, st::RAY}},
         R"(3 3 * 3 3
            . . 6 . .)"},
        {"the corner of an L",
         R"(5 . .
            5 . .
            6 5 5
            5 . .)",
         4,
         1,
         3,
         1,
         R"(n . .
            n . .
            . n n
            . . .)",
         {{3, 1, 5, st::PACKING}},
         R"(5 . .
            5 . .
            5w 5 5
            6 . .)"},
        {"the meeting cell of a T",
         R"(. 5 .
            . 5 .
            5 6 5
            . 5 .)",
         4,
         2,
         3,
         2,
         R"(. n .
            . n .
            n . n
            . . .)",
         {{3, 2, 5, st::PACKING}},
         R"(. 5 .
            . 5 .
            5 5w 5
            . 6 .)"},
        {"both swapped cells in runs, each with its special",
         R"(5 5 6 5
            6 6 5 6)",
         1,
         3,
         2,
         3,
         R"(n n . n
            n n . n)",
         {{1, 3, 5, st::VERTICAL_STRIPE}, {2, 3, 6, st::VERTICAL_STRIPE}},
         R"(5 5 5v 5
            6 6 6v 6)"},
        {"a striped candy swapped into a line of three fires its line",
         R"(5 5 6
            . . 5h)",
         2,
         3,
         1,
         3,
         R"(n n h
            . . .)",
         {},
         R"(5 5 5h
            . . 6)"},
        {"no run", "5 6 4 5", 1, 1, 1, 2, nullptr, {}, "6 5 4 5"},
    };
    for (const Case& c : cases) {
        RulesBoard b(c.board);
        auto from = makePos(c.fromRow, c.fromColumn);
        auto to = makePos(c.toRow, c.toColumn);
        // The swap has to come first, because the runs are read from the candies where they now
        // stand. When nothing matches, the store keeps the swapped order, as the last case shows;
        // checkSwapBomb does not undo it.
        b.candy.changeCandyPos(from, to);
        BombListPtr list = b.bomb.checkSwapBomb(from, to);
        EXPECT_EQ(b.recorder.births, c.births) << c.name;
        EXPECT_EQ(b.board(), tidy(c.after)) << c.name;
        if (!c.bombs) {
            EXPECT_EQ(list, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(list, nullptr) << c.name;
        EXPECT_EQ(b.bombs(list), tidy(c.bombs)) << c.name;
        std::string born;
        for (const Birth& birth : c.births) born += cellKey(birth.row, birth.column) + " ";
        // Each record lists all births of the swap, not just the one of its own run: in the case
        // with two stripes, all six records name both (1,3) and (2,3).
        for (const auto& [key, bomb] : *list)
            EXPECT_EQ(keysOf(bomb->genCandyList), born) << c.name << " " << key;
    }
}

TEST(RunDetection, WithoutAControllerBirthsChangeTheStoreOnly) {
    // The false builds the engine with a null delegate. The stripe still has to reach the store,
    // while the recorder, not being connected, hears nothing.
    RulesBoard b("5 6 5 5\n. 5 . .", false);
    auto from = makePos(2, 2);
    auto to = makePos(1, 2);
    b.candy.changeCandyPos(from, to);
    ASSERT_NE(b.bomb.checkSwapBomb(from, to), nullptr);
    EXPECT_TRUE(b.recorder.births.empty());
    EXPECT_EQ(b.candy._getCandy(1, 2)->subtype, st::VERTICAL_STRIPE);
    EXPECT_EQ(b.bomb.checkSwapBomb(nullptr, to), nullptr);
}

TEST(RunDetection, PriorityFilterKeepsOneCandidateOfOverlappingRuns) {
    auto candidate = [](int64_t column, std::vector<int64_t> cells) {
        auto posList = std::make_shared<PosList>();
        for (int64_t c : cells) posList->push_back(makePos(1, c));
        return std::make_shared<BeanSpecialCandyShowInfo>(0, st::RAY, makePos(1, column), posList);
    };
    auto taken = std::make_shared<CellMap>(CellMap{{"1x9", makePos(1, 9)}});
    // Candidates 1x3 and 1x4 share columns 2 to 5, so one must give way to the other. 1x8 claims
    // column 9, which is already taken, and 1x7 has no cell list; both drop out.
    auto candidates = std::make_shared<CandidateMap>(CandidateMap{
        {"1x3", candidate(3, {1, 2, 3, 4, 5})},
        {"1x4", candidate(4, {2, 3, 4, 5, 6})},
        {"1x8", candidate(8, {7, 8, 9})},
        {"1x7", std::make_shared<BeanSpecialCandyShowInfo>(0, st::RAY, makePos(1, 7), nullptr)},
    });
    auto [grown, survivors] = LogicBomb::getVaildSpecialCandy(taken, candidates);
    // Both maps are edited in place and handed back, so the caller's own maps change too.
    EXPECT_EQ(grown.get(), taken.get());
    EXPECT_EQ(survivors.get(), candidates.get());
    ASSERT_EQ(survivors->size(), 1u);
    EXPECT_TRUE(survivors->count("1x3") || survivors->count("1x4"));
    // The one cell taken at the start plus the winner's five. The losers add nothing, not even the
    // free columns 7 and 8 of candidate 1x8.
    EXPECT_EQ(grown->size(), 6u);

    // Null maps count as empty ones, and the results are new empty maps rather than null.
    auto [fresh, none] = LogicBomb::getVaildSpecialCandy(nullptr, nullptr);
    EXPECT_TRUE(fresh->empty());
    EXPECT_TRUE(none->empty());
}
