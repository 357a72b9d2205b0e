#pragma once
// The engine's material system: parameter slots registered by name and kind (registering a name again
// gives the same slot), a shared table on which modules publish slots for others to look up, the
// engine's predefined slots, and the materials asked to be preloaded.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class SlotKind { Uniform, Internal, VertexAttribute };

// Slots the engine defines itself, published from the start.
namespace predefined_slot {
inline constexpr const char* kDiffuseTexture = "TEXTURE_DIFFUSE";
inline constexpr const char* kPointColor = "POINT_COLOR";
inline constexpr const char* kBumpTexture = "TEXTURE_BUMP";
inline constexpr const char* kReflectionTexture = "TEXTURE_REFLECTION";
inline constexpr const char* kGlossinessTexture = "TEXTURE_GLOSSINESS";
}  // namespace predefined_slot

using SlotId = int;

struct Slot {
    SlotId id = 0;
    std::string name;
    SlotKind kind = SlotKind::Uniform;
};

class MaterialSystem {
  public:
    MaterialSystem();

    SlotId registerSlot(const std::string& name, SlotKind kind);
    const Slot* slot(const std::string& name) const;
    // How often a name was registered, the first time included.
    int registrations(const std::string& name) const;

    // The shared table of published slots.
    void publish(const std::string& name, SlotId slot) { published_[name] = slot; }
    std::optional<SlotId> published(const std::string& name) const;

    void preload(const std::string& materialPath) { preloads_.push_back(materialPath); }
    const std::vector<std::string>& preloads() const { return preloads_; }

  private:
    std::map<std::string, Slot> slots_;
    std::map<std::string, int> registrations_;
    std::map<std::string, SlotId> published_;
    std::vector<std::string> preloads_;
};

}  // namespace engine
