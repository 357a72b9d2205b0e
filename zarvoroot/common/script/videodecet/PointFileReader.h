#pragma once
// Reads a point file line by line, splitting each line into numbers, for the three parser services.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/services/ServiceSystem.h"
#include "zarvoroot/common/script/videodecet/faceinfo.h"

namespace zarvoroot {

namespace pointfile {
// The numbers of a line split on any whitespace; nothing when a token is not a number.
std::optional<std::vector<double>> numbers(std::string_view line);
// Pushes count landmarks given as consecutive pixel pairs.
void pushKeypoints(faceinfo& face, const double* pairs, int count);
// The lines read from one point file at most; those after them are not read.
inline constexpr size_t kMaxLines = 1000000;
// The lines handed to the frame before the reader waits for the frame to take them.
inline constexpr size_t kLinesInFlight = 1024;

// Calls back once per line of the file, in order, with its numbers (empty after a bad token, which is
// logged as a warning); `f` gives the reply of the call it queued for the frame. After every
// kLinesInFlight lines the reader waits until the frame has run the last of them, so that however long
// the file only a few lines wait for the frame at a time. A file of more than kMaxLines lines is read up
// to that line, with a warning. A path that cannot be opened or read, is no regular file (a folder among
// them) or is larger than the engine reads is logged as an error before any call: false.
bool forEachLine(const std::string& fullpath,
                 const std::function<engine::AgentReply(const std::vector<double>&)>& f);
}  // namespace pointfile

}  // namespace zarvoroot
