/*
 * Checks how GameInfo turns a JSON level description into typed level data, and how it then judges
 * whether that level can be played. The tests go in through level(), which parses text and calls
 * GameInfo::fromLevel, or through GameInfo::fromTable, which takes the array wrapped around the
 * level. Decoding is lenient: a bad value becomes a default or an unset field, a bad list entry is
 * dropped, and a warning is logged. Refusal comes in a later step, when unplayableReason() looks
 * at the decoded values. Tests that read the log create an engine::World before decoding, because
 * the decoder is not handed one and the lines are read back from that world.
 */
#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/World.h"

using namespace zarvoroot;
namespace gc = zarvoroot::GameConstants;

namespace {

// The start message that the simulated host sends.
const char* kCannedStart = R"({
  "operationtype": 1,
  "operationinfo": [{
    "randseed": 3, "vstype": 2, "level": 1, "candynumber": 5, "boardrow": 9, "boardcolumn": 9,
    "candylist": [
      {"row": 1, "column": 1, "type": 0, "subtype": 5}, {"row": 1, "column": 2, "type": 0, "subtype": 5},
      {"row": 1, "column": 3, "type": 4, "subtype": 1}, {"row": 6, "column": 4, "type": 3, "subtype": 3},
      {"row": 5, "column": 3, "type": 3, "subtype": 1}, {"row": 2, "column": 5, "type": 2, "subtype": 4},
      {"row": 3, "column": 5, "type": 3, "subtype": 4}, {"row": 9, "column": 4, "type": 3, "subtype": 1},
      {"row": 1, "column": 8, "type": 2, "subtype": 1}],
    "board": [],
    "obstacle": [{"row": 9, "column": 9, "type": 1}],
    "wincondition": {"time": 120, "step": 6, "score": 2000, "collect": [], "obstacle": []},
    "playerlist": [
      {"uid": "10001", "name": "Aria", "avatar": "LocalAvatar-ver.1-3", "gender": 0},
      {"uid": "10002", "name": "Bram", "avatar": "LocalAvatar-ver.1-1", "gender": 1}]
  }]
})";

// Decodes one bare level object, without the array that fromTable expects. Text that does not
// parse is reported with EXPECT_TRUE, since the ASSERT macros cannot be used in a function that
// returns a value; an empty Json is then decoded so that the caller still gets a GameInfo.
GameInfo level(const char* text) {
    auto j = json::parse(text);
    EXPECT_TRUE(j.has_value()) << text;
    return GameInfo::fromLevel(j ? *j : Json());
}

}  // namespace

// Follows the path of a real start message: the whole text is parsed, but only the array under the
// operation info key goes to fromTable, which decodes the level object inside it.
TEST(GameInfo, CannedStartMessageDecodes) {
    engine::World world;
    auto message = json::parse(kCannedStart);
    ASSERT_TRUE(message);
    auto info = GameInfo::fromTable((*message)[gc::jsonkey::JSON_KEY_OPERATION_INFO]);
    ASSERT_TRUE(info);
    // The message asks for vstype 2 and a 9 by 9 board, while the defaults are local play and 8 by
    // 8, so these checks fail if the keys are not read.
    EXPECT_EQ(info->vs_type, gc::vstype::GAME_VS_ONLINE);
    EXPECT_EQ(info->row, 9);
    EXPECT_EQ(info->column, 9);
    EXPECT_TRUE(info->board.empty());
    EXPECT_EQ(info->randseed, 3);
    ASSERT_TRUE(info->winCondition);
    EXPECT_EQ(info->winCondition->time, 120);
    EXPECT_EQ(info->winCondition->step, 6);
    EXPECT_EQ(info->winCondition->score, 2000);
    // The message has no barscore and no othertask; inside a win condition that is present, such
    // keys read as 0 and as an empty list.
    EXPECT_EQ(info->winCondition->barScore, 0);
    EXPECT_TRUE(info->winCondition->collect.empty());
    EXPECT_TRUE(info->winCondition->obstacle.empty());
    EXPECT_TRUE(info->winCondition->otherTask.empty());
    EXPECT_EQ(info->candyNumber, 5);
    ASSERT_EQ(info->obstacleInfo.size(), 1u);
    EXPECT_EQ(info->obstacleInfo[0].row, 9);
    EXPECT_EQ(info->obstacleInfo[0].column, 9);
    EXPECT_EQ(info->obstacleInfo[0].type, gc::BarrierType::ROPE);

    ASSERT_TRUE(info->candyList);
    // Each row holds row, column, type and subtype, in the order of candylist in the message, so
    // the loop also checks that decoding keeps the list order.
    const int64_t candies[9][4] = {{1, 1, 0, 5}, {1, 2, 0, 5}, {1, 3, 4, 1}, {6, 4, 3, 3}, {5, 3, 3, 1},
                                   {2, 5, 2, 4}, {3, 5, 3, 4}, {9, 4, 3, 1}, {1, 8, 2, 1}};
    ASSERT_EQ(info->candyList->size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        const LevelCandy& c = (*info->candyList)[i];
        EXPECT_EQ(c.row, candies[i][0]) << i;
        EXPECT_EQ(c.column, candies[i][1]) << i;
        EXPECT_EQ(c.type, candies[i][2]) << i;
        EXPECT_EQ(c.subtype, candies[i][3]) << i;
    }

    EXPECT_FALSE(info->autoTest);
    EXPECT_EQ(info->level, 1);
    // The game id is held as a Json value, not as a number, because it may also arrive as a
    // string; without the key it is the number 0.
    EXPECT_EQ(info->gameId, Json(0));
    ASSERT_EQ(info->playerList.size(), 2u);
    EXPECT_EQ(info->playerList[0].uid, "10001");
    EXPECT_EQ(info->playerList[0].name, "Aria");
    EXPECT_EQ(info->playerList[0].avatar, "LocalAvatar-ver.1-3");
    EXPECT_EQ(info->playerList[0].gender, 0);
    EXPECT_EQ(info->playerList[1].uid, "10002");
    EXPECT_EQ(info->playerList[1].avatar, "LocalAvatar-ver.1-1");
    EXPECT_EQ(info->playerList[1].gender, 1);
    EXPECT_TRUE(info->outputList.empty());
    EXPECT_EQ(info->roomId, "");
    // These keys are not in the message. Scalars and lists held as optionals stay unset, which is
    // different from being present with an empty or zero value.
    EXPECT_FALSE(info->uid);
    EXPECT_FALSE(info->showguide);
    EXPECT_FALSE(info->lan);
    EXPECT_FALSE(info->isLocalGameId);
    EXPECT_FALSE(info->grassList);
    EXPECT_TRUE(info->turntables.empty());
    EXPECT_FALSE(info->boxList);
    EXPECT_FALSE(info->unplayableReason());
    // Checks for no log lines at all, not just no warnings: leaving out optional keys has to be
    // silent.
    EXPECT_TRUE(world.log().lines().empty());
}

