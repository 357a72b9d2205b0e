#pragma once
// A scene node over one engine particle emitter, built from an emitter description file (JSON) or piece
// by piece: affectors, textures, a material definition text per pass, CPU particle parameters or GPU
// uniforms; then per-frame updates, start and stop, and a global offset, scale and rotation. The
// emitter's own entity, transform and render components are the node's; nothing exists before it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene/ParticleEmitter.h"
#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/ModelNode.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/ParticleNameTable.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

namespace zarvoroot {

class ParticleNode : public RenderNode {
  public:
    static constexpr const char* kDefaultAlphaMode =
        "{ ALPAH_BLEND, SRC_ALPHA, ONE_MINUS_SRC_ALPHA , SRC_ALPHA, ONE }";
    static constexpr const char* kMeshMaterial = "comm:documents/material/lightingonlywithoutdepth.material";

    // A pass of the description: its type, texture positions (from 1), parameters and shader parts.
    struct Pass {
        Json type;
        std::vector<int64_t> textureIndex;
        Json parameters = Json::array();
        std::vector<std::string> vertexParts, fragmentParts;
    };

    ParticleNode();

    // Builds the whole emitter from the description file at `config` (a scheme path).
    void CreateResource(const std::string& config);
    // Waits for the set-up step, which gives every waiting parameter to the emitter.
    void SetParameter(const std::string& slot, const std::optional<engine::ParamValue>& value);
    // A texture from the file for the slot `slot` places after the diffuse slot.
    void PushTextureMetadata(int slot, const std::string& imagepath);
    void PushMaterialMetadata(const std::string& materialsrc);
    static std::optional<ParticleEnum> GetParamEnum(const std::string& name);
    void SetSpwanAndLifeType(const std::optional<std::string>& spawn, const std::optional<std::string>& life);

    void ParseAffector(const Json& affectvalue, const std::optional<std::string>& rootpath);
    void ParseAnimationAffector(engine::ParticleAffector& a, const Json& v);
    void ParseSphereAffector(engine::ParticleAffector& a, const Json& v);
    void ParseCircleAffector(engine::ParticleAffector& a, const Json& v) { ParseSphereAffector(a, v); }
    void ParseConeAffector(engine::ParticleAffector& a, const Json& v);
    void ParseBoxAffector(engine::ParticleAffector& a, const Json& v);
    void ParseMeshAffector(engine::ParticleAffector& a, const Json& v,
                           const std::optional<std::string>& rootpath);
    void ParseGeneralAffector(engine::ParticleAffector& a, const Json& v);

    void SetupMaterial(const std::optional<std::string>& rootpath,
                       const std::optional<std::string>& alphamode);
    // Hides the emitter, creates its resources, applies the waiting parameters and the global offset and
    // scale, and shows it.
    void SetupUniforms();

    void SetGlobalOffset(const engine::Vec3& offset);
    void SetGlobalScale(const engine::Vec3& s);
    // Lost when the emitter does not exist yet.
    void SetGlobalRotation(const engine::Mat4& rotation);

    void Update(double span);
    virtual void AsyncUpdate(double span) { Update(span); }
    void Start();
    void Stop();
    void Enable();
    void Disable();
    void Reset();
    // Does nothing before the emitter exists.
    void SetShow(bool show) override;

    // Building from code.
    void CreateEmitter(const std::string& type);
    engine::ParticleAffector* AddGeneralAffector(int code, int dataType, const engine::Vec4& min,
                                                 const engine::Vec4& max);
    engine::ParticleAffector* AddAnimationAffector(const engine::Vec2& tiles, float cycles, int mode,
                                                   std::optional<float> rowMin, std::optional<float> rowMax,
                                                   bool constantFrame, std::optional<float> constantMin,
                                                   std::optional<float> constantMax,
                                                   std::optional<float> startMin,
                                                   std::optional<float> startMax);
    engine::ParticleAffector* AddSphereShapeAffector(const engine::Vec3& center, float radius, bool shell);
    engine::ParticleAffector* AddConeShapeAffector(const engine::Vec3& center, float radius, float angle,
                                                   float length, float arcAngle, int emitFrom);
    engine::ParticleAffector* AddBoxShapeAffector(const engine::Vec3& center, float width, float height,
                                                  float depth, int emitFrom);
    engine::ParticleAffector* AddHemiSphereShapeAffector(const engine::Vec3& center, float radius,
                                                         bool shell);
    engine::ParticleAffector* AddCircleShapeAffector(const engine::Vec3& center, float radius, bool shell);
    void SetTexture(const std::string& path) { PushTextureMetadata(0, path); }
    void SetShaderParts(const std::vector<std::string>& vertexParts,
                        const std::vector<std::string>& fragmentParts,
                        const std::optional<std::string>& alphamode = std::nullopt);
    void SetUp() { SetupUniforms(); }

