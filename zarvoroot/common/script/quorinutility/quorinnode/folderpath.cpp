/*
 * Checks a file name part by part before appending it to the folder; the first failed check logs
 * its reason and returns nothing.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/folderpath.h"

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

std::optional<std::string> joinToFolder(const std::string& folder, const std::string& name) {
    auto refuse = [&](const char* why) {
        ERROR("file name refused, it " + std::string(why) + ": " + name);
        return std::nullopt;
    };
    if (name.empty()) return refuse("names no file");
    if (name.front() == '/' || name.front() == '\\') return refuse("is absolute");
    if (name.find(':') != std::string::npos) return refuse("carries a scheme");
    int depth = 0;
    for (const std::string& part : split(name, "/\\")) {
        if (part == "..")
            --depth;
        else if (part != ".")
            ++depth;
        // Tested after each part, not at the end: "../a" would finish at 0, and "a/../../b" counts
        // 1, 0, -1 and is refused there.
        if (depth < 0) return refuse("leaves its folder");
    }
    return folder + "/" + name;
}

}  // namespace zarvoroot
