#pragma once
// What the one-pass post effects and image filters share: their slots registered with the material
// system, one render object, and the standard pass that draws `Scene` into `Output` with it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/MaterialSystem.h"
#include "platform/engine/render/PostEffectScript.h"

namespace zarvoroot {

class SinglePassScript : public engine::PostEffectScript {
  public:
    void Resizeview(engine::Vec2) override {}
    void Process(engine::Pipeline& pipeline, engine::FrameTarget& Original, engine::FrameTarget& Scene,
                 engine::FrameTarget& Output) override;

    engine::RenderObject* renderObject = nullptr;
    // Slot handles by name.
    std::map<std::string, engine::SlotId> slots;

  protected:
    void RegisterUniforms(const std::vector<const char*>& names);
    void RegisterInternals(const std::vector<const char*>& names);
    // The render object of the material, made through the host.
    void MakeRenderObject(engine::RenderHost& host, const std::string& material);
    void Send(const std::string& slot, const engine::SlotValue& v) { renderObject->setValue(slot, v); }
    void Send(const std::string& slot, float v) { renderObject->setValue(slot, engine::Vec1(v)); }
    // The fourth step of the pass: values due this frame.
    virtual void SendDue() {}
    // Sends the field through `send` when it differs from the value last sent, and remembers it.
    template <class T, class F>
    static void SendChanged(const T& field, std::optional<T>& last, F&& send) {
        if (last && *last == field) return;
        send(field);
        last = field;
    }
    // Clears colour, depth and stencil instead of colour alone.
    bool clearAll = false;
};

// The disk path a scheme path resolves to, or the path itself when it does not resolve.
std::string resolvedPath(const std::string& path);

}  // namespace zarvoroot
