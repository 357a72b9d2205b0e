#pragma once
// The runner's effect entry: boots the effect entry frame instead of the game on the stand-in engine,
// hands it the recording to replay (Windows) or the host's video texture (phones), loads an effect
// package, steps frames with the touches of the script and prints one JSON line a frame: the faces and
// actions detected, the root status of every tree of the package and the post effects run, in their
// order. Engine log lines go to standard error.
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "apps/zarvoro-sim/SimOptions.h"
#include "apps/zarvoro-sim/SimScript.h"
#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/imageeffect/denoise_test.h"

#ifndef ZARVORO_SIM_EFFECT_DATA
#define ZARVORO_SIM_EFFECT_DATA ""
#endif

namespace zarvoro_sim {

class EffectRunner {
  public:
    // The package's description inside its folder, and the recording's point file inside its folder.
    static constexpr const char* kPackageFile = "package.json";
    static constexpr const char* kDefaultPackage = ZARVORO_SIM_EFFECT_DATA;
    static constexpr const char* kDefaultReplay = ZARVORO_SIM_EFFECT_DATA "/noise";

    // False, with `error`, when the recording or package folder the options name is not usable.
    static bool checkFolders(const SimOptions& options, std::string& error);
    // False, with `error`, when the script holds an event the effect frame has no entry for: it takes
    // touches only.
    static bool checkEvents(const std::vector<SimEvent>& events, std::string& error);

    EffectRunner(SimOptions options, std::vector<SimEvent> events, std::ostream& out, bool echoLog = true);
    ~EffectRunner();
    EffectRunner(const EffectRunner&) = delete;
    EffectRunner& operator=(const EffectRunner&) = delete;

    // Plays the run; false when the package did not load, a picture could not be written or on a failure.
    bool run();
    // Why the run could not be played as asked, empty when it could: an asset catalogue that did not
    // load, a picture that could not be written.
    const std::string& failure() const { return failure_; }

    engine::World& world() { return world_; }
    zarvoroot::denoise_test* frame() const { return frame_.get(); }

    // What one frame shows: detections, tree statuses and post effects.
    zarvoroot::Json frameLine(int64_t frame);

  private:
    void printLine(const zarvoroot::Json& line);
    zarvoroot::Json postEffectsRun();
    bool takeSnapshots(int64_t frame);

    SimOptions options_;
    std::vector<SimEvent> events_;
    std::ostream& out_;
    engine::World world_;
    host::GameApp host_;
    std::unique_ptr<zarvoroot::denoise_test> frame_;
    // Post-effect runs counted before the frame, by entity id.
    std::vector<int> processed_;
    std::string failure_;
};

// Writes the picture of the main camera's target as a PNG; false with `error` when it has no pixels yet
// or the file cannot be written.
bool writeCameraPicture(engine::World& world, const zarvoroot::denoise_test& frame, const std::string& file,
                        std::string& error);

}  // namespace zarvoro_sim
