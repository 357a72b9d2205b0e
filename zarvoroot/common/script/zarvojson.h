#pragma once
// JSON files read through a small cache, JSON texts decoded and encoded, JSON files written.
// Everything handed out is a copy of its own: changing it touches neither the cache nor other copies.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zarvoroot/common/script/Json.h"

namespace zarvoroot::zarvojson {

// Files kept at most; the one first read longest ago is dropped first.
inline constexpr size_t cachecount = 20;

// The decoded content of a file of the engine's file system. Nothing, with an ERROR line, when the
// file does not exist or does not decode. A file is read again when its time stamp has changed.
std::optional<Json> LaodJsonFile(const std::string& path);
std::optional<Json> LoadJsonFile(const std::string& path);

// Nothing for an absent text, a text that does not decode (ERROR line) or one that decodes to null.
std::optional<Json> LoadJsonString(std::optional<std::string_view> text);
// Nothing for null; otherwise the JSON text.
std::optional<std::string> StoreJsonString(const Json& value);

struct SaveResult {
    bool ok = false;
    std::string error;  // why the file was not written
    explicit operator bool() const { return ok; }
};
// Writes the JSON text to the file, created or replaced. The text goes to a file beside it first,
// which then takes the file's place, so a failed write leaves the old file as it was.
SaveResult SaveJsonObject(const Json& value, const std::string& path);

// The cached paths in the order of their first read, each once (tests).
const std::vector<std::string>& loadQueue();
bool isCached(const std::string& path);
// Forgets every cached file (tests).
void clearCache();

}  // namespace zarvoroot::zarvojson