// Pins the default of each field with a level that holds nothing but a seed. Other tests lean on
// these values, for example when they leave out the board size and rely on 8 by 8. The defaults
// alone must also make a playable level.
TEST(GameInfo, OnlySeedGivesEveryDefault) {
    GameInfo info = level(R"({"randseed": 77})");
    EXPECT_EQ(info.vs_type, gc::vstype::GAME_VS_LOCAL);
    EXPECT_EQ(info.row, 8);
    EXPECT_EQ(info.column, 8);
    EXPECT_TRUE(info.board.empty());
    EXPECT_EQ(info.randseed, 77);
    EXPECT_FALSE(info.winCondition);
    EXPECT_EQ(info.candyNumber, 5);
    EXPECT_TRUE(info.obstacleInfo.empty());
    EXPECT_FALSE(info.candyList);
    EXPECT_FALSE(info.autoTest);
    EXPECT_EQ(info.level, 0);
    EXPECT_EQ(info.gameId, Json(0));
    EXPECT_TRUE(info.playerList.empty());
    EXPECT_TRUE(info.outputList.empty());
    EXPECT_EQ(info.roomId, "");
    EXPECT_FALSE(info.uid);
    EXPECT_FALSE(info.showguide);
    EXPECT_FALSE(info.lan);
    EXPECT_FALSE(info.isLocalGameId);
    EXPECT_FALSE(info.grassList);
    EXPECT_TRUE(info.turntables.empty());
    EXPECT_FALSE(info.boxList);
    EXPECT_FALSE(info.unplayableReason());
}

// Covers the keys that the canned message leaves out. The entries have to fit the default 8 by 8
// board or they would be dropped: the box at row 5, column 6 with 2 rows and 3 columns covers rows
// 5 to 6 and columns 6 to 8, just reaching the edge.
TEST(GameInfo, EveryOpenKeyIsRead) {
    GameInfo info = level(R"({
      "outputlist": [{"row": 1, "column": 2}], "roomid": "r-9", "uid": "10001", "showguide": 1, "lan": "hi",
      "islocalgameid": true, "grasslist": [{"row": 4, "column": 4}], "turntable": [{"row": 2, "column": 3, "type": 1}],
      "boxlist": [{"pos": {"row": 5, "column": 6}, "row": 2, "column": 3}], "autotest": true, "gameid": "900123",
      "board": [{"row": 3, "column": 3, "type": 3}],
      "wincondition": {"barscore": 5000, "starscorelv1": 500, "starscorelv2": 1000, "starscorelv3": 3000,
        "othertask": [{"type": 1, "number": 10}, {"type": 2}],
        "collect": [{"type": 7, "number": 2}], "obstacle": [{"type": 2, "number": 5}]}})");
    ASSERT_EQ(info.outputList.size(), 1u);
    EXPECT_EQ(info.outputList[0].column, 2);
    EXPECT_EQ(info.roomId, "r-9");
    EXPECT_EQ(info.uid, "10001");
    // The flag is kept as a real number, so a fraction such as 0.5 is not lost.
    EXPECT_EQ(info.showguide, 1.0);
    EXPECT_EQ(info.lan, "hi");
    EXPECT_TRUE(info.isLocalGameId);
    ASSERT_TRUE(info.grassList);
    EXPECT_EQ((*info.grassList)[0].row, 4);
    ASSERT_EQ(info.turntables.size(), 1u);
    EXPECT_EQ(info.turntables[0].type, gc::turntabletype::CLOCKWISE);
    ASSERT_TRUE(info.boxList);
    const LevelBox& box = (*info.boxList)[0];
    // A box has two pairs named row and column: pos is its first cell, and the outer pair is its
    // size in rows and columns.
    ASSERT_TRUE(box.pos);
    EXPECT_EQ(box.pos->row, 5);
    EXPECT_EQ(box.pos->column, 6);
    EXPECT_EQ(box.row, 2);
    EXPECT_EQ(box.column, 3);
    EXPECT_TRUE(info.autoTest);
    // A string id keeps its JSON kind: "900123" does not become the number 900123.
    EXPECT_EQ(info.gameId, Json("900123"));
    EXPECT_EQ(info.board[0].type, gc::gridtype::SOLID_NONE);

    ASSERT_TRUE(info.winCondition);
    const LevelWinCondition& w = *info.winCondition;
    EXPECT_EQ(w.time, 0);
    EXPECT_EQ(w.step, 0);
    EXPECT_EQ(w.score, 0);
    EXPECT_EQ(w.barScore, 5000);
    EXPECT_EQ(w.starScoreLv1, 500);
    EXPECT_EQ(w.starScoreLv2, 1000);
    EXPECT_EQ(w.starScoreLv3, 3000);
    ASSERT_EQ(w.otherTask.size(), 2u);
    EXPECT_EQ(w.otherTask[0].type, gc::OtherTaskType::Grass);
    EXPECT_EQ(w.otherTask[0].number, 10);
    EXPECT_EQ(w.otherTask[1].type, gc::OtherTaskType::Box);
    // An othertask entry without a number is kept with a count of 0.
    EXPECT_EQ(w.otherTask[1].number, 0);
    ASSERT_EQ(w.collect.size(), 1u);
    EXPECT_EQ(w.collect[0].type, 7);
    EXPECT_EQ(w.collect[0].number, 2);
    ASSERT_EQ(w.obstacle.size(), 1u);
    EXPECT_EQ(w.obstacle[0].number, 5);
}

