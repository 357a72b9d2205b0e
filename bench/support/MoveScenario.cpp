/*
 * Plays one fixed swipe on a fixed board through a BenchGame and measures it frame by frame. Each
 * run is begin, swipe, then frames until the board is still; begin starts a new game, so runs do
 * not build on each other's boards. The trace method repeats such runs and merges them into a
 * MoveTrace, whose queries then pick out a frame worth timing by cost or by screen calls.
 * Recording is on only inside a traced frame.
 */
#include "bench/support/MoveScenario.h"

#include <algorithm>
#include <numeric>

#include "bench/support/BenchLevels.h"
#include "bench/support/Stopwatch.h"

namespace zarvoro_bench {

namespace {

// Frames after which a move that has not come to rest counts as stuck.
constexpr int64_t kMaxMoveFrames = 5000;
// Matches BenchGame::kFrame, which steps the world by 1/60 second.
constexpr uint64_t kFramesPerSecond = 60;
// An upper bound: warm-up ends here even if no two runs in a row took the same number of frames.
constexpr int kWarmUpRuns = 12;

// The boards differ from the move-free board only in row 4 or in the swiped cells of row 5.
constexpr std::string_view kMatch3 =
    "1 2 3 4 5 1 2 3 4\n"
    "3 4 5 1 2 3 4 5 1\n"
    "5 1 2 3 4 5 1 2 3\n"
    "2 3 4 5 4 2 3 4 5\n"
    "4 5 1 2 3 4 5 1 2\n"
    "1 2 3 4 5 1 2 3 4\n"
    "3 4 5 1 2 3 4 5 1\n"
    "5 1 2 3 4 5 1 2 3\n"
    "2 3 4 5 1 2 3 4 5\n";

// The move-free board with A and B in columns 5 and 6 of row 5, which hold 3 and 4 there. Pieces
// such as "3h" and "4v" keep those colours, so they add no line and no ordinary move. The
// arguments must be string literals, as the row is joined by literal concatenation.
#define ZARVORO_BENCH_BOARD(A, B) \
    "1 2 3 4 5 1 2 3 4\n"         \
    "3 4 5 1 2 3 4 5 1\n"         \
    "5 1 2 3 4 5 1 2 3\n"         \
    "2 3 4 5 1 2 3 4 5\n"         \
    "4 5 1 2 " A " " B            \
    " 5 1 2\n"                    \
    "1 2 3 4 5 1 2 3 4\n"         \
    "3 4 5 1 2 3 4 5 1\n"         \
    "5 1 2 3 4 5 1 2 3\n"         \
    "2 3 4 5 1 2 3 4 5\n"

constexpr std::string_view kStripes = ZARVORO_BENCH_BOARD("3h", "4v");
constexpr std::string_view kWrapped = ZARVORO_BENCH_BOARD("3w", "4w");
constexpr std::string_view kWrappedStripe = ZARVORO_BENCH_BOARD("3w", "4h");
constexpr std::string_view kBombPlain = ZARVORO_BENCH_BOARD("*", "4");
constexpr std::string_view kBombStripe = ZARVORO_BENCH_BOARD("*", "4h");
constexpr std::string_view kSweep = ZARVORO_BENCH_BOARD("*", "*");

#undef ZARVORO_BENCH_BOARD

// Counts the calls from index `from` on, so earlier records stay out of this frame. Bomb lists add
// up: two showCandyBomb calls with 3 and 5 candies give 8 bombs.
void countCalls(const BenchGame& game, size_t from, FrameTrace& trace) {
    const auto& calls = game.calls();
    for (size_t i = from; i < calls.size(); ++i) {
        const std::string name = calls[i]["screen"].get<std::string>();
        ++trace.calls[name];
        if (name == "showCandyBomb") trace.bombs += static_cast<int64_t>(calls[i]["args"][0].size());
        if (name == "startDropCandyTrace") ++trace.drops;
    }
}

}  // namespace

// Built once and kept for the whole run, so a MovePlayer may hold a reference to an entry. The
// numbers are row and column of the two swiped cells, from 1. In match3 the swipe brings the 4
// from column 6 into column 5 of row 5, where it joins the 4s of rows 3 and 4.
const std::vector<MoveScenario>& moveScenarios() {
    static const std::vector<MoveScenario> scenarios = {
        {"match3", kMatch3, 5, 5, 5, 6},           {"stripe_stripe", kStripes, 5, 5, 5, 6},
        {"wrapped_wrapped", kWrapped, 5, 5, 5, 6}, {"wrapped_stripe", kWrappedStripe, 5, 5, 5, 6},
        {"bomb_plain", kBombPlain, 5, 5, 5, 6},    {"bomb_stripe", kBombStripe, 5, 5, 5, 6},
        {"bomb_bomb", kSweep, 5, 5, 5, 6},
    };
    return scenarios;
}

const MoveScenario* findMoveScenario(std::string_view name) {
    for (const auto& s : moveScenarios())
        if (s.name == name) return &s;
    return nullptr;
}

// Gives 0 for a move without frames, so check that there are frames before indexing with it.
size_t MoveTrace::busiest() const {
    auto it = std::max_element(frames.begin(), frames.end(), [](const FrameTrace& a, const FrameTrace& b) {
        return a.seconds < b.seconds;
    });
    return static_cast<size_t>(it - frames.begin());
}

// Sorts frame indices rather than frames, which keeps the frames in play order. With an even count
// it takes the upper middle: of 4 frames, the third cheapest.
size_t MoveTrace::typical() const {
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(),
              [this](size_t a, size_t b) { return frames[a].seconds < frames[b].seconds; });
    return order.empty() ? 0 : order[order.size() / 2];
}

