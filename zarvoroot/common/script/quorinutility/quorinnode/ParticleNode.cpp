#include "zarvoroot/common/script/quorinutility/quorinnode/ParticleNode.h"

#include <cfloat>
#include <cmath>
#include <map>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/zarvojson.h"

namespace zarvoroot {

namespace {

using engine::ParticleParam;

const char* const kInternalSlots[] = {"COLOR_ALPHA",     "EMITTER_AGE",    "PARTICLE_COLOR",
                                      "PARTICLE_OFFEET", "PARTICLE_SPEED", "PARTICLE_STRETCH"};
const char* const kUniformSlots[] = {"PARTICLE_GLOBAL_OFFSET", "PARTICLE_GLOBAL_SCALE",
                                     "PARTICLE_GLOBAL_ROTATION_MATRIX"};

const char* const kIncludes[] = {
    "billboardtransform", "emittersoftinout", "emitteroutputs",  "emitterspeed",      "emitterstretch",
    "emittersize",        "emitterage",       "emittercolor",    "transform",         "emitteruv",
    "sampling",           "outputs",          "emitter_stretch", "emittervertex_cpu", "emitterfragmet_cpu"};

engine::MaterialSystem& materials() {
    return engine::World::current().resources().materials();
}

// Readers of outside JSON: a value of another kind counts as absent.
const Json* at(const Json& j, const char* key) {
    return json::find(j, key);
}

std::optional<double> number(const Json* j) {
    if (!j || !j->is_number()) return std::nullopt;
    return j->get<double>();
}

// Numbers beyond a float's range are held at its limits.
float toFloat(double d) {
    return static_cast<float>(std::fmax(-FLT_MAX, std::fmin(FLT_MAX, d)));
}

std::optional<float> real(const Json* j) {
    auto d = number(j);
    return d ? std::optional<float>(toFloat(*d)) : std::nullopt;
}

// A whole number within int's range; a fraction is cut off.
std::optional<int> whole(const Json* j) {
    auto d = number(j);
    if (!d || !(*d > -2147483648.0 && *d < 2147483648.0)) return std::nullopt;
    return static_cast<int>(*d);
}

bool flag(const Json* j) {
    return j && j->is_boolean() && j->get<bool>();
}

std::optional<std::string> text(const Json* j) {
    if (!j || !j->is_string()) return std::nullopt;
    return j->get<std::string>();
}

// The first n numbers of a list, or nothing when there are fewer.
std::optional<engine::Vec4> numbers(const Json* j, int n) {
    if (!j || !j->is_array() || static_cast<int>(j->size()) < n) return std::nullopt;
    engine::Vec4 v(0.0f);
    for (int i = 0; i < n; ++i) {
        auto x = real(&(*j)[i]);
        if (!x) return std::nullopt;
        v[i] = *x;
    }
    return v;
}

std::optional<engine::Vec3> vec3(const Json* j) {
    auto v = numbers(j, 3);
    return v ? std::optional<engine::Vec3>(engine::Vec3(*v)) : std::nullopt;
}

const Json& listOrEmpty(const Json* j) {
    static const Json empty = Json::array();
    return j && j->is_array() ? *j : empty;
}

// A range object of the animation affector: "DataType", "Min" and "Max" with "n".
std::optional<engine::ParticleRange> frameRange(const Json* j) {
    if (!j || !j->is_object()) return std::nullopt;
    const Json* min = at(*j, "Min");
    const Json* max = at(*j, "Max");
    auto lo = min ? real(at(*min, "n")) : std::nullopt;
    auto hi = max ? real(at(*max, "n")) : std::nullopt;
    if (!lo || !hi) return std::nullopt;
    return engine::ParticleRange{whole(at(*j, "DataType")).value_or(0), engine::Vec4(*lo, 0, 0, 0),
                                 engine::Vec4(*hi, 0, 0, 0)};
}

std::optional<ParticleParam> paramOf(const std::string& name) {
    auto e = ParticleNode::GetParamEnum(name);
    if (e && std::holds_alternative<ParticleParam>(*e)) return std::get<ParticleParam>(*e);
    return std::nullopt;
}

template <class T>
std::optional<T> enumOf(const std::optional<std::string>& name) {
    if (!name) return std::nullopt;
    auto e = ParticleNode::GetParamEnum(*name);
    if (e && std::holds_alternative<T>(*e)) return std::get<T>(*e);
    return std::nullopt;
}

// The folder of a description path whose last element has an extension of letters and digits.
std::optional<std::string> rootFolder(const std::string& config) {
    auto slash = config.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    std::string last = config.substr(slash + 1);
    auto dot = last.rfind('.');
    if (dot == std::string::npos || dot + 1 == last.size()) return std::nullopt;
    for (size_t i = dot + 1; i < last.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(last[i]))) return std::nullopt;
    return config.substr(0, slash);
}

// A file name of a description joined to its folder; names that climb out of it or carry a scheme
// or an absolute path are refused.
std::optional<std::string> joinToFolder(const std::optional<std::string>& root, const std::string& name) {
    if (!root) {
        ERROR("particle description without a folder for: " + name);
        return std::nullopt;
    }
    bool refused = name.empty() || name.front() == '/' || name.find(':') != std::string::npos;
    for (const std::string& part : split(name, "/\\"))
        if (part == "..") refused = true;
    if (refused) {
        ERROR("particle description file name refused: " + name);
        return std::nullopt;
    }
    return *root + "/" + name;
}

engine::ParamValue vectorOf(const engine::Vec4& v, int n) {
    switch (n) {
        case 1:
            return v.x;
        case 2:
            return engine::Vec2(v);
        case 3:
            return engine::Vec3(v);
        default:
            return v;
    }
}

}  // namespace

