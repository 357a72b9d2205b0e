#pragma once
// The engine file system: "comm:", "docs:" and "root:" paths resolved to folders on disk.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Log;

// What the file system knows of one path.
struct FileAttributes {
    std::string mode;  // "file", "directory" or "other"
    int64_t size = 0;
    int64_t modification = 0;  // the time stamp
};

class FileSystem {
  public:
    // Largest file the engine reads.
    static constexpr std::uintmax_t kMaxReadBytes = 64u << 20;

    // The whole content of a file on disk, read only when it is a regular file (a link to one is followed)
    // of at most `limit` bytes; a pipe, a device or a folder is refused without being waited on. Otherwise
    // nothing, with `error` saying why: "no such file", "not a regular file (a folder, a device or a
    // pipe)", "larger than N MiB" or "cannot be read".
    static std::optional<std::string> readDiskFile(const std::filesystem::path& file, std::uintmax_t limit,
                                                   std::string& error);

    // Maps a scheme (without the colon) to a folder. A name "scheme:sub/folder" maps the paths under that
    // sub-folder of a mounted scheme to a folder of their own.
    void mount(const std::string& scheme, const std::filesystem::path& folder);
    // Called once, before the first path is resolved: lets the owner lay out its folders only when a
    // game touches the file system at all. A scheme mounted before then keeps its folder.
    void setPreparer(std::function<void(FileSystem&)> prepare) { prepare_ = std::move(prepare); }
    // Where a path that climbs out of its scheme's folder is reported.
    void setLog(Log* log) { log_ = log; }
    bool isMounted(const std::string& scheme) const { return mounts_.count(scheme) > 0; }
    // Runs the preparer now if it has not run yet.
    void prepare() const;
    // The disk path of a scheme path; nothing for an unknown scheme or a path that leaves its folder, by
    // ".." or through a symbolic link (logged as an error). Slashes after the scheme and repeated slashes
    // are dropped; letter case is kept.
    std::optional<std::filesystem::path> resolve(const std::string& path) const;

    bool exists(const std::string& path) const;
    bool isDirectory(const std::string& path) const;
    // The file's modification stamp; tests can override it with setTimeStamp.
    std::optional<int64_t> timeStamp(const std::string& path) const;
    void setTimeStamp(const std::string& path, int64_t stamp);
    // The file's content; nothing for a path that does not resolve or a file that is missing, and, logged as
    // an error, for one that is no regular file or is larger than kMaxReadBytes.
    std::optional<std::string> read(const std::string& path) const;
    // Writes the file, making its folders; refused, as a read is, when the place that its links lead to
    // (the last part's too, also a link to nothing yet) lies outside the scheme's folder, and, logged as
    // an error and without waiting, when a pipe, a socket, a device or a folder stands at that place.
    bool write(const std::string& path, const std::string& data);
    bool makeDirectory(const std::string& path);
    // Creates one directory whose parent exists; on failure gives false and the system's reason.
    bool makeDirectory(const std::string& path, std::string& error);
    // Nothing when the path does not exist.
    std::optional<FileAttributes> attributes(const std::string& path) const;
    bool rename(const std::string& from, const std::string& to);
    bool remove(const std::string& path);
    // Names of the entries of a folder whose names end with `suffix` (empty: all), sorted.
    std::vector<std::string> list(const std::string& folder, const std::string& suffix = "") const;

    // Paths asked for that did not exist, in order.
    const std::vector<std::string>& missing() const { return missing_; }
    void recordMissing(const std::string& path) const {
        std::lock_guard lock(recordsMutex_);
        missing_.push_back(path);
    }
    // Paths read, in order (successful reads only).
    const std::vector<std::string>& reads() const { return reads_; }
    size_t readCount(const std::string& path) const;

  private:
    struct Mount {
        std::filesystem::path folder;
        std::filesystem::path real;  // the folder with its links resolved
    };
    // A scheme path's mount and its disk path before its links are looked at.
    struct Place {
        const Mount* mount;
        std::filesystem::path disk;
    };
    // Nothing for an unknown scheme or a path that climbs out of its folder by ".." (logged).
    std::optional<Place> place(const std::string& path) const;
    // The mount that holds a scheme's relative path, and the path within its folder.
    std::pair<const Mount*, std::filesystem::path> mountOf(const std::string& scheme,
                                                           const std::filesystem::path& rel) const;

    mutable std::function<void(FileSystem&)> prepare_;
    Log* log_ = nullptr;
    std::map<std::string, Mount> mounts_;
    bool subMounts_ = false;
    std::map<std::string, int64_t> stamps_;
    // Worker services read files too: the first use and the records are guarded.
    mutable std::mutex prepareMutex_, recordsMutex_;
    mutable std::vector<std::string> missing_;
    mutable std::vector<std::string> reads_;
};

}  // namespace engine