    // Editing the CPU emitter's modifier; on a GPU emitter, or before an emitter, nothing happens and
    // the readers give nothing (GetBaseParam -1, GetRandomParam 0).
    void SetGravity(const engine::Vec3& g);
    void AddCurve(const std::string& name);
    void RemoveCurve(const std::string& name);
    void AddCurvePoint(const std::string& name, const std::string& leftMode, float leftTangent,
                       const std::string& rightMode, float rightTangent, const engine::Vec2& point);
    void RemoveCurvePoint(const std::string& name, int index);
    std::optional<int> GetCurvePointCount(const std::string& name) const;
    std::optional<engine::Vec2> GetCurvePosition(const std::string& name, int index) const;
    void SetCurvePointOffset(const std::string& name, int index, float offset);
    void SetCurvePointValue(const std::string& name, int index, float value);
    std::optional<int> GetCurvePointIndex(const std::string& name, float offset) const;
    std::optional<float> Interpolate(const std::string& name, float offset) const;
    std::optional<engine::TangentMode> GetCurveLeftTangentMode(const std::string& name, int index) const;
    std::optional<engine::TangentMode> GetCurveRightTangentMode(const std::string& name, int index) const;
    void SetCurveLeftTangentMode(const std::string& name, int index, const std::string& mode);
    void SetCurveRightTangentMode(const std::string& name, int index, const std::string& mode);
    std::optional<float> GetCurveLeftTangentValue(const std::string& name, int index) const;
    std::optional<float> GetCurveRightTangentValue(const std::string& name, int index) const;
    void SetCurveLeftTangentValue(const std::string& name, int index, float value);
    void SetCurveRightTangentValue(const std::string& name, int index, float value);
    void SetRandomBetween(const std::string& name, float min, float max);
    void AddColorGradient();
    void RemoveColorGradient();
    void AddColorPoint(float offset, const engine::Vec3& color);
    void RemoveColorPoint(int index);
    std::optional<int> GetColorPointCount() const;
    std::optional<engine::Vec3> GetColorPoint(int index) const;
    std::optional<float> GetColorOffset(int index) const;
    std::optional<engine::Vec3> InterpolateColor(float offset) const;
    void SetBaseParam(const std::string& name, std::optional<float> value);
    float GetBaseParam(const std::string& name) const;
    void SetRandomParam(const std::string& name, std::optional<float> value);
    float GetRandomParam(const std::string& name) const;
    void SetParamMultipiler(const std::string& name, std::optional<float> value);
    void ResetParamMultipiler();

    // The material definition text of one pass.
    static std::string MaterialText(const std::vector<std::string>& vertexParts,
                                    const std::vector<std::string>& fragmentParts,
                                    const std::string& alphamode);

    engine::ParticleEmitter* emitter = nullptr;
    std::vector<std::pair<std::string, engine::ParamValue>> parameters;
    std::vector<std::pair<int64_t, std::string>> textures;
    std::vector<Pass> passes;
    engine::Vec3 globaloffset{0.0f};
    engine::Vec3 globalscale{1.0f};
    std::string globaloffsetslot = "PARTICLE_GLOBAL_OFFSET";
    engine::ParticleModifier* particlemodifier = nullptr;
    std::optional<int> emittertype;
    // The model of the last mesh affector parsed.
    std::unique_ptr<ModelNode> emitter_mesh;

  private:
    void SetupCpuParameters(const Json& parameter);
    void SetupGpuUniform(const Json& uniform);
    engine::ParticleAffector* NewAffector(int code);
    engine::ParticleAffector* AddRoundShapeAffector(int code, const engine::Vec3& center, float radius,
                                                    bool shell);
    // Loads the model folder into emitter_mesh and hands the affector its meshes' streams.
    void LoadEmitterMesh(engine::ParticleAffector& a, const std::optional<std::string>& folder);
    engine::CurvePoint* Point(const std::string& name, int index) const;
};

}  // namespace zarvoroot
