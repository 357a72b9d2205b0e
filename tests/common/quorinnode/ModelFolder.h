#pragma once
// Model folders for tests: a fixture folder of tests/data/models copied into the world's documents, or a
// description text written as a folder's "config.json".
#include <filesystem>
#include <string>

#include "platform/engine/World.h"

namespace zarvoroot::testing {

// Copies tests/data/models/<name> to "docs:models/<name>" and gives that path.
inline std::string copyModelFolder(engine::World& world, const std::string& name) {
    const auto to = world.folder() / "docs" / "models" / name;
    std::filesystem::create_directories(to);
    std::filesystem::copy(
        std::filesystem::path(ZARVORO_TEST_DATA) / "models" / name, to,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    return "docs:models/" + name;
}

// Writes the text as "docs:models/<name>/config.json" and gives the folder's path.
inline std::string writeModelFolder(engine::World& world, const std::string& name,
                                    const std::string& config) {
    const std::string folder = "docs:models/" + name;
    world.files().makeDirectory("docs:models");
    world.files().makeDirectory(folder);
    world.files().write(folder + "/config.json", config);
    return folder;
}

}  // namespace zarvoroot::testing