// A showguide of 0 must stay present with the value 0 and not collapse into an unset field. The
// guide is still off, although a language is given.
TEST(GameInfo, PresentFalseOrZeroIsKept) {
    GameInfo info = level(R"({"autotest": false, "showguide": 0, "level": 0, "lan": "id"})");
    EXPECT_FALSE(info.autoTest);
    ASSERT_TRUE(info.showguide);
    EXPECT_EQ(*info.showguide, 0.0);
    EXPECT_FALSE(info.wantsGuide());
}

// Only the vstype value 2 is tried as online here; 1 and a missing key both give local play.
TEST(GameInfo, VersusType) {
    EXPECT_EQ(level(R"({"vstype": 2})").vs_type, gc::vstype::GAME_VS_ONLINE);
    EXPECT_EQ(level(R"({"vstype": 1})").vs_type, gc::vstype::GAME_VS_LOCAL);
    EXPECT_EQ(level(R"({})").vs_type, gc::vstype::GAME_VS_LOCAL);
}

// wantsGuide() needs both a language and a flag that is present and not the number 0. A null flag
// counts as missing, and 0.0 is the same as 0.
TEST(GameInfo, GuideNeedsFlagAndLanguage) {
    struct Case {
        const char* text;
        bool guide;
    };
    const Case cases[] = {
        {R"({"vstype": 2, "showguide": 1})", false},
        {R"({"vstype": 2, "showguide": 1, "lan": "en"})", true},
        {R"({"vstype": 2, "showguide": 2, "lan": "id"})", true},
        {R"({"vstype": 2, "showguide": 0, "lan": "id"})", false},
        {R"({"vstype": 2, "showguide": 0.0, "lan": "id"})", false},
        {R"({"vstype": 2, "lan": "id"})", false},
        {R"({"vstype": 2, "showguide": null, "lan": "id"})", false},
        // Any value but the number 0 is a guide flag, whatever it says.
        {R"({"vstype": 2, "showguide": true, "lan": "id"})", true},
        {R"({"vstype": 2, "showguide": false, "lan": "id"})", true},
        {R"({"vstype": 2, "showguide": "1", "lan": "id"})", true},
        {R"({"vstype": 2, "showguide": "0", "lan": "id"})", true},
        {R"({"vstype": 2, "showguide": [0], "lan": "id"})", true},
        {R"({"vstype": 2, "showguide": true})", false},
    };
    // The JSON text is added to the failure message, because the cases share this one line.
    for (const Case& c : cases) EXPECT_EQ(level(c.text).wantsGuide(), c.guide) << c.text;
}

// One key is enough for the win condition to exist. The limits it leaves out are then 0, not
// unset, unlike a level without the wincondition key, where the whole condition is unset.
TEST(GameInfo, WinConditionLimitsDefaultToNone) {
    GameInfo info = level(R"({"wincondition": {"score": 100}})");
    ASSERT_TRUE(info.winCondition);
    EXPECT_EQ(info.winCondition->time, 0);
    EXPECT_EQ(info.winCondition->step, 0);
    EXPECT_EQ(info.winCondition->score, 100);
}

