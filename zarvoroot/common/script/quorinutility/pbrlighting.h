#pragma once
// Registers with the engine's material system the parameter slots of the physically based materials
// and publishes each under its name; must run before a physically based model is loaded.
#include <array>

namespace zarvoroot::pbrlighting {

inline constexpr std::array<const char*, 15> kSlots = {
    "SKY_BOX",         "TEXTURE_ALDEBO",      "TEXTURE_NORMAL",    "TEXTURE_METALLIC",  "TEXTURE_ROUGHNESS",
    "TEXTURE_AMR",     "W2T_TBN_MAT",         "T2W_TBN_MAT",       "ALBEDO_COLOR",      "METALLIC_VALUE",
    "ROUGHNESS_VALUE", "TANGENTSPACE_NORMAL", "Base_Reflectivity", "IBL_DIFFUSE_COLOR", "IBL_SPECULAR_COLOR"};

void Initialize();

}  // namespace zarvoroot::pbrlighting
