#pragma once
// A particle system a person target loads for an effect, with the operations trees use, and a
// recording stand-in.
#include <map>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace host {

class EffectParticles {
  public:
    virtual ~EffectParticles() = default;
    virtual void SetShow(bool show) = 0;
    virtual void Reset() = 0;
    virtual void Update(double seconds) = 0;
    virtual void AsyncUpdate(double seconds) = 0;
    // An unknown parameter name changes nothing.
    virtual void SetParamMultipiler(const std::string& name, double value) = 0;
    // Keep the vector as the global offset or scale and pass it to the material.
    virtual void SetGlobalOffset(const engine::Vec3& v) = 0;
    virtual void SetGlobalScale(const engine::Vec3& v) = 0;
    virtual void SetLocalPosition(const engine::Vec3& p) = 0;

    // The current global offset and scale; callers may change them in place and apply them again.
    engine::Vec3 globaloffset{0.0f};
    engine::Vec3 globalscale{1.0f};
};

class RecordedParticles : public EffectParticles {
  public:
    // The parameter names a particle system knows.
    static const std::vector<std::string>& parameterNames();

    explicit RecordedParticles(std::string path) : file(std::move(path)) {}

    void SetShow(bool show) override;
    void Reset() override;
    void Update(double seconds) override;
    void AsyncUpdate(double seconds) override;
    void SetParamMultipiler(const std::string& name, double value) override;
    void SetGlobalOffset(const engine::Vec3& v) override;
    void SetGlobalScale(const engine::Vec3& v) override;
    void SetLocalPosition(const engine::Vec3& p) override;

    std::string file;
    bool shown = true;
    int resets = 0;
    std::vector<double> updates;       // seconds of each Update
    std::vector<double> asyncUpdates;  // seconds of each AsyncUpdate
    std::map<std::string, double> multipliers;
    // The material parameters written: "PARTICLE_GLOBAL_OFFSET", "PARTICLE_GLOBAL_SCALE".
    std::map<std::string, engine::Vec3> parameters;
    engine::Vec3 position{0.0f};
};

}  // namespace host