// Gives one key at a time a value of the wrong JSON kind and expects a warning naming that key,
// with all fields at their defaults. There is no showguide case, because values of other kinds
// count as a set flag there. A number or string would not do for gameid, as both are accepted, so
// it gets an array.
TEST(GameInfo, WrongKindsReadAsMissingAndAreLogged) {
    struct Case {
        const char* text;
        const char* key;
    };
    const Case cases[] = {
        {R"({"vstype": "2"})", "vstype"},
        {R"({"boardrow": "9"})", "boardrow"},
        {R"({"boardcolumn": [9]})", "boardcolumn"},
        {R"({"board": {"row": 1}})", "board"},
        {R"({"randseed": "3"})", "randseed"},
        {R"({"wincondition": [1]})", "wincondition"},
        {R"({"candynumber": true})", "candynumber"},
        {R"({"obstacle": 4})", "obstacle"},
        {R"({"candylist": "none"})", "candylist"},
        {R"({"autotest": 1})", "autotest"},
        {R"({"level": {}})", "level"},
        {R"({"gameid": [7]})", "gameid"},
        {R"({"playerlist": {}})", "playerlist"},
        {R"({"outputlist": 1})", "outputlist"},
        {R"({"roomid": 42})", "roomid"},
        {R"({"uid": true})", "uid"},
        {R"({"lan": 1})", "lan"},
        {R"({"islocalgameid": "yes"})", "islocalgameid"},
        {R"({"grasslist": {}})", "grasslist"},
        {R"({"turntable": "x"})", "turntable"},
        {R"({"boxlist": 2})", "boxlist"},
    };
    // Decoded once from an empty object, outside the worlds made in the loop, so nothing it logs
    // can mix with the lines of a case.
    const GameInfo defaults = level("{}");
    for (const Case& c : cases) {
        // A new world for each case starts with its own log, so a warning from an earlier case
        // cannot satisfy the check below.
        engine::World world;
        GameInfo info = level(c.text);
        EXPECT_TRUE(world.log().contains(std::string("json value of wrong kind for key: ") + c.key,
                                         engine::LogLevel::Warning))
            << c.text;
        // All fields are compared, not just the one under test, to show that one bad value leaves
        // the decoding of the others alone.
        EXPECT_EQ(info.vs_type, defaults.vs_type) << c.text;
        EXPECT_EQ(info.row, defaults.row) << c.text;
        EXPECT_EQ(info.column, defaults.column) << c.text;
        EXPECT_TRUE(info.board.empty()) << c.text;
        EXPECT_EQ(info.randseed, 0) << c.text;
        EXPECT_FALSE(info.winCondition) << c.text;
        EXPECT_EQ(info.candyNumber, 5) << c.text;
        EXPECT_TRUE(info.obstacleInfo.empty()) << c.text;
        EXPECT_FALSE(info.candyList) << c.text;
        EXPECT_FALSE(info.autoTest) << c.text;
        EXPECT_EQ(info.level, 0) << c.text;
        EXPECT_EQ(info.gameId, Json(0)) << c.text;
        EXPECT_TRUE(info.playerList.empty()) << c.text;
        EXPECT_TRUE(info.outputList.empty()) << c.text;
        EXPECT_EQ(info.roomId, "") << c.text;
        EXPECT_FALSE(info.uid) << c.text;
        EXPECT_FALSE(info.showguide) << c.text;
        EXPECT_FALSE(info.lan) << c.text;
        EXPECT_FALSE(info.isLocalGameId) << c.text;
        EXPECT_FALSE(info.grassList) << c.text;
        EXPECT_TRUE(info.turntables.empty()) << c.text;
        EXPECT_FALSE(info.boxList) << c.text;
    }
}

// A null is treated like a missing key, for numbers, objects, strings and lists alike. Unlike a
// wrong kind it must not be logged, so the log has to stay empty.
TEST(GameInfo, NullReadsAsAbsentWithoutWarning) {
    engine::World world;
    GameInfo info = level(R"({"boardrow": null, "wincondition": null, "uid": null, "candylist": null})");
    EXPECT_EQ(info.row, 8);
    EXPECT_FALSE(info.winCondition);
    EXPECT_FALSE(info.uid);
    EXPECT_FALSE(info.candyList);
    EXPECT_TRUE(world.log().lines().empty());
}

// Separates entries that are dropped from entries that are kept with a gap. An element that is not
// an object is dropped; an object with a field of the wrong kind usually stays, with that field
// unset.
TEST(GameInfo, BadEntriesInsideListsAreSkipped) {
    engine::World world;
    GameInfo info = level(R"({
      "obstacle": [1, {"row": 2, "column": 2, "type": "rope"}, {"row": 3, "column": 3, "type": 2}],
      "candylist": [[], {"row": 1}],
      "playerlist": ["me", {"uid": "7", "gender": "f"}],
      "wincondition": {"time": "60", "collect": [{"type": 7}, {"number": 2}, {"type": 8, "number": 1}],
                       "othertask": [{"number": 3}, {"type": 1, "number": "x"}],
                       "obstacle": {"type": 1}}})");
    // The bare 1 is dropped. The entry with type "rope" stays with its type unset, and the entry
    // with type 2 moves up to index 1.
    ASSERT_EQ(info.obstacleInfo.size(), 2u);
    EXPECT_FALSE(info.obstacleInfo[0].type);
    EXPECT_EQ(info.obstacleInfo[1].type, 2);
    ASSERT_TRUE(info.candyList);
    ASSERT_EQ(info.candyList->size(), 1u);
    // An entry with just a row stays too: a missing column or type is not taken for one that is
    // off the board or of no known kind.
    EXPECT_EQ((*info.candyList)[0].row, 1);
    EXPECT_FALSE((*info.candyList)[0].type);
    ASSERT_EQ(info.playerList.size(), 1u);
    EXPECT_EQ(info.playerList[0].uid, "7");
    EXPECT_FALSE(info.playerList[0].gender);
    EXPECT_FALSE(info.playerList[0].name);
    ASSERT_TRUE(info.winCondition);
    EXPECT_EQ(info.winCondition->time, 0);
    // A collect target needs both type and number, so only the third entry survives. An othertask
    // entry needs just its type: the one without a type is dropped, while the one with number "x"
    // stays with a count of 0.
    ASSERT_EQ(info.winCondition->collect.size(), 1u);
    EXPECT_EQ(info.winCondition->collect[0].type, 8);
    ASSERT_EQ(info.winCondition->otherTask.size(), 1u);
    EXPECT_EQ(info.winCondition->otherTask[0].number, 0);
    // An object where a list is expected gives an empty list and does not spoil the rest of the
    // win condition.
    EXPECT_TRUE(info.winCondition->obstacle.empty());
    EXPECT_TRUE(world.log().contains("is skipped", engine::LogLevel::Warning));
}

