#pragma once
// The model a person target loads for an effect, with the operations trees use, and a recording
// stand-in that keeps every call and its state for tests.
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace host {

enum class AnimationState { Error, Playing, Done, Stopped };

class EffectModel {
  public:
    virtual ~EffectModel() = default;
    virtual void SetShow(bool show) = 0;
    virtual void SetLoop(bool loop) = 0;
    // Both ends clamped into the model's frames.
    virtual void SetAnimationInterval(double first, double last) = 0;
    // To that frame, or to the start of the interval without one.
    virtual void Reset(std::optional<double> frame) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual AnimationState UpdateAnimation(double seconds) = 0;
    virtual void SetLocalPosition(const engine::Vec3& p) = 0;
    virtual void SetLocalScale(const engine::Vec3& s) = 0;
    virtual void SetLocalRotation(const engine::Quat& r) = 0;
};

class RecordedModel : public EffectModel {
  public:
    explicit RecordedModel(std::string path, int frames = 100) : file(std::move(path)), frameCount(frames) {}

    void SetShow(bool show) override;
    void SetLoop(bool on) override;
    void SetAnimationInterval(double first, double last) override;
    void Reset(std::optional<double> frame) override;
    void Play() override;
    void Stop() override;
    // The state, which Play and Stop set and a test may set to Done or Error; the time is summed.
    AnimationState UpdateAnimation(double seconds) override;
    void SetLocalPosition(const engine::Vec3& p) override;
    void SetLocalScale(const engine::Vec3& s) override;
    void SetLocalRotation(const engine::Quat& r) override;

    std::string file;
    int frameCount;
    bool shown = true;
    bool loop = false;
    double firstFrame = 0;
    double lastFrame = 0;
    std::optional<double> resetFrame;
    AnimationState state = AnimationState::Stopped;
    double advanced = 0;
    engine::Vec3 position{0.0f};
    engine::Vec3 scale{1.0f};
    engine::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Every call by name, in order.
    std::vector<std::string> calls;
};

}  // namespace host
