#pragma once
// The debug harness's pair of fighting characters, made on demand; nothing in the game creates it and
// the render controller never updates it.
#include <memory>
#include <string>

#include "zarvoroot/Pralix/Script/GameRender/UI/Monster/Monster.h"

namespace zarvoroot {

class MonsterInterface {
  public:
    // Character 1 at (-330, 300, 0) and character 2, mirrored, at (330, 300, 0), each made once.
    void showMonster();
    // Shows both and starts "c3" looping on them.
    void initialize();
    // Nothing unless that character exists.
    void startMonsterAniByName(int64_t monsterId, const std::string& name, bool loop, double delayInterval);
    void update(double dt);
    // The attacker strikes, then the target reels and both return to "c3"; nothing unless both ids are
    // 1 or 2 and both characters exist.
    void startAttack(int64_t fromId, int64_t toId, bool isHeavy = false);

    // Character 1 or 2, or nullptr.
    Monster* monster(int64_t monsterId) const;

    std::unique_ptr<Monster> monster1;
    std::unique_ptr<Monster> monster2;
};

}  // namespace zarvoroot
