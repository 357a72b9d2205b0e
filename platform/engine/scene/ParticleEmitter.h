#pragma once
// CPU and GPU particle emitters as the engine offers them: an emitter is a component on its own entity,
// which also carries the emitter's transform and render components. Affectors and the CPU emitter's
// parameter modifier record what is set on them; an update advances the emitter's age and its particle
// count by a fixed rule, with no simulation of the particles themselves.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Components.h"
#include "platform/math/Math.h"

namespace engine {

class World;

enum class EmitterKind { Cpu, Gpu };
enum class SpawnType { OneShot, OneShotLoop, Continuous };
enum class LifeType { Normal, Loop, Live };
enum class TangentMode { Linear, Free };
enum class ParticleParam {
    Alpha,
    Angle,
    AngularVelocity,
    Damping,
    Hue,
    Brightness,
    Saturation,
    Color,
    LinearVelocity,
    LinearAccel,
    RadialAccel,
    Scale,
    TangentAccel,
    Stretch,
    RotX,
    RotY,
    RotZ,
    ForceX,
    ForceY,
    ForceZ,
    Disturbance,
    AnimationFrame
};

// A value range of 1 to 4 components (data type 0 to 3).
struct ParticleRange {
    int dataType = 0;
    Vec4 min{0.0f};
    Vec4 max{0.0f};
    bool operator==(const ParticleRange&) const = default;
};

using AffectorValue = std::variant<bool, int, float, Vec2, Vec3, ParticleRange>;

// One affector: its kind code and every setting made on it, in order.
// One mesh part that particles are emitted from: its file, its streams and whether it kept them readable.
struct EmitterMesh {
    std::string meshPath;
    std::vector<float> vertices;
    std::vector<uint16_t> indices;
    bool keptSource = false;
};

class ParticleAffector {
  public:
    explicit ParticleAffector(int code) : code_(code) {}
    int code() const { return code_; }

    void setRange(const ParticleRange& r) { record("Range", r); }
    void setTiles(const Vec2& t) { record("Tiles", t); }
    void setMode(int m) { record("Mode", m); }
    void setCycles(float c) { record("Cycles", c); }
    void setRowRange(const ParticleRange& r) { record("Row", r); }
    void setConstantFrameRange(const ParticleRange& r) { record("ConstantFrame", r); }
    void setStartFrameRange(const ParticleRange& r) { record("StartFrame", r); }
    void setCenter(const Vec3& c) { record("Center", c); }
    void setRadius(float r) { record("Radius", r); }
    void setEmitFromShell(bool s) { record("EmitterFromShell", s); }
    void setLength(float l) { record("Length", l); }
    void setAngle(float a) { record("Angle", a); }
    void setArcAngle(float a) { record("ArcAngle", a); }
    void setEmitFrom(int mode) { record("EmitterFrom", mode); }
    void setWidth(float w) { record("Width", w); }
    void setHeight(float h) { record("Height", h); }
    void setDepth(float d) { record("Depth", d); }
    // Emission from the surface of a mesh: the streams of one mesh part, as its render component holds
    // them.
    void addMesh(EmitterMesh mesh) { meshes_.push_back(std::move(mesh)); }

    // The settings in the order made; the last value of a setting, or nothing.
    const std::vector<std::pair<std::string, AffectorValue>>& settings() const { return settings_; }
    const AffectorValue* value(const std::string& name) const;
    const std::vector<EmitterMesh>& meshes() const { return meshes_; }

  private:
    void record(const char* name, AffectorValue v) { settings_.emplace_back(name, std::move(v)); }
    int code_;
    std::vector<std::pair<std::string, AffectorValue>> settings_;
    std::vector<EmitterMesh> meshes_;
};

struct CurvePoint {
    Vec2 point{0.0f};  // offset along the particle's life, value
    float leftTangent = 0, rightTangent = 0;
    std::optional<TangentMode> leftMode, rightMode;
};

struct ColorPoint {
    float offset = 0;
    Vec3 color{0.0f};
};

// The CPU emitter's parameter modifier. Curve and colour points are kept in offset order and counted
// from 0; a multiplier's neutral value is 1. A call naming no parameter changes nothing.
class ParticleModifier {
  public:
    void setGravity(const Vec3& g) { gravity_ = g; }
    const Vec3& gravity() const { return gravity_; }

    void addCurve(std::optional<ParticleParam> p);
    void removeCurve(std::optional<ParticleParam> p);
    bool hasCurve(ParticleParam p) const { return curves_.count(p) != 0; }
    void addCurvePoint(std::optional<ParticleParam> p, const Vec2& point, float leftTangent,
                       float rightTangent, std::optional<TangentMode> leftMode,
                       std::optional<TangentMode> rightMode);
    void removeCurvePoint(std::optional<ParticleParam> p, int index);
    int curvePointCount(std::optional<ParticleParam> p) const;
    // The point at the index, or nothing for a missing curve or index.
    const CurvePoint* curvePoint(std::optional<ParticleParam> p, int index) const;
    CurvePoint* curvePoint(std::optional<ParticleParam> p, int index);
    // Moves a point along the curve, keeping the points in offset order.
    void setCurvePointOffset(std::optional<ParticleParam> p, int index, float offset);
    // The index of the point at that offset, or nothing.
    std::optional<int> curvePointIndex(std::optional<ParticleParam> p, float offset) const;
    // The curve's value at the offset: Hermite segments between points, with a linear point's tangent
    // the slope towards its neighbour; held flat outside the points. Nothing without a curve or points.
    std::optional<float> interpolate(std::optional<ParticleParam> p, float offset) const;

