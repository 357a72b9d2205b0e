/*
 * Drives one engine post effect and sets its slots by name. RegisterParameter decides where a
 * slot's values go, to a render object or to the effect entity, and stores that choice as a
 * function in setters_. Set only looks the function up and runs it, so a slot must be registered
 * first.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/PostEffect.h"

#include <stdexcept>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/quorinutility/posteffect/posteffects.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {

[[noreturn]] void unsupported() {
    throw std::invalid_argument("Unsupported type");
}

// The engine's typed value of a setter's argument; a JSON scalar counts as the scalar itself.
engine::ScriptValue scriptValue(const PostEffect::Value& v) {
    // JSON numbers become double, so 3 arrives as 3.0; null, arrays and objects throw.
    if (const Json* j = std::get_if<Json>(&v)) {
        if (j->is_boolean()) return j->get<bool>();
        if (j->is_number()) return j->get<double>();
        if (j->is_string()) return j->get<std::string>();
        unsupported();
    }
    return std::visit(
        [](const auto& x) -> engine::ScriptValue {
            // The visitor must compile for Json as well, though that case has already been handled
            // above.
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, Json>)
                unsupported();
            else
                return x;
        },
        v);
}

// The value a slot takes: a number as a one-component vector, a flag as 0 or 1, an engine object as is.
std::optional<engine::SlotValue> slotValue(const engine::ScriptValue& v) {
    // Text matches none of these cases and gives nothing, which slotSetter reports as an error.
    if (const double* d = std::get_if<double>(&v)) return engine::Vec1(static_cast<float>(*d));
    if (const bool* b = std::get_if<bool>(&v)) return engine::Vec1(*b ? 1.0f : 0.0f);
    if (const engine::SlotValue* s = std::get_if<engine::SlotValue>(&v)) return *s;
    return std::nullopt;
}

// The function keeps a bare pointer, so `object` must outlive it.
std::function<void(const PostEffect::Value&)> slotSetter(engine::RenderObject* object,
                                                         const std::string& slot) {
    return [object, slot](const PostEffect::Value& v) {
        if (auto s = slotValue(scriptValue(v)))
            object->setValue(slot, *s);
        else
            ERROR("post effect slot " + slot + " takes no text");
    };
}

}  // namespace

PostEffect::PostEffect() : post(engine::World::current().renderer().createPostEffect()) {}

bool PostEffect::CreateResource(const std::string& scriptpath) {
    posteffects::RegisterAll(engine::World::current().renderer());
    post->setScriptPath(scriptpath);
    return post->createResource();
}

void PostEffect::RegisterParameter(const std::string& slotname, const std::optional<std::string>& material) {
    engine::RenderHost& host = post->host();
    if (material) {
        if (engine::RenderObject* o = host.renderObject(*material)) {
            setters_[slotname] = slotSetter(o, slotname);
        } else {
            // Removes an earlier registration, so Set returns false instead of writing to the
            // former target.
            setters_.erase(slotname);
            ERROR("post effect has no render object of material " + *material);
        }
        return;
    }
    // Without a material, the first render object that has the slot takes it; if none does, values
    // go to the effect entity.
    if (engine::World::current().resources().materials().slot(slotname)) {
        for (const auto& o : host.renderObjects()) {
            if (o->hasSlot(slotname)) {
                setters_[slotname] = slotSetter(o.get(), slotname);
                return;
            }
        }
    }
    engine::PostEffectEntity* entity = post;
    setters_[slotname] = [entity, slotname](const Value& v) {
        entity->setParameter(slotname, scriptValue(v));
    };
}

// True means that a setter was found and run, not that the slot took the value. An unsupported
// JSON value throws from here.
bool PostEffect::Set(const std::string& slotname, const Value& value) {
    auto it = setters_.find(slotname);
    if (it == setters_.end()) return false;
    it->second(value);
    return true;
}

void PostEffect::Enable() {
    post->enable();
}
void PostEffect::Disable() {
    post->disable();
}
void PostEffect::SetQueue(int queue) {
    post->setOrder(queue);
}

}  // namespace zarvoroot
