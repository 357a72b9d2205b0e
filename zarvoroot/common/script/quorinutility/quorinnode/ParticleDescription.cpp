// Building a particle node's emitter from an emitter description file: the emitter, its placement,
// affectors, textures, passes with their CPU parameters or GPU uniforms, and one material per pass.
#include "zarvoroot/common/script/quorinutility/quorinnode/ParticleNode.h"

#include <cctype>
#include <map>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/descriptionjson.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/folderpath.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/zarvojson.h"

namespace zarvoroot {

namespace {

using descriptionjson::at;
using descriptionjson::flag;
using descriptionjson::listOrEmpty;
using descriptionjson::numbers;
using descriptionjson::real;
using descriptionjson::text;
using descriptionjson::vec3;
using descriptionjson::whole;
using engine::ParticleParam;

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

// A file name of the description joined to its folder; refused without a folder.
std::optional<std::string> inFolder(const std::optional<std::string>& root, const std::string& name) {
    if (!root) {
        ERROR("particle description without a folder for: " + name);
        return std::nullopt;
    }
    return joinToFolder(*root, name);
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
    if (auto mesh = text(at(v, "Mesh"))) LoadEmitterMesh(a, inFolder(rootpath, *mesh));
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
            if (auto full = inFolder(rootpath, path)) PushTextureMetadata(static_cast<int>(slot), *full);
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
    std::optional<ParticleParam> param = name ? particlenames::param(*name) : std::nullopt;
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
                particlemodifier->addCurvePoint(
                    param, engine::Vec2(*p), real(at(point, "Left_tangent")).value_or(0),
                    real(at(point, "Right_tangent")).value_or(0),
                    particlenames::of<engine::TangentMode>(text(at(point, "Left_mode"))),
                    particlenames::of<engine::TangentMode>(text(at(point, "Right_mode"))));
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
    engine::World::current().resources().materials().registerSlot(*name, engine::SlotKind::Uniform);
    if (size == kSizes.end() || size->second == 0) return;
    auto value = numbers(at(uniform, "Value"), size->second);
    if (!value) {
        WARNING("particle uniform without enough values: " + *name);
        return;
    }
    parameters.emplace_back(*name, vectorOf(*value, size->second));
}

}  // namespace zarvoroot
