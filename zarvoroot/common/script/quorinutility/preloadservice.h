#pragma once
// Warms the engine's material system before an effect builds its scene: preloads a set of materials and
// registers the slots of the outline and anti-aliasing materials, each group's slots before its materials.
#include <array>

namespace zarvoroot::preloadservice {

inline constexpr std::array<const char*, 2> kMaterials = {"comm:documents/material/simple.material",
                                                          "comm:documents/material/nl_simple_nt.material"};
// The outline slots, none published: one internal, then the uniforms.
inline constexpr const char* kOutlineInternalSlot = "INTERNAL_COLOR0";
inline constexpr std::array<const char*, 5> kOutlineSlots = {"Main_Color", "EDGE_WIDTH", "OFFSET_SCALE",
                                                             "MIN_WIDTH", "RANGE_DISTANCE"};
inline constexpr std::array<const char*, 2> kOutlineMaterials = {
    "comm:documents/material/nl_4bmatrixoutline.material", "comm:documents/material/simpleoutline.material"};
// The anti-aliasing slots, uniforms published under their names.
inline constexpr std::array<const char*, 4> kMlaaSlots = {"TEXTURE_DIFFUSE_POINT", "TEXTURE_NEIGHBOR_BLEND",
                                                          "TEXTURE_AREAMAP", "PIXEL_SIZE"};
inline constexpr std::array<const char*, 4> kMlaaMaterials = {
    "comm:documents/material/edgedetection.material", "comm:documents/material/blendweight.material",
    "comm:documents/material/simplegamma.material", "comm:documents/material/neighborblend.material"};

// Logs "preloading materials", preloads the two materials, then runs LoadOutLine and LoadMlaa.
void Loading();
void LoadOutLine();
void LoadMlaa();

}  // namespace zarvoroot::preloadservice