// fromTable returns nothing and logs an error when it is given null, an unwrapped level object, an
// empty array, or an array whose first element is not an object.
TEST(GameInfo, FromTableNeedsAnArrayWithALevelObject) {
    const char* cases[] = {R"(null)", R"({"randseed": 3})", R"([])", R"([3])", R"(["level"])"};
    for (const char* text : cases) {
        engine::World world;
        auto j = json::parse(text);
        ASSERT_TRUE(j) << text;
        EXPECT_FALSE(GameInfo::fromTable(*j)) << text;
        EXPECT_TRUE(world.log().contains("GameInfo.fromTable", engine::LogLevel::Error)) << text;
    }
    // With two level objects in the array the first one is used, so the seed is 9 and not 1.
    auto ok = json::parse(R"([{"randseed": 9}, {"randseed": 1}])");
    ASSERT_TRUE(ok);
    auto info = GameInfo::fromTable(*ok);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->randseed, 9);
}

// Probes both ends of the playable ranges: 9 rows pass while 0 and 10 fail, and 3 and 6 candies
// pass while 2 and 7 fail. A level with no keys is playable by its defaults.
TEST(GameInfo, PlayableLevels) {
    struct Case {
        const char* text;
        bool playable;
    };
    const Case cases[] = {
        {R"({})", true},
        {R"({"boardrow": 1, "boardcolumn": 1, "candynumber": 3})", true},
        {R"({"boardrow": 9, "boardcolumn": 9, "candynumber": 6})", true},
        {R"({"boardrow": 0})", false},
        {R"({"boardrow": 10})", false},
        {R"({"boardcolumn": -3})", false},
        {R"({"boardrow": 4000000000000})", false},
        {R"({"candynumber": 2})", false},
        {R"({"candynumber": 7})", false},
        {R"({"candynumber": -1})", false},
    };
    for (const Case& c : cases) {
        GameInfo info = level(c.text);
        EXPECT_EQ(!info.unplayableReason().has_value(), c.playable) << c.text;
    }
    // An absurd size is stored unchanged and refused only by unplayableReason(). The value needs
    // 42 bits, so the field must stay 64 bits wide; a narrower one would change it before the
    // range check sees it.
    EXPECT_EQ(level(R"({"boardrow": 4000000000000})").row, 4000000000000) << "kept as it came";
}

// Whole number fields drop the fraction and do not round, so 12.9 gives 12. The guide flag is not
// cut: 0.5 would become 0 and switch the guide off, but it has to count as set.
TEST(GameInfo, RealsAreCutToWholeNumbers) {
    GameInfo info = level(R"({"boardrow": 7.0, "randseed": 12.9, "showguide": 0.5, "lan": "en"})");
    EXPECT_EQ(info.row, 7);
    EXPECT_EQ(info.randseed, 12);
    EXPECT_TRUE(info.wantsGuide());
}

