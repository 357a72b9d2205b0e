#include "platform/engine/FileSystem.h"

#include "platform/engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

// A sub-folder's name as one spelling: no leading or repeated slashes, no "." or trailing slash.
fs::path normalRelative(const std::string& text) {
    const size_t start = text.find_first_not_of('/');
    fs::path rel = fs::path(start == std::string::npos ? "" : text.substr(start)).lexically_normal();
    if (!rel.empty() && !rel.has_filename()) rel = rel.parent_path();
    return rel == "." ? fs::path() : rel;
}

bool within(const fs::path& path, const fs::path& folder) {
    const fs::path rel = path.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

std::string sizeText(std::uintmax_t bytes) {
    if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

// Closes the descriptor when it goes.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Where a path really leads: every link on it followed, the last part's and links to links included,
// also where the rest of it does not exist yet. Nothing for links that loop or run too deep.
std::optional<fs::path> followLinks(const fs::path& path) {
    constexpr int kMaxLinks = 40;
    std::error_code ec;
    const fs::path start = fs::absolute(path, ec);
    if (ec) return std::nullopt;
    std::vector<fs::path> todo;  // the parts still to walk, the next one last
    const auto walkNext = [&todo](const fs::path& rel) {
        const std::vector<fs::path> parts(rel.begin(), rel.end());
        todo.insert(todo.end(), parts.rbegin(), parts.rend());
    };
    walkNext(start.relative_path());
    fs::path done = start.root_path();
    int links = 0;
    bool missing = false;  // below a part that does not exist nothing is a link
    while (!todo.empty()) {
        const fs::path part = std::move(todo.back());
        todo.pop_back();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            done = done.parent_path();
            continue;
        }
        fs::path next = done / part;
        if (!missing) {
            const fs::file_status status = fs::symlink_status(next, ec);
            if (fs::is_symlink(status)) {
                const fs::path target = fs::read_symlink(next, ec);
                if (ec || ++links > kMaxLinks) return std::nullopt;
                if (target.is_absolute()) done = target.root_path();
                walkNext(target.relative_path());
                continue;
            }
            missing = !fs::exists(status);
        }
        done = std::move(next);
    }
    return done;
}

constexpr const char* kNotRegular = "not a regular file (a folder, a device or a pipe)";

// Opens the last part of a write below `dir` without following a link and without waiting: a pipe, a
// device, a socket or a folder there is refused with `error`, also one that takes the place of the file
// while it is opened.
int openForWrite(int dir, const char* name, std::string& error) {
    struct stat st {};
    // Looked at before opening: opening some devices already does something.
    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        error = kNotRegular;
        return -1;
    }
    Descriptor out{::openat(
        dir, name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666)};
    if (out.fd < 0) return -1;
    if (::fstat(out.fd, &st) != 0) return -1;
    if (!S_ISREG(st.st_mode)) {
        error = kNotRegular;
        return -1;
    }
    return std::exchange(out.fd, -1);
}

// Writes `data` to `rel` (no link, "." or ".." in it) below `folder`, making the folders on the way, and
// follows no link: one that has taken the place of a part meanwhile makes the write fail. A target that
// is there and no regular file is refused at once, with `error` saying so.
bool writeBelow(const fs::path& folder, const fs::path& rel, const std::string& data, std::string& error) {
    const std::vector<fs::path> parts(rel.begin(), rel.end());
    if (parts.empty()) return false;
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    for (size_t i = 0; dir.fd >= 0 && i + 1 < parts.size(); ++i) {
        const char* name = parts[i].c_str();
        if (::mkdirat(dir.fd, name, 0777) != 0 && errno != EEXIST) return false;
        Descriptor sub{::openat(dir.fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
        std::swap(dir.fd, sub.fd);
    }
    if (dir.fd < 0) return false;
    Descriptor out{openForWrite(dir.fd, parts.back().c_str(), error)};
    if (out.fd < 0) return false;
    for (size_t written = 0; written < data.size();) {
        const ssize_t n = ::write(out.fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return ::close(std::exchange(out.fd, -1)) == 0;
}

}  // namespace

std::optional<std::string> FileSystem::readDiskFile(const fs::path& file, std::uintmax_t limit,
                                                    std::string& error) {
    struct stat st {};
    // Looked at before opening: opening some devices already does something.
    if (::stat(file.c_str(), &st) != 0) {
        error = errno == ENOENT || errno == ENOTDIR ? "no such file" : "cannot be read";
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = kNotRegular;
        return std::nullopt;
    }
    // Without blocking, should a pipe have taken the file's place since.
    Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0 || ::fstat(in.fd, &st) != 0) {
        error = "cannot be read";
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = kNotRegular;
        return std::nullopt;
    }
    const std::string tooLarge = "larger than " + sizeText(limit);
    if (static_cast<std::uintmax_t>(st.st_size) > limit) {
        error = tooLarge;
        return std::nullopt;
    }
    // Read up to the limit whatever the size said: the file may grow meanwhile.
    std::string text;
    text.reserve(static_cast<size_t>(st.st_size));
    char piece[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.fd, piece, sizeof piece);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot be read";
            return std::nullopt;
        }
        if (n == 0) break;
        if (static_cast<std::uintmax_t>(n) > limit - text.size()) {
            error = tooLarge;
            return std::nullopt;
        }
        text.append(piece, static_cast<size_t>(n));
    }
    return text;
}

