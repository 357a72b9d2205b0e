#pragma once
// The framework's process-wide handles. Each is set by its owner and cleared when the owner goes;
// tests may point them at their own objects.
#include <cstddef>

namespace zarvoroot {

// The main objects that the engine and the host call: the game's, or the effect entry frame.
class ZarvoMain;
class denoise_test;
// The touch dispatcher of the screen widgets; defined with the widgets.
class BaseTouchEvent;

// Whichever main object the engine loaded, published by that object. It reads as a pointer to the
// game's main object, which is null while the effect entry frame owns the handle.
class CallbackHandle {
  public:
    CallbackHandle& operator=(ZarvoMain* main) {
        game_ = main;
        effect_ = nullptr;
        return *this;
    }
    CallbackHandle& operator=(denoise_test* frame) {
        game_ = nullptr;
        effect_ = frame;
        return *this;
    }
    CallbackHandle& operator=(std::nullptr_t) {
        game_ = nullptr;
        effect_ = nullptr;
        return *this;
    }
    operator ZarvoMain*() const { return game_; }
    ZarvoMain* operator->() const { return game_; }
    // The effect entry frame, when it owns the handle.
    denoise_test* effect() const { return effect_; }

  private:
    ZarvoMain* game_ = nullptr;
    denoise_test* effect_ = nullptr;
};

inline CallbackHandle g_callbackhandle;
// The service-callback registry of the effect entry frame that publishes itself as g_callbackhandle;
// null under the game's main object, which offers none.
class ServiceCallbackRegistry;
inline ServiceCallbackRegistry* g_servicecallbacks = nullptr;
// The particle update service of the frame that hosts the effects.
class ParticleUpdateService;
inline ParticleUpdateService* g_particleupdateservice = nullptr;
// The texture load front of the effect entry frame, shared by every image-sequence player.
class textureloader;
inline textureloader* g_textureloader = nullptr;
inline BaseTouchEvent* g_touchEventManage_interface = nullptr;

}  // namespace zarvoroot
