#pragma once
// The script runtime's tuning switches: the garbage collector's pace and the just-in-time compiler.
// The stand-in only records what the bundle asked for.
#include <vector>

namespace engine {

class ScriptRuntime {
  public:
    // One setting of the collector, as the bundle asked for it.
    struct GcSetting {
        enum class Kind { Pause, StepMultiplier };
        Kind kind;
        int percent;
        bool operator==(const GcSetting&) const = default;
    };

    // The collector waits until memory grows by `percent` before a new cycle.
    void setGcPause(int percent) {
        gcPause_ = percent;
        gcSettings_.push_back({GcSetting::Kind::Pause, percent});
    }
    // How much work one incremental step of the collector does, in percent of allocation.
    void setGcStepMultiplier(int percent) {
        gcStepMultiplier_ = percent;
        gcSettings_.push_back({GcSetting::Kind::StepMultiplier, percent});
    }
    // Stops compiling and discards what was compiled; the runtime interprets from then on.
    void switchJitOff() {
        jitOn_ = false;
        ++jitFlushes_;
    }

    int gcPause() const { return gcPause_; }
    int gcStepMultiplier() const { return gcStepMultiplier_; }
    // Every collector setting asked for, in order; also those that repeat the value in force.
    const std::vector<GcSetting>& gcSettings() const { return gcSettings_; }
    bool jitOn() const { return jitOn_; }
    int jitFlushes() const { return jitFlushes_; }

  private:
    int gcPause_ = 200;
    int gcStepMultiplier_ = 200;
    std::vector<GcSetting> gcSettings_;
    bool jitOn_ = true;
    int jitFlushes_ = 0;
};

}  // namespace engine