// Numbers outside the signed 64-bit range are clamped to the nearer end and do not wrap. For
// example, 18446744073709551614 is 2 to the power 64 minus 2, and its bits read as a signed number
// would be -2. The last two cases are the ends themselves, which fit exactly. Both ends lie far
// outside the board sizes allowed, so each case is also unplayable.
TEST(GameInfo, NumbersBeyondSixtyFourBitsReadAsTheNearestEndAndAreLogged) {
    struct Case {
        const char* text;
        int64_t row;
    };
    const Case cases[] = {
        {R"({"boardrow": 18446744073709551614})", std::numeric_limits<int64_t>::max()},
        {R"({"boardrow": 9223372036854775808})", std::numeric_limits<int64_t>::max()},
        {R"({"boardrow": 1e300})", std::numeric_limits<int64_t>::max()},
        {R"({"boardrow": -1e300})", std::numeric_limits<int64_t>::min()},
        {R"({"boardrow": 9223372036854775807})", std::numeric_limits<int64_t>::max()},
        {R"({"boardrow": -9223372036854775808})", std::numeric_limits<int64_t>::min()},
    };
    for (const Case& c : cases) {
        engine::World world;
        GameInfo info = level(c.text);
        EXPECT_EQ(info.row, c.row) << c.text;
        EXPECT_TRUE(info.unplayableReason()) << c.text;
    }
    // The loop does not look at the log, so the warning is checked here, on another key, together
    // with the clamped value.
    engine::World world;
    EXPECT_EQ(level(R"({"randseed": 18446744073709551614})").randseed, std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(
        world.log().contains("json number out of range for key: randseed", engine::LogLevel::Warning));
}

// The win condition's limits and scores may run from -9007199254740992 to 9007199254740992, both
// included. That bound is 2 to the power 53, up to which a double holds every whole number
// exactly. Negative limits such as a step of -1 are allowed; the check is about size alone.
// Numbers past 64 bits, such as 1e19, are clamped first and then refused, as the clamped value is
// still beyond the bound.
TEST(GameInfo, LimitsAndScoresBeyondWhatTheArithmeticHoldsMakeTheLevelUnplayable) {
    struct Case {
        const char* win;
        bool playable;
    };
    const Case cases[] = {
        {R"({"step": 1500, "time": 7200, "score": 2000000000})", true},
        {R"({"step": 9007199254740992, "time": 9007199254740992, "score": 9007199254740992})", true},
        {R"({"barscore": 9007199254740992, "starscorelv1": 0, "starscorelv3": 4000000000})", true},
        {R"({"step": -1, "time": -5, "score": -9007199254740992})", true},
        {R"({"step": -9223372036854775808})", false},
        {R"({"step": 18446744073709551614})", false},
        {R"({"step": 9007199254740993})", false},
        {R"({"time": -9007199254740993})", false},
        {R"({"score": 9223372036854775807})", false},
        {R"({"barscore": 9007199254740993})", false},
        {R"({"starscorelv1": -9223372036854775807})", false},
        {R"({"starscorelv2": 4611686018427387904})", false},
        {R"({"starscorelv3": 1e19})", false},
    };
    for (const Case& c : cases) {
        // The board and candy number are left at their playable defaults, so a refusal can come
        // only from the win condition.
        GameInfo info = level(("{\"wincondition\": " + std::string(c.win) + "}").c_str());
        auto why = info.unplayableReason();
        EXPECT_EQ(!why.has_value(), c.playable) << c.win << (why ? ": " + *why : "");
    }
    // Pins the full wording: the reason names the limit and gives both the value and the bound.
    auto why = level(R"({"wincondition": {"time": 9007199254740993}})").unplayableReason();
    ASSERT_TRUE(why);
    EXPECT_EQ(*why, "the time limit 9007199254740993 is beyond 9007199254740992 either way");
}

// Each list here has one valid entry among bad ones. The bad ones are dropped with a warning that
// names the list, and the level stays playable. Several use the ends of the 64-bit range, where a
// bounds check that first adds would overflow: a box at column 1 with a width of
// 9223372036854775807 has no last column that fits in 64 bits.
TEST(GameInfo, ListEntriesOffTheBoardOrOfNoKindAreSkippedWithAWarning) {
    // A 4 by 5 board; each case lists one entry to keep and the entries to skip.
    struct Case {
        const char* key;
        const char* entries;
        // The end of the expected warning, after the list's name; the count and the word entry or
        // entries come before it.
        const char* warning;
    };
    // The kept entries sit on the limits. A turntable covers 2 by 2 cells from its own cell, so
    // row 3, column 4 just fits a board of 4 rows and 5 columns, while row 4 or column 5 does not.
    // Obstacle types 1 and 4 are kept, 0 and 5 dropped. Candy type 10 is kept, 11 dropped, and for
    // type 2 the subtypes 0 and 6 are dropped.
    const Case cases[] = {
        {"board", R"([{"row": 4, "column": 5, "type": 0}, {"row": 5, "column": 1, "type": 0},
                      {"row": -9223372036854775808, "column": 1, "type": 0}])",
         "off the board"},
        {"obstacle", R"([{"row": 1, "column": 1, "type": 4}, {"row": 0, "column": 1, "type": 1},
                         {"row": 1, "column": 9223372036854775807, "type": 1}])",
         "off the board"},
        {"obstacle", R"([{"row": 1, "column": 1, "type": 1}, {"row": 2, "column": 2, "type": 0},
                         {"row": 2, "column": 2, "type": 5}, {"row": 2, "column": 2, "type": -9223372036854775808}])",
         "of no obstacle kind"},
        {"outputlist", R"([{"row": 1, "column": 3}, {"row": 9223372036854775807, "column": 3},
                           {"row": 1, "column": 6}])",
         "off the board"},
        {"grasslist", R"([{"row": 4, "column": 1}, {"row": 1, "column": 0}])", "off the board"},
        {"turntable", R"([{"row": 3, "column": 4, "type": 1}, {"row": 4, "column": 1, "type": 1},
                          {"row": 1, "column": 5, "type": 1},
                          {"row": 9223372036854775807, "column": -9223372036854775808, "type": 1}])",
         "whose block leaves the board"},
        {"candylist",
         R"([{"row": 1, "column": 1, "type": 3, "subtype": 1}, {"row": 5, "column": 1, "type": 3, "subtype": 1}])",
         "off the board"},
        {"candylist",
         R"([{"row": 1, "column": 1, "type": 10, "subtype": 5}, {"row": 1, "column": 2, "type": 99, "subtype": 1},
                          {"row": 1, "column": 3, "type": -1, "subtype": 1}, {"row": 1, "column": 4, "type": 11, "subtype": 1},
                          {"row": 2, "column": 1, "type": 2, "subtype": 0}, {"row": 2, "column": 2, "type": 2, "subtype": 6}])",
         "of no candy type or kind"},
        {"boxlist",
         R"([{"pos": {"row": 3, "column": 4}, "row": 2, "column": 2}, {"pos": {"row": 4, "column": 4}, "row": 2, "column": 1},
                        {"pos": {"row": 1, "column": 5}, "row": 1, "column": 2}, {"pos": {"row": 0, "column": 1}, "row": 1, "column": 1},
                        {"pos": {"row": 1, "column": 1}, "row": 0, "column": 1},
                        {"pos": {"row": 1, "column": 1}, "row": 1, "column": 9223372036854775807}])",
         "that leave the board"},
    };
    for (const Case& c : cases) {
        engine::World world;
        const std::string text = std::string(R"({"boardrow": 4, "boardcolumn": 5, ")") + c.key +
                                 "\": " + c.entries +
                                 R"(, "wincondition": {"othertask": [{"type": 1, "number": 3}]}})";
        GameInfo info = level(text.c_str());
        // Picks the container that belongs to the key under test. A list held as an optional
        // counts as 0 when it is unset, so a list that was lost altogether fails the check as
        // well.
        size_t kept = 0;
        const std::string key = c.key;
        if (key == "board") kept = info.board.size();
        if (key == "obstacle") kept = info.obstacleInfo.size();
        if (key == "outputlist") kept = info.outputList.size();
        if (key == "grasslist") kept = info.grassList ? info.grassList->size() : 0;
        if (key == "turntable") kept = info.turntables.size();
        if (key == "candylist") kept = info.candyList ? info.candyList->size() : 0;
        if (key == "boxlist") kept = info.boxList ? info.boxList->size() : 0;
        EXPECT_EQ(kept, 1u) << text;
        // The warning has a singular and a plural form. The grasslist case, for example, drops one
        // entry, while the boxlist case drops five.
        EXPECT_TRUE(world.log().contains(std::string("entries of ") + c.key + " " + c.warning,
                                         engine::LogLevel::Warning) ||
                    world.log().contains(std::string("entry of ") + c.key + " " + c.warning,
                                         engine::LogLevel::Warning))
            << text;
        EXPECT_FALSE(info.unplayableReason()) << text;
    }
}

