/*
 * Names are compared whole and byte by byte, so a pattern matches only names of its own length.
 */
#include "platform/engine/assets/FilePattern.h"

#include "platform/engine/FileSystem.h"

namespace engine {

bool matchesPattern(const std::string& name, const std::string& pattern) {
    if (name.size() != pattern.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (pattern[i] != '?' && pattern[i] != name[i]) return false;
    return true;
}

size_t countFiles(const FileSystem& files, const std::string& folder, const std::string& pattern) {
    size_t n = 0;
    for (const std::string& name : files.list(folder))
        if (matchesPattern(name, pattern)) ++n;
    return n;
}

}  // namespace engine
