#pragma once
// The game screen's table of constants: draw layers, resource paths, the font and the design sizes. Sizes
// are design pixels of the 720-pixel-wide design; widgets multiply them by the global scale.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zarvoroot::UIGlobal {

namespace font {
inline constexpr const char* default_font = "docs:font/FredokaOne-Regular.ttf";
}

inline constexpr double grid_width = 77;
inline constexpr double grid_height = 77;
inline constexpr double box_width = 292;
inline constexpr double box_height = 188;

// The larger the layer, the further back a widget is drawn; a touch goes to the listener of the largest.
namespace layer_num {
enum : int {
    L_N_BACKGROUND = 1000,
    L_N_BOTTOM_BACKGROUND = 998,
    L_N_DEBUGBTN = 997,
    L_N_PROP = 950,
    L_N_PROP_NUM_BG = 949,
    L_N_PROP_NUM = 948,
    L_N_TOP_BACKGROUND = 900,
    L_N_TOP_BACKGROUND_PK = 899,
    L_N_GAMEINFO_STEP_BG = 880,
    L_N_GAMEINFO_SCORE_BG = 879,
    L_N_GAMEINFO_GRADE_BG = 878,
    L_N_GAMEINFO_SCORE = 877,
    L_N_GAMEINFO_STEP = 876,
    L_N_ADVENTURE_BAR_LAYER = 850,
    L_N_ADVENTURE_BAR_TIP_LAYER = 849,
    L_N_ADVENTURE_BAR_STAR_LAYER = 848,
    L_N_AVATAR_BG = 800,
    L_N_AVATAR = 799,
    L_N_PROP_MASK = 740,
    L_N_PROP_TIP_1 = 730,
    L_N_PROP_TIP_2 = 729,
    L_N_PROP_TOP = 720,
    L_N_PROP_NUM_BG_TOP = 719,
    L_N_PROP_NUM_TOP = 718,
    L_N_GRID = 600,
    L_N_GRASS = 599,
    L_N_BOX = 598,
    L_N_TURNTABLE = 585,
    L_N_RAY_BOMB = 584,
    L_N_ICE1 = 583,
    L_N_ICE2 = 582,
    L_N_CANDY = 501,
    L_N_RAY = 500,
    L_N_STONE = 481,
    L_N_BAR_LAYER = 350,
    L_N_BAR_TIP_LAYER = 349,
    L_N_BAR_STAR_LAYER = 348,
    L_N_BAR_WARN_LAYER = 347,
    L_N_BAR_SCORE = 346,
    L_N_CANDY_SPE_BOMB = 200,
    L_N_ROPE = 199,
    L_N_BOMB_BARRIER = 198,
    L_N_BOX_ANI = 197,
    L_N_BOMB_SCORE = 196,
    L_N_PROP_HAMMER = 190,
    L_N_COMBO_CANDY = 176,
    L_N_COMBO = 175,
    L_N_CLOCK_BG = 171,
    L_N_CLOCK = 170,
    L_N_BANNER = 150,
};
}  // namespace layer_num

// Backgrounds of level play and of the duel.
inline constexpr const char* background = "docs:Image/bg.png";
inline constexpr const char* topbackground = "docs:Image/bgTop.png";
inline constexpr const char* bottombackground = "docs:Image/bgBottom.png";
inline constexpr const char* vsbackground = "docs:Image/vsbg.png";
inline constexpr const char* vstopbackground = "docs:Image/vsbgTop.png";
inline constexpr const char* vsbottombackground = "docs:Image/vsbgBottom.png";

// A bone-animation resource set.
struct SpineSet {
    const char* atlas;
    const char* skel;
    const char* material;
};
inline constexpr const char* spine_material = "comm:documents/material/spine_noraml.material";
inline constexpr SpineSet sp_candy{"docs:Image/Candy/skeleton.atlas", "docs:Image/Candy/skeleton.skel",
                                   spine_material};
inline constexpr SpineSet monster{"docs:Image/Monster/hero-pro.atlas", "docs:Image/Monster/hero-pro.skel",
                                  spine_material};
inline constexpr SpineSet banner{"docs:Image/Txt/skeleton.atlas", "docs:Image/Txt/skeleton.skel",
                                 spine_material};
inline constexpr SpineSet other{"docs:Image/other/skeleton.atlas", "docs:Image/other/skeleton.skel",
                                spine_material};

// The cell picture of a grid type; only types 1 and 2 have one.
std::optional<std::string> grid_bg(int64_t type);

namespace game_info {
inline constexpr const char* setpBg = "docs:Image/GameInfo/stepBg.png";
inline constexpr const char* scoreBg = "docs:Image/GameInfo/scoreBg.png";
inline constexpr const char* targetBg = "docs:Image/GameInfo/targetBg.png";
inline constexpr const char* lvBg = "docs:Image/GameInfo/lvBg.png";
inline constexpr const char* targetScoreBg = "docs:Image/GameInfo/targetScoreBg.png";
inline constexpr const char* targetFinish = "docs:Image/GameInfo/targetFinish.png";
}  // namespace game_info

// Collect target pictures: candy type n (1 to 10) and barrier type n (1 to 4); none for other numbers.
std::optional<std::string> candy(int64_t type);
std::optional<std::string> obstacle(int64_t type);

namespace avatar {
inline constexpr const char* dft = "docs:Image/Avatar/avatar_dft.png";
inline constexpr const char* bg_male = "docs:Image/Avatar/ava_bg_male.png";
inline constexpr const char* bg_female = "docs:Image/Avatar/ava_bg_female.png";
}  // namespace avatar

inline constexpr const char* clock = "docs:Image/clock.png";

namespace BoxStatus {
enum : int { Static = 1, Scale = 2, ScaleShake = 3 };
}

namespace debug_assets {
inline constexpr const char* btn_on = "docs:Image/Test/debug_on.png";
inline constexpr const char* grid_bg = "docs:Image/Test/grid_bg.png";
}  // namespace debug_assets

}  // namespace zarvoroot::UIGlobal
