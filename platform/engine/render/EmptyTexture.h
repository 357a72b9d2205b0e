#pragma once
// A texture the engine builds synchronously from an empty pixel buffer: the given size, every pixel
// transparent black.
namespace engine {

class Resources;
class Texture;

Texture* createEmptyTexture(Resources& resources, int width, int height);

}  // namespace engine
