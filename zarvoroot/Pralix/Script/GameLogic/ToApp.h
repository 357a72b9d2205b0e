#pragma once
// The game's one channel for asking the host application to act outside the engine: sounds (with the
// rules that pick a sound for each event), vibration, game notices, the avatars' layout and touches,
// and duel statistics. Every call that sends anything sends one host message holding one entry.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "zarvoroot/Pralix/Script/Bean/AppOp/GameSendOpToAPP.h"
#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

class ToApp {
  public:
    // The candy standing in a cell, or nullptr for an empty cell; the owner wires it to its candy store.
    using CandyLookup = std::function<BeanCandyInfoPtr(int64_t row, int64_t column)>;

    explicit ToApp(CandyLookup candyAt = {});
    void setCandyLookup(CandyLookup candyAt) { candyAt_ = std::move(candyAt); }

    // The batch, made at the first call.
    GameSendOpToAPP& getSendObj();

    // One sound entry; nothing for an absent name or the reserved name "unknow".
    void playVoice(std::optional<std::string_view> voice);
    // One entry on the operations channel; a null detail is sent as an empty object.
    void operationInfo(int64_t mType, const Json& detail = nullptr);
    // One entry on the statistics channel; a null detail is sent as an empty object.
    void sendStati(int64_t mType, const Json& detail = nullptr);
    // One vibration entry of `Duration` milliseconds.
    void vibration(double Duration);

    // Sounds chosen by the event.
    void playBarrVoice(std::optional<int64_t> type);
    void playCommomVoice();
    void playCandyClearVoice(std::optional<int64_t> time);
    // The sound of an explosion: by the striped and wrapped candies in the bombs' cells, else by the
    // cascade level `time`.
    void playCandyBombVoice(const BombList* bombList, std::optional<int64_t> time);
    void playStepTipVoice(std::optional<int64_t> stepNum);
    void playNoSwapVoice();
    void playSwapVoice(std::optional<int64_t> subtype1, std::optional<int64_t> subtype2);
    void playOneBombVoice(std::optional<int64_t> subtype);
    void playDropVoice();
    void playRearrangeVoice();
    void playScoreVoice(std::optional<double> scoreNum);
    void playGenCandyVoice(std::optional<int64_t> subtype);
    void playWinVoice();
    void playWinAllVoice();
    void playReadyGoVoice();
    void playComboVoice();
    void playComboBoomVoice();
    void playCountDownVoice1();
    void playCountDownVoice2();
    void playBonusTime();
    void playStepReward();
    void playTreasureBox();
    void playTurn();

  private:
    std::optional<GameSendOpToAPP> sendObj_;
    CandyLookup candyAt_;
};

}  // namespace zarvoroot
