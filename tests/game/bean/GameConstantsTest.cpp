/*
 * Pins the shared constants, so that a changed value fails here first. Numbers and JSON key texts
 * are compared with literals. Families that offer an "all" list are checked for duplicates, and
 * some also for their size, while smaller ones are compared member by member. The last tests cover
 * the range of collect items and the way a combo type survives being written as text.
 */
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace gc = zarvoroot::GameConstants;

namespace {
// A set drops repeated values, so a result below values.size() means that two members share a
// value. It works for numbers as well as for string views, which are compared by their text.
template <class Array>
size_t distinctCount(const Array& values) {
    std::set<typename Array::value_type> seen(values.begin(), values.end());
    return seen.size();
}
}  // namespace

TEST(GameConstants, FixedValues) {
    // The name is carried along because a failed comparison inside the loop would otherwise show
    // two numbers and not say which constant they belong to.
    struct Case {
        const char* name;
        int actual;
        int expected;
    };
    // The expected numbers are written out on purpose: comparing a constant with another constant
    // would still pass after both had changed. Some of these numbers leave the program as text;
    // the collect list, for instance, writes ICE_1 as "obstacle_2".
    const Case cases[] = {
        {"bombScore", gc::bombScore, 60},
        {"CANDY_TYPE_UNDEFINE", gc::candytype::CANDY_TYPE_UNDEFINE, 0},
        {"CANDY_TYPE_1", gc::candytype::CANDY_TYPE_1, 1},
        {"CANDY_TYPE_6", gc::candytype::CANDY_TYPE_6, 6},
        {"CANDY_TYPE_7", gc::candytype::CANDY_TYPE_7, 7},
        {"CANDY_TYPE_10", gc::candytype::CANDY_TYPE_10, 10},
        {"SpecCandyType::NORMAL", gc::SpecCandyType::NORMAL, 1},
        {"SpecCandyType::HORIZONTAL_STRIPE", gc::SpecCandyType::HORIZONTAL_STRIPE, 2},
        {"SpecCandyType::VERTICAL_STRIPE", gc::SpecCandyType::VERTICAL_STRIPE, 3},
        {"SpecCandyType::PACKING", gc::SpecCandyType::PACKING, 4},
        {"SpecCandyType::RAY", gc::SpecCandyType::RAY, 5},
        {"BombType::UNDEFINE", gc::BombType::UNDEFINE, 0},
        {"BombType::NORMAL", gc::BombType::NORMAL, 1},
        {"BombType::HOR", gc::BombType::HOR, 2},
        {"BombType::VER", gc::BombType::VER, 3},
        {"BombType::HOR_VER", gc::BombType::HOR_VER, 4},
        {"BombType::HOR_VER_FAT", gc::BombType::HOR_VER_FAT, 5},
        {"BombType::PKG", gc::BombType::PKG, 6},
        {"BombType::PKG_END", gc::BombType::PKG_END, 7},
        {"BombType::RAY", gc::BombType::RAY, 8},
        {"BombType::BOMB_BEGIN", gc::BombType::BOMB_BEGIN, 9},
        {"BombType::BOMB_END", gc::BombType::BOMB_END, 10},
        {"BombType::GEN_CANDY", gc::BombType::GEN_CANDY, 11},
        {"BombType::FAT_PKG", gc::BombType::FAT_PKG, 12},
        {"BombEndType::CLEAR", gc::BombEndType::CLEAR, 1},
        {"BombEndType::SHOW", gc::BombEndType::SHOW, 2},
        {"BarrierType::UNDEFINE", gc::BarrierType::UNDEFINE, 0},
        {"BarrierType::ROPE", gc::BarrierType::ROPE, 1},
        {"BarrierType::ICE_1", gc::BarrierType::ICE_1, 2},
        {"BarrierType::ICE_2", gc::BarrierType::ICE_2, 3},
        {"BarrierType::STONE", gc::BarrierType::STONE, 4},
        {"BannerType::AMAZING", gc::BannerType::AMAZING, 1},
        {"BannerType::EXCELLENT", gc::BannerType::EXCELLENT, 2},
        {"BannerType::GOOD", gc::BannerType::GOOD, 3},
        {"BannerType::UNBELIEVABLE", gc::BannerType::UNBELIEVABLE, 4},
        {"BannerType::CANDY_REFRESH", gc::BannerType::CANDY_REFRESH, 5},
        {"BannerType::READY_GO", gc::BannerType::READY_GO, 6},
        {"BannerType::GUIDE_EN", gc::BannerType::GUIDE_EN, 7},
        {"BannerType::GUIDE_ID", gc::BannerType::GUIDE_ID, 8},
        {"BannerType::GUIDE_HI", gc::BannerType::GUIDE_HI, 9},
        {"GAME_VS_LOCAL", gc::vstype::GAME_VS_LOCAL, 1},
        {"GAME_VS_ONLINE", gc::vstype::GAME_VS_ONLINE, 2},
        {"OPTYPE_START_GAME", gc::optype::OPTYPE_START_GAME, 1},
        // The screen's two cell images are indexed by these.
        {"SOLID_LIGHT", gc::gridtype::SOLID_LIGHT, 1},
        {"SOLID_DARK", gc::gridtype::SOLID_DARK, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(GameConstants, FixedJsonKeyTexts) {
    namespace k = gc::jsonkey;
    // The texts cannot be derived from the constant names. JSON_KEY_PLAY_LIST is "playerlist", and
    // "player_info" and "last_time" have an underscore where "operationtype" has none. Renaming a
    // constant is harmless, but changing its text breaks the match with JSON that uses the old
    // key.
    const std::pair<std::string_view, const char*> cases[] = {
        {k::JSON_KEY_OPERATION_TYPE, "operationtype"},
        {k::JSON_KEY_OPERATION_INFO, "operationinfo"},
        {k::JSON_KEY_VS_TYPE, "vstype"},
        {k::JSON_KEY_BOARD_ROW, "boardrow"},
        {k::JSON_KEY_BOARD_COLUMN, "boardcolumn"},
        {k::JSON_KEY_BOARD, "board"},
        {k::JSON_KEY_RAND_SEED, "randseed"},
        {k::JSON_KEY_WIN_CONDITION, "wincondition"},
        {k::JSON_KEY_CANDY_NUMBER, "candynumber"},
        {k::JSON_KEY_OBSTACLE, "obstacle"},
        {k::JSON_KEY_CANDY_LIST, "candylist"},
        {k::JSON_KEY_AUTO_TEST, "autotest"},
        {k::JSON_KEY_LEVEL, "level"},
        {k::JSON_KEY_GAME_ID, "gameid"},
        {k::JSON_KEY_PLAY_LIST, "playerlist"},
        {k::JSON_KEY_UID, "uid"},
        {k::JSON_KEY_ROW, "row"},
        {k::JSON_KEY_COLUMN, "column"},
        {k::JSON_KEY_TYPE, "type"},
        {k::JSON_KEY_TIME, "time"},
        {k::JSON_KEY_STEP, "step"},
        {k::JSON_KEY_SCORE, "score"},
        {k::JSON_KEY_COLLECT, "collect"},
        {k::JSON_KEY_NAME, "name"},
        {k::JSON_KEY_AVATAR, "avatar"},
        {k::JSON_KEY_GENDER, "gender"},
        {k::JSON_KEY_PLAYER_INFO, "player_info"},
        {k::JSON_KEY_LAST_TIME, "last_time"},
    };
    // One side is a string_view, so this compares characters and not addresses.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(GameConstants, FamiliesAreCompleteAndDistinct) {
    // Size and distinctness complement each other: the fixed 49 notices a member added to or
    // dropped from the list, and the next line notices two members with equal text. Adding a key
    // therefore means raising this number as well.
    EXPECT_EQ(gc::jsonkey::all.size(), 49u);
    EXPECT_EQ(distinctCount(gc::jsonkey::all), gc::jsonkey::all.size());
    EXPECT_EQ(gc::gamecommand::all.size(), 39u);
    EXPECT_EQ(distinctCount(gc::gamecommand::all), gc::gamecommand::all.size());
    EXPECT_EQ(gc::voice::all.size(), 43u);
    EXPECT_EQ(distinctCount(gc::voice::all), gc::voice::all.size());
    EXPECT_EQ(gc::LogicOpType::all.size(), 11u);
    EXPECT_EQ(distinctCount(gc::LogicOpType::all), gc::LogicOpType::all.size());
    // For these two families only distinctness is checked, so they may grow without a change here.
    EXPECT_EQ(distinctCount(gc::optype::all), gc::optype::all.size());
    EXPECT_EQ(distinctCount(gc::appop::all), gc::appop::all.size());
    EXPECT_NE(gc::appcommandcode::APP_COMMAND_CODE_SEND_OP_TO_APP,
              gc::appcommandcode::APP_COMMAND_CODE_SEND_OP_TO_APP_STATI);

    // The set keeps all four entries only if no two grid types share a number. Were two equal, the
    // size would be 3 or less.
    const std::set<int> grid = {gc::gridtype::NONE, gc::gridtype::SOLID_NONE, gc::gridtype::SOLID_LIGHT,
                                gc::gridtype::SOLID_DARK};
    EXPECT_EQ(grid.size(), 4u);
    const std::set<int> combo = {gc::ComboType::Combo, gc::ComboType::Boom, gc::ComboType::Powerup};
    EXPECT_EQ(combo.size(), 3u);
    EXPECT_NE(gc::Side::Left, gc::Side::Right);
    EXPECT_NE(gc::OtherTaskType::Grass, gc::OtherTaskType::Box);
    EXPECT_NE(gc::GrassAniType::None, gc::GrassAniType::Show);
    EXPECT_NE(gc::BombReason::UNDEFINE, gc::BombReason::CHAIN_BOMB);
}

TEST(GameConstants, ReservedSoundNameIsNoMember) {
    // The comparison is by text, so a sound that merely has the same name as the reserved one also
    // fails, whatever its constant is called.
    for (std::string_view v : gc::voice::all) EXPECT_NE(v, gc::voice::UNKNOWN_NAME);
}

TEST(GameConstants, CollectItemsAreSevenToTen) {
    // Both edges are tested from either side: 6 and 11 are out, 7 and 10 are in. The 0 makes sure
    // that the undefined type is not taken for a collect item.
    const std::pair<int, bool> cases[] = {{0, false}, {6, false}, {7, true},
                                          {8, true},  {10, true}, {11, false}};
    for (auto [type, expected] : cases) EXPECT_EQ(gc::candytype::isCollectItem(type), expected) << type;
}

TEST(GameConstants, ComboTypeSurvivesItsDecimalText) {
    // Each member is written as decimal text and read back with std::stoi, which must give the
    // same number. The constants have to stay convertible to int for this to compile.
    for (int member : {gc::ComboType::Combo, gc::ComboType::Boom, gc::ComboType::Powerup}) {
        std::string text = std::to_string(member);
        EXPECT_EQ(std::stoi(text), member);
    }
}