std::optional<size_t> MoveTrace::swapEnd() const {
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].calls.count("swapCandy")) return i;
    return std::nullopt;
}

// The strict comparison keeps the earliest of equal frames: bomb counts 0, 3, 9, 9 give frame 2.
// Nothing is returned when no frame shows a bomb.
std::optional<size_t> MoveTrace::largestBatch() const {
    std::optional<size_t> best;
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].bombs > 0 && (!best || frames[i].bombs > frames[*best].bombs)) best = i;
    return best;
}

std::optional<size_t> MoveTrace::mostDrops() const {
    std::optional<size_t> best;
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].drops > 0 && (!best || frames[i].drops > frames[*best].drops)) best = i;
    return best;
}

// A call made more than once gets its count, as in "swapCandyx2". A frame past the end gives just
// the heading.
std::string MoveTrace::describe(size_t frame) const {
    std::string text = "frame " + std::to_string(frame) + " of " + std::to_string(frames.size());
    if (frame >= frames.size()) return text;
    const FrameTrace& f = frames[frame];
    if (f.calls.empty()) text += ", no screen call";
    for (const auto& [name, n] : f.calls) text += " " + name + (n > 1 ? "x" + std::to_string(n) : "");
    if (f.bombs > 0) text += " (" + std::to_string(f.bombs) + " bombs)";
    return text;
}

// The scenario is kept by reference and must outlive the player. A refused board leaves the
// message empty, which makes every begin return false.
MovePlayer::MovePlayer(const MoveScenario& scenario, BenchGame::Screen screen)
    : scenario_(scenario), screen_(screen), game_(screen) {
    if (auto level = boardLevel(scenario.board)) message_ = startMessage(*level);
    // The real screen's pools settle over a few games (widgets taken in another order change when the
    // reports come): play until two moves in a row take the same frames.
    std::optional<int64_t> last;
    // The first run has no earlier length to compare with, so at least two complete runs are
    // needed to agree.
    for (int run = 0; run < kWarmUpRuns && begin(); ++run) {
        swipe();
        const std::optional<int64_t> frames = settle();
        if (!frames || frames == last) break;
        last = frames;
    }
}

// Clears the old records first, so they do not pile up over many games. The steps up to the next
// multiple of 60 frames are untimed: from frame 130, 50 more are stepped, to 180.
bool MovePlayer::begin() {
    game_.dropRecords();
    // The real screen brings the board in with animations first. The swipe then comes at the same point
    // of the one-second timer every time, since some of a move's reports wait for its tick.
    if (message_.empty() || !game_.start(message_) || game_.settle(kMaxMoveFrames) < 0) return false;
    while (game_.world().frameCount() % kFramesPerSecond != 0) game_.step();
    return game_.takesSwipe();
}

double MovePlayer::swipe() {
    return secondsOf(
        [this] { game_.swipe(scenario_.row1, scenario_.column1, scenario_.row2, scenario_.column2); });
}

// The host's answers are handed over before the clock starts, so the time covers the engine's
// frame alone.
double MovePlayer::frame(FrameTrace* trace) {
    game_.answerTasks();
    game_.setRecording(trace != nullptr);
    const size_t before = game_.calls().size();
    const double seconds = secondsOf([this] { game_.frame(); });
    if (trace) countCalls(game_, before, *trace);
    game_.setRecording(false);
    return seconds;
}

bool MovePlayer::finish() {
    return settle().has_value();
}

std::optional<int64_t> MovePlayer::settle() {
    const int64_t frames = game_.settle(kMaxMoveFrames);
    if (frames < 0) return std::nullopt;
    return frames;
}

// With three runs, run 0 supplies the frames and their call counts, run 1 replaces the times,
// which included recording, and run 2 can only lower them. A single run therefore keeps times with
// recording in them. A failed start or a move that does not come to rest gives an empty trace.
MoveTrace MovePlayer::trace(int runs) {
    MoveTrace best;
    for (int run = 0; run < runs; ++run) {
        if (!begin()) return {};
        MoveTrace t;
        t.swipeSeconds = swipe();
        while (!still()) {
            if (t.frames.size() >= static_cast<size_t>(kMaxMoveFrames)) return {};
            FrameTrace f;
            f.seconds = frame(run == 0 ? &f : nullptr);
            t.frames.push_back(std::move(f));
        }
        if (run == 0) {
            best = std::move(t);
            continue;
        }
        // On the real screen a move's length moves by a few frames from game to game; its frames are then
        // compared where both runs have them.
        if (t.frames.size() != best.frames.size() && !varies()) return {};
        if (run == 1) best.swipeSeconds = t.swipeSeconds;
        best.swipeSeconds = std::min(best.swipeSeconds, t.swipeSeconds);
        for (size_t i = 0; i < std::min(t.frames.size(), best.frames.size()); ++i)
            best.frames[i].seconds =
                run == 1 ? t.frames[i].seconds : std::min(best.frames[i].seconds, t.frames[i].seconds);
    }
    return best;
}

}  // namespace zarvoro_bench
