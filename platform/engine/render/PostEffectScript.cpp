/*
 * Passes a named value to the setter bound to that name, which may refuse it, or else keeps it as
 * a loose field, replacing any earlier value.
 */
#include "platform/engine/render/PostEffectScript.h"

namespace engine {

bool PostEffectScript::SetField(const std::string& name, const ScriptValue& v) {
    if (auto it = bound_.find(name); it != bound_.end()) return it->second(v);
    loose_[name] = v;
    return true;
}

const ScriptValue* PostEffectScript::LooseField(const std::string& name) const {
    auto it = loose_.find(name);
    return it == loose_.end() ? nullptr : &it->second;
}

}  // namespace engine
