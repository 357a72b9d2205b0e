#include "apps/zarvoro-sim/SimFiles.h"

#include <filesystem>
#include <fstream>

namespace zarvoro_sim {

std::optional<std::string> readInputFile(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        error = "no such file";
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        error = "not a regular file (a folder, a device or a pipe)";
        return std::nullopt;
    }
    const std::string tooLarge = "larger than " + std::to_string(kMaxInputBytes >> 20) + " MiB";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    // Read in pieces up to the limit: the size the file system reports may be out of date.
    std::string text;
    char piece[1 << 16];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        text.append(piece, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxInputBytes) {
            error = tooLarge;
            return std::nullopt;
        }
    }
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text;
}

}  // namespace zarvoro_sim
