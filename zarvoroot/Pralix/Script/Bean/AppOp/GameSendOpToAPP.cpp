/*
 * Collects operation records and hands them to AppInvoker as one message. The sound and vibration
 * helpers build a payload and pass it to operationInfo, which numbers and wraps it for addDetail.
 * Nothing goes out until sendData or sendDataStati is called; the two differ only in the command
 * code.
 */
#include "zarvoroot/Pralix/Script/Bean/AppOp/GameSendOpToAPP.h"

#include <string>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"
#include "zarvoroot/common/script/base/AppInvoker.h"

namespace zarvoroot {

namespace gc = GameConstants;
namespace key = GameConstants::jsonkey;

// Does not write the number into the record: a caller that skips operationInfo has to put the
// current id in itself.
void GameSendOpToAPP::addDetail(Json record) {
    detail.push_back(std::move(record));
    ++id;
}

void GameSendOpToAPP::operationInfo(int64_t mType, const Json& payload) {
    Json record = json::object();
    record[key::JSON_KEY_ID] = id;
    record[key::JSON_KEY_OPERATION] = mType;
    if (!payload.is_null()) record[key::JSON_KEY_DETAIL] = payload;
    addDetail(std::move(record));
}

void GameSendOpToAPP::playSound(std::string_view voice, int64_t loop) {
    Json payload = json::object();
    payload[key::JSON_KEY_VOICE] = std::string(voice);
    payload[key::JSON_KEY_LOOP] = loop;
    payload[key::JSON_KEY_PLAY] = true;
    operationInfo(gc::appop::APP_OP_SOUND_CONTROL, payload);
}

void GameSendOpToAPP::stopSound(std::string_view voice) {
    Json payload = json::object();
    payload[key::JSON_KEY_VOICE] = std::string(voice);
    payload[key::JSON_KEY_LOOP] = 0;
    payload[key::JSON_KEY_PLAY] = false;
    operationInfo(gc::appop::APP_OP_SOUND_CONTROL, payload);
}

void GameSendOpToAPP::vibration(double Duration) {
    Json payload = json::object();
    payload[key::JSON_KEY_DURATION] = Duration;
    payload[key::JSON_KEY_PLAY] = true;
    operationInfo(gc::appop::APP_OP_VIBRATION, payload);
}

void GameSendOpToAPP::sendData() {
    send(gc::appcommandcode::APP_COMMAND_CODE_SEND_OP_TO_APP);
}

void GameSendOpToAPP::sendDataStati() {
    send(gc::appcommandcode::APP_COMMAND_CODE_SEND_OP_TO_APP_STATI);
}

void GameSendOpToAPP::send(int64_t commandCode) {
    if (detail.empty()) return;
    Json message = json::object();
    message[key::JSON_KEY_OPERATION] = commandCode;
    message[key::JSON_KEY_DETAIL] = Json(detail);
    // Emptied after the copy into the message but before the hand-over, so a record added during
    // sendTable starts a new batch at 1.
    detail.clear();
    id = 1;
    AppInvoker::sendTable(message);
}

}  // namespace zarvoroot
