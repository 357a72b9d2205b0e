// The glyph settings' arithmetic: precedence, grouping, names, and what it refuses.
#include "zarvoroot/common/script/quorinutility/posteffect/SettingExpression.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/World.h"

namespace zarvoroot::posteffect {
namespace {

// The values stand in the order width, height, pixel. One unit is the screen width of 720 pixels,
// so "pixel * 32" reads as 32/720 and "height*0.1" as 0.1777…
const SettingExpression::Variables kVars{1, 1.7777777777777777, 1.0 / 720};

TEST(SettingExpressionTest, PrecedenceAndGrouping) {
    struct Case {
        const char* text;
        double value;
    };
    // Powers group from the right: 2^3^2 is 2^9 = 512, not 8^2 = 64. A sign binds looser than the
    // power after it, so -2^2 is -(2^2) and 2^-1^2 is 2^-(1^2) = 0.5, not 0.25. The remainder
    // takes the sign of the divisor: -7%3 is -7 + 9 = 2, and 7%-3 is 7 - 9 = -2.
    const Case cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"10-4-3", 3},
        {"64/4/2", 8},
        {"2^3^2", 512},
        {"-2^2", -4},
        {"(-2)^2", 4},
        {"2^-1", 0.5},
        {"2^-1^2", 0.5},
        {"2^2*3", 12},
        {"-3*-2", 6},
        {"--2", 2},
        {"1-(-2)", 3},
        {"1 - -2", 3},
        {"7%3", 1},
        {"-7%3", 2},
        {"7%-3", -2},
        {"5.5%2", 1.5},
        {"2*3%4", 2},
        {"1+6%4*2", 5},
        {"1e2", 100},
        {"2.5E-1", 0.25},
        {"1e+1", 10},
        {".5", 0.5},
        {"5.", 5},
        {" 0.5 ", 0.5},
        {"width", 1},
        {"height*0.1", 0.17777777777777778},
        {"pixel * 32", 32.0 / 720},
        {"(width - pixel*10) / 2", (1 - 10.0 / 720) / 2},
    };
    engine::World world;
    for (const auto& c : cases) {
        const auto v = SettingExpression::Evaluate(c.text, kVars);
        ASSERT_TRUE(v) << c.text;
        EXPECT_NEAR(*v, c.value, 1e-12) << c.text;
    }
    EXPECT_TRUE(world.log().lines().empty());
}

TEST(SettingExpressionTest, RefusesWithAnErrorLine) {
    // Each of the three nested texts has a plain value of 1, -1 or 2 in ordinary arithmetic, so it
    // is the depth alone that gets it refused.
    const std::string deep = std::string(100, '(') + "1" + std::string(100, ')');
    const std::string minus = std::string(100, '-') + "1";
    std::string powers = "2";
    for (int i = 0; i < 100; ++i) powers += "^1";
    const std::string longText = "1" + std::string(2000, ' ');
    // The explicit length 2 keeps the NUL inside the string; without it the text would end at "1",
    // which is valid.
    const std::string cases[] = {
        "",       "1+",    "foo",  "2**3",         "1e",   "(1",     "1)",
        "abs(1)", "1 2",   "0x10", "width height", "1/0",  "0%0",    "1e999",
        "pixel,", "2 $ 3", deep,   minus,          powers, longText, std::string("1\0", 2)};
    for (const std::string& text : cases) {
        // A fresh world for each text keeps the count of log lines at exactly one per refusal.
        engine::World world;
        EXPECT_FALSE(SettingExpression::Evaluate(text, kVars)) << text;
        ASSERT_EQ(world.log().lines().size(), 1u) << text;
        EXPECT_EQ(world.log().lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(world.log().lines()[0].text.find("glyph setting expression refused"), std::string::npos);
        // The long text has 2001 characters, so the log line cannot quote its input whole.
        EXPECT_LT(world.log().lines()[0].text.size(), 200u);
    }
}

TEST(SettingExpressionTest, NestingUpToTheLimitIsRead) {
    engine::World world;
    const int d = SettingExpression::kMaxDepth;
    EXPECT_EQ(SettingExpression::Evaluate(std::string(d, '(') + "2" + std::string(d, ')'), kVars), 2);
    EXPECT_FALSE(SettingExpression::Evaluate(std::string(d + 1, '(') + "2" + std::string(d + 1, ')'), kVars));
}

}  // namespace
}  // namespace zarvoroot::posteffect
