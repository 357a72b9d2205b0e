#include "platform/engine/FileSystem.h"

#include "platform/engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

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

}  // namespace

std::optional<std::string> FileSystem::readDiskFile(const fs::path& file, std::uintmax_t limit,
                                                    std::string& error) {
    const char* notRegular = "not a regular file (a folder, a device or a pipe)";
    struct stat st {};
    // Looked at before opening: opening some devices already does something.
    if (::stat(file.c_str(), &st) != 0) {
        error = errno == ENOENT || errno == ENOTDIR ? "no such file" : "cannot be read";
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = notRegular;
        return std::nullopt;
    }
    // Without blocking, should a pipe have taken the file's place since.
    Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0 || ::fstat(in.fd, &st) != 0) {
        error = "cannot be read";
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = notRegular;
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

std::optional<fs::path> FileSystem::resolve(const std::string& path) const {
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
    const fs::path disk = inner.empty() ? mount->folder : mount->folder / inner;
    // A link inside the folder may point anywhere: where the path really leads must be inside too.
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(disk, ec);
    if (ec || !within(real, mount->real)) {
        if (log_) log_->error("path leaves its scheme's folder through a link: " + path);
        return std::nullopt;
    }
    return disk;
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
    auto p = resolve(path);
    if (!p) return false;
    std::error_code ec;
    if (p->has_parent_path()) fs::create_directories(p->parent_path(), ec);
    std::ofstream out(*p, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << data;
    out.close();
    stamps_.erase(p->string());
    return static_cast<bool>(out);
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
