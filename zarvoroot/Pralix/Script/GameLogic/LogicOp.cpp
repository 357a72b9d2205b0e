/*
 * Stores one list of cells per opType, in the order they were added, and finds them by a linear
 * search with sameCell. The list overloads all funnel into addOpByObj, so its null and duplicate
 * checks hold for them too. Readers treat an absent map, an absent key and an emptied list alike,
 * as a count of zero.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicOp.h"

#include <algorithm>

namespace zarvoroot {

void LogicOp::addOpByObj(const BoardPosPtr& pos, int opType) {
    if (!pos) return;
    if (!opCandyInfo) opCandyInfo.emplace();
    // A new key starts with a null pointer; the reference makes the list created next land in the
    // map itself.
    PosListPtr& set = (*opCandyInfo)[opType];
    if (!set) set = std::make_shared<PosList>();
    // Compared by cell, not by pointer: a second position object for a held cell is dropped, and
    // one delOpByPos clears the cell.
    if (std::any_of(set->begin(), set->end(), [&](const BoardPosPtr& p) { return sameCell(p, pos); })) return;
    set->push_back(pos);
}

void LogicOp::addOpByList(const BombListPtr& list, int opType) {
    if (list) addOpByList(*list, opType);
}

void LogicOp::addOpByList(const BombList& list, int opType) {
    for (const auto& [key, bomb] : list)
        if (bomb) addOpByObj(bomb->pos, opType);
}

void LogicOp::addOpByList(const PosListPtr& list, int opType) {
    if (list) addOpByList(*list, opType);
}

void LogicOp::addOpByList(const PosList& list, int opType) {
    for (const BoardPosPtr& pos : list) addOpByObj(pos, opType);
}

void LogicOp::delOpByPos(const BoardPosPtr& pos, int opType) {
    if (!pos || !opCandyInfo) return;
    auto it = opCandyInfo->find(opType);
    if (it == opCandyInfo->end() || !it->second) return;
    PosList& set = *it->second;
    auto hit = std::find_if(set.begin(), set.end(), [&](const BoardPosPtr& p) { return sameCell(p, pos); });
    if (hit != set.end()) set.erase(hit);
}

void LogicOp::clearOp(int opType) {
    // Drops the key rather than emptying its list, so a list handed out earlier by getOpList keeps
    // its cells but no longer follows the ledger.
    if (opCandyInfo) opCandyInfo->erase(opType);
}

void LogicOp::clearAllOp() {
    if (opCandyInfo) opCandyInfo->clear();
}

bool LogicOp::isOpListEmpty(int opType) const {
    return getOpCount(opType) == 0;
}

bool LogicOp::isOpListExist(const BoardPosPtr& pos, int opType) const {
    if (!pos || !opCandyInfo) return false;
    auto it = opCandyInfo->find(opType);
    if (it == opCandyInfo->end() || !it->second) return false;
    const PosList& set = *it->second;
    return std::any_of(set.begin(), set.end(), [&](const BoardPosPtr& p) { return sameCell(p, pos); });
}

size_t LogicOp::getOpCount(int opType) const {
    if (!opCandyInfo) return 0;
    auto it = opCandyInfo->find(opType);
    return it == opCandyInfo->end() || !it->second ? 0 : it->second->size();
}

PosListPtr LogicOp::getOpList(int opType) const {
    if (opCandyInfo) {
        auto it = opCandyInfo->find(opType);
        if (it != opCandyInfo->end() && it->second) return it->second;
    }
    return std::make_shared<PosList>();
}

}  // namespace zarvoroot
