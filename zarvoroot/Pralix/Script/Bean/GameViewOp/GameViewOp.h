#pragma once
// The base of every view-operation record: one visible change that the match controller queues for the
// game screen, tagged with its gamecommand code. Records hold the controller's own objects, never
// copies; a field left absent is passed on as absent.
#include <memory>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/GameConstants.h"

namespace zarvoroot {

struct GameViewOp {
    // Absent only on a record made without a code.
    std::optional<int> opType;

    explicit GameViewOp(std::optional<int> opType = std::nullopt) : opType(opType) {}
    virtual ~GameViewOp() = default;

    // The record as its class, or nullptr when it is of another class.
    template <class Record>
    const Record* as() const {
        return dynamic_cast<const Record*>(this);
    }
    template <class Record>
    Record* as() {
        return dynamic_cast<Record*>(this);
    }
};

using GameViewOpPtr = std::shared_ptr<GameViewOp>;

}  // namespace zarvoroot
