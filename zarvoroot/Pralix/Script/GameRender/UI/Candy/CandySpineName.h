#pragma once
// The pieces the candy animations' names are joined from; every look of every candy is an animation of
// the one candy skeleton, chosen by name.
namespace zarvoroot::CandySpineName {

inline constexpr const char* Nor = "nor_";
inline constexpr const char* Hor = "hor_";
inline constexpr const char* Ver = "ver_";
inline constexpr const char* Pkg = "pkg_";
inline constexpr const char* Ray = "ray";
inline constexpr const char* Ray2 = "ray_";
inline constexpr const char* Static = "static_";
inline constexpr const char* Bomb = "bomb_";
inline constexpr const char* Tip = "tip_";
inline constexpr const char* Show = "show_";
inline constexpr const char* Row = "row_";
inline constexpr const char* Col = "col_";
inline constexpr const char* Fat = "fat_";
inline constexpr const char* Drop = "drop_";
inline constexpr const char* Recover = "recover_";
inline constexpr const char* Recover2 = "recover";
inline constexpr const char* Pre = "pre_";
inline constexpr const char* Last = "last_";
inline constexpr const char* BombSpe = "bomb_spe_";

}  // namespace zarvoroot::CandySpineName
