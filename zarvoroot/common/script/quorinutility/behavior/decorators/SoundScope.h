#pragma once
// Loads the sound soundfile per person and puts it under "soundscope".
#include <string>

#include "zarvoroot/common/script/quorinutility/behavior/decorators/ResourceScope.h"

namespace zarvoroot::behavior {

class SoundScope : public ResourceScope {
  public:
    explicit SoundScope(const Json& properties = Json::object());

    std::string soundfile;

  protected:
    void loadAndInit(host::PersonTarget& person, tvk::Tick& tick) override;
    std::optional<tvk::Status> fetchAndRun(host::PersonTarget& person, tvk::Tick& tick) override;
};

}  // namespace zarvoroot::behavior
