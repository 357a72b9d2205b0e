#pragma once
// The pending-animation ledger of the match controller: for each kind of animation (a LogicOpType key)
// the cells whose animation has started and not yet reported back. A phase of a turn records its cells,
// each completion callback removes its own, and the callback that finds the set empty carries the turn
// on. Entries are the callers' own position objects, kept by reference; a set holds each cell once.
#include <cstddef>
#include <map>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

class LogicOp {
  public:
    // Records the cell unless the key's set already holds it; nothing for a missing position.
    void addOpByObj(const BoardPosPtr& pos, int opType);
    // Records each bomb's position, in the map's order.
    void addOpByList(const BombListPtr& list, int opType);
    void addOpByList(const BombList& list, int opType);
    // Records each position, in list order.
    void addOpByList(const PosListPtr& list, int opType);
    void addOpByList(const PosList& list, int opType);
    // Removes the entry of the same cell; the others keep their order.
    void delOpByPos(const BoardPosPtr& pos, int opType);
    void clearOp(int opType);
    void clearAllOp();

    // True when nothing of that kind is pending.
    bool isOpListEmpty(int opType) const;
    bool isOpListExist(const BoardPosPtr& pos, int opType) const;
    size_t getOpCount(int opType) const;
    // The key's set itself, so later changes show; a new empty list (not in the ledger) when the key
    // has none.
    PosListPtr getOpList(int opType) const;

  private:
    // Absent until the first cell is recorded.
    std::optional<std::map<int, PosListPtr>> opCandyInfo;
};

}  // namespace zarvoroot
