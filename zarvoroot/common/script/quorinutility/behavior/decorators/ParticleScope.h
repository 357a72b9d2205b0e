#pragma once
// Loads the particle systems its free-named properties give per person, placed at position and
// advanced preloopcount steps of 0.033 seconds, and puts them under "particlescope".
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/quorinutility/behavior/decorators/ResourceScope.h"

namespace zarvoroot::behavior {

class ParticleScope : public ResourceScope {
  public:
    // Steps an effect may ask for; more would hold the frame that loads it.
    static constexpr int64_t kMaxPreloop = 1000;

    explicit ParticleScope(const Json& properties = Json::object());

    std::vector<std::string> paths;
    engine::Vec3 position;
    int64_t preloopcount = 0;

  protected:
    void loadAndInit(host::PersonTarget& person, tvk::Tick& tick) override;
    std::optional<tvk::Status> fetchAndRun(host::PersonTarget& person, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
