/*
 * Owns the objects an effect loads for one person, in one map per kind, so a model and a sound can
 * share an identifier. Callers get plain pointers that last until the same identifier is loaded
 * again or the person target is destroyed.
 */
#include "platform/host/effect/PersonTarget.h"

namespace host {

namespace {
// Looks up with find because operator[] would file an empty entry for an unknown identifier.
template <class Map>
auto* filed(const Map& map, const EffectObjectId& id) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.get();
}
}  // namespace

EffectModel* PersonTarget::LoadModel(const std::string& file, const EffectObjectId& id) {
    // Noted before the factory runs, so the list holds requests, whatever came of them.
    loads_.push_back(file);
    return (models_[id] = factories_.model(file)).get();
}

EffectPhysics* PersonTarget::LoadPhysx(const std::string& file, const EffectObjectId& id) {
    loads_.push_back(file);
    return (physics_[id] = factories_.physics(file)).get();
}

const std::vector<EffectParticles*>* PersonTarget::LoadParticles(const std::vector<std::string>& paths,
                                                                 const EffectObjectId& id) {
    // Built aside and filed whole: owned keeps the systems alive, while list gives callers the
    // same systems in path order as plain pointers.
    ParticleSet set;
    for (const auto& p : paths) {
        loads_.push_back(p);
        set.owned.push_back(factories_.particles(p));
        set.list.push_back(set.owned.back().get());
    }
    // Moving the set leaves the systems where they are, so the pointers in list stay good. The
    // returned address is that of the list inside the map entry, which later loads under other
    // identifiers don't move.
    return &(particles_[id] = std::move(set)).list;
}

EffectSound* PersonTarget::LoadSound(const std::string& file, const EffectObjectId& id) {
    loads_.push_back(file);
    return (sounds_[id] = factories_.sound(file)).get();
}

EffectModel* PersonTarget::GetModel(const EffectObjectId& id) const {
    return filed(models_, id);
}

EffectPhysics* PersonTarget::GetPhysics(const EffectObjectId& id) const {
    return filed(physics_, id);
}

const std::vector<EffectParticles*>* PersonTarget::GetParticles(const EffectObjectId& id) const {
    auto it = particles_.find(id);
    return it == particles_.end() ? nullptr : &it->second.list;
}

EffectSound* PersonTarget::GetSound(const EffectObjectId& id) const {
    return filed(sounds_, id);
}

void PersonTarget::SetPosture(const engine::Vec3& position, const engine::Quat& rotation) {
    position_ = position;
    rotation_ = rotation;
}

void PersonTarget::UpdateIndex(int index, int faceCount) {
    index_ = index;
    faceCount_ = faceCount;
}

}  // namespace host
