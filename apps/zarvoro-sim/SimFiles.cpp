/*
 * Reads inputs under a size bound and tests output paths ahead of a run. `writableFile` judges the
 * file itself if it exists, otherwise the folder that would hold it.
 */
#include "apps/zarvoro-sim/SimFiles.h"

#include <unistd.h>

#include <filesystem>

#include "platform/engine/FileSystem.h"

namespace zarvoro_sim {

std::optional<std::string> readInputFile(const std::string& path, std::string& error) {
    return engine::FileSystem::readDiskFile(path, kMaxInputBytes, error);
}

bool writableFile(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file(path);
    if (file.empty() || !file.has_filename()) {
        error = "no file name";
        return false;
    }
    const fs::file_status status = fs::status(file, ec);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) {
            error = "not a regular file (a folder, a device or a pipe)";
            return false;
        }
        if (::access(file.c_str(), W_OK) != 0) {
            error = "the file may not be written";
            return false;
        }
        return true;
    }
    // A bare name such as "out.png" has no parent path and is created in the working directory.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) {
        error = "no such folder: " + folder.string();
        return false;
    }
    // Creating a file takes both write and search permission on its folder.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        error = "the folder may not be written: " + folder.string();
        return false;
    }
    return true;
}

}  // namespace zarvoro_sim
