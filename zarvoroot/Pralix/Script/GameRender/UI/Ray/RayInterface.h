#pragma once
// The laser rays from a colour bomb to the cells it strikes. Until the ray widgets are drawn the rays
// show nothing; they owe the match controller no report.
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class RayInterface : public ScreenFacade {
  public:
    const char* name() const override { return "RayInterface"; }
    void startRay(const BoardPosPtr&, const PosListPtr&) {}
};

}  // namespace zarvoroot
