/*
 * Owns the two characters and plays an attack as a chain of end callbacks: strike, then reel, then
 * idle. update must keep running for the chain to advance, as each link starts from the end of the
 * animation before it.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Monster/MonsterInterface.h"

namespace zarvoroot {

namespace {
constexpr const char* kIdle = "c3";
}

void MonsterInterface::showMonster() {
    if (!monster1) {
        monster1 = std::make_unique<Monster>(1, false);
        monster1->setPosition({-330, 300, 0});
    }
    if (!monster2) {
        monster2 = std::make_unique<Monster>(2, true);
        monster2->setPosition({330, 300, 0});
    }
}

void MonsterInterface::initialize() {
    showMonster();
    startMonsterAniByName(1, kIdle, true, 0);
    startMonsterAniByName(2, kIdle, true, 0);
}

Monster* MonsterInterface::monster(int64_t monsterId) const {
    if (monsterId == 1) return monster1.get();
    if (monsterId == 2) return monster2.get();
    return nullptr;
}

void MonsterInterface::startMonsterAniByName(int64_t monsterId, const std::string& name, bool loop,
                                             double delayInterval) {
    if (Monster* m = monster(monsterId)) m->startAniByName(name, loop, delayInterval);
}

void MonsterInterface::update(double dt) {
    if (monster1) monster1->update(dt);
    if (monster2) monster2->update(dt);
}

// A light strike plays c4 and then c1 on the target, a heavy one c5 and then c2. Starting another
// animation on the attacker during its strike replaces the callback, so the target does not reel.
void MonsterInterface::startAttack(int64_t fromId, int64_t toId, bool isHeavy) {
    Monster* attacker = monster(fromId);
    if (!attacker || !monster(toId)) return;
    // The callbacks keep this and the ids and look the characters up again, so this object must
    // stay in place while a strike plays.
    attacker->startAniByName(
        isHeavy ? "c5" : "c4", false, 0, [this, fromId, toId, isHeavy](const std::string&) {
            monster(toId)->startAniByName(isHeavy ? "c2" : "c1", false, 0, [this, toId](const std::string&) {
                monster(toId)->startAniByName(kIdle, true, 0);
            });
            // Runs as soon as the reel has started, so the attacker idles while the target still
            // reels.
            monster(fromId)->startAniByName(kIdle, true, 0);
        });
}

}  // namespace zarvoroot
