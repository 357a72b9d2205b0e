#pragma once
// Counting the files of a folder by a name pattern in which "?" stands for any one character.
#include <cstddef>
#include <string>

namespace engine {

class FileSystem;

bool matchesPattern(const std::string& name, const std::string& pattern);
// Entries of the scheme folder whose names match; 0 for a folder that does not exist.
size_t countFiles(const FileSystem& files, const std::string& folder, const std::string& pattern);

}  // namespace engine
