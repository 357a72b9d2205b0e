/*
 * Drives a duel's state and its exchange with the server. setUpDuel fills the controller,
 * showGamePage moves the game to ready, and readyGoDidFinish sets it running and starts the clock.
 * Outgoing reports share the counter opId, raised before each one; opIdEn holds the opponent's
 * last transaction id and keeps a repeated push from being drawn twice. Incoming state arrives
 * through pkOpNotify or pkGameRefresh, and both pass through stepClock and showOpponentBar.
 */
#include "zarvoroot/Pralix/Script/GameLogic/LogicPK.h"

#include <cmath>
#include <memory>

#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanAvatarClickOpInfo.h"
#include "zarvoroot/Pralix/Script/Bean/AppOp/BeanGamePkOpStati.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicController.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {

namespace gc = GameConstants;
namespace gs = zarvoroot::gameState;
namespace key = GameConstants::jsonkey;

// The server's unsigned 32-bit fields (transaction id, score, remaining time) as the host decodes them
// by the push meta: a number's whole part, held to the field's range; nothing for a value that is no
// number.
std::optional<int64_t> uint32Field(const Json* v) {
    if (!v || !v->is_number()) return std::nullopt;
    const double d = std::floor(v->get<double>());
    // Written as a negated comparison so that NaN also ends as 0. With both ends held before the
    // cast, 12.9 gives 12, -3 gives 0 and 5000000000 gives 4294967295.
    if (!(d > 0)) return 0;
    if (d >= 4294967295.0) return 4294967295;
    return static_cast<int64_t>(d);
}

// A user id in one form whatever JSON kind carries it: numbers as their decimal text, as the own uid
// of the start message is read.
std::optional<std::string> uidText(const Json* v) {
    // A missing uid stays absent instead of becoming text, so it never equals a uid that is
    // present.
    if (!v || v->is_null()) return std::nullopt;
    return textForm(*v);
}

}  // namespace

bool LogicPK::isLevelGame() const {
    return c_.vsType == gc::vstype::GAME_VS_LOCAL;
}

bool LogicPK::isPkGame() const {
    return c_.vsType == gc::vstype::GAME_VS_ONLINE;
}

void LogicPK::setUpDuel(const GameInfo& gameInfo) {
    c_.uid = gameInfo.uid;
    c_.roomId = gameInfo.roomId;
    c_.gameViewStartCountDown(c_.winCondition.getWinConditionTime(), true);
    players.initPlayers(gameInfo.playerList);
    players.showPlayers(&c_);
    c_.logicCombo.init(c_.vsType, c_.uid);
    // Only stored here; readyGoDidFinish shows the guide once the game is running.
    c_.pkGuideData = LogicController::PkGuideData{gameInfo.showguide, gameInfo.lan};
}

void LogicPK::showGamePage() {
    // A decided game stays decided: neither a level nor a duel plays on after its result.
    if (c_.gameState == gs::GAME_STATE_GAME_OVER) return;
    // A level has no ready-go and runs at once, while a duel waits in the ready state for
    // readyGoDidFinish.
    if (isLevelGame()) {
        c_.gameState = gs::GAME_STATE_RUNNING;
        return;
    }
    showReadyGo();
    c_.gameState = gs::GAME_STATE_READY;
}

void LogicPK::showReadyGo() {
    c_.gameViewShowBannerOp(gc::BannerType::READY_GO);
    c_.toApp.playReadyGoVoice();
}

void LogicPK::readyGoDidFinish() {
    // The duel ended while its ready-go played.
    if (c_.gameState == gs::GAME_STATE_GAME_OVER) return;
    c_.gameState = gs::GAME_STATE_RUNNING;
    c_.gameViewStartCountDown();
    if (c_.pkGuideData) c_.showGuide(c_.pkGuideData->showGuide, c_.pkGuideData->lan);
}

void LogicPK::pkGameOver() {
    // A level's result is left to the quiet-board check, so this call does not touch its state.
    if (!isLevelGame()) c_.gameState = gs::GAME_STATE_GAME_OVER;
}

void LogicPK::didFinishInitAvatar(const std::vector<BeanAvatarDetailInfo>& initDataList) {
    if (initDataList.empty()) return;
    Json detail = Json::array();
    for (const BeanAvatarDetailInfo& avatar : initDataList) detail.push_back(avatar.toJson());
    c_.toApp.operationInfo(gc::appop::APP_OP_GAME_USER_INFO, detail);
}

void LogicPK::avatarClickEvent(const Json& uid, double centerX, double centerY) {
    c_.toApp.operationInfo(gc::appop::APP_OP_GAME_USER_CLICK,
                           BeanAvatarClickOpInfo(uid, centerX, centerY).toJson());
}

void LogicPK::vodrePKOpNotify() {
    // The handler holds the controller weakly: a push that comes after the controller is gone does
    // nothing, and the registration does not keep it alive.
    std::weak_ptr<LogicController> self = c_.weak_from_this();
    c_.helper.vodrePKOpNotify([self](bool, const std::optional<std::string>& text) {
        if (auto controller = self.lock()) controller->logicPK.pkOpNotify(text);
    });
}

void LogicPK::stepClock(const Json* lastTime) {
    const std::optional<int64_t> serverTime = uint32Field(lastTime);
    if (!serverTime) return;
    const int64_t remaining = c_.winCondition.getRemainingTime();
    // The clock is never set back. With 40 remaining, a server value of 37 adds 3 to the used
    // time, while 42 changes nothing. An absent value has already returned above, so it is not
    // taken for 0.
    if (*serverTime >= remaining) return;
    c_.winCondition.addUserTime(remaining - *serverTime);
    c_.gameViewUpdateUserTimeOp(c_.winCondition.getRemainingTime());
}

