#include "zarvoroot/common/script/zarvojson.h"

#include <map>
#include <vector>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::zarvojson {

namespace {

struct Entry {
    Json json;
    std::optional<int64_t> timestamp;
};

std::map<std::string, Entry>& cache() {
    static std::map<std::string, Entry> entries;
    return entries;
}

std::vector<std::string>& queue() {
    static std::vector<std::string> paths;
    return paths;
}

}  // namespace

std::optional<Json> LaodJsonFile(const std::string& path) {
    auto* world = engine::World::currentOrNull();
    if (!world) return std::nullopt;
    engine::FileSystem& files = world->files();
    std::optional<int64_t> stamp = files.timeStamp(path);
    auto it = cache().find(path);
    if (it != cache().end() && it->second.timestamp == stamp) return it->second.json;

    if (!files.exists(path)) {
        ERROR("json file:" + path + " not exist");
        return std::nullopt;
    }
    std::optional<std::string> text = files.read(path);
    if (!text) {
        ERROR("json file:" + path + " not readable");
        return std::nullopt;
    }
    std::optional<Json> decoded = json::parse(*text, path);
    if (!decoded) return std::nullopt;

    if (it != cache().end()) {
        // A file read again keeps its place in line: the queue holds each path once, by first read.
        it->second = Entry{*decoded, stamp};
        return decoded;
    }
    if (queue().size() >= cachecount) {
        cache().erase(queue().front());
        queue().erase(queue().begin());
    }
    cache().emplace(path, Entry{*decoded, stamp});
    queue().push_back(path);
    return decoded;
}

std::optional<Json> LoadJsonFile(const std::string& path) {
    return LaodJsonFile(path);
}

std::optional<Json> LoadJsonString(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::optional<Json> decoded = json::parse(*text, "json string");
    if (!decoded || decoded->is_null()) return std::nullopt;
    return decoded;
}

std::optional<std::string> StoreJsonString(const Json& value) {
    if (value.is_null()) return std::nullopt;
    return json::dump(value);
}

SaveResult SaveJsonObject(const Json& value, const std::string& path) {
    auto* world = engine::World::currentOrNull();
    if (!world) return {false, path + ": no file system"};
    engine::FileSystem& files = world->files();
    const std::string temp = path + ".tmp";
    if (!files.write(temp, json::dump(value))) {
        if (files.exists(temp) && !files.isDirectory(temp)) files.remove(temp);
        return {false, temp + ": cannot be written"};
    }
    if (!files.rename(temp, path)) {
        files.remove(temp);
        return {false, path + ": cannot be replaced"};
    }
    return {true, ""};
}

const std::vector<std::string>& loadQueue() {
    return queue();
}

bool isCached(const std::string& path) {
    return cache().count(path) > 0;
}

void clearCache() {
    cache().clear();
    queue().clear();
}

}  // namespace zarvoroot::zarvojson