ParticleNode::ParticleNode() : RenderNode(NodeView{}, nullptr, nullptr, nullptr) {
    engine::MaterialSystem& m = materials();
    for (const char* s : kInternalSlots)
        if (!m.slot(s)) m.registerSlot(s, engine::SlotKind::Internal);
    for (const char* s : kUniformSlots)
        if (!m.slot(s)) m.registerSlot(s, engine::SlotKind::Uniform);
}

std::optional<ParticleEnum> ParticleNode::GetParamEnum(const std::string& name) {
    using engine::LifeType;
    using engine::SpawnType;
    using engine::TangentMode;
    static const std::map<std::string, ParticleEnum> table = {
        {"Alpha", ParticleParam::Alpha},
        {"Angle", ParticleParam::Angle},
        {"AngularVelocity", ParticleParam::AngularVelocity},
        {"Damping", ParticleParam::Damping},
        {"Hue", ParticleParam::Hue},
        {"Brightness", ParticleParam::Brightness},
        {"Saturation", ParticleParam::Saturation},
        {"Color", ParticleParam::Color},
        {"LinearVelocity", ParticleParam::LinearVelocity},
        {"LinearAccel", ParticleParam::LinearAccel},
        {"RadialAccel", ParticleParam::RadialAccel},
        {"Scale", ParticleParam::Scale},
        {"TangentAccel", ParticleParam::TangentAccel},
        {"Stretch", ParticleParam::Stretch},
        {"RotX", ParticleParam::RotX},
        {"RotY", ParticleParam::RotY},
        {"RotZ", ParticleParam::RotZ},
        {"ForceX", ParticleParam::ForceX},
        {"ForceY", ParticleParam::ForceY},
        {"ForceZ", ParticleParam::ForceZ},
        {"Distrubance", ParticleParam::Disturbance},
        {"AnimationFrame", ParticleParam::AnimationFrame},
        {"Linear", TangentMode::Linear},
        {"Free", TangentMode::Free},
        {"OneShot", SpawnType::OneShot},
        {"OneShotLoop", SpawnType::OneShotLoop},
        {"Continus", SpawnType::Continuous},
        {"Normal", LifeType::Normal},
        {"Loop", LifeType::Loop},
        {"Live", LifeType::Live},
    };
    auto it = table.find(name);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

void ParticleNode::CreateResource(const std::string& config) {
    std::optional<Json> description = zarvojson::LaodJsonFile(config);
    if (!description) return;
    if (!description->is_object()) {
        ERROR("particle description is no object: " + config);
        return;
    }
    std::optional<std::string> type = text(at(*description, "Type"));
    if (type != "CPU" && type != "GPU") {
        ERROR("particle description without emitter type CPU or GPU: " + config);
        return;
    }
    std::optional<std::string> root = rootFolder(config);
    CreateEmitter(*type);
    SetSpwanAndLifeType(text(at(*description, "SpwanType")), text(at(*description, "LifeType")));
    if (auto w = real(at(*description, "ParticleWidth"))) emitter->setParticleWidth(*w);
    if (auto h = real(at(*description, "ParticleHeight"))) emitter->setParticleHeight(*h);

    const Json* data = at(*description, "Data");
    static const Json noData = Json::object();
    if (!data || !data->is_object()) data = &noData;
    if (const Json* t = at(*data, "Transform"); t && t->is_object()) {
        auto readVec = [&](const char* key) -> std::optional<engine::Vec3> {
            const Json* v = at(*t, key);
            if (!v || !v->is_object()) return std::nullopt;
            auto x = real(at(*v, "x")), y = real(at(*v, "y")), z = real(at(*v, "z"));
            if (!x || !y || !z) return std::nullopt;
            return engine::Vec3(*x, *y, *z);
        };
        if (auto p = readVec("LocalPosition")) SetLocalPosition(*p);
        if (auto s = readVec("LocalScale")) SetLocalScale(*s);
        if (const Json* r = at(*t, "LocalRotation"); r && r->is_object()) {
            auto x = real(at(*r, "x")), y = real(at(*r, "y")), z = real(at(*r, "z")), w = real(at(*r, "w"));
            if (x && y && z && w) SetLocalRotation(engine::Quat(*w, *x, *y, *z));
        }
    }
    for (const Json& a : listOrEmpty(at(*data, "Affector"))) ParseAffector(a, root);
    for (const Json& t : listOrEmpty(at(*data, "Textures"))) {
        if (!t.is_object()) continue;
        auto path = text(at(t, "Path"));
        auto slot = whole(at(t, "Slot"));
        if (path && slot) textures.emplace_back(*slot, *path);
    }
    for (const Json& p : listOrEmpty(at(*data, "Pass"))) {
        if (!p.is_object()) continue;
        Pass pass;
        if (const Json* type = at(p, "Type")) pass.type = *type;
        for (const Json& i : listOrEmpty(at(p, "TextureIndex")))
            if (auto n = whole(&i)) pass.textureIndex.push_back(*n);
        pass.parameters = listOrEmpty(at(p, "Parameters"));
        for (const Json& s : listOrEmpty(at(p, "VertexShaderParts")))
            if (s.is_string()) pass.vertexParts.push_back(s.get<std::string>());
        for (const Json& s : listOrEmpty(at(p, "FragmentShaderParts")))
            if (s.is_string()) pass.fragmentParts.push_back(s.get<std::string>());
        passes.push_back(std::move(pass));
    }
    SetupMaterial(root, text(at(*data, "AlphaMode")));
    SetupUniforms();
}

void ParticleNode::SetParameter(const std::string& slot, const std::optional<engine::ParamValue>& value) {
    if (value) parameters.emplace_back(slot, *value);
}

void ParticleNode::PushTextureMetadata(int slot, const std::string& imagepath) {
    if (!emitter) return;
    engine::TextureRequest t;
    t.path = imagepath;
    t.usage = engine::TextureUsage::Static;
    t.autoFormat = true;
    t.mipmaps = true;
    t.wrapS = engine::TextureWrap::Clamp;
    t.wrapT = engine::TextureWrap::Clamp;
    t.magFilter = engine::TextureFilter::Linear;
    t.minFilter = engine::TextureFilter::LinearMipmapLinear;
    emitter->pushTexture(slot, std::move(t));
}

void ParticleNode::PushMaterialMetadata(const std::string& materialsrc) {
    if (emitter) emitter->pushMaterial(materialsrc);
}

void ParticleNode::SetSpwanAndLifeType(const std::optional<std::string>& spawn,
                                       const std::optional<std::string>& life) {
    if (!emitter || !spawn || !life) return;
    if (auto s = enumOf<engine::SpawnType>(spawn)) emitter->setSpawnType(*s);
    if (auto l = enumOf<engine::LifeType>(life)) emitter->setLifeType(*l);
}

engine::ParticleAffector* ParticleNode::NewAffector(int code) {
    return emitter ? emitter->addAffector(code) : nullptr;
}

void ParticleNode::ParseAffector(const Json& affectvalue, const std::optional<std::string>& rootpath) {
    if (!affectvalue.is_object()) return;
    auto code = whole(at(affectvalue, "Affect"));
    if (!code) return;
    engine::ParticleAffector* a = NewAffector(*code);
    if (!a) return;
    switch (*code) {
        case 21:
            ParseAnimationAffector(*a, affectvalue);
            break;
        case 22:
        case 26:
            ParseSphereAffector(*a, affectvalue);
            break;
        case 23:
            ParseConeAffector(*a, affectvalue);
            break;
        case 24:
            ParseBoxAffector(*a, affectvalue);
            break;
        case 27:
            ParseMeshAffector(*a, affectvalue, rootpath);
            break;
        default:
            ParseGeneralAffector(*a, affectvalue);
            break;
    }
}

void ParticleNode::ParseAnimationAffector(engine::ParticleAffector& a, const Json& v) {
    auto mode = whole(at(v, "AnimationMode"));
    if (auto tiles = numbers(at(v, "Tiles"), 2)) a.setTiles(engine::Vec2(*tiles));
    if (mode) a.setMode(*mode);
    if (auto cycles = real(at(v, "Cycles"))) a.setCycles(*cycles);
    if (mode && *mode != 0)
        if (auto row = frameRange(at(v, "Row"))) a.setRowRange(*row);
    if (flag(at(v, "IsConstantFrame")))
        if (auto cf = frameRange(at(v, "ConstantFrame"))) a.setConstantFrameRange(*cf);
    if (auto sf = frameRange(at(v, "StartFrame"))) a.setStartFrameRange(*sf);
}

void ParticleNode::ParseSphereAffector(engine::ParticleAffector& a, const Json& v) {
    if (auto c = vec3(at(v, "Center"))) a.setCenter(*c);
    if (auto r = real(at(v, "Radius"))) a.setRadius(*r);
    a.setEmitFromShell(flag(at(v, "EmitterFromShell")));
}

void ParticleNode::ParseConeAffector(engine::ParticleAffector& a, const Json& v) {
    if (auto c = vec3(at(v, "Center"))) a.setCenter(*c);
    if (auto r = real(at(v, "Radius"))) a.setRadius(*r);
    if (auto l = real(at(v, "Length"))) a.setLength(*l);
    if (auto g = real(at(v, "Angle"))) a.setAngle(*g);
    if (auto m = whole(at(v, "EmitterFrom"))) a.setEmitFrom(*m);
}

void ParticleNode::ParseBoxAffector(engine::ParticleAffector& a, const Json& v) {
    if (auto c = vec3(at(v, "Center"))) a.setCenter(*c);
    if (auto w = real(at(v, "Width"))) a.setWidth(*w);
    if (auto h = real(at(v, "Height"))) a.setHeight(*h);
    if (auto d = real(at(v, "Depth"))) a.setDepth(*d);
    if (auto m = whole(at(v, "EmitterFrom"))) a.setEmitFrom(*m);
}

void ParticleNode::ParseMeshAffector(engine::ParticleAffector& a, const Json& v,
                                     const std::optional<std::string>& rootpath) {
    if (auto mesh = text(at(v, "Mesh"))) LoadEmitterMesh(a, joinToFolder(rootpath, *mesh));
    if (auto m = whole(at(v, "EmitterFrom"))) a.setEmitFrom(*m);
}

void ParticleNode::LoadEmitterMesh(engine::ParticleAffector& a, const std::optional<std::string>& folder) {
    if (!folder) return;
    emitter_mesh = std::make_unique<ModelNode>();
    emitter_mesh->SetLocalPosition(engine::Vec3(0.0f, 0.0f, -1.0f));
    emitter_mesh->KeepSource(true);
    emitter_mesh->CreateResource(*folder, std::string(kMeshMaterial));
    for (const auto& [name, mesh] : emitter_mesh->nodes) {
        const engine::RenderComponent& r = *mesh->render;
        a.addMesh({r.meshPath(), r.vertexStream(), r.indexStream(), r.keepSource()});
    }
    emitter_mesh->KeepSource(false);
}

void ParticleNode::ParseGeneralAffector(engine::ParticleAffector& a, const Json& v) {
    auto dataType = whole(at(v, "DataType"));
    if (!dataType || *dataType < 0 || *dataType > 3) return;
    const int n = *dataType + 1;
    engine::ParticleRange range{*dataType, engine::Vec4(0.0f), engine::Vec4(0.0f)};
    if (flag(at(v, "Constant"))) {
        auto value = numbers(at(v, "Value"), n);
        if (!value) return;
        range.min = range.max = *value;
    } else {
        static const char* const kKeys[4][4] = {{"n"}, {"x", "y"}, {"x", "y", "z"}, {"x", "y", "z", "w"}};
        auto read = [&](const char* key) -> std::optional<engine::Vec4> {
            const Json* o = at(v, key);
            if (!o || !o->is_object()) return std::nullopt;
            engine::Vec4 r(0.0f);
            for (int i = 0; i < n; ++i) {
                auto x = real(at(*o, kKeys[*dataType][i]));
                if (!x) return std::nullopt;
                r[i] = *x;
            }
            return r;
        };
        auto min = read("Min"), max = read("Max");
        if (!min || !max) return;
        range.min = *min;
        range.max = *max;
    }
    a.setRange(range);
}

void ParticleNode::SetupMaterial(const std::optional<std::string>& rootpath,
                                 const std::optional<std::string>& alphamode) {
    for (const Pass& pass : passes) {
        for (int64_t index : pass.textureIndex) {
            if (index < 1 || index > static_cast<int64_t>(textures.size())) continue;
            const auto& [slot, path] = textures[index - 1];
            if (auto full = joinToFolder(rootpath, path)) PushTextureMetadata(static_cast<int>(slot), *full);
        }
        for (const Json& p : pass.parameters) {
            if (!p.is_object()) continue;
            if (emittertype == 1)
                SetupCpuParameters(p);
            else if (emittertype == 2)
                SetupGpuUniform(p);
        }
        PushMaterialMetadata(
            MaterialText(pass.vertexParts, pass.fragmentParts, alphamode.value_or(kDefaultAlphaMode)));
    }
}

void ParticleNode::SetupCpuParameters(const Json& parameter) {
    if (!particlemodifier) return;
    std::optional<std::string> name = text(at(parameter, "Name"));
    std::optional<ParticleParam> param = name ? paramOf(*name) : std::nullopt;
    for (const Json& entry : listOrEmpty(at(parameter, "Data"))) {
        if (!entry.is_object()) continue;
        std::optional<std::string> type = text(at(entry, "Type"));
        const Json* value = at(entry, "Value");
        if (param == ParticleParam::Color) {
            if (type != "Gradient") continue;
            particlemodifier->addColorGradient();
            for (const Json& point : listOrEmpty(value)) {
                if (!point.is_object()) continue;
                auto offset = real(at(point, "Offset"));
                auto color = vec3(at(point, "Value"));
                if (offset && color) particlemodifier->addColorPoint(*offset, *color);
            }
        } else if (type == "Gravity") {
            if (auto g = vec3(value)) particlemodifier->setGravity(*g);
        } else if (!param) {
            continue;
        } else if (type == "Curve") {
            particlemodifier->addCurve(param);
            for (const Json& point : listOrEmpty(value)) {
                if (!point.is_object()) continue;
                auto p = numbers(at(point, "Point"), 2);
                if (!p) continue;
                particlemodifier->addCurvePoint(param, engine::Vec2(*p),
                                                real(at(point, "Left_tangent")).value_or(0),
                                                real(at(point, "Right_tangent")).value_or(0),
                                                enumOf<engine::TangentMode>(text(at(point, "Left_mode"))),
                                                enumOf<engine::TangentMode>(text(at(point, "Right_mode"))));
            }
        } else if (type == "Base") {
            if (auto b = real(value)) particlemodifier->setBase(param, *b);
        } else if (type == "Random") {
            if (auto r = real(value)) particlemodifier->setRandom(param, *r);
        }
    }
}

void ParticleNode::SetupGpuUniform(const Json& uniform) {
    std::optional<std::string> name = text(at(uniform, "Name"));
    if (!name) return;
    static const std::map<std::string, int> kSizes = {{"Float", 1}, {"Vec2", 2}, {"Vec3", 3},
                                                      {"Vec4", 4},  {"Mat3", 0}, {"Mat4", 0}};
    auto type = text(at(uniform, "DataType"));
    auto size = type ? kSizes.find(*type) : kSizes.end();
    materials().registerSlot(*name, engine::SlotKind::Uniform);
    if (size == kSizes.end() || size->second == 0) return;
    auto value = numbers(at(uniform, "Value"), size->second);
    if (!value) {
        WARNING("particle uniform without enough values: " + *name);
        return;
    }
    parameters.emplace_back(*name, vectorOf(*value, size->second));
}

void ParticleNode::SetupUniforms() {
    if (!emitter) return;
    render->eraseProperty(engine::render_property::kShow);
    emitter->createResource();
    for (const auto& [slot, value] : parameters) render->setParameter(slot, value);
    render->setParameter("PARTICLE_GLOBAL_OFFSET", globaloffset);
    render->setParameter("PARTICLE_GLOBAL_SCALE", globalscale);
    render->setProperty(engine::render_property::kShow);
    isshow = true;
}

std::string ParticleNode::MaterialText(const std::vector<std::string>& vertexParts,
                                       const std::vector<std::string>& fragmentParts,
                                       const std::string& alphamode) {
    std::string t;
    for (const char* include : kIncludes)
        t += std::string("#include \"comm:documents/material/shaders/") + include + ".shader\"\n";
    t += "\n\n";
    for (const char* lighting : {"AMBIENT", "DIRECTION", "POINT", "SPOT"})
        t += std::string("#LIGHTING_") + lighting + "_FORWARD_SINGLE\tSimpleParticle\n";
    t += "\n#MATERIAL_DEFINE SimpleParticle\n";
    t += "RENDER_QUEUE = TRANSPARENT\n";
    t += "COLOR_MASK = COLOR_RGBA\n";
    t += "ALPAH_MODE = " + alphamode + "\n";
    t += "DRAW_MODE = { CULL_FACE_OFF, DEPTH_MASK_OFF, DEPTH_TEST_ON, DEPTH_FUNCTION_LESS }\n";
    t += "STENCIL_MODE = {STENCIL_OFF}\n";
    t += "VERTEX_SHADER = {\n";
    for (const auto& part : vertexParts) t += "\"" + part + "\",\n";
    t += "}\nFRAGMENT_SHADER = {\n";
    for (const auto& part : fragmentParts) t += "\"" + part + "\",\n";
    t += "}\n#END_DEFINE";
    return t;
}

void ParticleNode::SetGlobalOffset(const engine::Vec3& offset) {
    globaloffset = offset;
    if (render) render->setParameter("PARTICLE_GLOBAL_OFFSET", globaloffset);
}

void ParticleNode::SetGlobalScale(const engine::Vec3& s) {
    globalscale = s;
    if (render) render->setParameter("PARTICLE_GLOBAL_SCALE", globalscale);
}

void ParticleNode::SetGlobalRotation(const engine::Mat4& rotation) {
    if (render) render->setParameter("PARTICLE_GLOBAL_ROTATION_MATRIX", rotation);
}

void ParticleNode::Update(double span) {
    if (emitter) emitter->update(span);
}
void ParticleNode::Start() {
    if (emitter) emitter->start();
}
void ParticleNode::Stop() {
    if (emitter) emitter->stop();
}
void ParticleNode::Enable() {
    if (emitter) emitter->enable();
}
void ParticleNode::Disable() {
    if (emitter) emitter->disable();
}
void ParticleNode::Reset() {
    if (emitter) emitter->reset();
}

void ParticleNode::SetShow(bool show) {
    if (render) RenderNode::SetShow(show);
}

void ParticleNode::CreateEmitter(const std::string& type) {
    const bool gpu = type == "GPU";
    emitter = engine::createParticleEmitter(engine::World::current(),
                                            gpu ? engine::EmitterKind::Gpu : engine::EmitterKind::Cpu);
    node = emitter->owner();
    render = emitter->render();
    trans = emitter->transform();
    particlemodifier = gpu ? nullptr : emitter->addModifier();
    emittertype = gpu ? 2 : 1;
}

engine::ParticleAffector* ParticleNode::AddGeneralAffector(int code, int dataType, const engine::Vec4& min,
                                                           const engine::Vec4& max) {
    engine::ParticleAffector* a = NewAffector(code);
    if (a) a->setRange({dataType, min, max});
    return a;
}

engine::ParticleAffector* ParticleNode::AddAnimationAffector(
    const engine::Vec2& tiles, float cycles, int mode, std::optional<float> rowMin,
    std::optional<float> rowMax, bool constantFrame, std::optional<float> constantMin,
    std::optional<float> constantMax, std::optional<float> startMin, std::optional<float> startMax) {
    engine::ParticleAffector* a = NewAffector(21);
    if (!a) return nullptr;
    auto range = [](float lo, float hi) {
        return engine::ParticleRange{0, engine::Vec4(lo, 0, 0, 0), engine::Vec4(hi, 0, 0, 0)};
    };
    a->setTiles(tiles);
    a->setMode(mode);
    a->setCycles(cycles);
    if (mode != 0 && rowMin && rowMax) a->setRowRange(range(*rowMin, *rowMax));
    if (constantFrame && constantMin && constantMax)
        a->setConstantFrameRange(range(*constantMin, *constantMax));
    if (startMin && startMax) a->setStartFrameRange(range(*startMin, *startMax));
    return a;
}

engine::ParticleAffector* ParticleNode::AddSphereShapeAffector(const engine::Vec3& center, float radius,
                                                               bool shell) {
    return AddRoundShapeAffector(22, center, radius, shell);
}

engine::ParticleAffector* ParticleNode::AddHemiSphereShapeAffector(const engine::Vec3& center, float radius,
                                                                   bool shell) {
    return AddRoundShapeAffector(26, center, radius, shell);
}

engine::ParticleAffector* ParticleNode::AddCircleShapeAffector(const engine::Vec3& center, float radius,
                                                               bool shell) {
    return AddRoundShapeAffector(26, center, radius, shell);
}

engine::ParticleAffector* ParticleNode::AddRoundShapeAffector(int code, const engine::Vec3& center,
                                                              float radius, bool shell) {
    engine::ParticleAffector* a = NewAffector(code);
    if (!a) return nullptr;
    a->setCenter(center);
    a->setRadius(radius);
    a->setEmitFromShell(shell);
    return a;
}

engine::ParticleAffector* ParticleNode::AddConeShapeAffector(const engine::Vec3& center, float radius,
                                                             float angle, float length, float arcAngle,
                                                             int emitFrom) {
    engine::ParticleAffector* a = NewAffector(23);
    if (!a) return nullptr;
    a->setCenter(center);
    a->setRadius(radius);
    a->setLength(length);
    a->setAngle(angle);
    a->setArcAngle(arcAngle);
    a->setEmitFrom(emitFrom);
    return a;
}

engine::ParticleAffector* ParticleNode::AddBoxShapeAffector(const engine::Vec3& center, float width,
                                                            float height, float depth, int emitFrom) {
    engine::ParticleAffector* a = NewAffector(24);
    if (!a) return nullptr;
    a->setCenter(center);
    a->setWidth(width);
    a->setHeight(height);
    a->setDepth(depth);
    a->setEmitFrom(emitFrom);
    return a;
}

void ParticleNode::SetShaderParts(const std::vector<std::string>& vertexParts,
                                  const std::vector<std::string>& fragmentParts,
                                  const std::optional<std::string>& alphamode) {
    PushMaterialMetadata(MaterialText(vertexParts, fragmentParts, alphamode.value_or(kDefaultAlphaMode)));
}

engine::CurvePoint* ParticleNode::Point(const std::string& name, int index) const {
    return particlemodifier ? particlemodifier->curvePoint(paramOf(name), index) : nullptr;
}

void ParticleNode::SetGravity(const engine::Vec3& g) {
    if (particlemodifier) particlemodifier->setGravity(g);
}
void ParticleNode::AddCurve(const std::string& name) {
    if (particlemodifier) particlemodifier->addCurve(paramOf(name));
}
void ParticleNode::RemoveCurve(const std::string& name) {
    if (particlemodifier) particlemodifier->removeCurve(paramOf(name));
}
void ParticleNode::AddCurvePoint(const std::string& name, const std::string& leftMode, float leftTangent,
                                 const std::string& rightMode, float rightTangent,
                                 const engine::Vec2& point) {
    if (particlemodifier)
        particlemodifier->addCurvePoint(paramOf(name), point, leftTangent, rightTangent,
                                        enumOf<engine::TangentMode>(leftMode),
                                        enumOf<engine::TangentMode>(rightMode));
}
void ParticleNode::RemoveCurvePoint(const std::string& name, int index) {
    if (particlemodifier) particlemodifier->removeCurvePoint(paramOf(name), index);
}
std::optional<int> ParticleNode::GetCurvePointCount(const std::string& name) const {
    if (!particlemodifier) return std::nullopt;
    return particlemodifier->curvePointCount(paramOf(name));
}
std::optional<engine::Vec2> ParticleNode::GetCurvePosition(const std::string& name, int index) const {
    const engine::CurvePoint* p = Point(name, index);
    return p ? std::optional<engine::Vec2>(p->point) : std::nullopt;
}
void ParticleNode::SetCurvePointOffset(const std::string& name, int index, float offset) {
    if (particlemodifier) particlemodifier->setCurvePointOffset(paramOf(name), index, offset);
}
void ParticleNode::SetCurvePointValue(const std::string& name, int index, float value) {
    if (engine::CurvePoint* p = Point(name, index)) p->point.y = value;
}
std::optional<int> ParticleNode::GetCurvePointIndex(const std::string& name, float offset) const {
    if (!particlemodifier) return std::nullopt;
    return particlemodifier->curvePointIndex(paramOf(name), offset);
}
std::optional<float> ParticleNode::Interpolate(const std::string& name, float offset) const {
    if (!particlemodifier) return std::nullopt;
    return particlemodifier->interpolate(paramOf(name), offset);
}
std::optional<engine::TangentMode> ParticleNode::GetCurveLeftTangentMode(const std::string& name,
                                                                         int index) const {
    const engine::CurvePoint* p = Point(name, index);
    return p ? p->leftMode : std::nullopt;
}
std::optional<engine::TangentMode> ParticleNode::GetCurveRightTangentMode(const std::string& name,
                                                                          int index) const {
    const engine::CurvePoint* p = Point(name, index);
    return p ? p->rightMode : std::nullopt;
}
void ParticleNode::SetCurveLeftTangentMode(const std::string& name, int index, const std::string& mode) {
    if (engine::CurvePoint* p = Point(name, index)) p->leftMode = enumOf<engine::TangentMode>(mode);
}
void ParticleNode::SetCurveRightTangentMode(const std::string& name, int index, const std::string& mode) {
    if (engine::CurvePoint* p = Point(name, index)) p->rightMode = enumOf<engine::TangentMode>(mode);
}
std::optional<float> ParticleNode::GetCurveLeftTangentValue(const std::string& name, int index) const {
    const engine::CurvePoint* p = Point(name, index);
    return p ? std::optional<float>(p->leftTangent) : std::nullopt;
}
std::optional<float> ParticleNode::GetCurveRightTangentValue(const std::string& name, int index) const {
    const engine::CurvePoint* p = Point(name, index);
    return p ? std::optional<float>(p->rightTangent) : std::nullopt;
}
void ParticleNode::SetCurveLeftTangentValue(const std::string& name, int index, float value) {
    if (engine::CurvePoint* p = Point(name, index)) p->leftTangent = value;
}
void ParticleNode::SetCurveRightTangentValue(const std::string& name, int index, float value) {
    if (engine::CurvePoint* p = Point(name, index)) p->rightTangent = value;
}
void ParticleNode::SetRandomBetween(const std::string& name, float min, float max) {
    if (particlemodifier) particlemodifier->setRandomBetween(paramOf(name), min, max);
}
void ParticleNode::AddColorGradient() {
    if (particlemodifier) particlemodifier->addColorGradient();
}
void ParticleNode::RemoveColorGradient() {
    if (particlemodifier) particlemodifier->removeColorGradient();
}
void ParticleNode::AddColorPoint(float offset, const engine::Vec3& color) {
    if (particlemodifier) particlemodifier->addColorPoint(offset, color);
}
void ParticleNode::RemoveColorPoint(int index) {
    if (particlemodifier) particlemodifier->removeColorPoint(index);
}
std::optional<int> ParticleNode::GetColorPointCount() const {
    if (!particlemodifier) return std::nullopt;
    return particlemodifier->colorPointCount();
}
std::optional<engine::Vec3> ParticleNode::GetColorPoint(int index) const {
    const engine::ColorPoint* c = particlemodifier ? particlemodifier->colorPoint(index) : nullptr;
    return c ? std::optional<engine::Vec3>(c->color) : std::nullopt;
}
std::optional<float> ParticleNode::GetColorOffset(int index) const {
    const engine::ColorPoint* c = particlemodifier ? particlemodifier->colorPoint(index) : nullptr;
    return c ? std::optional<float>(c->offset) : std::nullopt;
}
std::optional<engine::Vec3> ParticleNode::InterpolateColor(float offset) const {
    if (!particlemodifier) return std::nullopt;
    return particlemodifier->interpolateColor(offset);
}
void ParticleNode::SetBaseParam(const std::string& name, std::optional<float> value) {
    if (auto p = paramOf(name); particlemodifier && p && value) particlemodifier->setBase(p, *value);
}
float ParticleNode::GetBaseParam(const std::string& name) const {
    auto p = paramOf(name);
    return particlemodifier && p ? particlemodifier->base(*p) : -1.0f;
}
void ParticleNode::SetRandomParam(const std::string& name, std::optional<float> value) {
    if (auto p = paramOf(name); particlemodifier && p && value) particlemodifier->setRandom(p, *value);
}
float ParticleNode::GetRandomParam(const std::string& name) const {
    auto p = paramOf(name);
    return particlemodifier && p ? particlemodifier->random(*p) : 0.0f;
}
void ParticleNode::SetParamMultipiler(const std::string& name, std::optional<float> value) {
    if (auto p = paramOf(name); particlemodifier && p && value) particlemodifier->setMultiplier(p, *value);
}
void ParticleNode::ResetParamMultipiler() {
    if (particlemodifier) particlemodifier->resetMultipliers();
}

}  // namespace zarvoroot
