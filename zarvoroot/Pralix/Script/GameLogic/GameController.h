#pragma once
// The game's logic controller: the one place where the host's messages are decoded and dispatched, and
// the pump that carries the match controller's queued view operations to the screen once a frame. It
// owns, for the life of the process, the match controller and the render command dispatch over it.
#include <memory>
#include <optional>
#include <string>

#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/CommandController.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/common/script/base/LogicControllerInterface.h"

namespace zarvoroot {

class GameController : public LogicControllerInterface {
  public:
    // Makes the match controller, then the dispatch over it, which hands it to the screen.
    GameController();

    void Initialize() override {}
    // While a game is set up: drains the match controller's queue and dispatches what it held.
    void OnUpdate(double def) override;
    // Decodes one host message and runs its operation.
    void OnData(const std::string& jsonStr) override;
    void Exit() override {}

    // Sets up a game from a playable level and dispatches its first view operations at once.
    void initialize(const GameInfo& info);
    // Resets the match and dispatches the screen's reset at once; the pump stops.
    void reset();
    void showGamePage();
    void pkGameOver();
    void pkGameRefresh(const Json& opInfo);

    const std::shared_ptr<LogicController>& logicController() const { return logicController_; }
    CommandController& commandController() { return *commandController_; }
    bool initFinish() const { return initFinish_; }
    // The level of the last start.
    const std::optional<GameInfo>& gameInfo() const { return gameInfo_; }

  private:
    // A start: refused before anything is reset when the board cannot be built from the level.
    void startGame(const Json& opInfo);
    void dispatch(const UIController::OpList& list);

    std::shared_ptr<LogicController> logicController_;
    std::unique_ptr<CommandController> commandController_;
    bool initFinish_ = false;
    std::optional<GameInfo> gameInfo_;
};

}  // namespace zarvoroot
