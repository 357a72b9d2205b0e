/*
 * Checks how a ray picks its line animation, length and angle from two board cells, and how a
 * burst of rays uses its pool. The fixture sets up a 9 by 9 board with cells of 77, from which the
 * distances follow. The first two tests only ask the Ray object for values; the last one starts a
 * burst and steps it by hand until its lines are gone.
 */
#include "zarvoroot/Pralix/Script/GameRender/UI/Ray/RayInterface.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/engine/World.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Board/BoardInterface.h"
#include "zarvoroot/common/script/base/baseConstants.h"

namespace zarvoroot {
namespace {

class RayTest : public ::testing::Test {
  protected:
    RayTest() {
        // The base constants are shared by the whole process, so they are reset before the board
        // is set up and again in the destructor, to keep one test's values out of the next.
        resetBaseConstants();
        auto grid = std::make_shared<BeanGrid<BeanSubBoard>>();
        for (int64_t r = 1; r <= 9; ++r)
            for (int64_t c = 1; c <= 9; ++c) (*grid)[r][c] = std::make_shared<BeanSubBoard>(1, r, c);
        board.initBoard(77, 77, grid, engine::Vec3(0.0f), 9, 9);
        rays.initialize();
    }
    ~RayTest() override { resetBaseConstants(); }

    engine::World world;
    BoardInterface board;
    RayInterface rays;
};

TEST_F(RayTest, LinesTakeTheClosestLengthAndPointAtTheirTargets) {
    struct Case {
        int64_t row, column;
        int64_t dis;
        const char* name;
        double angle;
    };
    const double pi = std::numbers::pi;
    // Distances are cut to whole numbers: one cell diagonally is 77 times the root of 2, or 108.9,
    // and gives 108. Angles are in radians and grow counterclockwise, with smaller rows upwards.
    // The target 1x4 is four cells up and one to the left, so its distance is 317 and its angle pi
    // - atan(4) = 1.8158.
    const std::vector<Case> cases = {
        {5, 6, 77, "ray_line_1", 0},        {6, 6, 108, "ray_line_8", -pi / 4}, {5, 4, 77, "ray_line_1", pi},
        {3, 5, 154, "ray_line_2", pi / 2},  {9, 5, 308, "ray_line_4", -pi / 2}, {5, 5, 0, "ray_line_1", 0},
        {1, 4, 317, "ray_line_10", 1.8158}, {4, 2, 243, "ray_line_3", 2.8198},
    };
    const Ray& ray = *rays.getRay();
    for (const auto& c : cases) {
        BoardPos start(5, 5), target(c.row, c.column);
        EXPECT_EQ(ray.getDis(start, target), c.dis) << c.row << "x" << c.column;
        EXPECT_EQ(ray.getAniName(start, target), c.name) << c.row << "x" << c.column;
        EXPECT_NEAR(ray.getAngle(start, target), c.angle, 1e-3) << c.row << "x" << c.column;
    }
}

TEST_F(RayTest, TheShowBurstsDistancesNameTheirLines) {
    const Ray& ray = *rays.getRay();
    // 1x5 and 7x1 both lie five cells one way and one the other from 6x6, a distance of 392, so
    // they share a line whatever their direction.
    const std::vector<std::pair<BoardPos, const char*>> targets = {
        {{1, 5}, "ray_line_5"}, {{1, 8}, "ray_line_11"}, {{2, 1}, "ray_line_6"},
        {{7, 1}, "ray_line_5"}, {{7, 7}, "ray_line_8"},  {{1, 1}, "ray_line_12"}};
    for (auto [target, name] : targets) {
        BoardPos start(6, 6);
        EXPECT_EQ(ray.getAniName(start, target), name) << target.row << "x" << target.column;
    }
}

TEST_F(RayTest, ABurstEndsWithItsFirstLineAndItsWidgetsReturnToThePool) {
    auto targets = std::make_shared<PosList>();
    // Ninety targets on 81 cells: from i = 81 on the cells repeat, and each repeat still gets a
    // line of its own.
    for (int64_t i = 0; i < 90; ++i) targets->push_back(makePos(1 + i % 9, 1 + i / 9 % 9));
    rays.startRay(makePos(5, 5), targets);
    const Ray& ray = *rays.getRay();
    EXPECT_EQ(ray.rayList.size(), 90u);
    EXPECT_TRUE(ray._cacheRayList.empty());
    // The second target is 2x1, three rows and four columns from the start, so exactly five cells
    // away.
    EXPECT_EQ(ray.rayList[1]->spine->playing(), "ray_line_5");
    EXPECT_FLOAT_EQ(ray.rayList[1]->_pos->y, 0);
    // A clear does not cut a running burst short; its lines stay shown until the animation ends.
    rays.clear();
    EXPECT_TRUE(ray.rayList[0]->isshow);
    // The limit is about one second of frames. All the lines go back together, hidden, and the
    // cache keeps the ninety.
    for (int frame = 0; frame < 61 && !ray.rayList.empty(); ++frame) rays.update(1.0 / 60);
    EXPECT_TRUE(ray.rayList.empty());
    EXPECT_EQ(ray._cacheRayList.size(), 90u);
    for (const auto& line : ray._cacheRayList) EXPECT_FALSE(line->isshow);
    // A missing start or target list starts nothing.
    rays.startRay(nullptr, targets);
    rays.startRay(makePos(1, 1), nullptr);
    EXPECT_TRUE(ray.rayList.empty());
}

}  // namespace
}  // namespace zarvoroot
