#pragma once
// The toon shader templates (an include text and one render-path record each) and the toon material
// types (a uniform list with defaults and the template they use), found by name.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zarvoroot::toontype {

// One definition block's fields, written into the definition text as they stand.
struct RenderPath {
    std::string renderPathName, renderName, trasnparentStr, colorModeStr, alphaModeStr, drawModeStr,
        stencilModeStr, vertexShaderStr, fragShaderStr;
};

struct ShaderRecord {
    std::optional<std::string> IncludeStr;
    std::vector<RenderPath> RenderPaths;
};

// A template: its `Shader` member holds the include text and the render paths.
struct Template {
    std::optional<ShaderRecord> Shader;
};

// A default: a resource path ("2d"), a list of numbers ("color", "vec4", "vec1") or a number ("vec1").
using Default = std::variant<std::string, std::vector<double>, double>;

struct Uniform {
    std::string name;
    std::string type;
    Default value;
};

// What a name yields: a type gives its template and uniform list; a template named in its place gives
// its own shader record as the template (which has no `Shader` member) and no uniforms.
struct Entry {
    const Template* Shader = nullptr;
    const std::vector<Uniform>* Properties = nullptr;
};

// Nothing for a name that is neither a type nor a template.
std::optional<Entry> find(const std::string& name);
const Template* findTemplate(const std::string& name);
// The nine type names.
const std::vector<std::string>& typeNames();

}  // namespace zarvoroot::toontype
