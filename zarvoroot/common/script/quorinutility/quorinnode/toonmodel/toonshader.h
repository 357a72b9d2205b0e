#pragma once
// Turns a toon material type into a material definition text, registers the type's uniforms, makes their
// default values (loading its own default textures) and sets them on a mesh's render component.
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Components.h"
#include "platform/engine/render/MaterialSystem.h"
#include "platform/engine/render/Texture.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/toontype/toontype.h"

namespace zarvoroot {

class toonshader {
  public:
    // A uniform's value: a texture ("2d") or a vector of four or one component.
    using Value = std::variant<engine::Texture*, engine::Vec4, float>;
    struct SlotEntry {
        engine::SlotId slot = 0;
        std::string type;
        std::optional<Value> value;
    };

    // The template's include text and render paths, then the uniform list when given.
    void Parse(const toontype::Template* tb, const std::vector<toontype::Uniform>* tbpro);
    void SetIncudeStr(const std::string& str) { strInclude = str; }
    void AddRenderStr(const toontype::RenderPath& strt);
    // Replacements for the part lists of the blocks added afterwards.
    void SetVertexShaderStr(const std::string& str) { vertexshaderstr = str; }
    void SetFragShaderStr(const std::string& str) { fragshaderstr = str; }
    const std::optional<std::string>& GetVertexShaderStr() const { return vertexshaderstr; }
    const std::optional<std::string>& GetFragShaderStr() const { return fragshaderstr; }
    // The include text followed by every block.
    std::string GetMatSrc() const;

    void AddProperties(const std::vector<toontype::Uniform>& t);
    void AddProperty(const std::string& slotname, const std::string& t, std::optional<Value> val);
    std::optional<Value> GetValByType(const std::string& t, const toontype::Default& val);
    // A "2d" default: static, mipmapped, repeating, trilinear; nothing when it cannot be made.
    engine::Texture* CreateTex(const std::optional<std::string>& strpath);
    void InitProperty(engine::RenderComponent& render) const;
    void SetVal(engine::RenderComponent& render, const std::string& slotname, const Value& val) const;
    void UpdateProperty(const std::string&, const Value&) {}

    std::map<std::string, SlotEntry> slots;
    std::vector<std::string> renderstr;
    std::optional<std::string> strInclude;
    std::optional<std::string> vertexshaderstr, fragshaderstr;
};

}  // namespace zarvoroot
