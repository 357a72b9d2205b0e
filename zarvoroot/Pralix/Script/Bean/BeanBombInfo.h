#pragma once
// One explosion of one cell, and bomb lists: maps from cell key to record. Records, their positions and
// their data are shared by every list, candy and view operation that holds them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

struct BeanBombInfo;
using BeanBombInfoPtr = std::shared_ptr<BeanBombInfo>;

// Extra data of a bomb record, by kind: a colour bomb's target colour and what its candies turn into
// (`type`, `subtype`); a wrapped pair's partner cell (`pos`); the mark of the second record of a linked
// pair (`ignore`); or the whole partner record of a linked pair (`bomb`).
struct BeanBombData {
    std::optional<int64_t> type;
    std::optional<int64_t> subtype;
    BoardPosPtr pos;
    bool ignore = false;
    BeanBombInfoPtr bomb;
};
using BeanBombDataPtr = std::shared_ptr<BeanBombData>;

struct BeanBombInfo {
    BoardPosPtr pos;
    int64_t bombType = GameConstants::BombType::UNDEFINE;
    int64_t bombEndType = GameConstants::BombEndType::CLEAR;
    // How many times this bomb has gone off: 1 first explosion, 2 a wrapped candy's second.
    int64_t bombTime = 0;
    int64_t bombReason = GameConstants::BombReason::UNDEFINE;
    BeanBombDataPtr data;
    int64_t score = 0;
    // Cells where the list holding this record creates special candies.
    PosListPtr genCandyList;
    bool isShowGrass = false;

    BeanBombInfo() = default;
    BeanBombInfo(BoardPosPtr pos, int64_t bombType, int64_t bombTime = 0, int64_t score = 0)
        : pos(std::move(pos)), bombType(bombType), bombTime(bombTime), score(score) {}

    // True when the data is a whole bomb record with a position.
    bool dataIsBombRecord() const { return data && data->bomb && data->bomb->pos; }
};

using BombList = std::map<std::string, BeanBombInfoPtr>;
using BombListPtr = std::shared_ptr<BombList>;

}  // namespace zarvoroot
