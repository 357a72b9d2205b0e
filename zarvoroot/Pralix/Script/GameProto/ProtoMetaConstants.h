#pragma once
// The vocabulary of the server protocol's meta descriptions: the two reserved meta keys, the type names
// of fields and the protocol's field names.
#include <array>
#include <string_view>

namespace zarvoroot::ProtoMetaConstants {

// Key of the list of a message's field names, in wire order.
inline constexpr std::string_view SORTED_KEYS = "__sorted_keys__";
// Prefix of the key, followed by the field's name, that holds the meta of a field's nested objects.
inline constexpr std::string_view INNER_DATA_KEY_PRE = "__inner_meta__";

// Type names of fields: scalars, lists of scalars, maps from a key type to a value type, maps of maps.
// "data" is a nested object.
namespace DataType {
inline constexpr std::string_view TYPE_UINT8 = "uint8";
inline constexpr std::string_view TYPE_UINT16 = "uint16";
inline constexpr std::string_view TYPE_UINT32 = "uint32";
inline constexpr std::string_view TYPE_UINT64 = "uint64";
inline constexpr std::string_view TYPE_FLOAT = "float";
inline constexpr std::string_view TYPE_STRING = "string";
inline constexpr std::string_view TYPE_DATA = "data";
inline constexpr std::string_view TYPE_LIST_UINT8 = "list_uint8";
inline constexpr std::string_view TYPE_LIST_UINT16 = "list_uint16";
inline constexpr std::string_view TYPE_LIST_UINT32 = "list_uint32";
inline constexpr std::string_view TYPE_LIST_UINT64 = "list_uint64";
inline constexpr std::string_view TYPE_LIST_STRING = "list_string";
inline constexpr std::string_view TYPE_LIST_FLOAT = "list_float";
inline constexpr std::string_view TYPE_LIST_DATA = "list_data";
inline constexpr std::string_view TYPE_MAP_UINT8_UINT8 = "map_uint8_uint8";
inline constexpr std::string_view TYPE_MAP_UINT8_UINT16 = "map_uint8_uint16";
inline constexpr std::string_view TYPE_MAP_UINT8_UINT32 = "map_uint8_uint32";
inline constexpr std::string_view TYPE_MAP_UINT8_UINT64 = "map_uint8_uint64";
inline constexpr std::string_view TYPE_MAP_UINT8_STRING = "map_uint8_string";
inline constexpr std::string_view TYPE_MAP_UINT8_FLOAT = "map_uint8_float";
inline constexpr std::string_view TYPE_MAP_UINT8_DATA = "map_uint8_data";
inline constexpr std::string_view TYPE_MAP_UINT16_UINT8 = "map_uint16_uint8";
inline constexpr std::string_view TYPE_MAP_UINT16_UINT16 = "map_uint16_uint16";
inline constexpr std::string_view TYPE_MAP_UINT16_UINT32 = "map_uint16_uint32";
inline constexpr std::string_view TYPE_MAP_UINT16_UINT64 = "map_uint16_uint64";
inline constexpr std::string_view TYPE_MAP_UINT16_STRING = "map_uint16_string";
inline constexpr std::string_view TYPE_MAP_UINT16_FLOAT = "map_uint16_float";
inline constexpr std::string_view TYPE_MAP_UINT16_DATA = "map_uint16_data";
inline constexpr std::string_view TYPE_MAP_UINT32_UINT8 = "map_uint32_uint8";
inline constexpr std::string_view TYPE_MAP_UINT32_UINT16 = "map_uint32_uint16";
inline constexpr std::string_view TYPE_MAP_UINT32_UINT32 = "map_uint32_uint32";
inline constexpr std::string_view TYPE_MAP_UINT32_UINT64 = "map_uint32_uint64";
inline constexpr std::string_view TYPE_MAP_UINT32_STRING = "map_uint32_string";
inline constexpr std::string_view TYPE_MAP_UINT32_FLOAT = "map_uint32_float";
inline constexpr std::string_view TYPE_MAP_UINT32_DATA = "map_uint32_data";
inline constexpr std::string_view TYPE_MAP_UINT64_UINT8 = "map_uint64_uint8";
inline constexpr std::string_view TYPE_MAP_UINT64_UINT16 = "map_uint64_uint16";
inline constexpr std::string_view TYPE_MAP_UINT64_UINT32 = "map_uint64_uint32";
inline constexpr std::string_view TYPE_MAP_UINT64_UINT64 = "map_uint64_uint64";
inline constexpr std::string_view TYPE_MAP_UINT64_STRING = "map_uint64_string";
inline constexpr std::string_view TYPE_MAP_UINT64_FLOAT = "map_uint64_float";
inline constexpr std::string_view TYPE_MAP_UINT64_DATA = "map_uint64_data";
inline constexpr std::string_view TYPE_MAP_STRING_UINT8 = "map_string_uint8";
inline constexpr std::string_view TYPE_MAP_STRING_UINT16 = "map_string_uint16";
inline constexpr std::string_view TYPE_MAP_STRING_UINT32 = "map_string_uint32";
inline constexpr std::string_view TYPE_MAP_STRING_UINT64 = "map_string_uint64";
inline constexpr std::string_view TYPE_MAP_STRING_STRING = "map_string_string";
inline constexpr std::string_view TYPE_MAP_STRING_FLOAT = "map_string_float";
inline constexpr std::string_view TYPE_MAP_STRING_DATA = "map_string_data";
inline constexpr std::string_view TYPE_MAP_UINT32_MAP_STRING_UINT32 = "map_uint32_map_string_uint32";
inline constexpr std::string_view TYPE_MAP_UINT32_MAP_STRING_STRING = "map_uint32_map_string_string";

inline constexpr std::array all = {
    TYPE_UINT8,
    TYPE_UINT16,
    TYPE_UINT32,
    TYPE_UINT64,
    TYPE_FLOAT,
    TYPE_STRING,
    TYPE_DATA,
    TYPE_LIST_UINT8,
    TYPE_LIST_UINT16,
    TYPE_LIST_UINT32,
    TYPE_LIST_UINT64,
    TYPE_LIST_STRING,
    TYPE_LIST_FLOAT,
    TYPE_LIST_DATA,
    TYPE_MAP_UINT8_UINT8,
    TYPE_MAP_UINT8_UINT16,
    TYPE_MAP_UINT8_UINT32,
    TYPE_MAP_UINT8_UINT64,
    TYPE_MAP_UINT8_STRING,
    TYPE_MAP_UINT8_FLOAT,
    TYPE_MAP_UINT8_DATA,
    TYPE_MAP_UINT16_UINT8,
    TYPE_MAP_UINT16_UINT16,
    TYPE_MAP_UINT16_UINT32,
    TYPE_MAP_UINT16_UINT64,
    TYPE_MAP_UINT16_STRING,
    TYPE_MAP_UINT16_FLOAT,
    TYPE_MAP_UINT16_DATA,
    TYPE_MAP_UINT32_UINT8,
    TYPE_MAP_UINT32_UINT16,
    TYPE_MAP_UINT32_UINT32,
    TYPE_MAP_UINT32_UINT64,
    TYPE_MAP_UINT32_STRING,
    TYPE_MAP_UINT32_FLOAT,
    TYPE_MAP_UINT32_DATA,
    TYPE_MAP_UINT64_UINT8,
    TYPE_MAP_UINT64_UINT16,
    TYPE_MAP_UINT64_UINT32,
    TYPE_MAP_UINT64_UINT64,
    TYPE_MAP_UINT64_STRING,
    TYPE_MAP_UINT64_FLOAT,
    TYPE_MAP_UINT64_DATA,
    TYPE_MAP_STRING_UINT8,
    TYPE_MAP_STRING_UINT16,
    TYPE_MAP_STRING_UINT32,
    TYPE_MAP_STRING_UINT64,
    TYPE_MAP_STRING_STRING,
    TYPE_MAP_STRING_FLOAT,
    TYPE_MAP_STRING_DATA,
    TYPE_MAP_UINT32_MAP_STRING_UINT32,
    TYPE_MAP_UINT32_MAP_STRING_STRING,
};
}  // namespace DataType

// Field names of the protocol.
namespace AgreementKey {
inline constexpr std::string_view SEQ_ID =
    "seqId";  // sequence number of a message; the host's handling keys on this name
inline constexpr std::string_view UID = "uid";           // a player's user id
inline constexpr std::string_view OP_TYPE = "op_type";   // game operation, a GAME_OP_TYPE
inline constexpr std::string_view RES_CODE = "rescode";  // the server's result
inline constexpr std::string_view LEVEL = "level";       // level number
inline constexpr std::string_view SEED = "seed";         // random seed
inline constexpr std::string_view GAME_ID = "gameid";    // id of one game
inline constexpr std::string_view MAP_URL = "map_url";   // address of a map
inline constexpr std::string_view DATAS = "datas";       // list of report rows
inline constexpr std::string_view TRANS_ID =
    "transid";                                      // a player's transaction id, one more for every report
inline constexpr std::string_view SCORE = "score";  // the player's current total score
inline constexpr std::string_view PASS = "pass";    // whether the level was passed
inline constexpr std::string_view MAX_SCORE = "max_score";    // best score
inline constexpr std::string_view SELF_RANK = "self_rank";    // the player's rank
inline constexpr std::string_view RANK = "rank";              // a rank
inline constexpr std::string_view TOP_RANK = "top_rank";      // the top ranks
inline constexpr std::string_view OP_DATA = "opdata";         // the cells of a swap
inline constexpr std::string_view GOODS = "goods";            // counts of the items collected so far
inline constexpr std::string_view EXTRA_INFO = "extra_info";  // extension map of texts
inline constexpr std::string_view ROOM_ID = "roomid";         // id of a PK room
inline constexpr std::string_view LAST_TIME = "last_time";  // the game's absolute remaining time, in seconds
inline constexpr std::string_view PLAYER_INFO = "player_info";  // list of the players' states
}  // namespace AgreementKey

// Game operations of the server protocol.
namespace GAME_OP_TYPE {
enum : int { START_GAME = 1, END_GAME = 2 };
}

}  // namespace zarvoroot::ProtoMetaConstants
