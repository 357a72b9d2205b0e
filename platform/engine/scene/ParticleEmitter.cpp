/*
 * Stores what is set on particle emitters and evaluates their curves and colour gradients on
 * request. Points enter sorted lists through one shared insertion helper, and both interpolation
 * methods depend on that order to find the segment around an offset. The emitter's update derives
 * a particle count from its age and spawn type without consulting affectors or the modifier.
 * Emitters come from createParticleEmitter, which fills in the transform and render pointers that
 * the constructor leaves null.
 */
#include "platform/engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"

namespace engine {

const AffectorValue* ParticleAffector::value(const std::string& name) const {
    // Settings are appended and never overwritten, so searching from the back finds the latest
    // value. The returned pointer goes stale when another setting is recorded, since the vector
    // may reallocate.
    for (auto it = settings_.rbegin(); it != settings_.rend(); ++it)
        if (it->first == name) return &it->second;
    return nullptr;
}

std::vector<CurvePoint>* ParticleModifier::curve(std::optional<ParticleParam> p) {
    if (!p) return nullptr;
    auto it = curves_.find(*p);
    return it == curves_.end() ? nullptr : &it->second;
}

const std::vector<CurvePoint>* ParticleModifier::curve(std::optional<ParticleParam> p) const {
    // The cast lets both overloads share one lookup, so the non-const overload must not modify
    // anything.
    return const_cast<ParticleModifier*>(this)->curve(p);
}

void ParticleModifier::addCurve(std::optional<ParticleParam> p) {
    // Adding a curve that already exists keeps its points.
    if (p) curves_.try_emplace(*p);
}

void ParticleModifier::removeCurve(std::optional<ParticleParam> p) {
    if (p) curves_.erase(*p);
}

namespace {
// Inserts after any points with an equal offset, so equals stay in the order they were added: a
// new 0.5 put into 0, 0.5, 1 lands at index 2. The list must already be sorted by offset.
template <class T, class Offset>
void insertByOffset(std::vector<T>& points, T point, Offset offset) {
    auto at = std::upper_bound(points.begin(), points.end(), offset(point),
                               [&](float o, const T& q) { return o < offset(q); });
    points.insert(at, std::move(point));
}
float curveOffset(const CurvePoint& c) {
    return c.point.x;
}
float colorOffset(const ColorPoint& c) {
    return c.offset;
}

template <class T>
bool validIndex(const std::vector<T>& v, int index) {
    return index >= 0 && index < static_cast<int>(v.size());
}
}  // namespace

void ParticleModifier::addCurvePoint(std::optional<ParticleParam> p, const Vec2& point, float leftTangent,
                                     float rightTangent, std::optional<TangentMode> leftMode,
                                     std::optional<TangentMode> rightMode) {
    // The curve has to be added first; without it the point is dropped.
    if (auto* c = curve(p))
        insertByOffset(*c, CurvePoint{point, leftTangent, rightTangent, leftMode, rightMode}, curveOffset);
}

void ParticleModifier::removeCurvePoint(std::optional<ParticleParam> p, int index) {
    if (auto* c = curve(p); c && validIndex(*c, index)) c->erase(c->begin() + index);
}

int ParticleModifier::curvePointCount(std::optional<ParticleParam> p) const {
    const auto* c = curve(p);
    return c ? static_cast<int>(c->size()) : 0;
}

const CurvePoint* ParticleModifier::curvePoint(std::optional<ParticleParam> p, int index) const {
    const auto* c = curve(p);
    return c && validIndex(*c, index) ? &(*c)[index] : nullptr;
}

// Writing point.x through this pointer bypasses the ordering that interpolate needs;
// setCurvePointOffset is the way to move a point.
CurvePoint* ParticleModifier::curvePoint(std::optional<ParticleParam> p, int index) {
    auto* c = curve(p);
    return c && validIndex(*c, index) ? &(*c)[index] : nullptr;
}

void ParticleModifier::setCurvePointOffset(std::optional<ParticleParam> p, int index, float offset) {
    auto* c = curve(p);
    if (!c || !validIndex(*c, index)) return;
    // The point is copied, erased and reinserted, so its index can change: moving index 0 of 0,
    // 0.5, 1 to 0.7 makes it index 1.
    CurvePoint moved = (*c)[index];
    moved.point.x = offset;
    c->erase(c->begin() + index);
    insertByOffset(*c, moved, curveOffset);
}

std::optional<int> ParticleModifier::curvePointIndex(std::optional<ParticleParam> p, float offset) const {
    const auto* c = curve(p);
    if (!c) return std::nullopt;
    // The match is exact float equality, and the first of several equal offsets wins.
    for (size_t i = 0; i < c->size(); ++i)
        if ((*c)[i].point.x == offset) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<float> ParticleModifier::interpolate(std::optional<ParticleParam> p, float offset) const {
    const auto* c = curve(p);
    if (!c || c->empty()) return std::nullopt;
    if (offset <= c->front().point.x) return c->front().point.y;
    if (offset >= c->back().point.x) return c->back().point.y;
    // A numeric offset now lies strictly between the first and last points, so the search stops at
    // the last point at the latest.
    size_t i = 1;
    while (c->at(i).point.x < offset) ++i;
    const CurvePoint& a = (*c)[i - 1];
    const CurvePoint& b = (*c)[i];
    const float dx = b.point.x - a.point.x;
    if (dx <= 0) return b.point.y;
    const float slope = (b.point.y - a.point.y) / dx;
    // Only Linear takes the segment's slope; Free and an unset mode both use the stored tangent.
    // Between (0, 0) and (1, 10), offset 0.25 gives 2.5 with both ends linear, but 1.5625 with
    // stored tangents of 0.
    const float m0 = a.rightMode == TangentMode::Linear ? slope : a.rightTangent;
    const float m1 = b.leftMode == TangentMode::Linear ? slope : b.leftTangent;
    const float t = (offset - a.point.x) / dx, t2 = t * t, t3 = t2 * t;
    // Tangents are slopes per unit of offset, while t runs from 0 to 1 across the segment, hence
    // the factor dx on m0 and m1.
    return (2 * t3 - 3 * t2 + 1) * a.point.y + (t3 - 2 * t2 + t) * dx * m0 + (-2 * t3 + 3 * t2) * b.point.y +
           (t3 - t2) * dx * m1;
}

void ParticleModifier::setRandomBetween(std::optional<ParticleParam> p, float min, float max) {
    if (p) randomRanges_[*p] = {min, max};
}

std::optional<std::pair<float, float>> ParticleModifier::randomBetween(ParticleParam p) const {
    auto it = randomRanges_.find(p);
    if (it == randomRanges_.end()) return std::nullopt;
    return it->second;
}

void ParticleModifier::removeColorGradient() {
    gradient_ = false;
    colors_.clear();
}

// Unlike curve points, colour points are stored whether or not a gradient was added.
void ParticleModifier::addColorPoint(float offset, const Vec3& color) {
    insertByOffset(colors_, ColorPoint{offset, color}, colorOffset);
}

void ParticleModifier::removeColorPoint(int index) {
    if (validIndex(colors_, index)) colors_.erase(colors_.begin() + index);
}

const ColorPoint* ParticleModifier::colorPoint(int index) const {
    return validIndex(colors_, index) ? &colors_[index] : nullptr;
}

std::optional<Vec3> ParticleModifier::interpolateColor(float offset) const {
    if (colors_.empty()) return std::nullopt;
    if (offset <= colors_.front().offset) return colors_.front().color;
    if (offset >= colors_.back().offset) return colors_.back().color;
    size_t i = 1;
    while (colors_[i].offset < offset) ++i;
    const ColorPoint& a = colors_[i - 1];
    const ColorPoint& b = colors_[i];
    const float dx = b.offset - a.offset;
    if (dx <= 0) return b.color;
    // Between offsets 0.2 and 0.6, an offset of 0.3 mixes in a quarter of the second colour.
    return glm::mix(a.color, b.color, (offset - a.offset) / dx);
}

namespace {
float lookup(const std::map<ParticleParam, float>& m, ParticleParam p, float fallback) {
    auto it = m.find(p);
    return it == m.end() ? fallback : it->second;
}
}  // namespace

void ParticleModifier::setBase(std::optional<ParticleParam> p, float v) {
    if (p) bases_[*p] = v;
}
float ParticleModifier::base(ParticleParam p) const {
    return lookup(bases_, p, 0);
}
void ParticleModifier::setRandom(std::optional<ParticleParam> p, float v) {
    if (p) randoms_[*p] = v;
}
float ParticleModifier::random(ParticleParam p) const {
    return lookup(randoms_, p, 0);
}
void ParticleModifier::setMultiplier(std::optional<ParticleParam> p, float v) {
    if (p) multipliers_[*p] = v;
}
float ParticleModifier::multiplier(ParticleParam p) const {
    // The fallback of 1 is also what makes clearing the map in resetMultipliers restore the
    // neutral value.
    return lookup(multipliers_, p, 1);
}

ParticleAffector* ParticleEmitter::addAffector(int code) {
    // Each affector is a separate heap object, so returned pointers stay valid as the list grows,
    // for as long as the emitter lives.
    affectors_.push_back(std::make_unique<ParticleAffector>(code));
    return affectors_.back().get();
}

ParticleModifier* ParticleEmitter::addModifier() {
    if (kind_ == EmitterKind::Gpu) return nullptr;
    // Later calls return the same modifier with its settings intact.
    if (!modifier_) modifier_ = std::make_unique<ParticleModifier>();
    return modifier_.get();
}

bool ParticleEmitter::createResource() {
    ++creates_;
    return true;
}

void ParticleEmitter::update(double span) {
    // Counts each call, including those that the next check turns away.
    ++updates_;
    if (!started_ || !enabled_ || span <= 0) return;
    age_ += span;
    // An unset spawn type behaves as Continuous. Other types show the full burst of 100 from the
    // first positive step and hold it until reset. The continuous count comes from the total age,
    // so small steps lose no fractions: age 0.5 gives 15, and the cap of 1000 is reached after
    // about 33.3 seconds.
    if (spawn_ && *spawn_ != SpawnType::Continuous)
        particles_ = kMaxParticles / 10;
    else
        particles_ = std::min(kMaxParticles, static_cast<int>(std::floor(age_ * kSpawnRate)));
}

void ParticleEmitter::reset() {
    // Started and enabled flags are untouched, so a playing emitter begins again from age 0 at its
    // next update.
    ++resets_;
    age_ = 0;
    particles_ = 0;
}

ParticleEmitter* createParticleEmitter(World& world, EmitterKind kind) {
    Entity* entity = world.createEntity(kind == EmitterKind::Gpu ? "gpu emitter" : "cpu emitter");
    // The entity is created first because its id makes the text identity unique: id 7 gives
    // "emitter-7".
    auto* emitter = world.createComponent<ParticleEmitter>(kind, "emitter-" + std::to_string(entity->id()));
    emitter->transform_ = world.createComponent<TransformComponent>();
    emitter->render_ = world.createComponent<RenderComponent>();
    entity->attachComponent(emitter->transform_);
    entity->attachComponent(emitter->render_);
    entity->attachComponent(emitter);
    return emitter;
}

}  // namespace engine
