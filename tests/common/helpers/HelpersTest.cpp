/*
 * Pins down the script helpers: hashing, random steps, scaling, debug output, formatting, table
 * utilities, geometry and text parsing. The fixture resets the shared base constants around each
 * test and owns a world whose log receives what the helpers print. Tests of printed output run a
 * helper first and then read that log back, or capture stdout when the helper reports a formatting
 * error. Many expectations concern edges such as null, empty or malformed input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/base/baseConstants.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

using namespace zarvoroot;

namespace {

class Helpers : public ::testing::Test {
  protected:
    // The constants are global, so a window size or debug flag set in one test would otherwise
    // leak into the next.
    void SetUp() override { resetBaseConstants(); }
    void TearDown() override { resetBaseConstants(); }
    std::vector<std::string> infoLines() {
        std::vector<std::string> out;
        for (const auto& l : world.log().lines())
            if (l.level == engine::LogLevel::Info) out.push_back(l.text);
        return out;
    }
    // A new world for each test, so its log starts empty. The helpers write to it without being
    // handed a reference.
    engine::World world;
};

TEST_F(Helpers, HashOfTextsAndNumbers) {
    EXPECT_EQ(hash(""), 0);
    // The values fit h = h * 31 + byte: (97 * 31 + 98) * 31 + 99 = 96354. The next one is negative
    // because the sum wraps to a signed 32-bit number, and the one after runs over the three UTF-8
    // bytes, taken as unsigned.
    EXPECT_EQ(hash("abc"), 96354);
    EXPECT_EQ(hash("hello world!"), -217287203);
    EXPECT_EQ(hash("中"), 224985);
    EXPECT_EQ(hash(12), hash("12"));
    EXPECT_EQ(hash(12.5), hash("12.5"));
}

TEST_F(Helpers, RandomStepFromSeedThree) {
    const int64_t values[] = {1, 5, 2, 3, 2, 1};
    // The seeds fit seed * 2045 + 1 modulo 1048576, so 3 gives 6136. The values fit 1 + round(4 *
    // seed / 1048576): for 1013785 that is 1 + round(3.87) = 5.
    const int64_t seeds[] = {6136, 1013785, 155574, 430303, 214372, 85973};
    int64_t seed = 3;
    for (int i = 0; i < 6; ++i) {
        RandomDraw d = getRandom(1, 5, seed);
        EXPECT_EQ(d.value, values[i]) << "draw " << i;
        EXPECT_EQ(d.seed, seeds[i]) << "draw " << i;
        seed = d.seed;
    }
}

TEST_F(Helpers, RandomStepEdges) {
    RandomDraw fromZero = getRandom(4, 9, 0);
    // Zero is a usable seed, since the step moves it on to 1.
    EXPECT_EQ(fromZero.seed, 1);
    EXPECT_EQ(fromZero.value, 4);
    int64_t seed = 77;
    for (int i = 0; i < 5; ++i) {
        // A range of one value still advances the seed, so the draws that follow do not depend on
        // how wide this range was.
        RandomDraw d = getRandom(7, 7, seed);
        EXPECT_EQ(d.value, 7);
        EXPECT_NE(d.seed, seed);
        seed = d.seed;
    }
}

TEST_F(Helpers, WindowSizeSetsScale) {
    // Until a window size is set, numbers pass through unscaled.
    EXPECT_EQ(gScale(77), 77);
    baseConstants().updateWindowSize(1080, 2340);
    EXPECT_DOUBLE_EQ(baseConstants().globalscale, 1.5);
    EXPECT_TRUE(baseConstants().globalscale_set);
    EXPECT_EQ(baseConstants().screenhight, 2340);
    EXPECT_EQ(vec3(10, 20, 30), engine::Vec3(15, 30, 45));
    EXPECT_DOUBLE_EQ(gScale(77), 115.5);
}

// A lone percent sign is no valid format. With debugging off the text is not even examined; with
// it on, a fixed message goes to stdout and nothing reaches the game log.
TEST_F(Helpers, DebugLogLonePercent) {
    baseConstants().is_debug = false;
    testing::internal::CaptureStdout();
    debug_log("50% off");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(world.log().lines().empty());

    baseConstants().is_debug = true;
    testing::internal::CaptureStdout();
    debug_log("50% off");
    debug_log_tag("T", "100%");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "some error when print format string\nsome error when print format string\n");
    EXPECT_TRUE(world.log().lines().empty());
}

TEST_F(Helpers, DebugLogFormatsThroughGameLog) {
    baseConstants().is_debug = true;
    world.setWallClock(0);
    debug_log("%d candies, %s, 100%%", 3, "ok");
    // 2.25 is exact in binary, so rounding to one digit is a tie and goes to the even digit, 2.2.
    debug_log_tag("Logic", "%.1f", 2.25);
    auto lines = infoLines();
    ASSERT_EQ(lines.size(), 2u);
    // "%Y-%m-%d  %H:%M:%S  " is 22 characters.
    EXPECT_EQ(lines[0].substr(22), "3 candies, ok, 100%");
    EXPECT_EQ(lines[1].substr(22), "---[Logic]---2.2");
    EXPECT_EQ(lines[0][4], '-');
    EXPECT_EQ(lines[0].substr(10, 2), "  ");
}

TEST_F(Helpers, FormatChecksEveryConversion) {
    struct Case {
        const char* fmt;
        std::vector<FormatArg> args;
        std::optional<std::string> out;
    };
    // A mismatch yields nullopt instead of a partial text. %d accepts 4.0 because it is whole but
    // refuses 2.5, %s also takes numbers, and %n and a three-digit width are refused even with a
    // fitting argument.
    const Case cases[] = {
        {"plain", {}, "plain"},
        {"%d", {}, std::nullopt},
        {"%d", {std::string("x")}, std::nullopt},
        {"%d", {2.5}, std::nullopt},
        {"%d", {4.0}, "4"},
        {"%s", {int64_t{7}}, "7"},
        {"%5.2f|%-3d|", {1.5, int64_t{2}}, " 1.50|2  |"},
        {"%n", {int64_t{1}}, std::nullopt},
        {"%", {}, std::nullopt},
        {"%100d", {int64_t{1}}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(formatChecked(c.fmt, c.args), c.out) << c.fmt;
}

TEST_F(Helpers, ContainerCounts) {
    Json map = Json::parse(R"({"a":1,"b":[1,2],"c":{}})");
    EXPECT_EQ(getTableCount(Json()), 0);
    EXPECT_EQ(getTableCount(map), 3);
    EXPECT_EQ(TableSize(map["b"]), 2);
    EXPECT_TRUE(tableEmpty(Json()));
    EXPECT_TRUE(tableEmpty(map["c"]));
    EXPECT_FALSE(tableEmpty(map));
    EXPECT_EQ(getListFirstObj(Json()), nullptr);
    EXPECT_EQ(getListFirstObj(Json::array()), nullptr);
    // Stops the test here if there is no first element, since the next line dereferences the
    // pointer.
    ASSERT_NE(getListFirstObj(map), nullptr);
    EXPECT_EQ(*getListFirstObj(map), 1);
    EXPECT_EQ(*getListFirstObj(map["b"]), 1);
}

TEST_F(Helpers, CharList) {
    // Null gives no list at all, whereas the empty string below gives an empty one.
    EXPECT_EQ(getCharList(Json()), std::nullopt);
    EXPECT_EQ(getCharList(120), (std::vector<std::string>{"1", "2", "0"}));
    EXPECT_EQ(getCharList("ab"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(getCharList(""), std::vector<std::string>{});
}

TEST_F(Helpers, CopiesAreIndependent) {
    Json orig = Json::parse(R"({"a":{"b":[1,2]}})");
    Json deep = deepCopy(orig), light = lightCopy(orig);
    deep["a"]["b"][0] = 9;
    // Adds a key one level down, so the check on orig shows that even the light copy does not
    // share nested tables.
    light["a"]["c"] = true;
    EXPECT_EQ(orig, Json::parse(R"({"a":{"b":[1,2]}})"));
    EXPECT_EQ(deepCopy(5), 5);
}

TEST_F(Helpers, EnumAndCoefTables) {
    // Numbering starts one above the given offset, so 10 makes the first entry 11.
    EXPECT_EQ(CreatEnumTable(Json{"A", "B", "C"}, 10), Json::parse(R"({"A":11,"B":12,"C":13})"));
    EXPECT_EQ(CreatEnumTable(Json{"A", "B"}), Json::parse(R"({"A":1,"B":2})"));
    // The first null ends the list: C gets no number although it follows. The coefficient table
    // below stops in the same way.
    EXPECT_EQ(CreatEnumTable(Json{"A", nullptr, "C"}), Json::parse(R"({"A":1})"));
    EXPECT_EQ(CreatCoefTable(Json{"A", "B", "C"}), Json::parse("[0,0,0]"));
    EXPECT_EQ(CreatCoefTable(Json{"A", nullptr, "C"}), Json::parse("[0]"));
}

TEST_F(Helpers, Geometry) {
    engine::Vec3 p0(0, 0, 5), p1(10, 20, 5), p2(20, 0, 5);
    EXPECT_EQ(calculateBezierPointForQuadratic(0, p0, p1, p2), engine::Vec3(0, 0, 0));
    // A quarter of p0, half of p1 and a quarter of p2 give x = 5 + 5 = 10 and y = 10. The inputs
    // have z = 5 but the result has 0.
    EXPECT_EQ(calculateBezierPointForQuadratic(0.5, p0, p1, p2), engine::Vec3(10, 10, 0));
    EXPECT_EQ(calculateBezierPointForQuadratic(1, p0, p1, p2), engine::Vec3(20, 0, 0));

    EXPECT_EQ(getDis({0, 0, 0}, {3, 4, 100}), 5);
    // The distance ignores z and comes back whole: 1.41 becomes 1.
    EXPECT_EQ(getDis({0, 0, 0}, {1, 1, 0}), 1);

    const double pi = std::numbers::pi;
    EXPECT_EQ(getAngle(std::nullopt, engine::Vec3(1, 1, 0)), 0);
    EXPECT_DOUBLE_EQ(getAngle(engine::Vec3(0, 0, 0), engine::Vec3(1, 1, 0)), pi / 4);
    EXPECT_DOUBLE_EQ(getAngle(engine::Vec3(0, 0, 0), engine::Vec3(-1, 1, 0)), 3 * pi / 4);
    EXPECT_DOUBLE_EQ(getAngle(engine::Vec3(0, 0, 0), engine::Vec3(0, 2, 0)), pi / 2);
    EXPECT_DOUBLE_EQ(getAngle(engine::Vec3(0, 0, 0), engine::Vec3(0, -2, 0)), -pi / 2);
    // Two equal points have no direction and give NaN, while a missing point gives 0.
    EXPECT_TRUE(std::isnan(getAngle(engine::Vec3(1, 1, 0), engine::Vec3(1, 1, 0))));
}

TEST_F(Helpers, ClampTestsLowerBoundFirst) {
    // With the bounds reversed 5 is below the lower bound 10, so that bound wins before the upper
    // one is looked at.
    EXPECT_EQ(math::clamp(5, 10, 0), 10);
    EXPECT_EQ(math::clamp(5, 0, 10), 5);
    EXPECT_EQ(math::clamp(-1, 0, 10), 0);
    EXPECT_EQ(math::clamp(11, 0, 10), 10);
}

TEST_F(Helpers, TreeDump) {
    Json t = Json::parse(R"({"a":1,"bb":{"x":"y","z":[true,2]},"c":{}})");
    // The first child continues its parent's line, and later ones are indented by the width of the
    // parent's key. A bar marks a branch with siblings still to come; an empty table prints its
    // name alone.
    Print_Table(t);
    EXPECT_EQ(infoLines(), (std::vector<std::string>{
                               "+a [1]",
                               "+bb+x [y]",
                               "|  +z+1 [true]",
                               "|    +2 [2]",
                               "+c",
                           }));
}

TEST_F(Helpers, TreeDumpOfEmptyAndLastBranch) {
    Print_Table(Json::object());
    Print_Table(Json::parse(R"({"k":{"m":1,"n":2}})"));
    // The empty table still logs one empty line. Since k is the last branch, n is indented with
    // spaces and no bar.
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"", "+k+m [1]", "  +n [2]"}));
}

TEST_F(Helpers, PrintTableOnlyWhileDebugging) {
    Json t = Json::parse(R"({"a":1,"b":2})");
    printTable(t);
    EXPECT_TRUE(world.log().lines().empty());
    baseConstants().is_debug = true;
    printTable(t);
    auto lines = infoLines();
    ASSERT_EQ(lines.size(), 2u);
    // Unlike Print_Table, this variant puts the 22-character time stamp before every line.
    EXPECT_EQ(lines[0].substr(22), "+a [1]");
    EXPECT_EQ(lines[1].substr(22), "+b [2]");
}

TEST_F(Helpers, TableTexts) {
    EXPECT_EQ(TableToStr(Json()), "nil");
    EXPECT_EQ(TableToStr(Json::parse(R"({"a":1})")), "{a:1,}");
    // Array elements are printed with keys counted from 1, and a comma follows the last entry too.
    EXPECT_EQ(TableToStr(Json::parse(R"({"a":{"b":"x"},"c":[1.5]})")), "{a:{b:x,},c:{1:1.5,},}");
    EXPECT_EQ(TableKeysToStr(Json::parse(R"({"a":1,"b":2})")), "{a,b,}");
    EXPECT_EQ(TableKeysToStr(Json::parse("[5,6]")), "{1,2,}");
}

TEST_F(Helpers, Split) {
    EXPECT_EQ(split("a,b,,c,", ","), (std::vector<std::string>{"a", "b", "c"}));
    // The separator text is a set of single characters, and empty pieces between or around them
    // are dropped.
    EXPECT_EQ(split(" x y;z ", " ;"), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(split(",,,", ","), std::vector<std::string>{});
    EXPECT_EQ(split("a]b", "]"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Helpers, CaseInsensitivePattern) {
    EXPECT_EQ(caseinsensitive("ab1"), "[aA][bB]1");
    EXPECT_EQ(caseinsensitive("%a.x"), "%a.[xX]");
    // A percent sign and the character after it are copied as a pair, so the b after %% is still
    // expanded.
    EXPECT_EQ(caseinsensitive("%%b"), "%%[bB]");
    EXPECT_EQ(caseinsensitive("q%"), "[qQ]%");
}

TEST_F(Helpers, ToVector) {
    EXPECT_EQ(tovector("2"), EngineVector(engine::Vec1(2)));
    EXPECT_EQ(tovector("1, 2"), EngineVector(engine::Vec2(1, 2)));
    // The number of components picks the vector type, from one to four; any other count, or a part
    // that is not a finite number, gives nullopt.
    EXPECT_EQ(tovector("1,-2.5,3e1"), EngineVector(engine::Vec3(1, -2.5f, 30)));
    EXPECT_EQ(tovector("1,2,3,4"), EngineVector(engine::Vec4(1, 2, 3, 4)));
    EXPECT_EQ(tovector(""), std::nullopt);
    EXPECT_EQ(tovector("1,2,3,4,5"), std::nullopt);
    EXPECT_EQ(tovector("1,x"), std::nullopt);
    EXPECT_EQ(tovector("1,inf"), std::nullopt);
}

}  // namespace
