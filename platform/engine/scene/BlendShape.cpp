/*
 * Asks the current world's resources about every recorded vertex file; with none recorded,
 * creation succeeds.
 */
#include "platform/engine/scene/BlendShape.h"

#include "platform/engine/World.h"

namespace engine {

bool BlendShapeComponent::createResource() {
    created_ = true;
    for (const auto& f : files_)
        if (!World::current().resources().loads(f.path)) created_ = false;
    return created_;
}

}  // namespace engine
