#pragma once
// The shared blackboard's keys through which scopes hand the current person, model, particle
// systems and sound to the nodes below them, and the frame data the driver puts in.
#include <any>
#include <string_view>

#include "zarvoroot/common/script/trevik/Blackboard.h"
#include "zarvoroot/common/script/trevik/Tick.h"

namespace zarvoroot::behavior {

namespace key {
inline constexpr const char* targetscope = "targetscope";      // host::PersonTarget*
inline constexpr const char* facescope = "facescope";          // const faceinfo*
inline constexpr const char* actionscope = "actionscope";      // const std::vector<actioninfo>*
inline constexpr const char* modelscope = "modelscope";        // host::EffectModel*
inline constexpr const char* physicsscope = "physicsscope";    // host::EffectPhysics*
inline constexpr const char* particlescope = "particlescope";  // const std::vector<host::EffectParticles*>*
inline constexpr const char* soundscope = "soundscope";        // host::EffectSound*
inline constexpr const char* activetarget = "activetarget";    // actioninfo
inline constexpr const char* timespan = "timespan";            // double, seconds
inline constexpr const char* timemultiper = "timemultiper";    // double
inline constexpr const char* maincamera = "maincamera";        // engine::CameraComponent*
}  // namespace key

// The object a scope put under key, or nullptr.
template <class T>
T* scoped(const tvk::Tick& tick, std::string_view name) {
    T* const* p = tick.blackboard->getAs<T*>(name);
    return p ? *p : nullptr;
}

// A number of the base memory, or the fallback.
double scopedNumber(const tvk::Tick& tick, std::string_view name, double fallback);

// Puts a value under a key of the shared blackboard for as long as it lives, then puts back what was
// there; a null pointer removes the key meanwhile.
class ScopedKey {
  public:
    template <class T>
    ScopedKey(tvk::Blackboard& blackboard, std::string_view name, T* value)
        : blackboard_(blackboard), name_(name) {
        if (const std::any* v = blackboard.get(name)) saved_ = *v;
        blackboard.set(name, value ? std::any(value) : std::any{});
    }
    ~ScopedKey() { blackboard_.set(name_, std::move(saved_)); }
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;

  private:
    tvk::Blackboard& blackboard_;
    std::string_view name_;
    std::any saved_;
};

}  // namespace zarvoroot::behavior
