#pragma once
// The wrapper of the engine's post-effect entity: loads a post-effect script by path, installs named
// setters for its parameters, switches it on and off and renumbers it among its camera's effects.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/engine/render/PostEffectEntity.h"
#include "zarvoroot/common/script/Json.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/CameraNode.h"

namespace zarvoroot {

class PostEffect : public PostEffectSource {
  public:
    // What a setter is given: a number, a flag, a text, an engine object, or a table of values (JSON),
    // of which only a plain number, flag or text is accepted.
    using Value = std::variant<double, bool, std::string, engine::SlotValue, Json>;

    PostEffect();

    engine::PostEffectEntity* GetPostEffect() const override { return post; }
    // Queues the script path and creates the entity, which runs the script's Initialize.
    bool CreateResource(const std::string& scriptpath);
    // Installs the setter `slotname`, replacing one of that name: into that slot of the render object made
    // from `material`; else into the first render object that has the slot; else into the script's field
    // of that name.
    void RegisterParameter(const std::string& slotname,
                           const std::optional<std::string>& material = std::nullopt);
    bool HasParameter(const std::string& slotname) const { return setters_.count(slotname) != 0; }
    // Calls the setter of that name; false when none was registered. A value of an unsupported kind
    // throws std::invalid_argument("Unsupported type").
    bool Set(const std::string& slotname, const Value& value);

    void Enable();
    void Disable();
    void SetQueue(int queue);

    engine::PostEffectEntity* post = nullptr;

  private:
    std::map<std::string, std::function<void(const Value&)>> setters_;
};

}  // namespace zarvoroot
