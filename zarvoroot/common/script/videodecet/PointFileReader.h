#pragma once
// Reads a point file line by line and cuts each line's numbers into groups as they are read, for the
// three parser services.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/services/ServiceSystem.h"
#include "zarvoroot/common/script/videodecet/ParsedLine.h"
#include "zarvoroot/common/script/videodecet/faceinfo.h"

namespace zarvoroot {

namespace pointfile {
// The numbers of a line split on any whitespace; nothing when a token is not a number.
std::optional<std::vector<double>> numbers(std::string_view line);
// The complete groups of `size` numbers that a line holds from its number `first` on (counted from 0).
size_t groupCount(std::string_view line, size_t first, size_t size);
// Calls `group` with each complete group of `size` numbers of the line from its number `first` on, in
// order, as the line is read: only one group's numbers are held at a time. The numbers before `first`
// and those of an incomplete last group are passed over. False at the first token that is not a
// number; the groups before it have been handed over.
bool forEachGroup(std::string_view line, size_t first, size_t size,
                  const std::function<void(const double*)>& group);
// Adds the face of one group of numbers to a line's results.
using FacePush = std::function<void(ParsedLine& line, const double* group)>;
// The faces of a line's numbers, one a complete group of `size` from the number `first` on.
ParsedLine facesOf(const std::vector<double>& values, size_t first, size_t size, const FacePush& push);
// The same, cut from the line's text as it is read; nothing at a token that is not a number.
std::optional<ParsedLine> facesOf(std::string_view line, size_t first, size_t size, const FacePush& push);
// Pushes count landmarks given as consecutive pixel pairs.
void pushKeypoints(faceinfo& face, const double* pairs, int count);
// The lines read from one point file at most; those after them are not read.
inline constexpr size_t kMaxLines = 1000000;
// The lines handed to the frame before the reader waits for the frame to take them.
inline constexpr size_t kLinesInFlight = 1024;

// A line's results; nothing when a token of it is not a number.
using LineParse = std::function<std::optional<ParsedLine>(std::string_view line)>;
// Hands a line's results to the frame; the reply of the call it queued there.
using LineSend = std::function<engine::AgentReply(ParsedLine&& line)>;

// Parses each line of the file, in order, and sends its results (empty ones after a bad token, which is
// logged as a warning). After every kLinesInFlight lines the reader waits until the frame has run the
// last of them, so that however long the file only a few lines wait for the frame at a time. A file of
// more than kMaxLines lines is read up to that line, with a warning. A path that cannot be opened or
// read, is no regular file (a folder among them) or is larger than the engine reads is logged as an
// error before any call: false.
bool forEachLine(const std::string& fullpath, const LineParse& parse, const LineSend& send);
}  // namespace pointfile

}  // namespace zarvoroot