// Targets are not checked against the known kinds, unlike the entries placed on the board:
// obstacle type 5 and collect type 11 stay here, though such an obstacle or candy would be dropped
// from its list. Zero is no lower limit either, so -1 and -3 stay.
TEST(GameInfo, TargetsAreKeptWhateverTheirKindAndCountAndRefusedBeyondTheArithmetic) {
    engine::World world;
    GameInfo info = level(R"({"wincondition": {
        "collect": [{"type": 7, "number": 999}, {"type": 1, "number": 1000}, {"type": 11, "number": 1},
                    {"type": 8, "number": -1}, {"type": 9, "number": 9007199254740992}],
        "obstacle": [{"type": 2, "number": 5}, {"type": 5, "number": 1}, {"type": 1, "number": 1000}],
        "othertask": [{"type": 1, "number": 81}, {"type": 2, "number": 82}, {"type": 2, "number": -3}]}})");
    ASSERT_TRUE(info.winCondition);
    // Turns a target list into plain pairs of type and number, so that one comparison covers the
    // length, the order and both fields.
    const auto pairs = [](const std::vector<LevelTarget>& list) {
        std::vector<std::pair<int64_t, int64_t>> out;
        for (const LevelTarget& t : list) out.emplace_back(t.type, t.number);
        return out;
    };
    using Pairs = std::vector<std::pair<int64_t, int64_t>>;
    EXPECT_EQ(pairs(info.winCondition->collect),
              (Pairs{{7, 999}, {1, 1000}, {11, 1}, {8, -1}, {9, 9007199254740992}}));
    EXPECT_EQ(pairs(info.winCondition->obstacle), (Pairs{{2, 5}, {5, 1}, {1, 1000}}));
    EXPECT_EQ(pairs(info.winCondition->otherTask), (Pairs{{1, 81}, {2, 82}, {2, -3}}));
    EXPECT_FALSE(info.unplayableReason());
    EXPECT_FALSE(world.log().contains("skipped"));

    // Type and count share the bound of 9007199254740992 either way. In the last case the count is
    // clamped while decoding, so the reason shows 9223372036854775807 and not the number written
    // in the text.
    const struct {
        const char* win;
        const char* why;
    } refused[] = {
        {R"({"collect": [{"type": 7, "number": 9007199254740993}]})",
         "the count of a target in collect 9007199254740993 is beyond 9007199254740992 either way"},
        {R"({"obstacle": [{"type": -9223372036854775808, "number": 1}]})",
         "the type of a target in obstacle -9223372036854775808 is beyond 9007199254740992 either way"},
        {R"({"othertask": [{"type": 1, "number": 18446744073709551614}]})",
         "the count of a target in othertask 9223372036854775807 is beyond 9007199254740992 either way"},
    };
    for (const auto& c : refused) {
        auto why = level(("{\"wincondition\": " + std::string(c.win) + "}").c_str()).unplayableReason();
        ASSERT_TRUE(why) << c.win;
        EXPECT_EQ(*why, c.why);
    }
}

TEST(GameInfo, RepeatedEntriesForACellAreKeptInListOrderButOverlappingTurntables) {
    // Obstacles stack, a later candy replaces an earlier one, drop exits and grass are kept as listed
    // (the stores settle what two entries for one cell mean), boxes may overlap; only a turntable that
    // shares a cell with an earlier one is skipped.
    engine::World world;
    const std::string text = R"({"boardrow": 5, "boardcolumn": 5,
        "obstacle": [{"row": 2, "column": 2, "type": 3}, {"row": 2, "column": 2, "type": 1},
                     {"row": 2, "column": 2, "type": 3}],
        "outputlist": [{"row": 1, "column": 2}, {"row": 1, "column": 2}, {"row": 1, "column": 3}],
        "grasslist": [{"row": 3, "column": 3}, {"row": 3, "column": 3}],
        "candylist": [{"row": 1, "column": 1, "type": 1, "subtype": 1}, {"row": 1, "column": 1, "type": 3, "subtype": 1}],
        "turntable": [{"row": 1, "column": 1, "type": 1}, {"row": 1, "column": 1, "type": 1},
                      {"row": 2, "column": 2, "type": 2}, {"row": 3, "column": 3, "type": 1}],
        "boxlist": [{"pos": {"row": 4, "column": 1}, "row": 2, "column": 2}, {"pos": {"row": 5, "column": 2}, "row": 1, "column": 2},
                    {"pos": {"row": 4, "column": 1}, "row": 1, "column": 1}],
        "wincondition": {"othertask": [{"type": 1, "number": 3}, {"type": 2, "number": 3}]}})";
    // The expected sizes follow from the list above: three obstacles on one cell, three exits, two
    // grass entries on one cell, two candies on one cell, and three boxes, of which the second and
    // third each share a cell with the first.
    GameInfo info = level(text.c_str());
    ASSERT_EQ(info.obstacleInfo.size(), 3u);
    EXPECT_EQ(info.obstacleInfo[0].type, gc::BarrierType::ICE_2);
    EXPECT_EQ(info.obstacleInfo[1].type, gc::BarrierType::ROPE);
    EXPECT_EQ(info.obstacleInfo[2].type, gc::BarrierType::ICE_2);
    EXPECT_EQ(info.outputList.size(), 3u);
    ASSERT_TRUE(info.grassList);
    EXPECT_EQ(info.grassList->size(), 2u);
    ASSERT_TRUE(info.candyList);
    ASSERT_EQ(info.candyList->size(), 2u);
    // List order matters here: the type 3 candy has to come after the type 1 candy if it is to be
    // the one that replaces the other.
    EXPECT_EQ((*info.candyList)[1].type, 3);
    ASSERT_TRUE(info.boxList);
    ASSERT_EQ(info.boxList->size(), 3u);
    EXPECT_EQ((*info.boxList)[1].pos->column, 2);
    EXPECT_EQ((*info.boxList)[2].row, 1);
    // The turntable at 1,1 covers rows and columns 1 to 2, so its repeat and the one at 2,2 are
    // dropped. The one at 3,3 overlaps only the dropped one at 2,2 and is kept, so a dropped
    // turntable must not claim cells.
    ASSERT_EQ(info.turntables.size(), 2u);
    EXPECT_EQ(info.turntables[1].row, 3);
    EXPECT_FALSE(info.unplayableReason());

    std::vector<std::string> warnings;
    for (const auto& line : world.log().lines()) warnings.push_back(line.text);
    // Both dropped turntables are reported in one line with a count, and the repeats in the other
    // lists add no warning of their own.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("2 entries of turntable sharing a cell with an earlier one"),
              std::string::npos);
}

