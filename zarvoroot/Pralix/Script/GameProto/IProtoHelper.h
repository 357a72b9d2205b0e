#pragma once
// URIs of the server protocol's messages: each is the message number times 256 plus 170.
#include <cstdint>

namespace zarvoroot::IProtoHelper {

constexpr int64_t protoUri(int64_t messageNumber) {
    return messageNumber * 256 + 170;
}

// Report of a level game.
inline constexpr int64_t PCS_VodrePassOpReqURI = protoUri(134);
inline constexpr int64_t PCS_VodrePassOpResURI = protoUri(135);
// Push of the room players' states, on the transfer channel and on the room broadcast.
inline constexpr int64_t PCS_VodrePKOpNotifyURI = protoUri(138);
// Report of a PK game.
inline constexpr int64_t PCS_VodrePKOpReqURI = protoUri(139);
inline constexpr int64_t PCS_VodrePKOpResURI = protoUri(140);

}  // namespace zarvoroot::IProtoHelper
