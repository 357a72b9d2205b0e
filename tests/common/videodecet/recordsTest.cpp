/*
 * Checks the face and action records, which take detector results in pixels and hand them back in
 * device coordinates. A record is built with the picture size and converts with it: x runs from -1
 * at the left edge to 1 at the right, y from 1 at the top to -1 at the bottom. The face record
 * keeps its landmarks in pixels as well. A point or rectangle that was not pushed comes back as an
 * empty optional.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "zarvoroot/common/script/videodecet/actioninfo.h"
#include "zarvoroot/common/script/videodecet/faceinfo.h"

namespace zarvoroot {
namespace {

void expectPoint(const std::optional<engine::Vec2>& p, float x, float y) {
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->x, x, 1e-6);
    EXPECT_NEAR(p->y, y, 1e-6);
}

TEST(faceinfoTest, LandmarksAreKeptInPixelsAndInDeviceCoordinates) {
    faceinfo face({720, 1280});
    face.PushKeypoint(0, 0);
    face.PushKeypoint(360, 640);
    expectPoint(face.GetKeypoint(0), -1, 1);
    expectPoint(face.GetKeypoint(1), 0, 0);
    EXPECT_EQ(face.GetPixelKeypointArray()[0], engine::Vec2(0, 0));
    EXPECT_EQ(face.GetPixelKeypointArray()[1], engine::Vec2(360, 640));
    // The way back: x = (1 + 1) / 2 * 720 and y = (1 - -1) / 2 * 1280 give the bottom right
    // corner.
    const engine::Vec2 corner = face.toAbsoluteCoordinates({1, -1});
    EXPECT_FLOAT_EQ(corner.x, 720);
    EXPECT_FLOAT_EQ(corner.y, 1280);
    EXPECT_EQ(face.GetKeypoint(2), std::nullopt);
    EXPECT_EQ(face.GetKeypoint(-1), std::nullopt);
}

TEST(faceinfoTest, ARectangleKeepsItsCornerOrderSoTopIsTheLargerY) {
    faceinfo face({1000, 1000});
    EXPECT_FALSE(face.GetRect().has_value());
    face.PushRect(100, 200, 300, 400);
    const DetectRect r = *face.GetRect();
    // left = 100 / 1000 * 2 - 1 = -0.8, while top = 1 - 200 / 1000 * 2 = 0.6.
    EXPECT_NEAR(r.left, -0.8, 1e-6);
    EXPECT_NEAR(r.top, 0.6, 1e-6);
    EXPECT_NEAR(r.right, -0.4, 1e-6);
    EXPECT_NEAR(r.bottom, 0.2, 1e-6);
    EXPECT_GT(r.top, r.bottom);
}

TEST(faceinfoTest, AnUndetectedExtraLandmarkIsConvertedLikeAnyOther) {
    faceinfo face({720, 1280});
    face.PushExtended(-1, -1);
    // -1 gets no special treatment: one pixel outside the picture lands 2 / 720 left of -1 and 2 /
    // 1280 above 1.
    expectPoint(face.GetExtended(0), -1 - 2.0f / 720, 1 + 2.0f / 1280);
    face.PushBlocking(1.0);
    face.PushBlocking(0.0);
    EXPECT_EQ(face.GetBlocking(1), 0.0f);
    EXPECT_EQ(face.GetBlocking(2), std::nullopt);
    face.PushRotation(10, 20, 30);
    EXPECT_EQ(face.GetRotation(), engine::Vec3(10, 20, 30));
}

TEST(faceinfoTest, TheLandmarkArrayIsTheRecordsOwn) {
    faceinfo face({720, 1280});
    face.PushKeypoint(0, 0);
    face.GetKeypointArray()[0] = {0.5f, 0.5f};
    expectPoint(face.GetKeypoint(0), 0.5f, 0.5f);
}

TEST(faceinfoTest, UpdateReplacesTheFirstLandmarksAndIgnoresPointsBeyondThem) {
    engine::World world;
    faceinfo face({720, 1280});
    for (int i = 0; i < 106; ++i) face.PushKeypoint(i, i);
    // Held by value, so it keeps the old points while the update writes into the record's own
    // array.
    const engine::Vec2Array before = face.GetKeypointArray();
    face.UpdateKeypoints(engine::Vec2Array(10, engine::Vec2(0.25f, -0.25f)));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(face.GetKeypointArray()[i], engine::Vec2(0.25f, -0.25f));
    for (int i = 10; i < 106; ++i) EXPECT_EQ(face.GetKeypointArray()[i], before[i]);

    // 106 of the 108 points are taken; the last two are dropped with a log line and the array does
    // not grow.
    face.UpdateKeypoints(engine::Vec2Array(108, engine::Vec2(0.5f)));
    EXPECT_EQ(face.GetKeypointArray().size(), 106u);
    EXPECT_EQ(face.GetKeypointArray()[105], engine::Vec2(0.5f));
    EXPECT_TRUE(world.log().contains("ignores 2 points beyond 106 landmarks", engine::LogLevel::Info));
}

TEST(actioninfoTest, ANewRecordHasNoActionCentreOrRectangle) {
    actioninfo action({720, 1280});
    EXPECT_EQ(action.GetActionID(), 0);
    EXPECT_FALSE(action.GetCenter().has_value());
    EXPECT_FALSE(action.GetRect().has_value());
    action.PushActionID(2);
    action.PushCenter(360, 640);
    action.PushRect(300, 600, 420, 680);
    EXPECT_EQ(action.GetActionID(), 2);
    expectPoint(action.GetCenter(), 0, 0);
    // 300 / 720 * 2 - 1 = -1/6 and 1 - 600 / 1280 * 2 = 1/16.
    EXPECT_NEAR(action.GetRect()->left, -1.0 / 6, 1e-6);
    EXPECT_NEAR(action.GetRect()->top, 1.0 / 16, 1e-6);
    EXPECT_NEAR(action.GetRect()->right, 1.0 / 6, 1e-6);
    EXPECT_NEAR(action.GetRect()->bottom, -1.0 / 16, 1e-6);
}

}  // namespace
}  // namespace zarvoroot
