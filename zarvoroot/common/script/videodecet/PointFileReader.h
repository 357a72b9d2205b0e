#pragma once
// Reads a point file line by line, splitting each line into numbers, for the three parser services.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zarvoroot/common/script/videodecet/faceinfo.h"

namespace zarvoroot {

namespace pointfile {
// The numbers of a line split on any whitespace; nothing when a token is not a number.
std::optional<std::vector<double>> numbers(std::string_view line);
// Pushes count landmarks given as consecutive pixel pairs.
void pushKeypoints(faceinfo& face, const double* pairs, int count);
// Calls back once per line of the file, in order, with its numbers (empty after a bad token, which is
// logged as a warning). A path that cannot be opened or read, is no regular file (a folder among them)
// or is larger than the engine reads is logged as an error before any call: false.
bool forEachLine(const std::string& fullpath, const std::function<void(const std::vector<double>&)>& f);
}  // namespace pointfile

}  // namespace zarvoroot