    void setRandomBetween(std::optional<ParticleParam> p, float min, float max);
    std::optional<std::pair<float, float>> randomBetween(ParticleParam p) const;

    void addColorGradient() { gradient_ = true; }
    void removeColorGradient();
    bool hasColorGradient() const { return gradient_; }
    void addColorPoint(float offset, const Vec3& color);
    void removeColorPoint(int index);
    int colorPointCount() const { return static_cast<int>(colors_.size()); }
    const ColorPoint* colorPoint(int index) const;
    // Linear between the points, held flat outside them; nothing without points.
    std::optional<Vec3> interpolateColor(float offset) const;

    void setBase(std::optional<ParticleParam> p, float v);
    float base(ParticleParam p) const;
    void setRandom(std::optional<ParticleParam> p, float v);
    float random(ParticleParam p) const;
    void setMultiplier(std::optional<ParticleParam> p, float v);
    float multiplier(ParticleParam p) const;
    void resetMultipliers() { multipliers_.clear(); }

  private:
    std::vector<CurvePoint>* curve(std::optional<ParticleParam> p);
    const std::vector<CurvePoint>* curve(std::optional<ParticleParam> p) const;
    Vec3 gravity_{0.0f};
    std::map<ParticleParam, std::vector<CurvePoint>> curves_;
    std::map<ParticleParam, std::pair<float, float>> randomRanges_;
    bool gradient_ = false;
    std::vector<ColorPoint> colors_;
    std::map<ParticleParam, float> bases_, randoms_, multipliers_;
};

// A texture an emitter loads for a slot counted from the diffuse slot.
struct EmitterTexture {
    int slotOffset = 0;
    TextureRequest request;
};

class ParticleEmitter : public Component {
  public:
    // Particles born per second of age while playing, and the most alive at once.
    static constexpr double kSpawnRate = 30;
    static constexpr int kMaxParticles = 1000;

    ParticleEmitter(EmitterKind kind, std::string uuid)
        : Component(ComponentKind::Other), kind_(kind), uuid_(std::move(uuid)) {}

    EmitterKind kind() const { return kind_; }
    // The emitter's identity as text, unique within its world.
    const std::string& uuid() const { return uuid_; }
    TransformComponent* transform() const { return transform_; }
    RenderComponent* render() const { return render_; }

    void setSpawnType(SpawnType t) { spawn_ = t; }
    void setLifeType(LifeType t) { life_ = t; }
    std::optional<SpawnType> spawnType() const { return spawn_; }
    std::optional<LifeType> lifeType() const { return life_; }
    void setParticleWidth(float w) { width_ = w; }
    void setParticleHeight(float h) { height_ = h; }
    std::optional<float> particleWidth() const { return width_; }
    std::optional<float> particleHeight() const { return height_; }

    ParticleAffector* addAffector(int code);
    const std::vector<std::unique_ptr<ParticleAffector>>& affectors() const { return affectors_; }
    // The CPU emitter's modifier, made once; a GPU emitter has none (nullptr).
    ParticleModifier* addModifier();
    ParticleModifier* modifier() const { return modifier_.get(); }

    void pushTexture(int slotOffset, TextureRequest request) {
        textures_.push_back({slotOffset, std::move(request)});
    }
    const std::vector<EmitterTexture>& textures() const { return textures_; }
    // A material built from a definition text; one per pass.
    void pushMaterial(std::string text) { materials_.push_back(std::move(text)); }
    const std::vector<std::string>& materials() const { return materials_; }

    // Builds the render resources from what was pushed; true.
    bool createResource();
    int createCount() const { return creates_; }

    // Advances the age while started and enabled: the particle count follows the age (Continuous:
    // kSpawnRate per second up to kMaxParticles; one-shot kinds: one burst of kMaxParticles / 10).
    void update(double span);
    void start() { started_ = true; }
    void stop() { started_ = false; }
    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }
    void reset();
    bool started() const { return started_; }
    bool enabled() const { return enabled_; }
    double age() const { return age_; }
    int particleCount() const { return particles_; }
    int updateCount() const { return updates_; }
    int resetCount() const { return resets_; }

  private:
    friend ParticleEmitter* createParticleEmitter(World& world, EmitterKind kind);
    EmitterKind kind_;
    std::string uuid_;
    TransformComponent* transform_ = nullptr;
    RenderComponent* render_ = nullptr;
    std::optional<SpawnType> spawn_;
    std::optional<LifeType> life_;
    std::optional<float> width_, height_;
    std::vector<std::unique_ptr<ParticleAffector>> affectors_;
    std::unique_ptr<ParticleModifier> modifier_;
    std::vector<EmitterTexture> textures_;
    std::vector<std::string> materials_;
    int creates_ = 0;
    bool started_ = true, enabled_ = true;
    double age_ = 0;
    int particles_ = 0, updates_ = 0, resets_ = 0;
};

// A new emitter on an entity of its own, with its transform and render components attached.
ParticleEmitter* createParticleEmitter(World& world, EmitterKind kind);

}  // namespace engine
