#pragma once
// The fall of one candy along its legs; type and subtype make the candy when none stands at startPos.
#include <cstdint>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BeanCandyMoveInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewCandyDropOp.h"
#include "zarvoroot/Pralix/Script/Bean/GameViewOp/GameViewOp.h"

namespace zarvoroot {

// Carries the plain drop's fields, so a handler of the shared code can read either record as a drop.
struct GameViewCandyDropTraceOp : GameViewCandyDropOp {
    BeanTraceListPtr traceList;

    explicit GameViewCandyDropTraceOp(BeanTraceListPtr traceList = nullptr, BoardPosPtr startPos = nullptr,
                                      BoardPosPtr endPos = nullptr,
                                      std::optional<int64_t> type = std::nullopt,
                                      std::optional<int64_t> subtype = std::nullopt)
        : GameViewCandyDropOp(std::move(startPos), std::move(endPos), type, subtype),
          traceList(std::move(traceList)) {}
};

}  // namespace zarvoroot
