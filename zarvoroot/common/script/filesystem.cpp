#include "zarvoroot/common/script/filesystem.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace zarvoroot::filesystem {

namespace {

bool backslashSeparator() {
    auto* w = engine::World::currentOrNull();
    return w && w->platform() == engine::Platform::Windows;
}

// A root: nothing but slashes after the scheme, or nothing at all.
bool isRoot(const std::string& path) {
    size_t colon = path.find(':');
    std::string rest = colon == std::string::npos ? path : path.substr(colon + 1);
    return rest.find_first_not_of('/') == std::string::npos;
}

// The engine's form of a path: a slash right after the scheme names the scheme's own folder, which
// the engine writes without it ("docs:/a" is "docs:a").
std::string enginePath(const std::string& path) {
    size_t colon = path.find(':');
    if (colon == std::string::npos) return path;
    size_t start = path.find_first_not_of('/', colon + 1);
    return path.substr(0, colon + 1) + (start == std::string::npos ? "" : path.substr(start));
}

}  // namespace

std::string normalize(const std::string& path) {
    if (!backslashSeparator()) return path;
    std::string out = path;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::optional<engine::FileAttributes> attributes(const std::string& path) {
    std::string p = normalize(path);
    if (backslashSeparator() && !p.empty() && p.back() == '/') p += '.';
    auto* w = engine::World::currentOrNull();
    if (!w) return std::nullopt;
    return w->files().attributes(enginePath(p));
}

bool exists(const std::string& path) {
    return attributes(path).has_value();
}

std::string dirname(const std::string& path) {
    std::string p = normalize(path);
    size_t end = p.find_last_not_of('/');
    if (end == std::string::npos) return path;
    size_t cut = p.find_last_of('/', end);
    if (cut == std::string::npos) return path;
    return p.substr(0, cut + 1);
}

MkdirResult rmkdir(const std::string& path) {
    std::string p = normalize(path);
    if (exists(p)) return {true, ""};
    std::string parent = dirname(p);
    if (parent == p) {
        // A single name lies in a folder that exists; only a root cannot be made.
        if (isRoot(p)) return {false, "mkdir: unable to create root directory"};
    } else if (MkdirResult made = rmkdir(parent); !made) {
        return {false, made.error + " (creating " + p + ")"};
    }
    auto* w = engine::World::currentOrNull();
    if (!w) return {false, p + ": no file system"};
    std::string error;
    if (!w->files().makeDirectory(enginePath(p), error)) return {false, error};
    return {true, ""};
}

}  // namespace zarvoroot::filesystem
