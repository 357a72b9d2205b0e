#pragma once
// The laser rays: owns the one Ray and forwards bursts to it.
#include <memory>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Ray/Ray.h"

namespace zarvoroot {

class RayInterface : public ScreenFacade {
  public:
    const char* name() const override { return "RayInterface"; }
    void preload() override { make(); }
    void initialize() override { make(); }
    void update(double dt) override {
        if (ray) ray->update(dt);
    }
    void clear() override {
        if (ray) ray->clear();
    }

    // Nothing when either is absent.
    void startRay(const BoardPosPtr& startPos, const PosListPtr& endPosList);
    // A fixed burst for the debug harness, from (6,6) to seven cells, the last the start cell itself.
    void show();
    void hide() {
        if (ray) ray->resetCacheLayer();
    }

    const Ray* getRay() const { return ray.get(); }

  private:
    void make() {
        if (!ray) ray = std::make_unique<Ray>();
    }

    std::unique_ptr<Ray> ray;
};

}  // namespace zarvoroot
