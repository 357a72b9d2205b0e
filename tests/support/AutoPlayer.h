#pragma once
// An automatic player for tests: plays a level game set up on the headless screen to its end, always
// swiping the first move that the move search finds as soon as the board takes a swipe, and tells how
// the game ended or why it could not go on. Also makes seeded levels of several shapes and goals.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/Pralix/Script/GameRender/GameRenderController.h"
#include "zarvoroot/Pralix/Script/GameTest/HeadlessScreen.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot::testing {

class AutoPlayer {
  public:
    struct Outcome {
        // Results (APP_OP_GAME_OVER) sent to the host, and the first one's pass and report.
        int64_t results = 0;
        int64_t pass = 0;
        Json report;
        int64_t swipes = 0;
        int64_t frames = 0;
        // Why the game could not go on; empty when it reached its result.
        std::string stuck;
    };

    // The board shapes and goal kinds of makeLevel.
    enum class Shape { Full, Small, Holes, Turntables, Obstacles };
    enum class Goal { Score, Collect, Obstacle, Grass, Box };

    AutoPlayer(engine::World& world, const host::GameApp& host, LogicController& logic,
               const HeadlessScreen& screen)
        : world_(world),
          host_(host),
          logic_(logic),
          busy_([&screen] { return screen.busy(); }),
          boardText_([&screen] { return screen.boardText(); }) {}
    // The same on the game screen, which draws no board as text.
    AutoPlayer(engine::World& world, const host::GameApp& host, LogicController& logic,
               const GameRenderController& screen)
        : world_(world), host_(host), logic_(logic), busy_([&screen] { return screen.busy(); }) {}

    // Steps frames from the game now set up until its result has been sent and the screen is idle,
    // swiping whenever the board takes a swipe; stops early on a board that cannot go on.
    Outcome playToEnd(int64_t maxFrames = 40000);

    // A level game's start description: the shape's board and obstacles, the goal's targets and a step
    // limit, all varied by the seed, which is also the level's random seed.
    static Json makeLevel(int64_t seed, Shape shape, Goal goal);
    static const char* name(Shape shape);
    static const char* name(Goal goal);

  private:
    // The results sent so far; the first one's detail in `first`.
    int64_t results(Json* first) const;
    // True when a swipe now would be taken.
    bool takesSwipe() const;

    engine::World& world_;
    const host::GameApp& host_;
    LogicController& logic_;
    std::function<bool()> busy_;
    std::function<std::string()> boardText_ = [] { return std::string(); };
};

}  // namespace zarvoroot::testing
