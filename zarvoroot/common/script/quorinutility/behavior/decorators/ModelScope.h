#pragma once
// Loads a model (and its physics when physxfile is given) per person, placed by position, rotation
// (degrees about x, y, z) and scale, and puts it under "modelscope" and "physicsscope".
#include <string>

#include "platform/math/Math.h"
#include "zarvoroot/common/script/quorinutility/behavior/decorators/ResourceScope.h"

namespace zarvoroot::behavior {

class ModelScope : public ResourceScope {
  public:
    explicit ModelScope(const Json& properties = Json::object());

    std::string modelfile;
    std::string physxfile;
    engine::Vec3 position;
    engine::Quat rotation;
    engine::Vec3 scale;

  protected:
    void loadAndInit(host::PersonTarget& person, tvk::Tick& tick) override;
    std::optional<tvk::Status> fetchAndRun(host::PersonTarget& person, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
