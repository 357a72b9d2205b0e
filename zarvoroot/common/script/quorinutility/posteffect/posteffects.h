#pragma once
// The post-effect scripts of the framework under their script paths: the single-pass post effects under
// "comm:script/quorinutility/posteffect/" and the image filters under "comm:script/filter/".
#include <string>

namespace engine {
class Renderer;
}

namespace zarvoroot::posteffects {

inline constexpr const char* kPostEffectFolder = "comm:script/quorinutility/posteffect/";
inline constexpr const char* kFilterFolder = "comm:script/filter/";

// Registers every script with the renderer once; later calls change nothing.
void RegisterAll(engine::Renderer& renderer);

}  // namespace zarvoroot::posteffects
