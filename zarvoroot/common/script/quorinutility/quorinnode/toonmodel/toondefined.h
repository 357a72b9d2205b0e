#pragma once
// The shared toon defaults: material source kinds, the mesh-to-type map, the include texts and the gamma.
#include <map>
#include <string>

namespace zarvoroot::toondefined {

enum class matsrcType { File = 1, String = 2 };

inline constexpr double gammavalue = 1.0;

// The eleven common include lines.
const std::string& commonIncludeStr();
// The common lines, the hair include, an empty line and "#OUTPUT TRUE".
const std::string& hair_includeStr();
// The common lines and the skin include.
const std::string& skin_includeStr();
// Mesh record "name" of a character's description to its toon material type.
const std::map<std::string, std::string>& matuse();

}  // namespace zarvoroot::toondefined
