#pragma once
// The script runtime's tuning switches: the garbage collector's pace and the just-in-time compiler.
// The stand-in only records what the bundle asked for.
namespace engine {

class ScriptRuntime {
  public:
    // The collector waits until memory grows by `percent` before a new cycle.
    void setGcPause(int percent) { gcPause_ = percent; }
    // How much work one incremental step of the collector does, in percent of allocation.
    void setGcStepMultiplier(int percent) { gcStepMultiplier_ = percent; }
    // Stops compiling and discards what was compiled; the runtime interprets from then on.
    void switchJitOff() {
        jitOn_ = false;
        ++jitFlushes_;
    }

    int gcPause() const { return gcPause_; }
    int gcStepMultiplier() const { return gcStepMultiplier_; }
    bool jitOn() const { return jitOn_; }
    int jitFlushes() const { return jitFlushes_; }

  private:
    int gcPause_ = 200;
    int gcStepMultiplier_ = 200;
    bool jitOn_ = true;
    int jitFlushes_ = 0;
};

}  // namespace engine
