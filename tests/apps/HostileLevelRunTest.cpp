// Hostile levels played through the runner to their end on both screens: every one is won, lost or
// refused with the reason, within the run's frames; a generous process timeout catches a run that hangs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/apps/ScratchFolder.h"
#include "tests/apps/SimBinary.h"

namespace zarvoro_sim {
namespace {

namespace fs = std::filesystem;

struct HostileLevel {
    // Becomes part of the test's name and of its scratch folder's name, so it must be unique and
    // made of letters and digits.
    const char* name;
    // The members the level adds to a plain 7 by 7 level, or replaces in it.
    std::string members;
};

// gtest finds this by its name and argument type. Without it a failing row would be printed as the
// raw bytes of the struct.
void PrintTo(const HostileLevel& level, std::ostream* out) {
    *out << level.name;
}

// Row, column and type are pasted in as text, so numbers that fit no C++ integer type of the test
// can be written too.
std::string cell(const std::string& row, const std::string& column, const char* type) {
    return R"({"row":)" + row + R"(,"column":)" + column + R"(,"type":)" + type + "}";
}

// Repeats one cell count times, with a comma before each entry but the first. The result is a bare
// member without outer braces, as levelText expects.
std::string duplicateObstacles(int count) {
    std::string list = R"("obstacle":[)";
    for (int i = 0; i < count; ++i) list += (i ? "," : "") + cell("4", "4", "4");
    return list + "]";
}

std::vector<HostileLevel> hostileLevels() {
    // The first is 2 to the power 63, one more than the largest signed 64-bit value; the second is
    // the smallest one. The list below uses each once as a row and once as a column. The step
    // limit 18446744073709551614 further down is 2 to the power 64 less 2, which would read as -2
    // if forced into a signed 64-bit integer.
    const std::string huge = "9223372036854775808", least = "-9223372036854775808";
    const std::string far = "[" + cell(huge, least, "1") + "," + cell(least, huge, "1") + "]";
    return {
        {"OverlappingTurntables", R"("turntable":[)" + cell("2", "2", "1") + "," + cell("2", "3", "2") + "]"},
        {"ATurntableListedTwice", R"("turntable":[)" + cell("3", "3", "1") + "," + cell("3", "3", "1") + "]"},
        {"TheLeastStepLimit", R"("wincondition":{"step":-9223372036854775808,"score":1500})"},
        {"AStepLimitBeyondTheSignedRange", R"("wincondition":{"step":18446744073709551614,"score":1500})"},
        {"TurntableCellsAtTheIntegerEnds", R"("turntable":)" + far},
        {"ObstacleCellsAtTheIntegerEnds", R"("obstacle":)" + far},
        {"OutputCellsAtTheIntegerEnds", R"("outputlist":)" + far},
        {"CellsAtTheIntegerEndsInEveryList",
         R"("turntable":)" + far + R"(,"obstacle":)" + far + R"(,"outputlist":)" + far},
        {"DuplicateObstacles", duplicateObstacles(200000)},
        {"CandyTypesOutOfRange",
         R"("candylist":[{"row":1,"column":1,"type":99,"subtype":1},{"row":1,"column":2,"type":-1,"subtype":1},)"
         R"({"row":1,"column":3,"type":11,"subtype":1}])"},
    };
}

std::string levelText(const HostileLevel& level) {
    // A level with its own win condition must not get the plain one as well, or the key would
    // appear twice. DuplicateObstacles has none, so it gets 15 steps and a score of 1500. The
    // members are pasted between commas, so they must not be empty or end in one.
    const bool ownWin = level.members.find("wincondition") != std::string::npos;
    return R"({"randseed":11,"vstype":1,"level":2,"candynumber":5,"boardrow":7,"boardcolumn":7,)" +
           level.members + (ownWin ? "" : R"(,"wincondition":{"step":15,"score":1500})") + "}";
}

using Row = std::tuple<HostileLevel, std::string>;

class HostileLevelRunTest : public ::testing::TestWithParam<Row> {
  protected:
    // Level and screen are both in the folder's name, so rows running at the same time never write
    // to the same level.json.
    ScratchFolder scratch_{std::string("hostile-") + std::get<0>(GetParam()).name + std::get<1>(GetParam())};
    // Must stay below scratch_, since members are initialised in the order they are declared.
    const fs::path& dir_ = scratch_.path();
};

TEST_P(HostileLevelRunTest, EndsWonLostOrRefusedWithinItsFrames) {
    const auto& [level, screen] = GetParam();
    SCOPED_TRACE(level.name);
    const fs::path file = dir_ / "level.json", errors = dir_ / "errors.txt";
    // The temporary stream is closed at the end of this statement, so the level is fully written
    // before the runner starts.
    std::ofstream(file) << levelText(level);
    // The frames bound the run; the timeout only stops a run that would never end.
    const std::string command = "timeout 600 " + std::string(ZARVORO_SIM_BINARY) + " --level " +
                                file.string() + " --screen " + screen + " --autoplay --frames 20000 2>" +
                                errors.string();
    // A run stopped by timeout ends with 124, which is neither a refusal nor a success, so it
    // fails at the status check below.
    const auto [status, out] = runCommand(command);
    std::ifstream in(errors);
    std::ostringstream err;
    err << in.rdbuf();
    // Keeps the last 2000 characters for failure messages: 5000 start at 3000, while 2000 or fewer
    // start at 0. The comparison comes first because the unsigned subtraction would wrap around on
    // a short text.
    const std::string tail = err.str().substr(err.str().size() > 2000 ? err.str().size() - 2000 : 0);
    // A refusal is a valid end, but only with a reason from the runner on its error output. No end
    // line is looked for then.
    if (status == 2) {
        EXPECT_NE(err.str().find("zarvoro-sim: "), std::string::npos) << tail;
        return;
    }
    ASSERT_EQ(status, 0) << tail;
    // Won or lost makes no difference here; the game only has to reach its end line within the
    // frames.
    EXPECT_NE(out.find("\"gameOver\""), std::string::npos) << tail;
}

// Gives names such as DuplicateObstaclesOnTheGameScreen. gtest needs them unique and free of
// spaces and punctuation.
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    return std::string(std::get<0>(info.param).name) + "On" +
           (std::get<1>(info.param) == "game" ? "TheGameScreen" : "TheHeadlessScreen");
}

// Each level on each screen.
std::vector<Row> rows() {
    // Ten levels on two screens make 20 rows, and each row starts the runner once.
    std::vector<Row> out;
    for (const HostileLevel& level : hostileLevels())
        for (const char* screen : {"game", "headless"}) out.emplace_back(level, screen);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, HostileLevelRunTest, ::testing::ValuesIn(rows()), rowName);

}  // namespace
}  // namespace zarvoro_sim