void LogicPK::showOpponentBar(const Json& player) {
    const int64_t score = uint32Field(json::find(player, "score")).value_or(0);
    c_.GameViewChangeProgressBarOp(gc::Side::Right, c_.winCondition.getProgressbyScore(score), score);
}

void LogicPK::pkOpNotify(const std::optional<std::string>& text) {
    if (!text) return;
    const std::optional<Json> decoded = json::parse(*text, "pk push");
    if (!decoded || !decoded->is_object()) {
        debug_log("operationNotify ignores a push that is no JSON object");
        return;
    }
    const Json& push = *decoded;
    const Json* players = json::find(push, key::JSON_KEY_PLAYER_INFO);
    // Done before the player checks, so a push without a player list, or one whose transaction id
    // is already known, still moves the clock.
    stepClock(json::find(push, key::JSON_KEY_LAST_TIME));
    if (!c_.uid || !players || !players->is_array()) return;
    const Json* opponent = nullptr;
    // The first entry whose uid differs from the own one is the opponent; an entry without a uid
    // counts as different.
    for (const Json& player : *players)
        if (player.is_object() && uidText(json::find(player, "uid")) != c_.uid) {
            opponent = &player;
            break;
        }
    if (!opponent) return;
    if (debugLogOn()) debug_log("operationNotify uid=%s push=%s", *c_.uid, json::dump(push));
    const int64_t transid = uint32Field(json::find(*opponent, "transid")).value_or(0);
    // Tests for equality, not order: a lower id than the last one is still drawn. A missing id
    // reads as 0.
    if (transid == c_.opIdEn) return;
    c_.opIdEn = transid;
    const Json* extra = json::find(*opponent, "extra_info");
    c_.logicCombo.showComboByJson(&c_, uidText(json::find(*opponent, "uid")), extra ? *extra : Json());
    showOpponentBar(*opponent);
    debug_log("operationNotify callback jsonStr=%s", *text);
}

// The state is the first element of the array. Unlike pkOpNotify this redraws the bar even when
// the transaction id is unchanged, and it plays no combos. Storing the id makes a later push with
// the same id skip its combo and bar.
void LogicPK::pkGameRefresh(const Json& opInfo) {
    if (!opInfo.is_array() || opInfo.empty() || !opInfo.front().is_object()) {
        WARNING("pkGameRefresh: a refresh without its state is dropped");
        return;
    }
    const Json& state = opInfo.front();
    stepClock(json::find(state, key::JSON_KEY_LAST_TIME));
    const Json* players = json::find(state, key::JSON_KEY_PLAYER_INFO);
    if (!players || !players->is_array()) return;
    for (const Json& player : *players) {
        if (!player.is_object() || uidText(json::find(player, "uid")) == c_.uid) continue;
        c_.opIdEn = uint32Field(json::find(player, "transid")).value_or(0);
        showOpponentBar(player);
    }
}

void LogicPK::reportSwap(const BoardPosPtr& pos1, const BoardPosPtr& pos2) {
    if (!pos1 || !pos2) return;
    const BeanOpInfo::OpData opdata{pos1->row, pos1->column, pos2->row, pos2->column};
    ++c_.opId;
    const auto score = static_cast<double>(c_.winCondition.getUserScore());
    // Any game that is not a level reports its swaps as duel data, while reportScore and
    // reportCombo ask for the online type itself.
    if (!isLevelGame()) {
        c_.helper.reportPKData(c_.gameId, c_.roomId, BeanOpInfo(c_.opId, score, opdata), callback());
        return;
    }
    Json extra = json::object();
    // The level goes out as text and the flag as "1" or "0", not as a JSON number or boolean.
    extra[key::JSON_KEY_LEVEL] = std::to_string(c_.level);
    extra[key::JSON_KEY_IS_LOCAL_GAME_ID] = c_.isLocalGameId ? "1" : "0";
    c_.helper.reportPassData(
        c_.gameId, BeanOpInfo(c_.opId, score, opdata, c_.winCondition.getCollectList(), extra), callback());
}

void LogicPK::reportScore() {
    if (!isPkGame()) return;
    ++c_.opId;
    c_.helper.reportPKData(c_.gameId, c_.roomId,
                           BeanOpInfo(c_.opId, static_cast<double>(c_.winCondition.getUserScore()), {}),
                           callback());
}

void LogicPK::reportCombo(int64_t comboType, std::optional<int64_t> num,
                          const std::optional<ComboTypeList>& typeList) {
    if (!isPkGame()) return;
    // Stays absent when no type list was given; a given but empty list is sent as an empty one, so
    // the two cases remain distinct.
    std::optional<std::vector<BeanOpInfoExtra::TypeInfo>> types;
    if (typeList) {
        types.emplace();
        for (const GameViewComboTypeInfo& t : *typeList) types->push_back({t.type, t.subtype});
    }
    ++c_.opId;
    const BeanOpInfo row(c_.opId, static_cast<double>(c_.winCondition.getUserScore()), {}, Json(),
                         BeanOpInfoExtra(comboType, num, types));
    c_.helper.reportPKData(c_.gameId, c_.roomId, row, callback());
}

void LogicPK::reportComboStati(int64_t action) {
    if (!isPkGame()) return;
    // Goes to the host app rather than the server, so it uses up no opId.
    c_.toApp.sendStati(gc::appop::APP_OP_GAME_REPORT,
                       BeanGamePkOpStati(action, c_.level, c_.roomId).toJson());
}

ProtoHelper::Callback LogicPK::callback() {
    // Captures nothing, so an answer may arrive after the controller has gone.
    return [](bool, const std::optional<std::string>& text) {
        debug_log("reportScore callback jsonStr=%s", text.value_or("nil"));
    };
}

}  // namespace zarvoroot
