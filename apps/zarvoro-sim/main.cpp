// zarvoro-sim: plays the engine and the host around the bundle, headless. See README.md.
#include <iostream>

#include "apps/zarvoro-sim/EffectRunner.h"
#include "apps/zarvoro-sim/SimFiles.h"
#include "apps/zarvoro-sim/SimOptions.h"
#include "apps/zarvoro-sim/SimRunner.h"
#include "apps/zarvoro-sim/SimScript.h"

// Checks all input before a runner is built, then plays either an effect or the game. The exit
// status is 2 for bad options, files or scripts and for a runner that reports a failure text, 1
// when the run returns false without one, and 0 otherwise.
int main(int argc, char** argv) {
    using namespace zarvoro_sim;
    std::string error;
    auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "zarvoro-sim: " << error << "\n" << usage() << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << usage() << "\n";
        return 0;
    }
    // Tested before any frame is played, so a bad snapshot path ends the program at once instead
    // of after a long run.
    for (const SnapshotRequest& shot : options->snapshots)
        if (!writableFile(shot.file, error)) {
            std::cerr << "zarvoro-sim: --snapshot " << shot.file << ": " << error << "\n";
            return 2;
        }
    std::vector<SimEvent> events;
    // Without a script the list stays empty and the run simply gets no scripted events.
    if (!options->script.empty()) {
        auto text = readInputFile(options->script, error);
        // Parsing is skipped when the read fails, so error still holds the reader's message and
        // one branch reports both cases.
        auto parsed = text ? parseScript(*text, error) : std::nullopt;
        if (!parsed) {
            std::cerr << "zarvoro-sim: script " << options->script << ": " << error << "\n";
            return 2;
        }
        events = std::move(*parsed);
    }
    // Every path in this block returns, so a level given along with the effect entry is never
    // read.
    if (options->entry == SimOptions::Entry::Effect) {
        if (!EffectRunner::checkEvents(events, error)) {
            std::cerr << "zarvoro-sim: script " << options->script << ": " << error << "\n";
            return 2;
        }
        if (!EffectRunner::checkFolders(*options, error)) {
            std::cerr << "zarvoro-sim: " << error << "\n";
            return 2;
        }
        EffectRunner effect(*options, std::move(events), std::cout);
        const bool played = effect.run();
        // The failure text is looked at before the result, so a failed run gives 2 and not 1.
        if (!effect.failure().empty()) {
            std::cerr << "zarvoro-sim: " << effect.failure() << "\n";
            return 2;
        }
        return played ? 0 : 1;
    }
    if (!options->level.empty()) {
        auto text = readInputFile(options->level, error);
        auto message = text ? levelStartMessage(*text, error) : std::nullopt;
        if (!message) {
            std::cerr << "zarvoro-sim: level " << options->level << ": " << error << "\n";
            return 2;
        }
        // Must be stored before the runner is built below, because both the runner and entryFor
        // are handed these options.
        options->levelMessage = *message;
    }
    SimRunner runner(*options, std::move(events), std::cout, SimRunner::entryFor(*options));
    // A run that was to play the game to its end and did not is a failure.
    const bool played = runner.run();
    if (!runner.failure().empty()) {
        std::cerr << "zarvoro-sim: " << runner.failure() << "\n";
        return 2;
    }
    return played ? 0 : 1;
}
