#pragma once
// What a material's texture slot holds: a texture of the engine's resources (a picture file, a target,
// a stream the resources made) or a stream texture whose owner re-points it to each new picture.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class Texture;
class StreamTexture;
class RenderComponent;

class SlotTexture {
  public:
    SlotTexture() = default;
    SlotTexture(Texture* texture) : texture_(texture) {}
    template <class T, class = std::enable_if_t<std::is_convertible_v<T*, const StreamTexture*>>>
    SlotTexture(std::shared_ptr<T> stream) : stream_(std::move(stream)) {}

    Texture* texture() const { return texture_; }
    const std::shared_ptr<const StreamTexture>& stream() const { return stream_; }
    explicit operator bool() const { return texture_ || stream_; }
    bool operator==(const SlotTexture&) const = default;

    // The size in pixels; 0 for an empty slot.
    int width() const;
    int height() const;

  private:
    Texture* texture_ = nullptr;
    std::shared_ptr<const StreamTexture> stream_;
};

// Binds the texture to the render component's slot, which then holds it alone; an empty one empties
// the slot.
void bindTexture(RenderComponent& render, const std::string& slot, const SlotTexture& texture);
// What the render component's slot holds.
SlotTexture boundTexture(const RenderComponent& render, const std::string& slot);

}  // namespace engine
