/*
 * Gives the runner options, scripts, levels and files at the edges of what it accepts, and checks
 * both the refusal and its wording. Some tests call parseOptions, parseScript, readInputFile or
 * writableFile directly and read the error text they fill. Others start the built binary and read
 * its exit status with its standard output or standard error: 2 stands for input it cannot use, 1
 * for an autoplay that did not finish, 0 for a played run. Input files are made in a scratch
 * folder before the command line that names them is run.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ScratchFolder.h"
#include "SimBinary.h"
#include "apps/zarvoro-sim/SimFiles.h"
#include "apps/zarvoro-sim/SimOptions.h"
#include "apps/zarvoro-sim/SimRunner.h"
#include "apps/zarvoro-sim/SimScript.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoro_sim {
namespace {

namespace fs = std::filesystem;
using zarvoroot::Json;

// A scratch folder of the test's own, removed at its end.
class RunnerInputTest : public ::testing::Test {
  protected:
    // The stream is a temporary, so it is flushed and closed at the end of its statement and the
    // text is on disk before the path is handed to a reader. The same name again overwrites the
    // file.
    std::string file(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        std::ofstream(path) << text;
        return path.string();
    }
    std::string dir() const { return dir_.string(); }
    // A pipe nobody writes to: reading it would wait for ever.
    std::string pipe(const std::string& name) {
        const fs::path path = dir_ / name;
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return path.string();
    }
    // A level description whose "deep" member nests `depth` levels in all.
    std::string nestedLevel(const std::string& name, size_t depth) {
        // The level object is the first level of nesting, so depth - 1 arrays make up the rest:
        // 254 gives the object and 253 arrays. The depth must be at least 2, or "deep" is left
        // without a value.
        return file(name,
                    R"({"randseed":3,"vstype":1,"level":1,"candynumber":5,"boardrow":5,"boardcolumn":5,)"
                    R"("wincondition":{"step":5,"score":60},"deep":)" +
                        std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}");
    }

  private:
    // Must stay above dir_: members are initialised in the order of declaration, and dir_ is a
    // reference to the path inside scratch_.
    ScratchFolder scratch_{"runner-input"};
    const fs::path& dir_ = scratch_.path();
};

TEST_F(RunnerInputTest, FrameTimesBeyondAMinuteOrNotAboveZeroAreRefused) {
    // 60.5 lies just above the upper bound and 0 on the excluded lower one. A NaN compares false
    // with both bounds, so it gets through a check that only looks for values too small or too
    // large.
    for (const char* dt : {"1e16", "1e9", "60.5", "0", "-1", "nan", "inf"}) {
        std::string error;
        EXPECT_FALSE(parseOptions({"--dt", dt}, error)) << dt;
        EXPECT_EQ(error, std::string("--dt needs a number of seconds above 0 and at most 60, not ") + dt);
    }
}

TEST_F(RunnerInputTest, ScriptNumbersOutsideTheIntegerRangeAreRefused) {
    struct Case {
        const char* line;
        const char* error;
    };
    // 9223372036854775808.0 is 2^63, one more than a signed 64-bit integer holds, and
    // 18446744073709551615 is 2^64 - 1, which fits only an unsigned one. The swipe, task and touch
    // lines put the same kind of number inside an array, where the error names the expected form.
    const Case cases[] = {
        {R"({"at":1e300,"swipe":[3,3,3,4]})", "\"at\" must be a frame number"},
        {R"({"at":-1e300,"swipe":[3,3,3,4]})", "\"at\" must be a frame number"},
        {R"({"at":9223372036854775808.0,"matchFinish":true})", "\"at\" must be a frame number"},
        {R"({"at":18446744073709551615,"matchFinish":true})", "\"at\" must be a frame number"},
        {R"({"at":1,"swipe":[3,-1e19,3,4]})", "\"swipe\" is [ROW1, COLUMN1, ROW2, COLUMN2]"},
        {R"({"at":1,"taskFinish":[1e30,true]})", "\"taskFinish\" is [OPID, OK, TEXT]"},
        {R"({"at":1,"touch":[1e20,1,1]})", "\"touch\" is [TYPE"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseScript(c.line, error)) << c.line;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
    }
    std::string error;
    // The largest frame number has to come through exactly. Read by way of a double it would be
    // rounded up to 2^63 and fall out of range.
    auto largest = parseScript(R"({"at":9223372036854775807,"matchFinish":true})", error);
    ASSERT_TRUE(largest) << error;
    EXPECT_EQ((*largest)[0].at, INT64_MAX);
}

TEST_F(RunnerInputTest, BadCommandLinesEndWithCodeTwoAndSayWhy) {
    struct Case {
        std::string args, error;
    };
    const Case cases[] = {
        {"--dt 1e16", "--dt needs a number of seconds above 0 and at most 60, not 1e16"},
        {"--script /dev/zero", "script /dev/zero: not a regular file"},
        {"--level " + dir(), "level " + dir() + ": not a regular file"},
        {"--script " + file("far.jsonl", R"({"at":1e300,"swipe":[3,3,3,4]})"), "script line 1: \"at\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        auto [status, errors] = runBinaryErrors(c.args);
        EXPECT_EQ(status, 2);
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
}

// Frames of up to a minute: the one-second ticks of a long frame queue the hint, the idle highlight and
// the time left in every frame and come in the middle of moves, yet autoplay plays each game to the end
// it reaches in frames of 1/60 s, on both screens. A duel's two minutes run out within two frames of a
// minute, before its ready-go has ended.
TEST_F(RunnerInputTest, AutoplayPlaysToTheSameEndInFramesOfUpToAMinute) {
    // Keeps the last gameOver payload of the output. Without such a line the result is no object,
    // which the is_object checks below report.
    auto endOf = [](const std::string& out) {
        Json end;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.find("\"gameOver\"") != std::string::npos) end = Json::parse(line)["gameOver"];
        return end;
    };
    const std::string level = "--level " + std::string(ZARVORO_TEST_DATA) + "/apps/level-local.json";
    for (const std::string& game : {level, std::string("--profile windows")})
        for (const char* screen : {"game", "headless"}) {
            // 20000 frames of 1/60 s are about 333 s of play, more than a duel's two minutes, so
            // the reference run has room to reach its end.
            const std::string args = "--autoplay --frames 20000 --screen " + std::string(screen) + " " + game;
            auto [status, out] = runBinary(args);
            ASSERT_EQ(status, 0) << args;
            Json expected = endOf(out);
            ASSERT_TRUE(expected.is_object()) << args;
            // The time left depends on the frame length, so it is taken out on both sides and the
            // rest of the result is compared.
            expected.erase("timeLeft");
            for (const char* dt : {"1", "2", "3.5", "4", "10", "60"}) {
                SCOPED_TRACE(args + " --dt " + dt);
                auto [dtStatus, dtOut] = runBinary(args + " --dt " + dt);
                EXPECT_EQ(dtStatus, 0);
                Json end = endOf(dtOut);
                ASSERT_TRUE(end.is_object());
                // Here the duel is ended by the clock and not by play, so it is checked for a lost
                // game with no time left instead of against the reference result.
                if (game != level && std::string(dt) == "60") {
                    EXPECT_EQ(end["timeLeft"], 0);
                    EXPECT_EQ(end["won"], false);
                    continue;
                }
                end.erase("timeLeft");
                EXPECT_EQ(end, expected);
            }
        }
}

TEST_F(RunnerInputTest, TheLongestFrameStillRuns) {
    std::string error;
    auto o = parseOptions({"--dt", "60"}, error);
    ASSERT_TRUE(o) << error;
    // The upper bound itself is allowed: 60 passes where 60.5 is refused.
    EXPECT_EQ(o->dt, kMaxDt);
    EXPECT_EQ(runBinary("--dt 60 --frames 3").first, 0);
}

TEST_F(RunnerInputTest, InputFilesAreReadOnlyWhenRegularAndBounded) {
    std::string error;
    EXPECT_EQ(readInputFile(file("small.jsonl", "{}\n"), error), "{}\n");
    const std::string large = file("large.json", "");
    // Resizing gives the file its length without writing the content from here. One byte above the
    // limit is refused, and exactly the limit is read whole.
    fs::resize_file(large, kMaxInputBytes + 1);
    EXPECT_FALSE(readInputFile(large, error));
    EXPECT_EQ(error, "larger than 16 MiB");
    fs::resize_file(large, kMaxInputBytes);
    EXPECT_EQ(readInputFile(large, error).value_or("").size(), kMaxInputBytes);
    // /dev/zero has no end and /dev/null reads as empty, so neither could be judged by the amount
    // read. The kind of file decides.
    for (const std::string& path : {std::string("/dev/zero"), std::string("/dev/null"), dir()}) {
        EXPECT_FALSE(readInputFile(path, error)) << path;
        EXPECT_EQ(error, "not a regular file (a folder, a device or a pipe)");
    }
    EXPECT_FALSE(readInputFile(dir() + "/none.jsonl", error));
    EXPECT_EQ(error, "no such file");
}

TEST_F(RunnerInputTest, AnAutoplayThatRunsOutOfFramesFails) {
    std::ostringstream out;
    std::string error;
    // Ten frames are too few for the game to end. With autoplay run() then returns false and the
    // binary exits with 1, while the same ten frames without autoplay count as a success.
    SimRunner shortRun(*parseOptions({"--profile", "windows", "--autoplay", "--frames", "10"}, error), {},
                       out, SimRunner::installGame, false);
    EXPECT_FALSE(shortRun.run());
    SimRunner plain(*parseOptions({"--profile", "windows", "--frames", "10"}, error), {}, out,
                    SimRunner::installGame, false);
    EXPECT_TRUE(plain.run());
    EXPECT_EQ(runBinary("--profile windows --autoplay --frames 10").first, 1);
}

// Whatever the runner is given to read or write and cannot use ends the run with code 2 and the reason,
// before a frame is played.
TEST_F(RunnerInputTest, UnusableFilesEndWithCodeTwoAndTheReason) {
    struct Case {
        std::string args, error;
    };
    const std::string board0 = file("board0.json", R"({"randseed":3,"vstype":1,"level":1,"candynumber":5,)"
                                                   R"("boardrow":0,"boardcolumn":7})");
    // The commands go through a shell, which turns \"\" into an empty argument. The nested levels
    // meet two limits: 255 and 256 are refused with the limit of 254, and 257 with the limit of
    // 256. The level with no rows stands twice because its run must print both the refused start
    // and the conclusion about --level.
    const Case cases[] = {
        {"--assets " + dir() + "/none.json", "--assets " + dir() + "/none.json: no such file"},
        {"--assets " + file("bad.json", "[1, 2"), "bad.json: not a JSON object"},
        {"--assets " + file("list.json", "[1, 2]"), "list.json: not a JSON object"},
        {"--assets /dev/zero", "--assets /dev/zero: not a regular file"},
        {"--assets " + pipe("assets.pipe"), "assets.pipe: not a regular file"},
        {"--assets " + dir(), "not a regular file"},
        {"--level " + pipe("level.pipe"), "level.pipe: not a regular file"},
        {"--snapshot 1:" + dir() + "/none/shot.png",
         "--snapshot " + dir() + "/none/shot.png: no such folder"},
        {"--snapshot 0:" + dir(), "not a regular file"},
        {"--level \"\"", "--level needs a file, not an empty text"},
        {"--script \"\"", "--script needs a file, not an empty text"},
        {"--assets \"\"", "--assets needs a file, not an empty text"},
        {"--entry effect --package \"\"", "--package needs a folder, not an empty text"},
        {"--level " + nestedLevel("deep255.json", 255), "nests deeper than 254 levels"},
        {"--level " + nestedLevel("deep256.json", 256), "nests deeper than 254 levels"},
        {"--level " + nestedLevel("deep257.json", 257), "nests deeper than 256 levels"},
        {"--level " + board0, "start refused, the board of 0 by 7 cells"},
        {"--level " + board0, "--level: the game started no game from the level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // The short frame count comes first, so a case that was accepted by mistake would still
        // end soon.
        auto [status, errors] = runBinaryErrors("--frames 3 " + c.args);
        EXPECT_EQ(status, 2);
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
}

TEST_F(RunnerInputTest, ALevelAsDeepAsItsStartMessageAllowsIsPlayed) {
    // One level less than the shallowest refused case. The board line in the output shows that a
    // game was started from the level, which the exit status alone would not.
    auto [status, out] = runBinary("--frames 3 --board --level " + nestedLevel("deep254.json", 254));
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("\"board\""), std::string::npos);
}

TEST_F(RunnerInputTest, ASnapshotGoesIntoAWritableFolderOrOverAFile) {
    const std::string fresh = dir() + "/fresh.png", old = file("old.png", "x");
    std::string error;
    EXPECT_TRUE(writableFile(fresh, error)) << error;
    EXPECT_TRUE(writableFile(old, error)) << error;
    // Asking whether the file can be written must not leave an empty one behind.
    EXPECT_FALSE(fs::exists(fresh));
    // Both snapshots are due at the same frame and both must be written. The old file held one
    // byte, so a size above 1 shows that it was replaced.
    EXPECT_EQ(runBinary("--frames 1 --snapshot 1:" + fresh + " --snapshot 1:" + old).first, 0);
    EXPECT_GT(fs::file_size(fresh), 0u);
    EXPECT_GT(fs::file_size(old), 1u);
}

}  // namespace
}  // namespace zarvoro_sim
