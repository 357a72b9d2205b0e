/*
 * Turns game events into messages for the host application. The functions in the unnamed namespace
 * map an event's numbers to a sound name without touching any state, and playVoice either drops
 * the result or writes one entry and sends it at once. Vibration, operation info and statistics
 * follow the same add-then-send order on one shared batch, which getSendObj creates on first use
 * and later calls reuse. The explosion sound alone also depends on the board, which it reads
 * through candyAt_.
 */
#include "zarvoroot/Pralix/Script/GameLogic/ToApp.h"

#include <utility>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

namespace gc = GameConstants;
namespace voice = GameConstants::voice;
namespace spec = GameConstants::SpecCandyType;
using Voice = std::optional<std::string_view>;

namespace {

// Both directions count as one kind in the rules below, so the direction of a stripe does not
// affect the sound.
bool isStripe(int64_t subtype) {
    return subtype == spec::HORIZONTAL_STRIPE || subtype == spec::VERTICAL_STRIPE;
}

// RAY is left out on purpose of this group: swapVoice pairs it separately, and playCandyBombVoice
// passes over it.
bool isLineOrWrapped(int64_t subtype) {
    return isStripe(subtype) || subtype == spec::PACKING;
}

// The sound of a cascade level: one step up per level from ELIMINATE_1 below level 1 to ELIMINATE_8
// from level 7 on.
std::string_view cascadeVoice(std::optional<int64_t> time) {
    // Levels below 1 must be caught here, because the switch would send 0 or a negative level to
    // its default, the top sound.
    if (!time || *time < 1) return voice::ELIMINATE_1;
    switch (*time) {
        case 1:
            return voice::ELIMINATE_2;
        case 2:
            return voice::ELIMINATE_3;
        case 3:
            return voice::ELIMINATE_4;
        case 4:
            return voice::ELIMINATE_5;
        case 5:
            return voice::ELIMINATE_6;
        case 6:
            return voice::ELIMINATE_7;
        default:
            return voice::ELIMINATE_8;
    }
}

// Without a type there is no sound, but a type not named here still gets the common one, so a new
// barrier kind is audible before it has its own case.
Voice barrierVoice(std::optional<int64_t> type) {
    if (!type) return std::nullopt;
    switch (*type) {
        case gc::BarrierType::ROPE:
            return voice::BOMB_ROPE;
        case gc::BarrierType::ICE_1:
            return voice::BOMB_ICE1;
        case gc::BarrierType::ICE_2:
            return voice::BOMB_ICE2;
        case gc::BarrierType::STONE:
            return voice::STONE;
        default:
            return voice::ELIMINATE_COMMON;
    }
}

// The result does not depend on the order of the two candies. A pair with no rule, such as a plain
// candy with a RAY or a stripe, gives no name and so stays silent.
Voice swapVoice(std::optional<int64_t> a, std::optional<int64_t> b) {
    if (!a || !b) return std::nullopt;
    if (*a == spec::RAY && *b == spec::RAY) return voice::ELIMINATE_COLOR2;
    if ((*a == spec::RAY && isLineOrWrapped(*b)) || (*b == spec::RAY && isLineOrWrapped(*a)))
        return voice::ELIMINATE_COLOR_LINE;
    if (isStripe(*a) && isStripe(*b)) return voice::ELIMINATE_LINE3;
    if ((isStripe(*a) && *b == spec::PACKING) || (*a == spec::PACKING && isStripe(*b)))
        return voice::ELIMINATE_LINE4;
    if (*a == spec::PACKING && *b == spec::PACKING) return voice::ELIMINATE_SQUARE2;
    return std::nullopt;
}

// Each band excludes its lower bound and includes its upper one: 600 is silent, 601 and 1000 give
// GOOD, 1001 gives EXCELLENT and 3001 gives UNBELIEVABLE.
Voice scoreVoice(std::optional<double> score) {
    // The negated comparison also stops NaN, which would fail every <= test below and come out as
    // UNBELIEVABLE.
    if (!score || !(*score > 600)) return std::nullopt;
    if (*score <= 1000) return voice::GOOD;
    if (*score <= 2000) return voice::EXCELLENT;
    if (*score <= 3000) return voice::AMAZING;
    return voice::UNBELIEVABLE;
}

Voice genCandyVoice(std::optional<int64_t> subtype) {
    if (!subtype) return std::nullopt;
    if (isStripe(*subtype)) return voice::CREATE_LINE;
    if (*subtype == spec::PACKING) return voice::CREATE_SQUARE;
    if (*subtype == spec::RAY) return voice::CREATE_COLOR;
    return std::nullopt;
}

}  // namespace

ToApp::ToApp(CandyLookup candyAt) : candyAt_(std::move(candyAt)) {}

// The batch is not replaced once made, so every sender in this object works on the same one.
GameSendOpToAPP& ToApp::getSendObj() {
    if (!sendObj_) sendObj_.emplace();
    return *sendObj_;
}

