// Hostile levels played through the runner to their end on both screens: every one is won, lost or
// refused with the reason, within the run's frames; a generous process timeout catches a run that hangs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/apps/SimBinary.h"

namespace zarvoro_sim {
namespace {

namespace fs = std::filesystem;

struct HostileLevel {
    const char* name;
    // The members the level adds to a plain 7 by 7 level, or replaces in it.
    std::string members;
    // The screens on which the level does not end yet, and the mend it waits for; empty: none.
    std::set<std::string> waiting = {};
    const char* mend = "";
};

void PrintTo(const HostileLevel& level, std::ostream* out) {
    *out << level.name;
}

std::string cell(const std::string& row, const std::string& column, const char* type) {
    return R"({"row":)" + row + R"(,"column":)" + column + R"(,"type":)" + type + "}";
}

std::string duplicateObstacles(int count) {
    std::string list = R"("obstacle":[)";
    for (int i = 0; i < count; ++i) list += (i ? "," : "") + cell("4", "4", "4");
    return list + "]";
}

// The screen's point of such a cell overflows (the sanitizers stop there) and a turntable on it never
// completes its turn.
constexpr const char* kCellRanges = "the game logic's range checks of level cells";

std::vector<HostileLevel> hostileLevels() {
    const std::string huge = "9223372036854775808", least = "-9223372036854775808";
    const std::string far = "[" + cell(huge, least, "1") + "," + cell(least, huge, "1") + "]";
    const std::set<std::string> both = {"game", "headless"};
    return {
        {"OverlappingTurntables", R"("turntable":[)" + cell("2", "2", "1") + "," + cell("2", "3", "2") + "]",
         both, "the turntable checks of the game logic"},
        {"ATurntableListedTwice", R"("turntable":[)" + cell("3", "3", "1") + "," + cell("3", "3", "1") + "]"},
        {"TheLeastStepLimit", R"("wincondition":{"step":-9223372036854775808,"score":1500})", both,
         "the range checks of the level's limits in the game logic"},
        {"AStepLimitBeyondTheSignedRange", R"("wincondition":{"step":18446744073709551614,"score":1500})"},
        {"TurntableCellsAtTheIntegerEnds", R"("turntable":)" + far, {"game"}, kCellRanges},
        {"ObstacleCellsAtTheIntegerEnds", R"("obstacle":)" + far, {"game"}, kCellRanges},
        {"OutputCellsAtTheIntegerEnds", R"("outputlist":)" + far},
        {"CellsAtTheIntegerEndsInEveryList",
         R"("turntable":)" + far + R"(,"obstacle":)" + far + R"(,"outputlist":)" + far,
         {"game"},
         kCellRanges},
        {"DuplicateObstacles", duplicateObstacles(200000)},
        {"CandyTypesOutOfRange",
         R"("candylist":[{"row":1,"column":1,"type":99,"subtype":1},{"row":1,"column":2,"type":-1,"subtype":1},)"
         R"({"row":1,"column":3,"type":11,"subtype":1}])",
         {"game"},
         "the candy widget's handling of an animation it cannot play"},
    };
}

std::string levelText(const HostileLevel& level) {
    const bool ownWin = level.members.find("wincondition") != std::string::npos;
    return R"({"randseed":11,"vstype":1,"level":2,"candynumber":5,"boardrow":7,"boardcolumn":7,)" +
           level.members + (ownWin ? "" : R"(,"wincondition":{"step":15,"score":1500})") + "}";
}

using Row = std::tuple<HostileLevel, std::string>;

class HostileLevelRunTest : public ::testing::TestWithParam<Row> {
  protected:
    HostileLevelRunTest()
        : dir_(fs::temp_directory_path() / ("zarvoro-hostile-" + std::to_string(::getpid()) + "-" +
                                            std::get<0>(GetParam()).name + std::get<1>(GetParam()))) {
        fs::create_directories(dir_);
    }
    ~HostileLevelRunTest() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_P(HostileLevelRunTest, EndsWonLostOrRefusedWithinItsFrames) {
    const auto& [level, screen] = GetParam();
    SCOPED_TRACE(*level.mend ? std::string("waits for ") + level.mend : std::string(level.name));
    const fs::path file = dir_ / "level.json", errors = dir_ / "errors.txt";
    std::ofstream(file) << levelText(level);
    // The frames bound the run; the timeout only stops a run that would never end.
    const std::string command = "timeout 600 " + std::string(ZARVORO_SIM_BINARY) + " --level " +
                                file.string() + " --screen " + screen + " --autoplay --frames 20000 2>" +
                                errors.string();
    const auto [status, out] = runCommand(command);
    std::ifstream in(errors);
    std::ostringstream err;
    err << in.rdbuf();
    const std::string tail = err.str().substr(err.str().size() > 2000 ? err.str().size() - 2000 : 0);
    if (status == 2) {
        EXPECT_NE(err.str().find("zarvoro-sim: "), std::string::npos) << tail;
        return;
    }
    ASSERT_EQ(status, 0) << tail;
    EXPECT_NE(out.find("\"gameOver\""), std::string::npos) << tail;
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    return std::string(std::get<0>(info.param).name) + "On" +
           (std::get<1>(info.param) == "game" ? "TheGameScreen" : "TheHeadlessScreen");
}

// Each level on each screen, those that end now and those that wait for a mend made elsewhere.
std::vector<Row> rows(bool waiting) {
    std::vector<Row> out;
    for (const HostileLevel& level : hostileLevels())
        for (const char* screen : {"game", "headless"})
            if (level.waiting.count(screen) == (waiting ? 1u : 0u)) out.emplace_back(level, screen);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, HostileLevelRunTest, ::testing::ValuesIn(rows(false)), rowName);

// Enabled once the mends named in the table are in: until then these runs do not end in their frames.
INSTANTIATE_TEST_SUITE_P(DISABLED_WaitingForMends, HostileLevelRunTest, ::testing::ValuesIn(rows(true)),
                         rowName);

}  // namespace
}  // namespace zarvoro_sim
