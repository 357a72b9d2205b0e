#pragma once
// A batch of operation records for the host application (sounds, vibration, game notices, statistics),
// sent as one JSON message with send code 0. Records are numbered from 1 in the order they are added;
// every send empties the batch and starts the numbering over.
#include <cstdint>
#include <string_view>
#include <vector>

#include "zarvoroot/common/script/Json.h"

namespace zarvoroot {

class GameSendOpToAPP {
  public:
    GameSendOpToAPP() = default;

    // The number the next record gets.
    int64_t id = 1;
    // The records in the order added; record n stands at index n - 1.
    std::vector<Json> detail;

    // Stores the record at position `id` and moves `id` on.
    void addDetail(Json record);
    // Adds a record numbered `id` with operation `mType`; a null detail leaves the detail key out.
    void operationInfo(int64_t mType, const Json& detail = nullptr);
    void playSound(std::string_view voice, int64_t loop);
    void stopSound(std::string_view voice);
    // A vibration of `Duration` milliseconds.
    void vibration(double Duration);

    // Nothing for an empty batch; otherwise the records go out as a batch of operations.
    void sendData();
    // The same as a batch of statistics.
    void sendDataStati();

  private:
    void send(int64_t commandCode);
};

}  // namespace zarvoroot
