#pragma once
// Sets a parameter of every scoped particle system from the sound volume through a curve of
// (volume, value) points: any property whose key contains "curve", a text "volume,value".
#include <string>
#include <vector>

#include "zarvoroot/common/script/quorinutility/behavior/EffectAction.h"

namespace zarvoroot::behavior {

class ParticleParamMusic : public EffectAction {
  public:
    struct Point {
        double volume;
        double value;
    };

    explicit ParticleParamMusic(const Json& properties = Json::object());
    tvk::Status tick(tvk::Tick& tick) override;

    // The curve's value at a volume: the end values outside the points, linear between them.
    double valueAt(double volume) const;

    std::string paramname;
    std::vector<Point> curve;  // by ascending volume
};

}  // namespace zarvoroot::behavior
