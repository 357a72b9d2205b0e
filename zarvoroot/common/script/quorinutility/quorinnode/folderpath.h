#pragma once
// File names that a description file (a model folder's "config.json", a particle emitter description)
// gives relative to its own folder, and the one rule by which they are joined to that folder.
#include <optional>
#include <string>

namespace zarvoroot {

// The folder, "/" and the name as written ("./" and a ".." that stays inside are kept). Nothing, with
// an ERROR line, for a name that is empty, absolute, carries a scheme or climbs out of the folder.
std::optional<std::string> joinToFolder(const std::string& folder, const std::string& name);

}  // namespace zarvoroot