void FileSystem::mount(const std::string& scheme, const fs::path& folder) {
    std::string name = scheme;
    if (auto colon = scheme.find(':'); colon != std::string::npos) {
        name = scheme.substr(0, colon + 1) + normalRelative(scheme.substr(colon + 1)).generic_string();
        subMounts_ = true;
    }
    std::error_code ec;
    fs::path real = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec) real = folder.lexically_normal();
    mounts_[name] = {folder, real};
}

std::pair<const FileSystem::Mount*, fs::path> FileSystem::mountOf(const std::string& scheme,
                                                                  const fs::path& rel) const {
    auto it = mounts_.find(scheme);
    if (it == mounts_.end()) return {nullptr, {}};
    std::pair<const Mount*, fs::path> found{&it->second, rel};
    if (!subMounts_) return found;
    // The deepest sub-folder mount that holds the path takes it.
    fs::path prefix;
    for (auto part = rel.begin(); part != rel.end(); ++part) {
        prefix /= *part;
        auto sub = mounts_.find(scheme + ":" + prefix.generic_string());
        if (sub == mounts_.end()) continue;
        fs::path rest;
        for (auto after = std::next(part); after != rel.end(); ++after) rest /= *after;
        found = {&sub->second, rest};
    }
    return found;
}

void FileSystem::prepare() const {
    std::lock_guard lock(prepareMutex_);
    if (!prepare_) return;
    auto prepare = std::move(prepare_);
    prepare_ = nullptr;
    prepare(const_cast<FileSystem&>(*this));
}

std::optional<FileSystem::Place> FileSystem::place(const std::string& path) const {
    prepare();
    auto colon = path.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string scheme = path.substr(0, colon);
    if (!mounts_.count(scheme)) return std::nullopt;
    // "comm:/x" and "comm:x" name one file; runs of slashes read as one.
    const size_t start = path.find_first_not_of('/', colon + 1);
    const fs::path rel = fs::path(start == std::string::npos ? "" : path.substr(start)).lexically_normal();
    if (!rel.empty() && *rel.begin() == "..") {
        if (log_) log_->error("path leaves its scheme's folder: " + path);
        return std::nullopt;
    }
    const auto [mount, inner] = mountOf(scheme, rel);
    return Place{mount, inner.empty() ? mount->folder : mount->folder / inner};
}

std::optional<fs::path> FileSystem::resolve(const std::string& path) const {
    const std::optional<Place> at = place(path);
    if (!at) return std::nullopt;
    // A link inside the folder may point anywhere: where the path really leads must be inside too.
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(at->disk, ec);
    if (ec || !within(real, at->mount->real)) {
        if (log_) log_->error("path leaves its scheme's folder through a link: " + path);
        return std::nullopt;
    }
    return at->disk;
}

bool FileSystem::exists(const std::string& path) const {
    auto p = resolve(path);
    std::error_code ec;
    return p && fs::exists(*p, ec);
}

bool FileSystem::isDirectory(const std::string& path) const {
    auto p = resolve(path);
    std::error_code ec;
    return p && fs::is_directory(*p, ec);
}

