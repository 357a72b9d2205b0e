#include "platform/engine/FileSystem.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

void FileSystem::mount(const std::string& scheme, const fs::path& folder) {
    mounts_[scheme] = folder;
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
    auto it = mounts_.find(path.substr(0, colon));
    if (it == mounts_.end()) return std::nullopt;
    // "comm:/x" and "comm:x" name one file; runs of slashes read as one.
    size_t start = path.find_first_not_of('/', colon + 1);
    fs::path rel = fs::path(start == std::string::npos ? "" : path.substr(start)).lexically_normal();
    if (!rel.empty() && *rel.begin() == "..") {
        if (log_) log_->error("path leaves its scheme's folder: " + path);
        return std::nullopt;
    }
    return it->second / rel;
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
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    std::lock_guard lock(recordsMutex_);
    reads_.push_back(path);
    return ss.str();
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
