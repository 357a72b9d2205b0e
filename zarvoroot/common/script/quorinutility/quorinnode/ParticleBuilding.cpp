// Building a particle node's emitter piece by piece from code: the emitter, its affectors and its
// materials; the set-up step then creates it.
#include "zarvoroot/common/script/quorinutility/quorinnode/ParticleNode.h"

#include "platform/engine/World.h"

namespace zarvoroot {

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

}  // namespace zarvoroot
