#pragma once
// Readable views of the stand-in's scene for tests and the runner: what is shown, in draw order.
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace engine {

class World;
class Entity;
class RenderComponent;

// A shown render object as a person would see it on the 2D screen.
struct ShownWidget {
    const Entity* entity = nullptr;
    const RenderComponent* render = nullptr;
    std::string kind;       // "picture", "text" or "animation"
    std::string picture;    // the diffuse texture's path, for pictures
    std::string text;       // the text drawn, for texts
    std::string animation;  // the animation under way, for bone animations
    Vec2 position{0.0f};    // screen pixels from the window centre, y up
    Vec2 size{0.0f};        // screen pixels
    float depth = 0;        // world depth of the bounding box; smaller is further back
    float layer = 0;        // the draw layer that the box's depth stands for
};

// Every shown render object that has made its resource, back to front (the engine's order, creation
// order, among equal depths).
std::vector<ShownWidget> shownWidgets(World& world);
// Entities whose render component has the texture of that path bound to some slot.
std::vector<const Entity*> entitiesWithTexture(World& world, const std::string& path);
// The texts of the shown text objects, back to front.
std::vector<std::string> textsOnScreen(World& world);
// The animation the entity's bone-animation component plays, or empty.
std::string playingAnimation(const Entity* entity);

}  // namespace engine
