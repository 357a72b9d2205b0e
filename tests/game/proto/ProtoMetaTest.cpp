/*
 * Checks the schema, message ids and type names of the game protocol, and then the report rows
 * built from real values, against literals written out by hand. Schemas and rows are compared as
 * whole dumped strings, so key order, number formatting and missing fields all count, not just the
 * values. The schema cases nest two shared literals inside the expected text of the outer
 * messages, which ties each outer message to the same row layout as the stand-alone case.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/BeanOpInfo.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/BeanOpInfoExtra.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/PKOpNotifyMeta.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/ReportPKReqMeta.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/ReportPassReqMeta.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/ReportPassReqMetaData.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/ReportPassResMeta.h"
#include "zarvoroot/Pralix/Script/GameProto/Bean/VodrePkPlayerInfo.h"
#include "zarvoroot/Pralix/Script/GameProto/IProtoHelper.h"
#include "zarvoroot/Pralix/Script/GameProto/ProtoHelper.h"
#include "zarvoroot/Pralix/Script/GameProto/ProtoMetaConstants.h"

namespace zarvoroot::testing {
namespace {

// Used twice: as the full schema of a player, and as the tail of the push message after its inner
// meta key.
const std::string kPlayer =
    R"({"__sorted_keys__":["uid","transid","score","goods","extra_info"],"uid":"uint32","transid":"uint32",)"
    R"("score":"uint32","goods":"map_string_uint32","extra_info":"map_string_string"})";
// Shared by the row case and both report cases, so a change to the row layout shows up in all
// three. Unlike the player it has opdata and no uid.
const std::string kRow =
    R"({"__sorted_keys__":["transid","score","opdata","goods","extra_info"],"transid":"uint32","score":"uint32",)"
    R"("opdata":"list_uint32","goods":"map_string_uint32","extra_info":"map_string_string"})";

// The keys are not in alphabetical order, so the dump matches only while Json keeps the order of
// insertion.
TEST(ProtoMeta, EveryMetaInWireOrder) {
    struct Case {
        const char* what;
        Json meta;
        std::string expected;
    };
    // A field of type list_data is followed by one more entry, named by the inner meta prefix plus
    // the field name, which holds the schema of the list's elements. In the push message
    // player_info is thus followed by __inner_meta__player_info.
    const Case cases[] = {
        {"player", VodrePkPlayerInfo().toJson(), kPlayer},
        {"push", PKOpNotifyMeta().toJson(),
         R"({"__sorted_keys__":["seqId","gameid","last_time","player_info"],"seqId":"uint32","gameid":"uint64",)"
         R"("last_time":"uint32","player_info":"list_data","__inner_meta__player_info":)" +
             kPlayer + "}"},
        {"row", ReportPassReqMetaData().toJson(), kRow},
        {"level report", ReportPassReqMeta().toJson(),
         R"({"__sorted_keys__":["seqId","gameid","datas"],"seqId":"uint32","gameid":"uint64","datas":"list_data",)"
         R"("__inner_meta__datas":)" +
             kRow + "}"},
        {"pk report", ReportPKReqMeta().toJson(),
         R"({"__sorted_keys__":["seqId","gameid","roomid","datas"],"seqId":"uint32","gameid":"uint64",)"
         R"("roomid":"uint64","datas":"list_data","__inner_meta__datas":)" +
             kRow + "}"},
        {"response", ReportPassResMeta().toJson(),
         R"({"__sorted_keys__":["seqId","rescode","gameid"],"seqId":"uint32","rescode":"uint32","gameid":"uint64"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(json::dump(c.meta), c.expected);
    }
    EXPECT_EQ(PKOpNotifyMeta().toJson().size(), 6u);  // sorted keys, four fields, one inner meta
}

// The low byte is 170 in all five ids. 34474 is 134 * 256 + 170, and the others use 135, 138, 139
// and 140, so 136 and 137 have no entry here.
TEST(ProtoMeta, UrisAreMessageNumberTimes256Plus170) {
    EXPECT_EQ(IProtoHelper::PCS_VodrePassOpReqURI, 34474);
    EXPECT_EQ(IProtoHelper::PCS_VodrePassOpResURI, 34730);
    EXPECT_EQ(IProtoHelper::PCS_VodrePKOpNotifyURI, 35498);
    EXPECT_EQ(IProtoHelper::PCS_VodrePKOpReqURI, 35754);
    EXPECT_EQ(IProtoHelper::PCS_VodrePKOpResURI, 36010);
}

TEST(ProtoMeta, TypeNamesAreDistinctAndNamedAfterTheirConstants) {
    namespace t = ProtoMetaConstants::DataType;
    // The set compares the text of the views, so two constants with the same spelling would
    // collapse into one and leave fewer than 51 names.
    std::set<std::string_view> names(t::all.begin(), t::all.end());
    EXPECT_EQ(t::all.size(), 51u);
    EXPECT_EQ(names.size(), 51u);
    EXPECT_EQ(t::TYPE_MAP_UINT64_FLOAT, "map_uint64_float");
    EXPECT_EQ(t::TYPE_MAP_STRING_DATA, "map_string_data");
    EXPECT_EQ(t::TYPE_LIST_DATA, "list_data");
    EXPECT_EQ(t::TYPE_MAP_UINT32_MAP_STRING_STRING, "map_uint32_map_string_string");
    EXPECT_EQ(ProtoMetaConstants::SORTED_KEYS, "__sorted_keys__");
    EXPECT_EQ(ProtoMetaConstants::INNER_DATA_KEY_PRE, "__inner_meta__");
}

TEST(ProtoMeta, ReportRows) {
    namespace combo = GameConstants::ComboType;
    using Extra = BeanOpInfoExtra;
    // The combo codes are spliced into the expected text as quoted strings, which keeps the cases
    // valid if the constants get other numbers.
    const std::string c = std::to_string(combo::Combo), b = std::to_string(combo::Boom),
                      p = std::to_string(combo::Powerup);
    struct Case {
        const char* what;
        BeanOpInfo row;
        std::string expected;
    };
    // Goods that are left out or null become an empty object, and so does a missing extension.
    // Whole scores lose their fraction: 360.0 is written as 360. Inside the extension a count
    // becomes a string, 7 giving "7", and an absent count becomes the word nil. The typelist is an
    // array only when pairs are given, in the order given.
    const Case cases[] = {
        {"swap without goods or extension", BeanOpInfo(1, 0, {4, 5, 4, 6}),
         R"([{"transid":1,"score":0,"opdata":[4,5,4,6],"goods":{},"extra_info":{}}])"},
        {"level swap",
         BeanOpInfo(2, 360.0, {1, 1, 2, 1}, Json{{"obstacle_2", 3}, {"candy_7", 1}},
                    Json{{"level", "12"}, {"islocalgameid", "0"}}),
         R"([{"transid":2,"score":360,"opdata":[1,1,2,1],"goods":{"obstacle_2":3,"candy_7":1},)"
         R"("extra_info":{"level":"12","islocalgameid":"0"}}])"},
        {"plain combo", BeanOpInfo(3, 900, {0, 0, 0, 0}, nullptr, Extra(combo::Combo, 7)),
         R"([{"transid":3,"score":900,"opdata":[0,0,0,0],"goods":{},"extra_info":{"combotype":")" + c +
             R"(","count":"7","typelist":""}}])"},
        {"boom", BeanOpInfo(4, 900, {0, 0, 0, 0}, nullptr, Extra(combo::Boom, std::nullopt, {{{3, 2}}})),
         R"([{"transid":4,"score":900,"opdata":[0,0,0,0],"goods":{},"extra_info":{"combotype":")" + b +
             R"(","count":"nil","typelist":[{"type":3,"subtype":2}]}}])"},
        {"power-up",
         BeanOpInfo(5, 900, {0, 0, 0, 0}, nullptr, Extra(combo::Powerup, std::nullopt, {{{3, 2}, {0, 5}}})),
         R"([{"transid":5,"score":900,"opdata":[0,0,0,0],"goods":{},"extra_info":{"combotype":")" + p +
             R"(","count":"nil","typelist":[{"type":3,"subtype":2},{"type":0,"subtype":5}]}}])"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // The adapter wraps its single row in an array, hence the square brackets around each
        // expected object.
        EXPECT_EQ(json::dump(ProtoHelper::adapterReportData(k.row)), k.expected);
    }
}

}  // namespace
}  // namespace zarvoroot::testing
