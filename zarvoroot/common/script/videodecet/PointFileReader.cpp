#include "zarvoroot/common/script/videodecet/PointFileReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/engine/FileSystem.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::pointfile {

namespace {

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The line's next token from `at` on, moving `at` past it; empty at the line's end.
std::string_view nextToken(std::string_view line, size_t& at) {
    while (at < line.size() && isSpace(line[at])) ++at;
    const size_t start = at;
    while (at < line.size() && !isSpace(line[at])) ++at;
    return line.substr(start, at - start);
}

std::optional<double> toNumber(std::string_view token) {
    // from_chars takes no plus sign; numbers written with one are numbers all the same.
    if (token.size() > 1 && token[0] == '+') token.remove_prefix(1);
    double v = 0;
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    if (ec != std::errc() || ptr != token.data() + token.size()) return std::nullopt;
    return v;
}

size_t tokenCount(std::string_view line) {
    size_t count = 0;
    for (size_t at = 0; !nextToken(line, at).empty();) ++count;
    return count;
}

}  // namespace

std::optional<std::vector<double>> numbers(std::string_view line) {
    std::vector<double> values;
    values.reserve(tokenCount(line));
    for (size_t at = 0;;) {
        const std::string_view token = nextToken(line, at);
        if (token.empty()) break;
        const std::optional<double> v = toNumber(token);
        if (!v) return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

size_t groupCount(std::string_view line, size_t first, size_t size) {
    const size_t count = tokenCount(line);
    return size > 0 && count > first ? (count - first) / size : 0;
}

bool forEachGroup(std::string_view line, size_t first, size_t size,
                  const std::function<void(const double*)>& group) {
    std::vector<double> values(size);
    size_t seen = 0, filled = 0;
    for (size_t at = 0;;) {
        const std::string_view token = nextToken(line, at);
        if (token.empty()) return true;
        const std::optional<double> v = toNumber(token);
        if (!v) return false;
        if (seen++ < first || size == 0) continue;
        values[filled++] = *v;
        if (filled == size) {
            group(values.data());
            filled = 0;
        }
    }
}

ParsedLine facesOf(const std::vector<double>& values, size_t first, size_t size, const FacePush& push) {
    ParsedLine line;
    for (size_t start = first; start + size <= values.size(); start += size)
        push(line, values.data() + start);
    return line;
}

std::optional<ParsedLine> facesOf(std::string_view text, size_t first, size_t size, const FacePush& push) {
    ParsedLine line;
    line.faces.reserve(groupCount(text, first, size));
    if (!forEachGroup(text, first, size, [&](const double* v) { push(line, v); })) return std::nullopt;
    return line;
}

void pushKeypoints(faceinfo& face, const double* pairs, int count) {
    face.GetKeypointArray().reserve(static_cast<size_t>(count));
    face.GetPixelKeypointArray().reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) face.PushKeypoint(pairs[2 * i], pairs[2 * i + 1]);
}

bool forEachLine(const std::string& fullpath, const LineParse& parse, const LineSend& send) {
    std::string error;
    const auto text = engine::FileSystem::readDiskFile(fullpath, engine::FileSystem::kMaxReadBytes, error);
    if (!text) {
        ERROR("point file:" + fullpath + " cannot be opened: " + error);
        return false;
    }
    const std::string_view all = *text;
    size_t lineNumber = 0;
    for (size_t start = 0; start < all.size();) {
        if (lineNumber == kMaxLines) {
            WARNING("point file:" + fullpath + " holds more than " + std::to_string(kMaxLines) +
                    " lines; the rest is not read");
            break;
        }
        const size_t end = std::min(all.find('\n', start), all.size());
        const std::string_view line = all.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        std::optional<ParsedLine> parsed = parse(line);
        if (!parsed) {
            WARNING("point file:" + fullpath + " line " + std::to_string(lineNumber) +
                    " holds a value that is not a number");
            parsed.emplace();
        }
        engine::AgentReply reply = send(std::move(*parsed));
        if (lineNumber % kLinesInFlight == 0) reply.get();
    }
    return true;
}

}  // namespace zarvoroot::pointfile
