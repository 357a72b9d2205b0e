// zarvoro-sim: plays the engine and the host around the bundle, headless. See README.md.
#include <fstream>
#include <iostream>
#include <sstream>

#include "apps/zarvoro-sim/SimOptions.h"
#include "apps/zarvoro-sim/SimRunner.h"
#include "apps/zarvoro-sim/SimScript.h"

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
    std::vector<SimEvent> events;
    if (!options->script.empty()) {
        std::ifstream in(options->script);
        if (!in) {
            std::cerr << "zarvoro-sim: cannot read script " << options->script << "\n";
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        auto parsed = parseScript(text.str(), error);
        if (!parsed) {
            std::cerr << "zarvoro-sim: " << options->script << ": " << error << "\n";
            return 2;
        }
        events = std::move(*parsed);
    }
    if (!options->level.empty()) {
        std::ifstream in(options->level);
        if (!in) {
            std::cerr << "zarvoro-sim: cannot read level " << options->level << "\n";
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        auto message = levelStartMessage(text.str(), error);
        if (!message) {
            std::cerr << "zarvoro-sim: " << options->level << ": " << error << "\n";
            return 2;
        }
        options->levelMessage = *message;
    }
    SimRunner runner(*options, std::move(events), std::cout, SimRunner::entryFor(*options));
    runner.run();
    return 0;
}
