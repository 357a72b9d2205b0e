#pragma once
// Path handling and recursive directory creation over the engine's file system. A path is
// "scheme:rest"; a rest that starts with a slash is absolute, rooted at the scheme's folder
// ("docs:/"), any other is relative to that folder. On Windows the directory separator is the
// backslash; these helpers turn it into a forward slash first.
#include <optional>
#include <string>

#include "platform/engine/FileSystem.h"

namespace zarvoroot::filesystem {

// On Windows every backslash becomes a forward slash; elsewhere the path is returned unchanged.
std::string normalize(const std::string& path);
// The file system's attributes of the path, nothing when it does not exist. On Windows a path that
// ends in "/" is asked for with "." appended, so a directory named with a trailing slash is found.
std::optional<engine::FileAttributes> attributes(const std::string& path);
bool exists(const std::string& path);
// The path without its last component and the slashes after it ("a/b/c" and "a/b/c/" give "a/b/",
// "/a" gives "/"); the path exactly as given when nothing would be left.
std::string dirname(const std::string& path);

// Creates a directory and every missing parent; true when it exists afterwards. On failure
// gives false and why.
struct MkdirResult {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};
MkdirResult rmkdir(const std::string& path);

}  // namespace zarvoroot::filesystem
