#include "zarvoroot/Pralix/Script/Bean/BeanCandyMoveInfo.h"

#include <cmath>

namespace zarvoroot {

namespace {
constexpr double kSideStep = 0.414;
// A fall takes a leg for each step of the fall plan that moves it, at most about one per row when the
// whole board refills: room for that many at once rather than growing on the way.
constexpr size_t kLegsAtOnce = static_cast<size_t>(kMaxBoardSide) + 1;
}  // namespace

BeanCandyMoveInfo::BeanCandyMoveInfo(BoardPosPtr start, BoardPosPtr target, int64_t type, int64_t subtype)
    : type(type), subtype(subtype), startPos(start), targetPos(target) {
    traceList->reserve(kLegsAtOnce);
    addTraceList(std::move(start), std::move(target));
}

void BeanCandyMoveInfo::addTraceList(BoardPosPtr legStart, BoardPosPtr legTarget) {
    if (!legStart || !legTarget) return;
    double rows = std::fabs(static_cast<double>(legTarget->row) - static_cast<double>(legStart->row));
    double columns =
        std::fabs(static_cast<double>(legTarget->column) - static_cast<double>(legStart->column));
    step += rows + kSideStep * columns;
    if (legStart->column != legTarget->column) isSlant = true;
    targetPos = legTarget;
    traceList->push_back({std::move(legStart), std::move(legTarget)});
}

}  // namespace zarvoroot
