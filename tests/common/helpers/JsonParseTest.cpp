/*
 * Tests how JSON text is decoded under a nesting limit. Generated texts sit at the limit and one
 * level beyond it, and a list of ordinary and malformed texts must give the same outcome as the
 * JSON library's own parser, with the same values and member order. A refusal shows up as an empty
 * optional plus an error in the engine log, so the parsing tests create a World before they parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {
namespace {

std::string nestedArrays(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Depth 2 gives {"a":{"a":1}}: the braces make the depth, and the innermost 1 adds none.
std::string nestedObjects(size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += R"({"a":)";
    text += "1";
    text += std::string(depth, '}');
    return text;
}

struct DepthCase {
    const char* name;
    std::string text;
    bool decodes;
};

class JsonParseDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(JsonParseDepth, RefusesOnlyTextsNestedTooDeep) {
    engine::World world;
    const DepthCase& c = GetParam();
    EXPECT_EQ(json::parse(c.text, "case").has_value(), c.decodes);
    // The error must appear exactly when the text is refused, so a decoded text may not log it
    // either.
    EXPECT_EQ(world.log().contains("json decode failed: case", engine::LogLevel::Error), !c.decodes);
}

// The sibling text is over 2000 characters long but three levels deep, so its length must not
// refuse it. In the backslash case the string holds one escaped backslash and ends at the next
// quote; the arrays after it therefore count, and with the outer bracket they reach maxDepth + 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonParseDepth,
    testing::Values(
        DepthCase{"arrays_at_the_limit", nestedArrays(json::maxDepth), true},
        DepthCase{"arrays_one_deeper", nestedArrays(json::maxDepth + 1), false},
        DepthCase{"objects_at_the_limit", nestedObjects(json::maxDepth), true},
        DepthCase{"objects_one_deeper", nestedObjects(json::maxDepth + 1), false},
        DepthCase{"deep_but_never_closed", std::string(100000, '['), false},
        DepthCase{"siblings_do_not_add_up", "[" + std::string(2000, ' ') + "[[]],[[]],[[]]" + "]", true},
        DepthCase{"brackets_in_a_string", "[\"" + std::string(1000, '[') + "\"]", true},
        DepthCase{"escaped_quote_keeps_the_string", "[\"\\\"" + std::string(1000, '{') + "\"]", true},
        DepthCase{"escaped_backslash_ends_before_the_quote",
                  "[\"\\\\\"," + nestedArrays(json::maxDepth) + "]", false},
        DepthCase{"not_json", "{oops", false}),
    [](const testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.name); });

// Keys k0 .. k(n-1), each with its number, then the first `again` of them once more with their number
// negated.
std::string wideObject(int n, int again) {
    std::string text = "{";
    for (int i = 0; i < n + again; ++i) {
        // wideObject(15, 3) writes k0 to k14, then at i = 15, 16 and 17 wraps round to k0, k1 and
        // k2 with the values 0, -1 and -2.
        const int k = i < n ? i : i - n;
        text += (i ? ",\"k" : "\"k") + std::to_string(k) + "\":" + std::to_string(i < n ? k : -k);
    }
    return text + "}";
}

TEST(JsonParse, DecodesEveryTextAsTheLibraryDoes) {
    engine::World world;
    const std::string texts[] = {
        R"({"b":1,"a":[true,false,null],"c":{}})",
        R"({"a":1,"b":2,"a":3})",
        wideObject(15, 3),
        wideObject(40, 20),
        R"( [ 18446744073709551615, -9223372036854775808, 1.5e300, -0.0, 1e-400, 7 ] )",
        R"({"s":"\u00e9\n\t\"x\"","e":"","n":[[],{},[{}]]})",
        R"("text")",
        "3",
        R"({"a":1,})",
        "[1 2]",
        R"({"a"})",
        "",
        "1 2",
        R"("\ud800")",
        "1e400",
        "[1,",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        // With exceptions turned off the library returns a discarded value for bad text, which
        // corresponds to the empty optional here.
        const Json expected = Json::parse(text, nullptr, false);
        const std::optional<Json> decoded = json::parse(text, "case");
        ASSERT_EQ(decoded.has_value(), !expected.is_discarded());
        if (!decoded) continue;
        EXPECT_EQ(*decoded, expected);
        EXPECT_EQ(decoded->dump(), expected.dump()) << "the members keep their order";
    }
}

TEST(JsonParse, ADeepHostMessageIsRefusedWithItsReason) {
    engine::World world;
    // The arrays sit below three further levels and all brackets are closed, so the nesting is the
    // one reason to refuse this text.
    const std::string deep = R"({"operationtype":1,"operationinfo":[{"x":)" + nestedArrays(5000) + "}]}";
    EXPECT_EQ(json::parse(deep, "host message"), std::nullopt);
    EXPECT_TRUE(world.log().contains("json decode failed: host message nests deeper than 256",
                                     engine::LogLevel::Error));
}

TEST(JsonNesting, CountsOnlyBracketsOutsideStrings) {
    EXPECT_FALSE(json::nestsDeeperThan("", 0));
    EXPECT_FALSE(json::nestsDeeperThan("1", 0));
    EXPECT_TRUE(json::nestsDeeperThan("[]", 0));
    EXPECT_FALSE(json::nestsDeeperThan("[][]{}", 1));
    // The outer bracket gives one level; the four openers between the quotes add none.
    EXPECT_FALSE(json::nestsDeeperThan(R"(["[{[{"])", 1));
    // Closers without openers never take the count below zero.
    EXPECT_TRUE(json::nestsDeeperThan("]]]][[", 1));
}

}  // namespace
}  // namespace zarvoroot
