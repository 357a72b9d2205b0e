/*
 * Gives names to the numbers and texts that the match records, the view operations and the host
 * messages share. Everything is a compile-time constant, so there is no state and no set-up order.
 * The nested namespaces let short names such as NORMAL, RAY or DROP recur with different values,
 * so a number means something only together with its family. Several families end in an array
 * called all that lists their members for loops; it is written by hand and has to grow with the
 * family.
 */
#pragma once
// The game's one read-only table of enumerations, codes and JSON keys. Each family is a namespace;
// numeric members convert to int, texts are string views.
#include <array>
#include <string_view>

namespace zarvoroot::GameConstants {

// Base points of one exploded cell; multiplied by the cascade level.
inline constexpr int bombScore = 60;

// Colour of a candy; 7 to 10 are the collect items.
namespace candytype {
// The values must stay consecutive from 7 to 10, because BeanWinCondition walks that range by
// adding 1 and takes the number of kinds as 10 - 7 + 1 = 4.
enum : int {
    // Also the answer of getNextCollectCandyType when no item is needed, so it must not become a
    // real candy.
    CANDY_TYPE_UNDEFINE = 0,
    CANDY_TYPE_1 = 1,
    CANDY_TYPE_2 = 2,
    CANDY_TYPE_3 = 3,
    CANDY_TYPE_4 = 4,
    CANDY_TYPE_5 = 5,
    CANDY_TYPE_6 = 6,
    // Start of the item range; the drop search adds its offset to this value, so offset 2 begins
    // at 9.
    CANDY_TYPE_7 = 7,
    CANDY_TYPE_8 = 8,
    CANDY_TYPE_9 = 9,
    // End of the item range. A further item type needs this bound moved in isCollectItem and in
    // the loops of BeanWinCondition.
    CANDY_TYPE_10 = 10,
};
// True for the collect items 7 to 10.
constexpr bool isCollectItem(long long type) {
    // Both ends belong to the range: 7 and 10 give true, 6 and 11 give false. The wide parameter
    // takes the 64-bit types of the records without narrowing.
    return type >= CANDY_TYPE_7 && type <= CANDY_TYPE_10;
}
}  // namespace candytype

namespace SpecCandyType {
// Counting starts at 1, so the default subtype 0 of the move and special-candy records matches
// none of these.
enum : int { NORMAL = 1, HORIZONTAL_STRIPE = 2, VERTICAL_STRIPE = 3, PACKING = 4, RAY = 5 };
}

namespace BombType {
// The values 1 to 3 run parallel to SpecCandyType, but the rest do not: 4 is HOR_VER here and
// PACKING there, and RAY is 8 here and 5 there. A candy subtype therefore needs a mapping, not a
// cast, to become a bomb type.
enum : int {
    UNDEFINE = 0,
    NORMAL = 1,
    HOR = 2,
    VER = 3,
    HOR_VER = 4,
    HOR_VER_FAT = 5,
    PKG = 6,
    PKG_END = 7,
    RAY = 8,
    BOMB_BEGIN = 9,
    BOMB_END = 10,
    GEN_CANDY = 11,
    FAT_PKG = 12,
};
}

namespace BombEndType {
// Neither value is 0, so a zeroed field is neither CLEAR nor SHOW.
enum : int { CLEAR = 1, SHOW = 2 };
}

namespace BarrierType {
// The numbers identify layers and do not rank them: getBombBarr looks for 4, then 1, 3 and 2. The
// suffix of the ice names is not the value either, since single ice is 2 and double ice is 3.
enum : int { UNDEFINE = 0, ROPE = 1, ICE_1 = 2, ICE_2 = 3, STONE = 4 };
}

namespace BannerType {
// The first four values do not grade the praise: GOOD is higher than EXCELLENT. Compare them for
// equality, not by size.
enum : int {
    AMAZING = 1,
    EXCELLENT = 2,
    GOOD = 3,
    UNBELIEVABLE = 4,
    CANDY_REFRESH = 5,
    // Shares its name with a sound in voice, as the four praise banners do; this one is a number,
    // the other a text.
    READY_GO = 6,
    GUIDE_EN = 7,
    GUIDE_ID = 8,
    GUIDE_HI = 9,
};
}

namespace vstype {
// There is no member for 0, so a value that was not set matches neither kind.
enum : int { GAME_VS_LOCAL = 1, GAME_VS_ONLINE = 2 };
}

// Keys of the JSON objects exchanged with the host.
namespace jsonkey {
// The text is what travels in the JSON and is matched letter for letter, so changing it breaks the
// exchange, while renaming the constant does not. The views point at string literals, which live
// as long as the program, so they can be kept or passed on freely.
inline constexpr std::string_view JSON_KEY_OPERATION_TYPE = "operationtype";
inline constexpr std::string_view JSON_KEY_OPERATION_INFO = "operationinfo";
inline constexpr std::string_view JSON_KEY_VS_TYPE = "vstype";
inline constexpr std::string_view JSON_KEY_BOARD_ROW = "boardrow";
inline constexpr std::string_view JSON_KEY_BOARD_COLUMN = "boardcolumn";
inline constexpr std::string_view JSON_KEY_BOARD = "board";
inline constexpr std::string_view JSON_KEY_RAND_SEED = "randseed";
inline constexpr std::string_view JSON_KEY_WIN_CONDITION = "wincondition";
inline constexpr std::string_view JSON_KEY_CANDY_NUMBER = "candynumber";
inline constexpr std::string_view JSON_KEY_OBSTACLE = "obstacle";
inline constexpr std::string_view JSON_KEY_CANDY_LIST = "candylist";
inline constexpr std::string_view JSON_KEY_AUTO_TEST = "autotest";
inline constexpr std::string_view JSON_KEY_LEVEL = "level";
inline constexpr std::string_view JSON_KEY_GAME_ID = "gameid";
// The text says playerlist although the name says PLAY_LIST; search host data for the text.
inline constexpr std::string_view JSON_KEY_PLAY_LIST = "playerlist";
inline constexpr std::string_view JSON_KEY_OUTPUT_LIST = "outputlist";
inline constexpr std::string_view JSON_KEY_ROOM_ID = "roomid";
// Read by BeanUserInfo from a player's entry, together with the name, avatar and gender keys
// below.
inline constexpr std::string_view JSON_KEY_UID = "uid";
inline constexpr std::string_view JSON_KEY_SHOW_GUIDE = "showguide";
inline constexpr std::string_view JSON_KEY_LAN = "lan";
inline constexpr std::string_view JSON_KEY_IS_LOCAL_GAME_ID = "islocalgameid";
inline constexpr std::string_view JSON_KEY_GRASS_LIST = "grasslist";
inline constexpr std::string_view JSON_KEY_TURNTABLE = "turntable";
inline constexpr std::string_view JSON_KEY_BOX_LIST = "boxlist";
inline constexpr std::string_view JSON_KEY_ROW = "row";
inline constexpr std::string_view JSON_KEY_COLUMN = "column";
inline constexpr std::string_view JSON_KEY_TYPE = "type";
inline constexpr std::string_view JSON_KEY_TIME = "time";
inline constexpr std::string_view JSON_KEY_STEP = "step";
inline constexpr std::string_view JSON_KEY_SCORE = "score";
inline constexpr std::string_view JSON_KEY_BAR_SCORE = "barscore";
inline constexpr std::string_view JSON_KEY_STAR_SCORE_LV1 = "starscorelv1";
inline constexpr std::string_view JSON_KEY_STAR_SCORE_LV2 = "starscorelv2";
inline constexpr std::string_view JSON_KEY_STAR_SCORE_LV3 = "starscorelv3";
inline constexpr std::string_view JSON_KEY_OTHER_TASK = "othertask";
inline constexpr std::string_view JSON_KEY_COLLECT = "collect";
inline constexpr std::string_view JSON_KEY_NUMBER = "number";
inline constexpr std::string_view JSON_KEY_NAME = "name";
inline constexpr std::string_view JSON_KEY_AVATAR = "avatar";
inline constexpr std::string_view JSON_KEY_GENDER = "gender";
// This key and last_time contain an underscore, unlike the other keys, which run their words
// together. The spelling is part of the key.
inline constexpr std::string_view JSON_KEY_PLAYER_INFO = "player_info";
inline constexpr std::string_view JSON_KEY_LAST_TIME = "last_time";
inline constexpr std::string_view JSON_KEY_OPERATION = "operation";
inline constexpr std::string_view JSON_KEY_DETAIL = "detail";
inline constexpr std::string_view JSON_KEY_ID = "id";
inline constexpr std::string_view JSON_KEY_DURATION = "duration";
inline constexpr std::string_view JSON_KEY_PLAY = "play";
inline constexpr std::string_view JSON_KEY_VOICE = "voice";
inline constexpr std::string_view JSON_KEY_LOOP = "loop";

// The element type and length are deduced from the entries, so a new key changes the length by
// itself once listed. A key left out still compiles and is simply skipped by loops over the array.
inline constexpr std::array all = {
    JSON_KEY_OPERATION_TYPE,
    JSON_KEY_OPERATION_INFO,
    JSON_KEY_VS_TYPE,
    JSON_KEY_BOARD_ROW,
    JSON_KEY_BOARD_COLUMN,
    JSON_KEY_BOARD,
    JSON_KEY_RAND_SEED,
    JSON_KEY_WIN_CONDITION,
    JSON_KEY_CANDY_NUMBER,
    JSON_KEY_OBSTACLE,
    JSON_KEY_CANDY_LIST,
    JSON_KEY_AUTO_TEST,
    JSON_KEY_LEVEL,
    JSON_KEY_GAME_ID,
    JSON_KEY_PLAY_LIST,
    JSON_KEY_OUTPUT_LIST,
    JSON_KEY_ROOM_ID,
    JSON_KEY_UID,
    JSON_KEY_SHOW_GUIDE,
    JSON_KEY_LAN,
    JSON_KEY_IS_LOCAL_GAME_ID,
    JSON_KEY_GRASS_LIST,
    JSON_KEY_TURNTABLE,
    JSON_KEY_BOX_LIST,
    JSON_KEY_ROW,
    JSON_KEY_COLUMN,
    JSON_KEY_TYPE,
    JSON_KEY_TIME,
    JSON_KEY_STEP,
    JSON_KEY_SCORE,
    JSON_KEY_BAR_SCORE,
    JSON_KEY_STAR_SCORE_LV1,
    JSON_KEY_STAR_SCORE_LV2,
    JSON_KEY_STAR_SCORE_LV3,
    JSON_KEY_OTHER_TASK,
    JSON_KEY_COLLECT,
    JSON_KEY_NUMBER,
    JSON_KEY_NAME,
    JSON_KEY_AVATAR,
    JSON_KEY_GENDER,
    JSON_KEY_PLAYER_INFO,
    JSON_KEY_LAST_TIME,
    JSON_KEY_OPERATION,
    JSON_KEY_DETAIL,
    JSON_KEY_ID,
    JSON_KEY_DURATION,
    JSON_KEY_PLAY,
    JSON_KEY_VOICE,
    JSON_KEY_LOOP,
};
}  // namespace jsonkey

// Operation type of a host message.
namespace optype {
// The values are written out because the host uses the same numbers. A new operation takes an
// unused number, and the existing ones stay as they are.
enum : int {
    OPTYPE_START_GAME = 1,
    OPTYPE_EXIT_GAME = 2,
    OPTYPE_GAME_MATCH_FINISH = 3,
    OPTYPE_GAME_END = 4,
    OPTYPE_PK_REFRESH_GAME = 5,
};
// Naming int as the element type makes the entries plain integers; otherwise the array would hold
// the unnamed enum type.
inline constexpr auto all = std::to_array<int>(
    {OPTYPE_START_GAME, OPTYPE_EXIT_GAME, OPTYPE_GAME_MATCH_FINISH, OPTYPE_GAME_END, OPTYPE_PK_REFRESH_GAME});
}  // namespace optype

// Operation code of a whole batch sent to the host.
namespace appcommandcode {
// Batch codes and the record codes in appop are separate number ranges: 1 here marks a whole
// batch, while 1 there is a sound record.
enum : int { APP_COMMAND_CODE_SEND_OP_TO_APP = 1, APP_COMMAND_CODE_SEND_OP_TO_APP_STATI = 2 };
}

// Operation code of one record of a batch.
namespace appop {
// These codes tell apart the records inside one batch, so they must differ from each other but may
// repeat the batch codes above.
enum : int {
    APP_OP_SOUND_CONTROL = 1,
    APP_OP_VIBRATION = 2,
    APP_OP_GAME_DRAW_FINISH = 3,
    APP_OP_GAME_OVER = 4,
    APP_OP_GAME_USER_INFO = 5,
    APP_OP_GAME_USER_CLICK = 6,
    APP_OP_GAME_REPORT = 7,
};
inline constexpr auto all =
    std::to_array<int>({APP_OP_SOUND_CONTROL, APP_OP_VIBRATION, APP_OP_GAME_DRAW_FINISH, APP_OP_GAME_OVER,
                        APP_OP_GAME_USER_INFO, APP_OP_GAME_USER_CLICK, APP_OP_GAME_REPORT});
}  // namespace appop

// Tag of each view-operation record. The plain and the traced drop share GAME_COMMAND_CANDY_DROP.
namespace gamecommand {
// Only the first value is written out and the rest count up from it, from 1 to 39. A tag inserted
// in the middle shifts the later ones; one added at the end leaves them alone.
enum : int {
    GAME_COMMAND_BARRIER_BOMB = 1,
    GAME_COMMAND_CANDY_DROP,
    GAME_COMMAND_CHANGE_PROGRESS_BAR,
    GAME_COMMAND_GAME_ADD_SCORE,
    GAME_COMMAND_GAME_OVER,
    GAME_COMMAND_GAME_RESET,
    GAME_COMMAND_HIDE_RAY_SHOW,
    GAME_COMMAND_INIT_BARRIER,
    GAME_COMMAND_INIT_BOARD,
    GAME_COMMAND_INIT_CANDY,
    GAME_COMMAND_RAY_CANDY_BOMB,
    GAME_COMMAND_SHOW_BANNER,
    GAME_COMMAND_SHOW_BOX,
    GAME_COMMAND_SHOW_BOX_ANI,
    GAME_COMMAND_SHOW_CANDY_NORMAL,
    GAME_COMMAND_SHOW_COLLECT,
    GAME_COMMAND_SHOW_COLLECT_FINISH,
    GAME_COMMAND_SHOW_COMBO,
    GAME_COMMAND_SHOW_GAME_INFO,
    GAME_COMMAND_SHOW_GRASS,
    GAME_COMMAND_SHOW_MOVE_TIP,
    GAME_COMMAND_SHOW_NEW_CANDY,
    GAME_COMMAND_SHOW_OUT_PUT_LIST,
    GAME_COMMAND_SHOW_PLAYERS,
    GAME_COMMAND_SHOW_RAY_TO_RAY_BOMB,
    GAME_COMMAND_SHOW_SPECIAL_CANDY,
    GAME_COMMAND_SHOW_STEP_REWARD,
    GAME_COMMAND_SHOW_TURNTABLE,
    GAME_COMMAND_SIGLE_CANDY_BOMB,
    GAME_COMMAND_START_COUNT_DOWN,
    GAME_COMMAND_START_RAY,
    GAME_COMMAND_SWAP_CANDY,
    GAME_COMMAND_UPDATE_USER_COLLECT_BOX_INFO,
    GAME_COMMAND_UPDATE_USER_COLLECT_GRASS_INFO,
    GAME_COMMAND_UPDATE_USER_COLLECT_INFO,
    GAME_COMMAND_UPDATE_USER_COLLECT_OBSTACLE_INFO,
    GAME_COMMAND_UPDATE_USER_SCORE,
    GAME_COMMAND_UPDATE_USER_STEP,
    GAME_COMMAND_UPDATE_USER_TIME,
};
// Listed in the order of the enum, so the entry at index i has the value i + 1. Keep new tags in
// the same place in both lists to preserve this.
inline constexpr auto all = std::to_array<int>({
    GAME_COMMAND_BARRIER_BOMB,
    GAME_COMMAND_CANDY_DROP,
    GAME_COMMAND_CHANGE_PROGRESS_BAR,
    GAME_COMMAND_GAME_ADD_SCORE,
    GAME_COMMAND_GAME_OVER,
    GAME_COMMAND_GAME_RESET,
    GAME_COMMAND_HIDE_RAY_SHOW,
    GAME_COMMAND_INIT_BARRIER,
    GAME_COMMAND_INIT_BOARD,
    GAME_COMMAND_INIT_CANDY,
    GAME_COMMAND_RAY_CANDY_BOMB,
    GAME_COMMAND_SHOW_BANNER,
    GAME_COMMAND_SHOW_BOX,
    GAME_COMMAND_SHOW_BOX_ANI,
    GAME_COMMAND_SHOW_CANDY_NORMAL,
    GAME_COMMAND_SHOW_COLLECT,
    GAME_COMMAND_SHOW_COLLECT_FINISH,
    GAME_COMMAND_SHOW_COMBO,
    GAME_COMMAND_SHOW_GAME_INFO,
    GAME_COMMAND_SHOW_GRASS,
    GAME_COMMAND_SHOW_MOVE_TIP,
    GAME_COMMAND_SHOW_NEW_CANDY,
    GAME_COMMAND_SHOW_OUT_PUT_LIST,
    GAME_COMMAND_SHOW_PLAYERS,
    GAME_COMMAND_SHOW_RAY_TO_RAY_BOMB,
    GAME_COMMAND_SHOW_SPECIAL_CANDY,
    GAME_COMMAND_SHOW_STEP_REWARD,
    GAME_COMMAND_SHOW_TURNTABLE,
    GAME_COMMAND_SIGLE_CANDY_BOMB,
    GAME_COMMAND_START_COUNT_DOWN,
    GAME_COMMAND_START_RAY,
    GAME_COMMAND_SWAP_CANDY,
    GAME_COMMAND_UPDATE_USER_COLLECT_BOX_INFO,
    GAME_COMMAND_UPDATE_USER_COLLECT_GRASS_INFO,
    GAME_COMMAND_UPDATE_USER_COLLECT_INFO,
    GAME_COMMAND_UPDATE_USER_COLLECT_OBSTACLE_INFO,
    GAME_COMMAND_UPDATE_USER_SCORE,
    GAME_COMMAND_UPDATE_USER_STEP,
    GAME_COMMAND_UPDATE_USER_TIME,
});
}  // namespace gamecommand

// Names of the sounds that the host plays.
namespace voice {
// Sounds are named by text rather than number, so the order here has no effect on what the host
// plays, but the spelling does.
inline constexpr std::string_view AMAZING = "amazing";
inline constexpr std::string_view BOMB_ICE1 = "bomb_ice1";
inline constexpr std::string_view BOMB_ICE2 = "bomb_ice2";
inline constexpr std::string_view BOMB_ROPE = "bomb_rope";
inline constexpr std::string_view BONUS_TIME = "bonus_time";
inline constexpr std::string_view COMBO = "combo";
inline constexpr std::string_view COMBO_BOOM = "combo_boom";
inline constexpr std::string_view COUNT_DOWN1 = "count_down1";
inline constexpr std::string_view COUNT_DOWN2 = "count_down2";
inline constexpr std::string_view CREATE_COLOR = "create_color";
inline constexpr std::string_view CREATE_LINE = "create_line";
inline constexpr std::string_view CREATE_SQUARE = "create_square";
inline constexpr std::string_view DROP = "drop";
// The numbered names run from 1 to 8 without a gap. A counter that picks one of them has to stop
// at 8, as there is no name beyond it.
inline constexpr std::string_view ELIMINATE_1 = "eliminate_1";
inline constexpr std::string_view ELIMINATE_2 = "eliminate_2";
inline constexpr std::string_view ELIMINATE_3 = "eliminate_3";
inline constexpr std::string_view ELIMINATE_4 = "eliminate_4";
inline constexpr std::string_view ELIMINATE_5 = "eliminate_5";
inline constexpr std::string_view ELIMINATE_6 = "eliminate_6";
inline constexpr std::string_view ELIMINATE_7 = "eliminate_7";
inline constexpr std::string_view ELIMINATE_8 = "eliminate_8";
inline constexpr std::string_view ELIMINATE_ALL = "eliminate_all";
inline constexpr std::string_view ELIMINATE_COLOR1 = "eliminate_color1";
inline constexpr std::string_view ELIMINATE_COLOR2 = "eliminate_color2";
inline constexpr std::string_view ELIMINATE_COLOR_LINE = "eliminate_color_line";
inline constexpr std::string_view ELIMINATE_COMMON = "eliminate_common";
// The line sounds go from 1 to 3 and 4, with no 2, so their names cannot be formed by simply
// counting up.
inline constexpr std::string_view ELIMINATE_LINE1 = "eliminate_line1";
inline constexpr std::string_view ELIMINATE_LINE3 = "eliminate_line3";
inline constexpr std::string_view ELIMINATE_LINE4 = "eliminate_line4";
inline constexpr std::string_view ELIMINATE_SQUARE1 = "eliminate_square1";
inline constexpr std::string_view ELIMINATE_SQUARE2 = "eliminate_square2";
inline constexpr std::string_view EXCELLENT = "excellent";
inline constexpr std::string_view GOOD = "good";
inline constexpr std::string_view LEVEL_WIN = "level_win";
inline constexpr std::string_view READY_GO = "ready_go";
inline constexpr std::string_view REARRANGE = "rearrange";
inline constexpr std::string_view REBOUND = "rebound";
inline constexpr std::string_view STEP_REWARD = "step_reward";
inline constexpr std::string_view STEP_WHISTLE = "step_whistle";
inline constexpr std::string_view STONE = "stone";
inline constexpr std::string_view TREASURE_BOX = "treasure_box";
inline constexpr std::string_view TURN_TABLE = "turn_table";
inline constexpr std::string_view UNBELIEVABLE = "unbelievable";

// UNKNOWN_NAME is declared after this list and left out of it, so a loop over the array meets just
// the names meant for the host.
inline constexpr std::array all = {
    AMAZING,
    BOMB_ICE1,
    BOMB_ICE2,
    BOMB_ROPE,
    BONUS_TIME,
    COMBO,
    COMBO_BOOM,
    COUNT_DOWN1,
    COUNT_DOWN2,
    CREATE_COLOR,
    CREATE_LINE,
    CREATE_SQUARE,
    DROP,
    ELIMINATE_1,
    ELIMINATE_2,
    ELIMINATE_3,
    ELIMINATE_4,
    ELIMINATE_5,
    ELIMINATE_6,
    ELIMINATE_7,
    ELIMINATE_8,
    ELIMINATE_ALL,
    ELIMINATE_COLOR1,
    ELIMINATE_COLOR2,
    ELIMINATE_COLOR_LINE,
    ELIMINATE_COMMON,
    ELIMINATE_LINE1,
    ELIMINATE_LINE3,
    ELIMINATE_LINE4,
    ELIMINATE_SQUARE1,
    ELIMINATE_SQUARE2,
    EXCELLENT,
    GOOD,
    LEVEL_WIN,
    READY_GO,
    REARRANGE,
    REBOUND,
    STEP_REWARD,
    STEP_WHISTLE,
    STONE,
    TREASURE_BOX,
    TURN_TABLE,
    UNBELIEVABLE,
};

// A sound of this name is never sent to the host.
inline constexpr std::string_view UNKNOWN_NAME = "unknow";
}  // namespace voice

// Kind of a board cell. The screen indexes its two cell images by SOLID_LIGHT and SOLID_DARK.
namespace gridtype {
// NONE is the start value of a BeanSubBoard. Its isValid accepts 1 and 2 alone, so SOLID_NONE
// holds no candy despite its name.
enum : int { NONE = 0, SOLID_LIGHT = 1, SOLID_DARK = 2, SOLID_NONE = 3 };
}

// Which player a progress bar or a combo belongs to.
namespace Side {
// Both sides are nonzero, so a side cannot be tested as true or false; compare it with the named
// values.
enum : int { Left = 1, Right = 2 };
}

// Kind of a combo announcement; the same numbers on both players' programs.
namespace ComboType {
enum : int { Combo = 1, Boom = 2, Powerup = 3 };
}

// Keys of the pending-animation sets.
namespace LogicOpType {
// SWAP is 1 and the others follow by counting, up to 11. The names are shared with other families
// but the values are not: GEN_CANDY is 4 here and 11 in BombType.
enum : int {
    SWAP = 1,
    BOMB,
    DROP,
    GEN_CANDY,
    BARRIER_BOMB_LIST,
    SHOW_RAY_ANI,
    RAY_TO_RAY_BOMB_LIST,
    TURN_TABLE_CANDY_LIST,
    STEP_REWARD_CANDY,
    SHOW_STEP_REWARD_BEFORE_MOVE,
    SHOW_STEP_REWARD_MOVEING,
};
// A key added to the enum has to be added here by hand too, or loops over the array pass it by.
inline constexpr auto all = std::to_array<int>(
    {SWAP, BOMB, DROP, GEN_CANDY, BARRIER_BOMB_LIST, SHOW_RAY_ANI, RAY_TO_RAY_BOMB_LIST,
     TURN_TABLE_CANDY_LIST, STEP_REWARD_CANDY, SHOW_STEP_REWARD_BEFORE_MOVE, SHOW_STEP_REWARD_MOVEING});
}  // namespace LogicOpType

// Type of a task entry in the win condition's other-task list.
namespace OtherTaskType {
// Tells which target an entry of that list sets, grass or boxes; BeanWinCondition keeps the two in
// separate fields.
enum : int { Grass = 1, Box = 2 };
}

namespace GrassAniType {
// None is 1, not 0, so a plain truth test would take it for an animation.
enum : int { None = 1, Show = 2 };
}

namespace BoxAniType {
enum : int { Scale = 1 };
}

// Why a cell explodes.
namespace BombReason {
// Here 0 does mean that no reason is given, unlike the families that start at 1.
enum : int { UNDEFINE = 0, CHAIN_BOMB = 1 };
}

// Kind of a 2 by 2 turntable; the game only makes CLOCKWISE ones.
namespace turntabletype {
// The default type 0 of BeanTurntableInfo is neither direction, so the kind has to be set
// explicitly.
enum : int { CLOCKWISE = 1, ANTICLOCKWISE = 2 };
}

}  // namespace zarvoroot::GameConstants
