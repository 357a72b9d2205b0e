// The move search and the reshuffle of the match controller on 9x9 boards of five colours, and the
// reshuffle's colour search on roped 9x9 boards of three.
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "bench/support/BenchGame.h"
#include "bench/support/BenchLevels.h"
#include "bench/support/Stopwatch.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoro_bench {

namespace {

namespace gc = zarvoroot::GameConstants;

constexpr int kSeededBoards = 32;

struct Cell {
    int64_t type = 0;
    int64_t subtype = 0;
};
using Grid = std::vector<std::vector<Cell>>;

Grid gridOf(std::string_view text) {
    Grid grid;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<Cell> row;
        for (int64_t colour; words >> colour;) row.push_back({colour, gc::SpecCandyType::NORMAL});
        if (!row.empty()) grid.push_back(row);
    }
    return grid;
}

Grid gridOf(const zarvoroot::LogicController& logic) {
    Grid grid(static_cast<size_t>(logic.row), std::vector<Cell>(static_cast<size_t>(logic.column)));
    for (int64_t r = 1; r <= logic.row; ++r)
        for (int64_t c = 1; c <= logic.column; ++c)
            if (auto candy = logic.logicCandy._getCandy(r, c))
                grid[r - 1][c - 1] = {candy->type, candy->subtype};
    return grid;
}

// Puts the grid's candies into the match controller's store and empties its queue.
void load(zarvoroot::LogicController& logic, const Grid& grid) {
    for (size_t r = 0; r < grid.size(); ++r)
        for (size_t c = 0; c < grid[r].size(); ++c)
            logic.logicCandy.setCandyByType(grid[r][c].type, grid[r][c].subtype, static_cast<int64_t>(r + 1),
                                            static_cast<int64_t>(c + 1));
    logic.onUpdate();
    logic.playAni = false;
}

// A game on the move-free board; its set-up turned a candy into a colour bomb, which goes again.
bool startOnMoveFreeBoard(BenchGame& game, benchmark::State& state) {
    auto level = boardLevel(kNoMoveBoard);
    if (!level || !game.start(startMessage(*level))) {
        state.SkipWithError("the level was refused");
        return false;
    }
    load(game.logic(), gridOf(kNoMoveBoard));
    if (game.logic().getCanMove()) {
        state.SkipWithError("the move-free board has a move");
        return false;
    }
    return true;
}

// The whole search on a board without a move: every cell with each of its neighbours.
void BM_MoveSearch_NoMove(benchmark::State& state) {
    BenchGame game;
    if (!startOnMoveFreeBoard(game, state)) return;
    auto& logic = game.logic();
    for (auto _ : state) benchmark::DoNotOptimize(logic.getCanMove());
}
BENCHMARK(BM_MoveSearch_NoMove)->Unit(benchmark::kMicrosecond);

// The search on the boards that seeded level games start with, until it finds the first move.
void BM_MoveSearch_Seeded(benchmark::State& state) {
    BenchGame game;
    std::vector<Grid> boards;
    for (int seed = 1; seed <= kSeededBoards; ++seed) {
        if (!game.start(startMessage(seededLevel(seed)))) {
            state.SkipWithError("the level was refused");
            return;
        }
        boards.push_back(gridOf(game.logic()));
    }
    auto& logic = game.logic();
    size_t next = 0;
    for (auto _ : state) {
        load(logic, boards[next++ % boards.size()]);
        state.SetIterationTime(secondsOf([&] { benchmark::DoNotOptimize(logic.getCanMove()); }));
    }
}
BENCHMARK(BM_MoveSearch_Seeded)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The reshuffle of a board without a move: new colours for every candy, the search that checks the
// result, the queued view operations and the host's sound.
void BM_Reshuffle_NoMove(benchmark::State& state) {
    BenchGame game;
    if (!startOnMoveFreeBoard(game, state)) return;
    auto& logic = game.logic();
    const Grid board = gridOf(kNoMoveBoard);
    int64_t done = 0;
    for (auto _ : state) {
        load(logic, board);
        // The last reshuffle's colours are never reported shown here, and would refuse this one.
        logic.moveSearch.reset();
        if (++done % 1000 == 0) game.dropRecords();
        state.SetIterationTime(secondsOf([&] { logic.refreshCandy(); }));
    }
}
BENCHMARK(BM_Reshuffle_NoMove)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Whether new colours could give a move, on 9x9 boards of three colours with nine in ten candies roped: the
// draw rule often refuses the colour a line would need, and the search goes back over earlier draws, and
// where one reshuffle gives no move, follows series of reshuffles. The boards come from a fixed seed; the
// counter tells the share of boards that the new colours of some series of reshuffles could give a move.
void BM_CouldMoveWithNewColours_Roped(benchmark::State& state) {
    BenchGame game;
    if (!startOnMoveFreeBoard(game, state)) return;
    auto& logic = game.logic();
    logic.candyNumber = 3;
    std::mt19937 draws(54);
    std::vector<std::pair<Grid, std::vector<zarvoroot::LevelCell>>> boards;
    for (int b = 0; b < kSeededBoards; ++b) {
        Grid grid(9, std::vector<Cell>(9));
        std::vector<zarvoroot::LevelCell> ropes;
        for (int64_t r = 1; r <= 9; ++r)
            for (int64_t c = 1; c <= 9; ++c) {
                grid[r - 1][c - 1] = {static_cast<int64_t>(1 + draws() % 3), gc::SpecCandyType::NORMAL};
                if (draws() % 100 < 90) ropes.push_back({r, c, gc::BarrierType::ROPE});
            }
        boards.emplace_back(std::move(grid), std::move(ropes));
    }
    size_t next = 0;
    int64_t could = 0;
    for (auto _ : state) {
        const auto& [grid, ropes] = boards[next++ % boards.size()];
        load(logic, grid);
        logic.logicBarr.init(9, 9);
        logic.logicBarr.setBarrByJsonList(ropes);
        state.SetIterationTime(secondsOf([&] { could += logic.moveSearch.couldMoveWithNewColours(); }));
    }
    state.counters["could"] =
        benchmark::Counter(static_cast<double>(could), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CouldMoveWithNewColours_Roped)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace zarvoro_bench