// The check comes before getSendObj, so a silent event neither creates the batch nor sends an
// empty message. The choosers above rely on this when they return no name.
void ToApp::playVoice(std::optional<std::string_view> name) {
    if (!name || *name == voice::UNKNOWN_NAME) return;
    auto& batch = getSendObj();
    batch.playSound(*name, 0);
    batch.sendData();
}

void ToApp::operationInfo(int64_t mType, const Json& detail) {
    auto& batch = getSendObj();
    batch.operationInfo(mType, detail.is_null() ? json::object() : detail);
    batch.sendData();
}

// Builds the same entry as operationInfo; only the final send call differs, and that selects the
// channel.
void ToApp::sendStati(int64_t mType, const Json& detail) {
    auto& batch = getSendObj();
    batch.operationInfo(mType, detail.is_null() ? json::object() : detail);
    batch.sendDataStati();
}

void ToApp::vibration(double Duration) {
    auto& batch = getSendObj();
    batch.vibration(Duration);
    batch.sendData();
}

void ToApp::playBarrVoice(std::optional<int64_t> type) {
    playVoice(barrierVoice(type));
}
void ToApp::playCommomVoice() {
    playVoice(voice::ELIMINATE_COMMON);
}
void ToApp::playCandyClearVoice(std::optional<int64_t> time) {
    playVoice(cascadeVoice(time));
}

// One striped or wrapped candy gives its own sound, and two or more give the common one. With a
// single PACKING the result is ELIMINATE_SQUARE1; add a stripe and it becomes ELIMINATE_LINE1's
// replacement, ELIMINATE_COMMON.
void ToApp::playCandyBombVoice(const BombList* bombList, std::optional<int64_t> time) {
    if (!bombList || bombList->empty()) return;
    Voice chosen;
    for (const auto& [cell, bomb] : *bombList) {
        // An incomplete entry is skipped rather than ending the search. Without a lookup every
        // entry is skipped, and the cascade level decides.
        if (!bomb || !bomb->pos || !candyAt_) continue;
        BeanCandyInfoPtr candy = candyAt_(bomb->pos->row, bomb->pos->column);
        if (!candy || !isLineOrWrapped(candy->subtype)) continue;
        if (chosen)
            chosen = voice::ELIMINATE_COMMON;
        else
            chosen = candy->subtype == spec::PACKING ? voice::ELIMINATE_SQUARE1 : voice::ELIMINATE_LINE1;
    }
    playVoice(chosen ? chosen : cascadeVoice(time));
}

// The match is exact, so a count that goes from 11 straight to 9 gives no whistle, and a repeated
// call with 5 whistles again.
void ToApp::playStepTipVoice(std::optional<int64_t> stepNum) {
    if (stepNum && (*stepNum == 5 || *stepNum == 10)) playVoice(voice::STEP_WHISTLE);
}

void ToApp::playNoSwapVoice() {
    playVoice(voice::REBOUND);
}

void ToApp::playSwapVoice(std::optional<int64_t> subtype1, std::optional<int64_t> subtype2) {
    playVoice(swapVoice(subtype1, subtype2));
}

void ToApp::playOneBombVoice(std::optional<int64_t> subtype) {
    if (!subtype) return;
    playVoice(*subtype == spec::RAY ? voice::ELIMINATE_COLOR1 : voice::ELIMINATE_LINE1);
}

void ToApp::playDropVoice() {
    playVoice(voice::DROP);
}
void ToApp::playRearrangeVoice() {
    playVoice(voice::REARRANGE);
}
void ToApp::playScoreVoice(std::optional<double> scoreNum) {
    playVoice(scoreVoice(scoreNum));
}
void ToApp::playGenCandyVoice(std::optional<int64_t> subtype) {
    playVoice(genCandyVoice(subtype));
}
void ToApp::playWinVoice() {
    playVoice(voice::LEVEL_WIN);
}
void ToApp::playWinAllVoice() {
    playVoice(voice::ELIMINATE_ALL);
}
void ToApp::playReadyGoVoice() {
    playVoice(voice::READY_GO);
}
void ToApp::playComboVoice() {
    playVoice(voice::COMBO);
}
void ToApp::playComboBoomVoice() {
    playVoice(voice::COMBO_BOOM);
}
void ToApp::playCountDownVoice1() {
    playVoice(voice::COUNT_DOWN1);
}
void ToApp::playCountDownVoice2() {
    playVoice(voice::COUNT_DOWN2);
}
void ToApp::playBonusTime() {
    playVoice(voice::BONUS_TIME);
}
void ToApp::playStepReward() {
    playVoice(voice::STEP_REWARD);
}
void ToApp::playTreasureBox() {
    playVoice(voice::TREASURE_BOX);
}
void ToApp::playTurn() {
    playVoice(voice::TURN_TABLE);
}

}  // namespace zarvoroot
