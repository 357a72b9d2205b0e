#pragma once
// The contract between a post-effect entity and the script it runs: Initialize once (returning the order
// number), Resizeview on a size change, Process every frame while enabled. Named parameters arrive as
// fields: a script binds its members to field names and gets values of exactly the member's kind; a name
// no member is bound to is kept as it came.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/render/FrameTarget.h"
#include "platform/engine/render/RenderHost.h"
#include "platform/engine/render/SlotValue.h"

namespace engine {

class PostEffectScript {
  public:
    virtual ~PostEffectScript() = default;

    virtual int Initialize(RenderHost& host, Vec2 size) = 0;
    virtual void Resizeview(Vec2 size) = 0;
    virtual void Process(Pipeline& pipeline, FrameTarget& Original, FrameTarget& Scene,
                         FrameTarget& Output) = 0;

    // False, changing nothing, when the field is bound to a member of another kind.
    bool SetField(const std::string& name, const ScriptValue& v);
    // A field no member is bound to, as it was set.
    const ScriptValue* LooseField(const std::string& name) const;

  protected:
    // Binds a member (a number, flag, text or engine object kind) to a field name.
    template <class T>
    void BindField(const std::string& name, T& member) {
        bound_[name] = [&member](const ScriptValue& v) { return assign(member, v); };
    }

  private:
    template <class T>
    static bool assign(T& member, const ScriptValue& v) {
        if constexpr (std::is_same_v<T, double> || std::is_same_v<T, bool> ||
                      std::is_same_v<T, std::string>) {
            if (const T* x = std::get_if<T>(&v)) return member = *x, true;
        } else {
            if (const SlotValue* s = std::get_if<SlotValue>(&v))
                if (const T* x = std::get_if<T>(s)) return member = *x, true;
        }
        return false;
    }

    std::map<std::string, std::function<bool(const ScriptValue&)>> bound_;
    std::map<std::string, ScriptValue> loose_;
};

}  // namespace engine
