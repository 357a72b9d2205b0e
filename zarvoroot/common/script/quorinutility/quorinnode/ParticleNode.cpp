// The particle node itself: its parameter slots, the emitter's textures, materials and waiting
// parameters, the set-up step, the global offset, scale and rotation, and the emitter's switches.
#include "zarvoroot/common/script/quorinutility/quorinnode/ParticleNode.h"

#include "platform/engine/World.h"

namespace zarvoroot {

namespace {

const char* const kInternalSlots[] = {"COLOR_ALPHA",     "EMITTER_AGE",    "PARTICLE_COLOR",
                                      "PARTICLE_OFFEET", "PARTICLE_SPEED", "PARTICLE_STRETCH"};
// The set-up step and the global setters below use these names again as literals, so they must
// stay the same in both places.
const char* const kUniformSlots[] = {"PARTICLE_GLOBAL_OFFSET", "PARTICLE_GLOBAL_SCALE",
                                     "PARTICLE_GLOBAL_ROTATION_MATRIX"};

}  // namespace

// The base starts without components, so `render` can be null until an emitter exists, which is
// why later methods test it. Slots are registered only if absent, so further nodes leave the first
// registration alone.
ParticleNode::ParticleNode() : RenderNode(NodeView{}, nullptr, nullptr, nullptr) {
    engine::MaterialSystem& m = engine::World::current().resources().materials();
    for (const char* s : kInternalSlots)
        if (!m.slot(s)) m.registerSlot(s, engine::SlotKind::Internal);
    for (const char* s : kUniformSlots)
        if (!m.slot(s)) m.registerSlot(s, engine::SlotKind::Uniform);
}

std::optional<ParticleEnum> ParticleNode::GetParamEnum(const std::string& name) {
    return particlenames::lookup(name);
}

// Appends without replacing: a slot given twice is held twice and applied in that order, the later
// value last. An absent value is dropped.
void ParticleNode::SetParameter(const std::string& slot, const std::optional<engine::ParamValue>& value) {
    if (value) parameters.emplace_back(slot, *value);
}

void ParticleNode::PushTextureMetadata(int slot, const std::string& imagepath) {
    if (!emitter) return;
    engine::TextureRequest t;
    t.path = imagepath;
    t.usage = engine::TextureUsage::Static;
    t.autoFormat = true;
    // The LinearMipmapLinear filter below blends between mipmap levels, so the texture needs them.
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

// Both names must be given or neither type is set. Once both are given they are judged separately:
// "OneShot" with an unknown life name still sets the spawn type.
void ParticleNode::SetSpwanAndLifeType(const std::optional<std::string>& spawn,
                                       const std::optional<std::string>& life) {
    if (!emitter || !spawn || !life) return;
    if (auto s = particlenames::of<engine::SpawnType>(spawn)) emitter->setSpawnType(*s);
    if (auto l = particlenames::of<engine::LifeType>(life)) emitter->setLifeType(*l);
}

engine::ParticleAffector* ParticleNode::NewAffector(int code) {
    return emitter ? emitter->addAffector(code) : nullptr;
}

// Relies on `render` being set whenever `emitter` is. The waiting parameters are not cleared, so a
// second call applies them again.
void ParticleNode::SetupUniforms() {
    if (!emitter) return;
    render->eraseProperty(engine::render_property::kShow);
    emitter->createResource();
    for (const auto& [slot, value] : parameters) render->setParameter(slot, value);
    // Sent after the waiting parameters, so these win over a waiting value for the same slot.
    render->setParameter("PARTICLE_GLOBAL_OFFSET", globaloffset);
    render->setParameter("PARTICLE_GLOBAL_SCALE", globalscale);
    // Shows the emitter in any case, so an earlier SetShow(false) does not last past this step.
    render->setProperty(engine::render_property::kShow);
    isshow = true;
}

// Kept even without a render component; SetupUniforms sends it later.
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

}  // namespace zarvoroot
