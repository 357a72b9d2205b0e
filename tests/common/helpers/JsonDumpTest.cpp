/*
 * Compares json::dump with expected texts, one table row per case, and checks separately that the
 * dumped value is left as it was. Reals with a whole value are written without a fraction, at the
 * top as well as inside arrays and objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {
namespace {

struct DumpCase {
    const char* name;
    Json value;
    std::string text;
};

class JsonDump : public testing::TestWithParam<DumpCase> {};

TEST_P(JsonDump, WritesWholeRealsAsIntegers) {
    EXPECT_EQ(json::dump(GetParam().value), GetParam().text);
}

// 1.0e16 is whole as well but keeps its real form, so the shortening has an upper bound. Infinity
// has no JSON form and becomes null, and the stray byte ff is written as U+FFFD (ef bf bd).
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonDump,
    testing::Values(
        DumpCase{"whole_real", Json(60.0), "60"}, DumpCase{"fraction_kept", Json(0.5), "0.5"},
        DumpCase{"negative_whole", Json(-3.0), "-3"}, DumpCase{"too_large_stays_real", Json(1.0e16), "1e+16"},
        DumpCase{"infinity_is_null", Json(std::numeric_limits<double>::infinity()), "null"},
        DumpCase{"empty_map", Json::object(), "{}"},
        DumpCase{"nested_in_order", Json{{"b", Json::array({1.0, 2.5, Json{{"c", 7.0}}})}, {"a", "x"}},
                 R"({"b":[1,2.5,{"c":7}],"a":"x"})"},
        DumpCase{"nothing_to_change", Json{{"k", Json::array({1, "t", true})}}, R"({"k":[1,"t",true]})"},
        DumpCase{"bad_utf8_replaced", Json("a\xff"), "\"a\xef\xbf\xbd\""}),
    [](const testing::TestParamInfo<DumpCase>& info) { return std::string(info.param.name); });

TEST(JsonDumpSource, LeavesTheValueAsItWas) {
    Json value{{"n", 4.0}};
    EXPECT_EQ(json::dump(value), R"({"n":4})");
    // Still a real 4.0 after the dump, so numbers must not be shortened in the caller's value.
    EXPECT_TRUE(value["n"].is_number_float());
}

}  // namespace
}  // namespace zarvoroot