std::optional<int64_t> FileSystem::timeStamp(const std::string& path) const {
    auto p = resolve(path);
    std::error_code ec;
    if (!p || !fs::exists(*p, ec)) return std::nullopt;
    if (auto it = stamps_.find(p->string()); it != stamps_.end()) return it->second;
    auto t = fs::last_write_time(*p, ec);
    if (ec) return std::nullopt;
    return static_cast<int64_t>(t.time_since_epoch().count());
}

void FileSystem::setTimeStamp(const std::string& path, int64_t stamp) {
    if (auto p = resolve(path)) stamps_[p->string()] = stamp;
}

std::optional<std::string> FileSystem::read(const std::string& path) const {
    auto p = resolve(path);
    if (!p) return std::nullopt;
    std::string error;
    auto text = readDiskFile(*p, kMaxReadBytes, error);
    if (!text) {
        if (log_ && error != "no such file") log_->error("file not read: " + path + ": " + error);
        return std::nullopt;
    }
    std::lock_guard lock(recordsMutex_);
    reads_.push_back(path);
    return text;
}

bool FileSystem::write(const std::string& path, const std::string& data) {
    const std::optional<Place> at = place(path);
    if (!at) return false;
    // Where the path leads once each link is followed, also one that leads to nothing yet, must be inside;
    // the file is written there without following a link again.
    const std::optional<fs::path> real = followLinks(at->disk);
    if (!real || !within(*real, at->mount->real)) {
        if (log_) log_->error("path leaves its scheme's folder through a link: " + path);
        return false;
    }
    std::error_code ec;
    if (!fs::is_directory(at->mount->real, ec)) fs::create_directories(at->mount->real, ec);
    std::string error;
    if (!writeBelow(at->mount->real, real->lexically_relative(at->mount->real), data, error)) {
        if (log_ && !error.empty()) log_->error("file not written: " + path + ": " + error);
        return false;
    }
    stamps_.erase(at->disk.string());
    return true;
}

bool FileSystem::makeDirectory(const std::string& path) {
    auto p = resolve(path);
    std::error_code ec;
    return p && (fs::create_directory(*p, ec) || fs::is_directory(*p, ec));
}

bool FileSystem::makeDirectory(const std::string& path, std::string& error) {
    auto p = resolve(path);
    if (!p) {
        error = path + ": No such file or directory";
        return false;
    }
    std::error_code ec;
    if (fs::create_directory(*p, ec)) return true;
    if (!ec) ec = std::make_error_code(std::errc::file_exists);
    error = ec.message();
    return false;
}

std::optional<FileAttributes> FileSystem::attributes(const std::string& path) const {
    auto p = resolve(path);
    std::error_code ec;
    if (!p) return std::nullopt;
    auto st = fs::status(*p, ec);
    if (ec || !fs::exists(st)) return std::nullopt;
    FileAttributes a;
    a.mode = fs::is_directory(st) ? "directory" : fs::is_regular_file(st) ? "file" : "other";
    if (a.mode == "file") a.size = static_cast<int64_t>(fs::file_size(*p, ec));
    a.modification = timeStamp(path).value_or(0);
    return a;
}

size_t FileSystem::readCount(const std::string& path) const {
    return static_cast<size_t>(std::count(reads_.begin(), reads_.end(), path));
}

bool FileSystem::rename(const std::string& from, const std::string& to) {
    auto a = resolve(from), b = resolve(to);
    std::error_code ec;
    if (!a || !b) return false;
    fs::rename(*a, *b, ec);
    if (!ec) stamps_.erase(b->string());
    return !ec;
}

bool FileSystem::remove(const std::string& path) {
    auto p = resolve(path);
    std::error_code ec;
    return p && fs::remove(*p, ec);
}

std::vector<std::string> FileSystem::list(const std::string& folder, const std::string& suffix) const {
    std::vector<std::string> out;
    auto p = resolve(folder);
    std::error_code ec;
    if (!p || !fs::is_directory(*p, ec)) return out;
    for (const auto& entry : fs::directory_iterator(*p, ec)) {
        std::string name = entry.path().filename().string();
        if (suffix.empty() || (name.size() >= suffix.size() &&
                               name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0))
            out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
