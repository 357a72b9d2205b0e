#pragma once
// The physics object of a loaded model, and a recording stand-in.
#include <string>

namespace host {

// The physics of a loaded model.
class EffectPhysics {
  public:
    virtual ~EffectPhysics() = default;
    virtual void EnablePhysics() = 0;
    virtual void DisablePhysics() = 0;
};

class RecordedPhysics : public EffectPhysics {
  public:
    explicit RecordedPhysics(std::string path) : file(std::move(path)) {}
    void EnablePhysics() override { enabled = true; }
    void DisablePhysics() override { enabled = false; }

    std::string file;
    bool enabled = false;
};

}  // namespace host