// An obstacle list over its limit makes the level unplayable whatever the goals are. A box list
// over its limit does so only when there is a box goal with a count; otherwise it is ignored and
// the level stays playable. In both cases none of the entries is read.
TEST(GameInfo, ObstacleAndBoxListsLongerThanAnyBoardCouldUseAreRefusedUnread) {
    const std::string boxGoal = R"("wincondition": {"othertask": [{"type": 2, "number": 1}]})";
    // Builds a 9 by 9 level whose list repeats one entry n times; an empty goal leaves the win
    // condition out. Repeating is fine because obstacles may stack and boxes may overlap, so
    // nothing is dropped for sharing a cell and the number read equals n when the list is
    // accepted.
    auto withList = [](const char* key, const std::string& entry, size_t n, const std::string& goal) {
        std::string list;
        for (size_t i = 0; i < n; ++i) list += (i ? "," : "") + entry;
        return R"({"boardrow": 9, "boardcolumn": 9, ")" + std::string(key) + "\": [" + list + "]" +
               (goal.empty() ? "" : ", " + goal) + "}";
    };
    const std::string stone = R"({"row": 4, "column": 4, "type": 4})";
    const std::string box = R"({"pos": {"row": 1, "column": 1}, "row": 2, "column": 2})";
    const struct {
        const char* key;
        // A reference to one of the two strings above, which therefore have to outlive this table.
        const std::string& entry;
        size_t length;
        std::string goal;
        // The exact reason expected, or null when the level has to stay playable.
        const char* why;
        // The entries read: none of a list refused or ignored for its length.
        size_t read;
    } cases[] = {
        {"obstacle", stone, GameInfo::kMaxObstacleEntries, boxGoal, nullptr, GameInfo::kMaxObstacleEntries},
        {"obstacle", stone, GameInfo::kMaxObstacleEntries + 1, boxGoal,
         "the list obstacle of 325 entries is longer than 324", 0},
        {"obstacle", stone, 200000, boxGoal, "the list obstacle of 200000 entries is longer than 324", 0},
        {"obstacle", stone, GameInfo::kMaxObstacleEntries + 1, "",
         "the list obstacle of 325 entries is longer than 324", 0},
        {"boxlist", box, GameInfo::kMaxBoxEntries, boxGoal, nullptr, GameInfo::kMaxBoxEntries},
        {"boxlist", box, GameInfo::kMaxBoxEntries + 1, boxGoal,
         "the list boxlist of 82 entries is longer than 81", 0},
        // Without a box goal the level's boxes are ignored, however many there are.
        {"boxlist", box, GameInfo::kMaxBoxEntries, "", nullptr, GameInfo::kMaxBoxEntries},
        {"boxlist", box, GameInfo::kMaxBoxEntries + 1, "", nullptr, 0},
        {"boxlist", box, 200000, R"("wincondition": {"othertask": [{"type": 2, "number": 0}]})", nullptr, 0},
        {"boxlist", box, 200000, R"("wincondition": {"othertask": [{"type": 1, "number": 3}]})", nullptr, 0},
    };
    for (const auto& c : cases) {
        // Names the list, its length and the goal in any failure below, since the generated text
        // is too long to print.
        SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(c.length) + " with " + c.goal);
        GameInfo info = level(withList(c.key, c.entry, c.length, c.goal).c_str());
        // A refused list is left empty, yet the reason still quotes its length, so the decoder has
        // to remember the length for this call.
        auto why = info.unplayableReason();
        const size_t read = std::string(c.key) == "obstacle" ? info.obstacleInfo.size()
                                                             : (info.boxList ? info.boxList->size() : 0);
        if (!c.why) {
            EXPECT_FALSE(why);
        } else {
            ASSERT_TRUE(why);
            EXPECT_EQ(*why, c.why);
        }
        // Tells a list that was dropped whole from one cut down to the limit: 325 obstacles must
        // leave 0 entries, not 324.
        EXPECT_EQ(read, c.read);
    }
}
