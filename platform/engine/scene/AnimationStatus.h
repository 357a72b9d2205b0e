#pragma once
// What the engine answers when an animated thing (a bone animation, a skeleton) is advanced.
namespace engine {

enum class AnimationStatus { Error, Playing, Done, Stopped };

const char* animationStatusName(AnimationStatus s);

}  // namespace engine
