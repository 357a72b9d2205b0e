#pragma once
// The runner's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "apps/zarvoro-sim/SceneSnapshot.h"
#include "platform/engine/World.h"

#ifndef ZARVORO_SIM_ASSETS
#define ZARVORO_SIM_ASSETS ""
#endif

namespace zarvoro_sim {

// The longest frame a run may step: every second of a frame is one tick of the one-second timer.
inline constexpr double kMaxDt = 60;

struct SimOptions {
    int64_t frames = 600;
    double dt = 1.0 / 60;
    int width = 720;
    int height = 1280;
    engine::Platform profile = engine::Platform::Android;
    bool debug = false;
    std::string script;  // path of a file of JSON event lines; empty: none
    std::string level;   // path of a level description or a whole start message; empty: none
    // The start message made from the level file; the android profile sends it once the window is ready.
    std::string levelMessage;
    bool dumpScreen = false;  // every render-controller call as a JSON line
    bool dumpScene = false;   // the shown widgets of the scene as JSON lines at the end of the run
    bool board = false;       // the board as text whenever it is quiet
    std::vector<SnapshotRequest> snapshots;  // pictures of the scene after those frames
    // Plays the host and the player: match finished once the board is drawn, then a move of the move
    // search whenever the board is still, until the game is over; the run ends with the game.
    bool autoplay = false;
    // The asset catalogue the engine reads at start; empty: none.
    std::string assets = ZARVORO_SIM_ASSETS;
    // The screen the game plays on: the headless one, or the game screen over the stand-in engine.
    enum class Screen { Headless, Game };
    Screen screen = Screen::Game;
    // What the runner boots: the game's main object, or the effect entry frame with an effect package.
    enum class Entry { Game, Effect };
    Entry entry = Entry::Game;
    std::string replay;   // the recording the effect frame replays on Windows; empty: the test recording
    std::string package;  // the effect package's folder, holding package.json; empty: the test package
    bool help = false;
};

// The options, or nothing with `error` saying what is wrong.
std::optional<SimOptions> parseOptions(const std::vector<std::string>& args, std::string& error);

const char* usage();

// The start message of a level file: the file's message itself when it carries an operation type,
// otherwise a start message around the level description it holds. Nothing, with `error`, for a text
// that is not a JSON object.
std::optional<std::string> levelStartMessage(const std::string& text, std::string& error);

}  // namespace zarvoro_sim
