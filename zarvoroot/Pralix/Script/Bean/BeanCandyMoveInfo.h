#pragma once
// The fall path of one candy during one gravity pass: its legs in order and its length in steps.
#include <cstdint>
#include <memory>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

// One leg of a fall path.
struct BeanTraceLeg {
    BoardPosPtr startPos;
    BoardPosPtr targetPos;
};
using BeanTraceList = std::vector<BeanTraceLeg>;
using BeanTraceListPtr = std::shared_ptr<BeanTraceList>;

struct BeanCandyMoveInfo {
    int64_t type = 0;
    int64_t subtype = 0;
    BoardPosPtr startPos;
    // The end of the last leg.
    BoardPosPtr targetPos;
    BeanTraceListPtr traceList = std::make_shared<BeanTraceList>();
    // Each leg adds its row difference plus 0.414 times its column difference.
    double step = 0;
    bool isSlant = false;

    // Starts the path with the leg from startPos to targetPos.
    BeanCandyMoveInfo(BoardPosPtr startPos, BoardPosPtr targetPos, int64_t type, int64_t subtype);

    // Appends a leg; nothing when a position is missing.
    void addTraceList(BoardPosPtr legStart, BoardPosPtr legTarget);
    bool isHadSlant() const { return isSlant; }
};

using BeanCandyMoveInfoPtr = std::shared_ptr<BeanCandyMoveInfo>;

}  // namespace zarvoroot
