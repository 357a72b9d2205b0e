#include "zarvoroot/common/script/videodecet/PointFileReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/engine/FileSystem.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::pointfile {

std::optional<std::vector<double>> numbers(std::string_view line) {
    std::vector<double> values;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        if (end == i) break;
        std::string_view token = line.substr(i, end - i);
        // from_chars takes no plus sign; numbers written with one are numbers all the same.
        if (token.size() > 1 && token[0] == '+') token.remove_prefix(1);
        double v = 0;
        const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
        if (ec != std::errc() || ptr != token.data() + token.size()) return std::nullopt;
        values.push_back(v);
        i = end;
    }
    return values;
}

void pushKeypoints(faceinfo& face, const double* pairs, int count) {
    face.GetKeypointArray().reserve(static_cast<size_t>(count));
    face.GetPixelKeypointArray().reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) face.PushKeypoint(pairs[2 * i], pairs[2 * i + 1]);
}

bool forEachLine(const std::string& fullpath,
                 const std::function<engine::AgentReply(const std::vector<double>&)>& f) {
    std::string error;
    const auto text = engine::FileSystem::readDiskFile(fullpath, engine::FileSystem::kMaxReadBytes, error);
    if (!text) {
        ERROR("point file:" + fullpath + " cannot be opened: " + error);
        return false;
    }
    const std::string_view all = *text;
    const std::vector<double> empty;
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
        engine::AgentReply reply;
        if (std::optional<std::vector<double>> values = numbers(line)) {
            reply = f(*values);
        } else {
            WARNING("point file:" + fullpath + " line " + std::to_string(lineNumber) +
                    " holds a value that is not a number");
            reply = f(empty);
        }
        if (lineNumber % kLinesInFlight == 0) reply.get();
    }
    return true;
}

}  // namespace zarvoroot::pointfile
