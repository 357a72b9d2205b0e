#pragma once
// Hooks at which the chain of a move could be stopped while debugging. Each answers false, so the
// chain always goes on; a caller that got true would end its step at once.
namespace zarvoroot {

class LogicDebug {
  public:
    // When a bomb phase has ended, before the cleared candies fall.
    bool debugBombTime() const { return false; }
    // When a drop phase has ended, before the landed candies are tested for matches.
    bool debugDropTime() const { return false; }
    bool debugGenTime() const { return false; }
    // Before the final blasts of a won game.
    bool debugGameOverTime() const { return false; }
};

}  // namespace zarvoroot
