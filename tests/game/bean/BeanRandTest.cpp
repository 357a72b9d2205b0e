/*
 * Pins down the exact numbers and seeds BeanRand produces, so that a change in its arithmetic
 * shows up at once. Hand-worked sequences check single draws, while the other tests cover
 * reseeding, a second process, the spread over a full period, unusual ranges and seeding from the
 * clock. The expected seeds move on by one step per draw, whatever the range.
 */
#include "zarvoroot/Pralix/Script/Bean/BeanRand.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/World.h"

using zarvoroot::BeanRand;

namespace {

// nextSeed is the state after the draw. From seed 3 it is 2045 * 3 + 1 = 6136, and the range 1 to
// 5 gives floor(1 + 4 * 6136 / 2^20 + 0.5) = 1.
struct Draw {
    int64_t start, end, value, nextSeed;
};

struct SequenceCase {
    const char* name;
    int64_t seed;
    std::vector<Draw> draws;
};

// Values worked out by hand from s' = (2045 s + 1) mod 2^20, value = floor(start + (end - start) s' / 2^20 +
// 0.5).
const std::vector<SequenceCase> kSequences = {
    {"seed3_range1to5",
     3,
     {{1, 5, 1, 6136},
      {1, 5, 5, 1013785},
      {1, 5, 2, 155574},
      {1, 5, 3, 430303},
      {1, 5, 2, 214372},
      {1, 5, 1, 85973}}},
    {"seed0_first_draw_is_start", 0, {{1, 5, 1, 1}, {1, 5, 1, 2046}, {1, 5, 5, 1038343}}},
    {"seed12345_mixed_ranges",
     12345,
     {{1, 6, 1, 79702},
      {1, 9, 5, 461311},
      {0, 3, 2, 711172},
      {1, 6, 6, 1020405},
      {5, 5, 5, 61986},
      {1, 9, 8, 932251}}},
    // Seeds are taken modulo 2^20: the same draws as their remainder.
    {"seed_above_modulus", (int64_t{1} << 20) + 3, {{1, 5, 1, 6136}, {1, 5, 5, 1013785}}},
    {"large_seed", (int64_t{1} << 50) + 3, {{1, 5, 1, 6136}}},
    // A negative seed is taken as its floored remainder: -1 behaves as 2^20 - 1.
    {"negative_seed", -1, {{1, 5, 5, 1046532}, {1, 5, 1, 14325}, {1, 5, 5, 983074}}},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

class BeanRandSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(BeanRandSequence, DrawsFollowTheRecurrence) {
    const SequenceCase& c = GetParam();
    BeanRand rand;
    rand.setRandSeed(c.seed);
    for (size_t i = 0; i < c.draws.size(); ++i) {
        const Draw& d = c.draws[i];
        EXPECT_EQ(rand.getRand(d.start, d.end), d.value) << "draw " << i;
        // Many seeds round to the same value, so a wrong state could pass the value check alone.
        EXPECT_EQ(rand.randSeed(), d.nextSeed) << "draw " << i;
    }
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, BeanRandSequence, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<int64_t> drawBoard(int64_t seed) {
    BeanRand rand;
    rand.setRandSeed(seed);
    std::vector<int64_t> out;
    for (int i = 0; i < 81; ++i) out.push_back(rand.getRand(1, 5));
    for (int i = 0; i < 9; ++i) out.push_back(rand.getRand(0, 3));
    return out;
}

}  // namespace

TEST(BeanRand, ReseedingRestartsTheSequenceAfterEarlierMatches) {
    BeanRand rand;
    rand.setRandSeed(3);
    std::vector<int64_t> first;
    for (int i = 0; i < 20; ++i) first.push_back(rand.getRand(1, 5));
    // Moves the state far from the seed, over another range, so that only a full reseed can bring
    // the first draws back.
    for (int i = 0; i < 500; ++i) rand.getRand(1, 9);
    rand.setRandSeed(3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(rand.getRand(1, 5), first[i]) << i;
}

TEST(BeanRand, SameSeedGivesSameDrawsInAnotherProcess) {
    // This process has drawn before; the child starts fresh.
    BeanRand warm(777);
    for (int i = 0; i < 100; ++i) warm.getRand(1, 6);
    std::vector<int64_t> here = drawBoard(424242);

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        std::vector<int64_t> there = drawBoard(424242);
        ssize_t n = write(fds[1], there.data(), there.size() * sizeof(int64_t));
        // _exit keeps the child from running the remaining tests and from flushing output buffers
        // copied from the parent.
        _exit(n == static_cast<ssize_t>(there.size() * sizeof(int64_t)) ? 0 : 1);
    }
    // While the parent held its own write end open, read would not report the end of the data and
    // could block after a short write.
    close(fds[1]);
    std::vector<int64_t> there(here.size());
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(there.data());
    while (got < there.size() * sizeof(int64_t)) {
        // A read may return only part of the 720 bytes, so the loop collects them until they are
        // complete or the pipe ends.
        ssize_t n = read(fds[0], bytes + got, there.size() * sizeof(int64_t) - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(got, there.size() * sizeof(int64_t));
    EXPECT_EQ(here, there);
}

TEST(BeanRand, EndsOfARangeAreDrawnHalfAsOften) {
    // The generator has full period 2^20, so one period visits every state once.
    BeanRand rand(0);
    std::array<int64_t, 4> counts{};
    for (int i = 0; i < (1 << 20); ++i) ++counts[static_cast<size_t>(rand.getRand(0, 3))];
    // Rounding gives 0 only the states below 2^20 / 6, which are 0 to 174762 and so 174763 in
    // number; an inner value covers an interval twice as wide.
    EXPECT_EQ(counts[0], 174763);
    EXPECT_EQ(counts[1], 349525);
    EXPECT_EQ(counts[2], 349526);
    EXPECT_EQ(counts[3], 174762);
    EXPECT_EQ(rand.randSeed(), 0);
}

TEST(BeanRand, SingleValueRangeStillAdvances) {
    BeanRand rand(3);
    EXPECT_EQ(rand.getRand(5, 5), 5);
    // The same seeds as for the range 1 to 5, so the width of the range has no influence on the
    // state.
    EXPECT_EQ(rand.randSeed(), 6136);
    EXPECT_EQ(rand.getRand(5, 5), 5);
    EXPECT_EQ(rand.randSeed(), 1013785);
}

TEST(BeanRand, RangeBeyondExactRealsIsRefusedButAdvances) {
    engine::World world;
    BeanRand rand(3);
    // Doubles hold whole numbers exactly only up to 2^53, far below INT64_MAX. The seed still
    // moves from 3 to 6136, which keeps later draws in step.
    EXPECT_EQ(rand.getRand(0, INT64_MAX), 0);
    EXPECT_EQ(rand.randSeed(), 6136);
    EXPECT_TRUE(world.log().contains("BeanRand.getRand", engine::LogLevel::Error));
}

TEST(BeanRand, WallClockSeed) {
    engine::World world;
    world.setWallClock(3);
    // No draw has been made yet, so the seed is the clock's 3 itself and not 6136.
    EXPECT_EQ(BeanRand::fromWallClock().randSeed(), 3);
}
