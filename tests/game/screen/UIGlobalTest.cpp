/*
 * Pins the screen's constants: draw layers, picture paths, sizes, the default font and animation
 * assets. It needs no world, since each check reads a constant or asks a lookup that answers a
 * number with a path or with nothing.
 */
#include "zarvoroot/Pralix/Script/GameRender/UIGlobal.h"

#include <gtest/gtest.h>

using namespace zarvoroot;
namespace layer = UIGlobal::layer_num;

// A larger layer number lies further back, so the list falls from 600 for the grid to 150 for the
// banner.
TEST(UIGlobalTest, BoardDrawsCellsGrassIceCandiesStonesAndRopesBackToFront) {
    const std::vector<int> backToFront = {layer::L_N_GRID,      layer::L_N_GRASS,      layer::L_N_BOX,
                                          layer::L_N_TURNTABLE, layer::L_N_ICE1,       layer::L_N_ICE2,
                                          layer::L_N_CANDY,     layer::L_N_RAY,        layer::L_N_STONE,
                                          layer::L_N_ROPE,      layer::L_N_BOMB_SCORE, layer::L_N_BANNER};
    // One comparison with literals holds both the order and the exact numbers. The backgrounds
    // below, 899 to 1000, all lie behind the grid's 600.
    EXPECT_EQ(backToFront, (std::vector<int>{600, 599, 598, 585, 583, 582, 501, 500, 481, 199, 196, 150}));
    EXPECT_EQ(layer::L_N_BACKGROUND, 1000);
    EXPECT_EQ(layer::L_N_TOP_BACKGROUND, 900);
    EXPECT_EQ(layer::L_N_TOP_BACKGROUND_PK, 899);
    EXPECT_EQ(layer::L_N_BOTTOM_BACKGROUND, 998);
}

TEST(UIGlobalTest, CellPicturesExistForGridTypesOneAndTwoOnly) {
    EXPECT_EQ(UIGlobal::grid_bg(1), "docs:Image/Grid/b01.png");
    EXPECT_EQ(UIGlobal::grid_bg(2), "docs:Image/Grid/b02.png");
    // 0 and 3 sit just outside the valid range; 10 is a valid candy number but no grid type.
    for (int64_t type : {0, 3, -1, 10}) EXPECT_FALSE(UIGlobal::grid_bg(type)) << type;
    EXPECT_EQ(UIGlobal::candy(10), "docs:Image/GameInfo/candy10.png");
    EXPECT_FALSE(UIGlobal::candy(11));
    EXPECT_EQ(UIGlobal::obstacle(4), "docs:Image/GameInfo/obstacle4.png");
    EXPECT_FALSE(UIGlobal::obstacle(0));
}

TEST(UIGlobalTest, SizesFontAndAnimationSets) {
    EXPECT_EQ(UIGlobal::grid_width, 77);
    EXPECT_EQ(UIGlobal::grid_height, 77);
    EXPECT_EQ(UIGlobal::box_width, 292);
    EXPECT_EQ(UIGlobal::box_height, 188);
    // These are C strings, so STREQ compares their characters where EXPECT_EQ would compare
    // pointers.
    EXPECT_STREQ(UIGlobal::font::default_font, "docs:font/FredokaOne-Regular.ttf");
    EXPECT_STREQ(UIGlobal::sp_candy.skel, "docs:Image/Candy/skeleton.skel");
    EXPECT_STREQ(UIGlobal::banner.atlas, "docs:Image/Txt/skeleton.atlas");
    EXPECT_STREQ(UIGlobal::other.material, "comm:documents/material/spine_noraml.material");
}
