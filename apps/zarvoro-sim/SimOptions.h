#pragma once
// The runner's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/World.h"

namespace zarvoro_sim {

struct SimOptions {
    int64_t frames = 600;
    double dt = 1.0 / 60;
    int width = 720;
    int height = 1280;
    engine::Platform profile = engine::Platform::Android;
    bool debug = false;
    std::string script;  // path of a file of JSON event lines; empty: none
    bool help = false;
};

// The options, or nothing with `error` saying what is wrong.
std::optional<SimOptions> parseOptions(const std::vector<std::string>& args, std::string& error);

const char* usage();

}  // namespace zarvoro_sim
