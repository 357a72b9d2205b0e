/*
 * Takes a snapshot of some LogicController fields and writes it over the same fields of another
 * controller. Drop records are cloned one by one in both directions, since the controller holds
 * them through shared pointers.
 */
#include "KeptByReset.h"

#include <memory>

namespace zarvoroot {

KeptByReset KeptByReset::of(const LogicController& l) {
    KeptByReset k{l.candybombAni,        l.checkTurntable, l.signalSpecNumber, l.beforeSwapScore,
                  l.newCreateCandyInfos, l.candyRandList,  std::nullopt};
    if (l.candyDropInfos) {
        // Set before the loop, so that an empty list comes back empty and not as a missing one;
        // null entries are left out.
        k.candyDropInfos.emplace();
        for (const auto& info : *l.candyDropInfos)
            if (info) k.candyDropInfos->push_back(*info);
    }
    return k;
}

void KeptByReset::into(LogicController& l) const {
    l.candybombAni = candybombAni;
    l.checkTurntable = checkTurntable;
    l.signalSpecNumber = signalSpecNumber;
    l.beforeSwapScore = beforeSwapScore;
    l.newCreateCandyInfos = newCreateCandyInfos;
    l.candyRandList = candyRandList;
    l.candyDropInfos.reset();
    if (!candyDropInfos) return;
    l.candyDropInfos = std::make_shared<std::vector<BeanCandyMoveInfoPtr>>();
    for (const auto& info : *candyDropInfos)
        l.candyDropInfos->push_back(std::make_shared<BeanCandyMoveInfo>(info));
}

}  // namespace zarvoroot
