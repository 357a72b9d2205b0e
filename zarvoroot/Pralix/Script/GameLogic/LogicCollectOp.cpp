/*
 * Keeps four independent sets of counters, one per family, each created on its first add or reduce
 * and dropped by clear. The public methods only pick the family's set and hand it to the shared
 * static helpers. Candy and obstacle counts stop at 0, while grass and box counts may go negative,
 * and the emptiness checks treat both results as landed.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicCollectOp.h"

namespace zarvoroot {

void LogicCollectOp::add(Counters& counters, int64_t type, int64_t number) {
    // A new type starts at 0 through the map's operator[].
    if (!counters) counters.emplace();
    (*counters)[type] += number;
}

// Example: a count of 2 reduced by 3 becomes 0 with stopAtZero and -1 without. Adding 1 afterwards
// gives 1 in the first case but 0 in the second, so the type then still reads as empty.
void LogicCollectOp::reduce(Counters& counters, int64_t type, int64_t number, bool stopAtZero) {
    if (!counters) counters.emplace();
    int64_t& count = (*counters)[type];
    count -= number;
    if (stopAtZero && count < 0) count = 0;
}

bool LogicCollectOp::isEmpty(const Counters& counters, int64_t type) {
    if (!counters) return true;
    auto it = counters->find(type);
    return it == counters->end() || it->second <= 0;
}

// Looks at each type by itself, so a negative count cannot cancel a positive one.
bool LogicCollectOp::anyAboveZero(const Counters& counters) {
    if (!counters) return false;
    for (const auto& [type, count] : *counters)
        if (count > 0) return true;
    return false;
}

void LogicCollectOp::addCandyCollectOp(int64_t type, int64_t number) {
    add(opCandyInfo_, type, number);
}
void LogicCollectOp::reduceCandyCollectOp(int64_t type, int64_t number) {
    reduce(opCandyInfo_, type, number, true);
}
bool LogicCollectOp::isCandyEmpty(int64_t type) const {
    return isEmpty(opCandyInfo_, type);
}

void LogicCollectOp::addObstacleCollectOp(int64_t type, int64_t number) {
    add(opObstacleInfo_, type, number);
}
void LogicCollectOp::reduceObstacleCollectOp(int64_t type, int64_t number) {
    reduce(opObstacleInfo_, type, number, true);
}
bool LogicCollectOp::isObstacleEmpty(int64_t type) const {
    return isEmpty(opObstacleInfo_, type);
}

void LogicCollectOp::addGrassCollectOp(int64_t type, int64_t number) {
    add(opGrassInfo_, type, number);
}
void LogicCollectOp::reduceGrassCollectOp(int64_t type, int64_t number) {
    reduce(opGrassInfo_, type, number, false);
}
bool LogicCollectOp::isGrassEmpty(int64_t type) const {
    return isEmpty(opGrassInfo_, type);
}

void LogicCollectOp::addBoxCollectOp(int64_t type, int64_t number) {
    add(opBoxInfo_, type, number);
}
void LogicCollectOp::reduceBoxCollectOp(int64_t type, int64_t number) {
    reduce(opBoxInfo_, type, number, false);
}
bool LogicCollectOp::isBoxEmpty(int64_t type) const {
    return isEmpty(opBoxInfo_, type);
}

bool LogicCollectOp::isAllEmpty() const {
    return !anyAboveZero(opCandyInfo_) && !anyAboveZero(opObstacleInfo_) && !anyAboveZero(opGrassInfo_) &&
           !anyAboveZero(opBoxInfo_);
}

void LogicCollectOp::clear() {
    opCandyInfo_.reset();
    opObstacleInfo_.reset();
    opGrassInfo_.reset();
    opBoxInfo_.reset();
}

}  // namespace zarvoroot
