#pragma once
// The stream textures a render component's material slots hold, beside its picture textures: camera
// frames and masks whose owners re-point them to each new picture, which the slot then shows without
// being bound again. A slot keeps its texture alive.
#include <map>
#include <memory>
#include <string>

namespace engine {

class StreamTexture;

class StreamTextureSlots {
  public:
    // Binds the texture to the slot; nullptr empties the slot.
    void bind(const std::string& slot, std::shared_ptr<const StreamTexture> texture);
    // The slot's texture; nullptr when it holds none.
    const std::shared_ptr<const StreamTexture>& texture(const std::string& slot) const;
    const std::map<std::string, std::shared_ptr<const StreamTexture>>& bound() const { return slots_; }

  private:
    std::map<std::string, std::shared_ptr<const StreamTexture>> slots_;
};

}  // namespace engine
