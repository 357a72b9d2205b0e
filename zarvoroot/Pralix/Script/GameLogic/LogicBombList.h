#pragma once
// Bomb lists, the bomb engine's answers: maps from cell key to a shared bomb record. The record makers,
// the join rule (the first special explosion recorded for a cell wins), the generated-special lists,
// the bomb a candy sets off by its kind, and the slice scan on which every search is built.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicCandy.h"

namespace zarvoroot::LogicBombList {

std::string getBombKeyByCL(int64_t row, int64_t column);
// Nothing for a missing position.
std::optional<std::string> getBombKey(const BoardPosPtr& pos);

using OptKey = std::optional<std::string>;

// Stores a new record at the cell (the position object itself) under the key, or else the cell's key,
// replacing what the key held. Nothing, and no record, when the list or the cell is missing.
BeanBombInfoPtr addBomb(const BombListPtr& list, const BoardPosPtr& cell, int64_t bombType,
                        int64_t bombEndType, std::optional<int64_t> bombTime, const OptKey& key,
                        BeanBombDataPtr data);

BeanBombInfoPtr addNorBomb(const BombListPtr& list, const BoardPosPtr& cell,
                           const OptKey& key = std::nullopt);
BeanBombInfoPtr addHorBomb(const BombListPtr& list, const BoardPosPtr& cell,
                           const OptKey& key = std::nullopt);
BeanBombInfoPtr addVerBomb(const BombListPtr& list, const BoardPosPtr& cell,
                           const OptKey& key = std::nullopt);
// Two striped candies swapped: a cross.
BeanBombInfoPtr addVerHorBomb(const BombListPtr& list, const BoardPosPtr& cell,
                              const OptKey& key = std::nullopt);
// A wrapped and a striped candy swapped: three rows and three columns.
BeanBombInfoPtr addVerHorFatBomb(const BombListPtr& list, const BoardPosPtr& cell,
                                 const OptKey& key = std::nullopt);
// A wrapped candy's first explosion; the candy stays.
BeanBombInfoPtr addPkgBombShow(const BombListPtr& list, const BoardPosPtr& cell,
                               BeanBombDataPtr data = nullptr);
// A wrapped candy's second explosion.
BeanBombInfoPtr addPkgBombShow2(const BombListPtr& list, const BoardPosPtr& cell,
                                BeanBombDataPtr data = nullptr);
// Two wrapped candies swapped, first explosion; the candy stays.
BeanBombInfoPtr addPkgFatBombShow(const BombListPtr& list, const BoardPosPtr& cell,
                                  BeanBombDataPtr data = nullptr);
// A colour bomb firing; the data names its target colour, if any.
BeanBombInfoPtr addRayNorBomb(const BombListPtr& list, const BoardPosPtr& cell,
                              BeanBombDataPtr data = nullptr);
BeanBombInfoPtr addPkgBomb2Begin(const BombListPtr& list, const BoardPosPtr& cell,
                                 BeanBombDataPtr data = nullptr);
BeanBombInfoPtr addPkgBomb1EndShow(const BombListPtr& list, const BoardPosPtr& cell,
                                   BeanBombDataPtr data = nullptr);
BeanBombInfoPtr addPkgBomb2End(const BombListPtr& list, const BoardPosPtr& cell);

// Joins the source into the target: a key the target lacks takes the source's record; a plain,
// undefined, BOMB_BEGIN or BOMB_END record without data gives way; any other record stays.
void joinBombList(const BombListPtr& target, const BombListPtr& source);

// B's entries copied into A, and A answered; the other one when one is missing; a new map when both are.
template <class Map>
std::shared_ptr<Map> mergeList(const std::shared_ptr<Map>& a, const std::shared_ptr<Map>& b) {
    if (a && b) {
        if (a != b)
            for (const auto& [key, value] : *b) (*a)[key] = value;
        return a;
    }
    if (a) return a;
    if (b) return b;
    return std::make_shared<Map>();
}

// Every record of the list gets the same generated-special list.
void attachGenCandyList(const BombListPtr& list, const PosListPtr& positions);
// The first non-empty generated-special list of the list's records.
PosListPtr getGenPosListByBomb(const BombListPtr& list);
// Removes the records at any of the positions.
void delBombFromGenList(const BombListPtr& list, const PosListPtr& positions);

// Stores the bomb that the candy sets off by its kind, at a new position of the candy's cell.
BeanBombInfoPtr addBeginBombByCandy(const BombListPtr& list, const BeanCandyInfoPtr& candy,
                                    BeanBombDataPtr data = nullptr);

// Visits the slice's indices from start to start + length in order, passing over cells without a candy
// or with a pending bomb. With the run flag the first candy fixes the colour, another colour ends the
// visit, and the answer is nothing unless every index held a candy of that colour. Visited candies get
// their bombs: with a colour, those of exactly that colour; without, those below the collect items.
BombListPtr checkListBomb(const CandySlice* slice, std::optional<int64_t> start,
                          std::optional<int64_t> length, bool runFlag,
                          std::optional<int64_t> colourType = std::nullopt);

// "3x5:2 3x6:1 ..." (key and bomb type), for debug output.
std::string describe(const BombListPtr& list);

}  // namespace zarvoroot::LogicBombList
