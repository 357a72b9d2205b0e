/*
 * Describes the toon material types: which template draws each one and which uniforms, with their
 * defaults, it carries. templates holds the render-path records made by makeTemplate, types pairs
 * a template name with a uniform list, and find joins the two into an Entry of pointers. Both
 * tables are filled on first use and not changed afterwards, so those pointers stay valid after
 * the call. toonshader::Parse then turns the Entry into material text and slots.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/toontype/toontype.h"

#include <map>

#include "zarvoroot/common/script/quorinutility/quorinnode/toonmodel/toondefined.h"

namespace zarvoroot::toontype {

namespace {

// These lists are copied when templates first runs, so that first call must not come from another
// file's static initialization, where they might not be constructed yet.
const std::string kSkinVertex =
    R"({"Base2DCoordinate","TransfromWorldPosition","DirectionLightVertex", "CharaSkinVertexDir","VertexOutput"})";
const std::string kHairVertex =
    R"({"Base2DCoordinate","TransfromWorldPosition","DirectionLightVertex", "CharaHairVertexDir","VertexOutput"})";
const std::string kSkinFragment =
    "\t"
    R"({ "CharaSkinFragment","FragmentOutput"})";
const std::string kHairFragment =
    "\t"
    R"({ "CharaHairSimpleFragment","FragmentOutput"})";

Template makeTemplate(const std::string& renderName, const std::string& queue, const std::string& mask,
                      const std::string& blend, const std::string& cull, const std::string& depthMask,
                      bool hair) {
    RenderPath p;
    p.renderPathName = "LIGHTING_DIRECTION_FORWARD_SINGLE";
    p.renderName = renderName;
    p.trasnparentStr = queue;
    p.colorModeStr = mask;
    // The blend factors are written even with blending off: for chara_eye this gives "{ ALPAH_OFF,
    // SRC_ALPHA, ONE_MINUS_SRC_ALPHA, ONE, ONE }".
    p.alphaModeStr = "{ " + blend + ", SRC_ALPHA, ONE_MINUS_SRC_ALPHA, ONE, ONE }";
    p.drawModeStr = "{ " + cull + ", " + depthMask + ", DEPTH_TEST_ON, DEPTH_FUNCTION_LEQUAL }";
    p.stencilModeStr = "{STENCIL_OFF}";
    // The hair flag switches both part lists and the include text together, so CharaHair parts
    // come with the charahair include and CharaSkin parts with charaskin.
    p.vertexShaderStr = hair ? kHairVertex : kSkinVertex;
    p.fragShaderStr = hair ? kHairFragment : kSkinFragment;
    return Template{
        ShaderRecord{hair ? toondefined::hair_includeStr() : toondefined::skin_includeStr(), {p}}};
}

// The two chara_fuku entries pass true for hair and so share the hair shader parts. The _ds
// entries turn face culling off, and chara_akarami_blend is the one entry with DEPTH_MASK_OFF.
const std::map<std::string, Template>& templates() {
    static const std::map<std::string, Template> t = {
        {"chara_akarami_blend", makeTemplate("SimpleDirectionAkaramiBlend", "OPAQUE+3", "COLOR_RGBA",
                                             "ALPAH_BLEND", "CULL_FACE_BACK", "DEPTH_MASK_OFF", false)},
        {"chara_eye", makeTemplate("SimpleDirectionEye", "OPAQUE", "COLOR_RGBA", "ALPAH_OFF",
                                   "CULL_FACE_BACK", "DEPTH_MASK_ON", false)},
        {"chara_eye_blend", makeTemplate("SimpleDirectionEyeBlend", "OPAQUE+1", "COLOR_RGBA", "ALPAH_BLEND",
                                         "CULL_FACE_BACK", "DEPTH_MASK_ON", false)},
        {"chara_eyelash_blend", makeTemplate("SimpleDirectionEyeLashBlend", "OPAQUE+2", "COLOR_RGBA",
                                             "ALPAH_BLEND", "CULL_FACE_BACK", "DEPTH_MASK_ON", false)},
        {"chara_fuku", makeTemplate("SimpleDirectionFuKu", "OPAQUE", "COLOR_RGBA", "ALPAH_OFF",
                                    "CULL_FACE_BACK", "DEPTH_MASK_ON", true)},
        {"chara_fuku_ds", makeTemplate("SimpleDirectionFuKuDs", "OPAQUE", "COLOR_RGBA", "ALPAH_OFF",
                                       "CULL_FACE_OFF", "DEPTH_MASK_ON", true)},
        {"chara_hada", makeTemplate("SimpleDirectionHada", "OPAQUE", "COLOR_RGBA", "ALPAH_OFF",
                                    "CULL_FACE_BACK", "DEPTH_MASK_ON", false)},
        {"chara_hada_blend", makeTemplate("SimpleDirectionHadaBlend", "TRANSPARENT+1", "COLOR_RGBA",
                                          "ALPAH_BLEND", "CULL_FACE_BACK", "DEPTH_MASK_ON", false)},
        {"chara_hair", makeTemplate("SimpleDirectionHair", "OPAQUE", "COLOR_RGBA", "ALPAH_OFF",
                                    "CULL_FACE_BACK", "DEPTH_MASK_ON", true)},
        {"chara_hair_ds", makeTemplate("SimpleDirectionHairDs", "OPAQUE", "COLOR_RGB", "ALPAH_OFF",
                                       "CULL_FACE_OFF", "DEPTH_MASK_ON", true)},
    };
    return t;
}

// templ must be a key of templates: find resolves it at lookup, and a name missing there would
// give a null template, from which Parse adds no text.
struct Type {
    std::string templ;
    std::vector<Uniform> properties;
};

// The uniform list of a type; `spec` set for the two cloth-like types.
std::vector<Uniform> uniforms(const std::string& diffuse, const std::string& skin, const std::string& spec,
                              double falloff) {
    // With spec given the list has nine uniforms, without it seven: the specular texture and
    // Specular_Power come and go together.
    const std::string dir = "comm:documents/tex/cartoon/";
    const std::vector<double> white = {1.0, 1.0, 1.0, 1.0};
    std::vector<Uniform> u = {{"TEXTURE_DIFFUSE", "2d", dir + diffuse},
                              {"TEXTURE_SKIN", "2d", dir + skin},
                              {"TEXTURE_RIM", "2d", dir + "FO_RIM1.tga"}};
    if (!spec.empty()) u.push_back({"TEXTURE_SPECSAMPLER", "2d", dir + spec});
    u.push_back({"Main_Color", "color", white});
    u.push_back({"Shadow_Color", "color", white});
    // The braces make a list holding the single number 20; parentheses would make twenty zeros,
    // and GetValByType would take the first of them.
    if (!spec.empty()) u.push_back({"Specular_Power", "vec1", std::vector<double>{20}});
    u.push_back({"Gamma_Value", "vec1", std::vector<double>{toondefined::gammavalue}});
    u.push_back({"FallofPower_Value", "vec1", falloff});
    return u;
}

// The keys are the names toondefined::matuse maps meshes to. eye_l1 and eye_r1 differ only in
// their diffuse texture.
const std::map<std::string, Type>& types() {
    static const std::map<std::string, Type> t = {
        {"body", {"chara_fuku_ds", uniforms("body_01.tga", "FO_CLOTH1.tga", "body_01_SPEC.tga", 0.3)}},
        {"hair", {"chara_hair_ds", uniforms("hair_01.tga", "FO_CLOTH1.tga", "hair_01_SPEC.tga", 0.3)}},
        {"eye_l1", {"chara_eye_blend", uniforms("eye_iris_L_00.tga", "FO_SKIN1.tga", "", 1.0)}},
        {"eye_r1", {"chara_eye_blend", uniforms("eye_iris_R_00.tga", "FO_SKIN1.tga", "", 1.0)}},
        {"eyebase", {"chara_eye", uniforms("eyeline_00.tga", "FO_SKIN1.tga", "", 1.0)}},
        {"eyeline", {"chara_eyelash_blend", uniforms("eyeline_00.tga", "FO_SKIN1.tga", "", 1.0)}},
        {"face", {"chara_hada", uniforms("face_00.tga", "FO_SKIN1.tga", "", 1.0)}},
        {"mat_cheek", {"chara_akarami_blend", uniforms("cheek_00.tga", "FO_SKIN1.tga", "", 1.0)}},
        {"skin1", {"chara_hada", uniforms("skin_01.png", "FO_SKIN1.tga", "", 1.0)}},
    };
    return t;
}

}  // namespace

const Template* findTemplate(const std::string& name) {
    auto it = templates().find(name);
    return it == templates().end() ? nullptr : &it->second;
}

std::optional<Entry> find(const std::string& name) {
    // Types are searched first, so a type that shared a template's name would win.
    if (auto it = types().find(name); it != types().end())
        return Entry{findTemplate(it->second.templ), &it->second.properties};
    // A template's own record read as a template: it has no Shader member of its own.
    static const Template kBare;
    // A template name such as "chara_hair" is thus accepted, but Parse then adds no include text,
    // blocks or uniforms.
    if (findTemplate(name)) return Entry{&kBare, nullptr};
    return std::nullopt;
}

const std::vector<std::string>& typeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        // Names come out in the map's sorted order, "body" first and "skin1" last.
        for (const auto& [name, type] : types()) n.push_back(name);
        return n;
    }();
    return names;
}

}  // namespace zarvoroot::toontype
