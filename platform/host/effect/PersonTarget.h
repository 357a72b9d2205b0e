#pragma once
// The face-effect module's object for one detected person: loads and keeps the models, physics,
// particle systems and sounds of an effect by the identifier of the node that asked, holds the
// person's posture, index and stage.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/effect/EffectFactories.h"
#include "platform/host/effect/EffectObjectId.h"
#include "platform/math/Math.h"

namespace host {

class PersonTarget {
  public:
    explicit PersonTarget(const EffectFactories& factories) : factories_(factories) {}

    // Each loads, files the result under id (replacing what was there) and gives it.
    EffectModel* LoadModel(const std::string& file, const EffectObjectId& id);
    EffectPhysics* LoadPhysx(const std::string& file, const EffectObjectId& id);
    const std::vector<EffectParticles*>* LoadParticles(const std::vector<std::string>& paths,
                                                       const EffectObjectId& id);
    EffectSound* LoadSound(const std::string& file, const EffectObjectId& id);

    // What is filed under id, or nullptr.
    EffectModel* GetModel(const EffectObjectId& id) const;
    EffectPhysics* GetPhysics(const EffectObjectId& id) const;
    const std::vector<EffectParticles*>* GetParticles(const EffectObjectId& id) const;
    EffectSound* GetSound(const EffectObjectId& id) const;

    void SetPosture(const engine::Vec3& position, const engine::Quat& rotation);
    void UpdateIndex(int index, int faceCount);
    void SetStage(EffectStage stage) { stage_ = std::move(stage); }
    const EffectStage& GetStage() const { return stage_; }

    const engine::Vec3& position() const { return position_; }
    const engine::Quat& rotation() const { return rotation_; }
    int index() const { return index_; }
    int faceCount() const { return faceCount_; }
    // Files asked for by the Load operations, in order.
    const std::vector<std::string>& loads() const { return loads_; }

  private:
    struct ParticleSet {
        std::vector<std::unique_ptr<EffectParticles>> owned;
        std::vector<EffectParticles*> list;
    };

    const EffectFactories& factories_;
    std::map<EffectObjectId, std::unique_ptr<EffectModel>> models_;
    std::map<EffectObjectId, std::unique_ptr<EffectPhysics>> physics_;
    std::map<EffectObjectId, ParticleSet> particles_;
    std::map<EffectObjectId, std::unique_ptr<EffectSound>> sounds_;
    std::vector<std::string> loads_;
    engine::Vec3 position_{0.0f, 0.0f, -1.0f};
    engine::Quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    int index_ = 0;
    int faceCount_ = 0;
    EffectStage stage_;
};

}  // namespace host
