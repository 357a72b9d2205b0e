/*
 * Builds the material text and the uniform defaults of one toon type. Parse turns each render path
 * into a text block in renderstr and each uniform into an entry of slots, loading default textures
 * on the way. The owner then takes GetMatSrc as the material, creates the mesh, and calls
 * InitProperty to put the stored values on the render component. A second Parse on the same object
 * replaces the include text but appends further blocks.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/toonshader.h"

#include "platform/engine/World.h"

namespace zarvoroot {

void toonshader::Parse(const toontype::Template* tb, const std::vector<toontype::Uniform>* tbpro) {
    if (tb && tb->Shader) {
        if (tb->Shader->IncludeStr) SetIncudeStr(*tb->Shader->IncludeStr);
        for (const auto& p : tb->Shader->RenderPaths) AddRenderStr(p);
    }
    if (tbpro) AddProperties(*tbpro);
}

void toonshader::AddRenderStr(const toontype::RenderPath& s) {
    std::string b;
    // The render name links the two lines: the first ties it to the render path, the second opens
    // the definition that #END_DEFINE closes.
    b += "#" + s.renderPathName + " \t\t" + s.renderName + "\n";
    b += "#MATERIAL_DEFINE " + s.renderName + "\n";
    b += "\tRENDER_QUEUE = " + s.trasnparentStr + "\n";
    b += "\tCOLOR_MASK = " + s.colorModeStr + "\n";
    b += "\tALPAH_MODE =" + s.alphaModeStr + "\n";
    b += "\tDRAW_MODE =  " + s.drawModeStr + "\n";
    b += "\tSTENCIL_MODE = " + s.stencilModeStr + "\n";
    b += "\t\n";
    b += "\tVERTEX_SHADER = \n";
    b += "    " + vertexshaderstr.value_or(s.vertexShaderStr) + "\n";
    b += "\tFRAGMENT_SHADER = \n";
    b += "    " + fragshaderstr.value_or(s.fragShaderStr) + "\n";
    b += "#END_DEFINE //材质定义结束\n";
    b += "\n";
    renderstr.push_back(std::move(b));
}

std::string toonshader::GetMatSrc() const {
    std::string text = strInclude.value_or("");
    for (const auto& b : renderstr) text += b;
    return text;
}

void toonshader::AddProperties(const std::vector<toontype::Uniform>& t) {
    for (const auto& u : t) AddProperty(u.name, u.type, GetValByType(u.type, u.value));
}

void toonshader::AddProperty(const std::string& slotname, const std::string& t, std::optional<Value> val) {
    engine::SlotId id =
        engine::World::current().resources().materials().registerSlot(slotname, engine::SlotKind::Uniform);
    // A repeated name replaces the earlier entry. An entry without a value is kept too, so SetVal
    // still accepts the name later.
    slots[slotname] = SlotEntry{id, t, std::move(val)};
}

std::optional<toonshader::Value> toonshader::GetValByType(const std::string& t,
                                                          const toontype::Default& val) {
    const auto* list = std::get_if<std::vector<double>>(&val);
    if (t == "2d") {
        const auto* path = std::get_if<std::string>(&val);
        // A default that is no string, or a texture that fails to load, gives no value, and
        // InitProperty then leaves that slot alone.
        if (engine::Texture* tex = CreateTex(path ? std::optional<std::string>(*path) : std::nullopt))
            return tex;
        return std::nullopt;
    }
    if (t == "color" || t == "vec4") {
        // A shorter list gives no value; components past the fourth are ignored.
        if (!list || list->size() < 4) return std::nullopt;
        return engine::Vec4((*list)[0], (*list)[1], (*list)[2], (*list)[3]);
    }
    if (t == "vec1") {
        // Both forms used by the types are read: 0.3 as a plain number, or the first element of a
        // list such as {20}. An empty list falls through to no value.
        if (const double* d = std::get_if<double>(&val)) return static_cast<float>(*d);
        if (list && !list->empty()) return static_cast<float>(list->front());
    }
    return std::nullopt;
}

engine::Texture* toonshader::CreateTex(const std::optional<std::string>& strpath) {
    if (!strpath) return nullptr;
    engine::TextureOptions o;
    o.usage = engine::TextureUsage::Static;
    o.autoFormat = true;
    o.mipmaps = true;
    o.wrapS = o.wrapT = engine::TextureWrap::Repeat;
    o.magFilter = engine::TextureFilter::Linear;
    o.minFilter = engine::TextureFilter::LinearMipmapLinear;
    auto& resources = engine::World::current().resources();
    engine::Texture* tex = resources.createTexture();
    return resources.loadTexture(*tex, *strpath, o) ? tex : nullptr;
}

void toonshader::InitProperty(engine::RenderComponent& render) const {
    for (const auto& [name, entry] : slots)
        if (entry.value) SetVal(render, name, *entry.value);
}

void toonshader::SetVal(engine::RenderComponent& render, const std::string& slotname,
                        const Value& val) const {
    // Names not in slots are ignored, so a uniform has to pass through AddProperty before it can
    // be set.
    if (!slots.count(slotname)) return;
    if (auto* const* tex = std::get_if<engine::Texture*>(&val))
        render.setTexture(slotname, *tex);
    else if (const auto* v4 = std::get_if<engine::Vec4>(&val))
        render.setParameter(slotname, *v4);
    else
        render.setParameter(slotname, std::get<float>(val));
}

}  // namespace zarvoroot
