#pragma once
// The framework's process-wide handles. Each is set by its owner and cleared when the owner goes;
// tests may point them at their own objects.

namespace zarvoroot {

// The main object that the engine and the host call.
class ZarvoMain;
// The touch dispatcher of the screen widgets; defined with the widgets.
class BaseTouchEvent;

inline ZarvoMain* g_callbackhandle = nullptr;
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
