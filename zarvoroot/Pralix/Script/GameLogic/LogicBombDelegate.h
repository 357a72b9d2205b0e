#pragma once
// What the bomb engine asks of the match controller: showing the birth of a special candy.
#include <cstdint>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

class LogicBombDelegate {
  public:
    virtual ~LogicBombDelegate() = default;
    // A special candy of that colour type and kind is being born at the cell.
    virtual void genSpecCandy(const BoardPosPtr& pos, int64_t type, int64_t subtype) = 0;
};

}  // namespace zarvoroot
