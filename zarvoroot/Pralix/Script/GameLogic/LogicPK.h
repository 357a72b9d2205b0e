#pragma once
// The flow of an online duel on the match controller: the ready-go start, the avatars and their
// report to the host, the player list, a report to the server of every own swap, score and combo, and
// the server's push (and the host's refresh) that moves the own clock forward and draws the opponent's
// score bar and combos. A level game reports its swaps here too.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanAvatarDetailInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicCombo.h"
#include "zarvoroot/Pralix/Script/GameLogic/Players.h"
#include "zarvoroot/Pralix/Script/GameProto/ProtoHelper.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

class LogicController;

class LogicPK {
  public:
    explicit LogicPK(LogicController& controller) : c_(controller) {}

    // Part of the controller's reset.
    void reset() { players.clear(); }
    // The duel's part of the set-up, after the set-up list was taken: own uid and room, the clock set
    // to the time limit, the avatars, the combo side, the guide request.
    void setUpDuel(const GameInfo& gameInfo);

    // The match-finished message and the end of the ready-go; neither changes a game that is over.
    void showGamePage();
    void showReadyGo();
    void readyGoDidFinish();
    void pkGameOver();
    // The host's refresh after a lock screen or a reconnection: its operation info.
    void pkGameRefresh(const Json& opInfo);

    void didFinishInitAvatar(const std::vector<BeanAvatarDetailInfo>& initDataList);
    void avatarClickEvent(const Json& uid, double centerX, double centerY);

    // Registers the push handler for the opponent's state.
    void vodrePKOpNotify();
    // The push handler: the push's text as the host completed the task with it.
    void pkOpNotify(const std::optional<std::string>& text);

    void reportSwap(const BoardPosPtr& pos1, const BoardPosPtr& pos2);
    void reportScore();
    void reportCombo(int64_t comboType, std::optional<int64_t> num,
                     const std::optional<ComboTypeList>& typeList);
    void reportComboStati(int64_t action);
    // A completion for one report: writes the server's answer to the debug output.
    static ProtoHelper::Callback callback();

    Players players;

  private:
    bool isLevelGame() const;
    bool isPkGame() const;
    // Moves the own clock forward to the server's remaining time when that is lower.
    void stepClock(const Json* lastTime);
    // The opponent's score bar from one player state of the server.
    void showOpponentBar(const Json& player);

    LogicController& c_;
};

}  // namespace zarvoroot
