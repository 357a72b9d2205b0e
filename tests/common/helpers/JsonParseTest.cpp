#include <gtest/gtest.h>

#include <string>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {
namespace {

std::string nestedArrays(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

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
    EXPECT_EQ(world.log().contains("json decode failed: case", engine::LogLevel::Error), !c.decodes);
}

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

TEST(JsonParse, ADeepHostMessageIsRefusedWithItsReason) {
    engine::World world;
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
    EXPECT_FALSE(json::nestsDeeperThan(R"(["[{[{"])", 1));
    // Closers without openers never take the count below zero.
    EXPECT_TRUE(json::nestsDeeperThan("]]]][[", 1));
}

}  // namespace
}  // namespace zarvoroot
