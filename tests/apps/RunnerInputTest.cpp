#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SimBinary.h"
#include "apps/zarvoro-sim/SimFiles.h"
#include "apps/zarvoro-sim/SimOptions.h"
#include "apps/zarvoro-sim/SimRunner.h"
#include "apps/zarvoro-sim/SimScript.h"

namespace zarvoro_sim {
namespace {

namespace fs = std::filesystem;

// A scratch folder of the test's own, removed at its end.
class RunnerInputTest : public ::testing::Test {
  protected:
    RunnerInputTest()
        : dir_(fs::temp_directory_path() / ("zarvoro-runner-input-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    ~RunnerInputTest() override { fs::remove_all(dir_); }
    std::string file(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        std::ofstream(path) << text;
        return path.string();
    }
    std::string dir() const { return dir_.string(); }

  private:
    fs::path dir_;
};

TEST_F(RunnerInputTest, FrameTimesBeyondAMinuteOrNotAboveZeroAreRefused) {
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

TEST_F(RunnerInputTest, TheLongestFrameStillRuns) {
    std::string error;
    auto o = parseOptions({"--dt", "60"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dt, kMaxDt);
    EXPECT_EQ(runBinary("--dt 60 --frames 3").first, 0);
}

TEST_F(RunnerInputTest, InputFilesAreReadOnlyWhenRegularAndBounded) {
    std::string error;
    EXPECT_EQ(readInputFile(file("small.jsonl", "{}\n"), error), "{}\n");
    const std::string large = file("large.json", "");
    fs::resize_file(large, kMaxInputBytes + 1);
    EXPECT_FALSE(readInputFile(large, error));
    EXPECT_EQ(error, "larger than 16 MiB");
    fs::resize_file(large, kMaxInputBytes);
    EXPECT_EQ(readInputFile(large, error).value_or("").size(), kMaxInputBytes);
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
    SimRunner shortRun(*parseOptions({"--profile", "windows", "--autoplay", "--frames", "10"}, error), {},
                       out, SimRunner::installGame, false);
    EXPECT_FALSE(shortRun.run());
    SimRunner plain(*parseOptions({"--profile", "windows", "--frames", "10"}, error), {}, out,
                    SimRunner::installGame, false);
    EXPECT_TRUE(plain.run());
    EXPECT_EQ(runBinary("--profile windows --autoplay --frames 10").first, 1);
}

}  // namespace
}  // namespace zarvoro_sim
