// Reading and changing the parameter modifier of a particle node's CPU emitter while it runs: curves,
// the colour gradient, base values, randomness, multipliers and gravity. A GPU emitter has no modifier.
#include "zarvoroot/common/script/quorinutility/quorinnode/ParticleNode.h"

namespace zarvoroot {

// Common way to a single curve point for the readers and setters below. The result points at the
// modifier's own point, not a copy, so a setter that writes through it changes the curve directly.
// Null covers a missing modifier as well as a point the modifier does not give.
engine::CurvePoint* ParticleNode::Point(const std::string& name, int index) const {
    return particlemodifier ? particlemodifier->curvePoint(particlenames::param(name), index) : nullptr;
}

void ParticleNode::SetGravity(const engine::Vec3& g) {
    if (particlemodifier) particlemodifier->setGravity(g);
}

// The name is not checked here: one that is no particle parameter reaches the modifier as an empty
// optional. The other curve operations pass names on in the same way.
void ParticleNode::AddCurve(const std::string& name) {
    if (particlemodifier) particlemodifier->addCurve(particlenames::param(name));
}

void ParticleNode::RemoveCurve(const std::string& name) {
    if (particlemodifier) particlemodifier->removeCurve(particlenames::param(name));
}

// The order of arguments changes on the way: callers give mode and tangent side by side for each
// side and the point last, while the modifier takes the point first, then both tangents, then both
// modes. A mode name that is not a tangent mode is passed on as an empty optional.
void ParticleNode::AddCurvePoint(const std::string& name, const std::string& leftMode, float leftTangent,
                                 const std::string& rightMode, float rightTangent,
                                 const engine::Vec2& point) {
    if (particlemodifier)
        particlemodifier->addCurvePoint(particlenames::param(name), point, leftTangent, rightTangent,
                                        particlenames::of<engine::TangentMode>(leftMode),
                                        particlenames::of<engine::TangentMode>(rightMode));
}

void ParticleNode::RemoveCurvePoint(const std::string& name, int index) {
    if (particlemodifier) particlemodifier->removeCurvePoint(particlenames::param(name), index);
}

// Nothing means that there is no modifier, which lets a caller tell that case from a curve without
// points.
std::optional<int> ParticleNode::GetCurvePointCount(const std::string& name) const {
    if (!particlemodifier) return std::nullopt;
    return particlemodifier->curvePointCount(particlenames::param(name));
}

// Gives a copy of the point, so changing the result does not move the curve; SetCurvePointOffset
// and SetCurvePointValue do that.
std::optional<engine::Vec2> ParticleNode::GetCurvePosition(const std::string& name, int index) const {
    const engine::CurvePoint* p = Point(name, index);
    return p ? std::optional<engine::Vec2>(p->point) : std::nullopt;
}

// The offset is changed through the modifier, while SetCurvePointValue writes straight into the
// point it finds.
void ParticleNode::SetCurvePointOffset(const std::string& name, int index, float offset) {
    if (particlemodifier) particlemodifier->setCurvePointOffset(particlenames::param(name), index, offset);
}

// Changes only the y of the point; with a point at (0.5, 1) and the value 3 it becomes (0.5, 3). A
// point that is not found is passed over silently.
void ParticleNode::SetCurvePointValue(const std::string& name, int index, float value) {
    if (engine::CurvePoint* p = Point(name, index)) p->point.y = value;
}

std::optional<int> ParticleNode::GetCurvePointIndex(const std::string& name, float offset) const {
    if (!particlemodifier) return std::nullopt;
    return particlemodifier->curvePointIndex(particlenames::param(name), offset);
}

std::optional<float> ParticleNode::Interpolate(const std::string& name, float offset) const {
    if (!particlemodifier) return std::nullopt;
    return particlemodifier->interpolate(particlenames::param(name), offset);
}

// Nothing has two meanings here: the point was not found, or it was found but has no left mode
// set.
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

// A name that is not a tangent mode does not leave the old mode in place: it clears it. After
// "linear" in lower case, which the name table lacks, GetCurveLeftTangentMode gives nothing.
void ParticleNode::SetCurveLeftTangentMode(const std::string& name, int index, const std::string& mode) {
    if (engine::CurvePoint* p = Point(name, index))
        p->leftMode = particlenames::of<engine::TangentMode>(mode);
}

// As on the left side, an unknown mode name clears the mode; the tangent value itself stays as it
// was.
void ParticleNode::SetCurveRightTangentMode(const std::string& name, int index, const std::string& mode) {
    if (engine::CurvePoint* p = Point(name, index))
        p->rightMode = particlenames::of<engine::TangentMode>(mode);
}

// Unlike the mode, a tangent value is present on each point found, so nothing here means only that
// Point gave null.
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

// Passes both bounds on as given, without ordering them, and does not check the name, unlike
// SetRandomParam.
void ParticleNode::SetRandomBetween(const std::string& name, float min, float max) {
    if (particlemodifier) particlemodifier->setRandomBetween(particlenames::param(name), min, max);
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

// The colour is copied out of the gradient's point. The null check covers both a missing modifier
// and an index for which the modifier has no point.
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

// Needs a modifier, a known parameter name and a value; if one is missing, the old base value
// stays. A name such as "Linear" is in the name table but is a tangent mode, so it is ignored too.
void ParticleNode::SetBaseParam(const std::string& name, std::optional<float> value) {
    if (auto p = particlenames::param(name); particlemodifier && p && value)
        particlemodifier->setBase(p, *value);
}

// Besides a missing modifier, an unknown name also gives -1. A base value that really is -1 looks
// the same to the caller.
float ParticleNode::GetBaseParam(const std::string& name) const {
    auto p = particlenames::param(name);
    return particlemodifier && p ? particlemodifier->base(*p) : -1.0f;
}

// Keeps to the same three conditions as SetBaseParam, so an absent value means no change, not
// zero.
void ParticleNode::SetRandomParam(const std::string& name, std::optional<float> value) {
    if (auto p = particlenames::param(name); particlemodifier && p && value)
        particlemodifier->setRandom(p, *value);
}

// The 0 for a missing modifier or an unknown name cannot be told from a randomness of 0.
float ParticleNode::GetRandomParam(const std::string& name) const {
    auto p = particlenames::param(name);
    return particlemodifier && p ? particlemodifier->random(*p) : 0.0f;
}

// An absent value does not reset the multiplier; ResetParamMultipiler does that, and for the
// multipliers as a whole, not by name.
void ParticleNode::SetParamMultipiler(const std::string& name, std::optional<float> value) {
    if (auto p = particlenames::param(name); particlemodifier && p && value)
        particlemodifier->setMultiplier(p, *value);
}

void ParticleNode::ResetParamMultipiler() {
    if (particlemodifier) particlemodifier->resetMultipliers();
}

}  // namespace zarvoroot
