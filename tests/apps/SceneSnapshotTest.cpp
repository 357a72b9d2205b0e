/*
 * Draws shown widgets into a PNG, reads it back with cairo and compares single pixels with the
 * colours that snapshotColour and snapshotFill give for the same widgets. The drawing tests
 * therefore pin down place, size and order, not particular colours. The fixture holds the path of
 * the picture and removes the file after the test. Labels, colour distances and options are
 * checked without drawing, and the last test compares a picture made by the binary with the scene
 * lines of the same run.
 */
#include "apps/zarvoro-sim/SceneSnapshot.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>

#include "apps/zarvoro-sim/SimOptions.h"
#include "platform/engine/World.h"
#include "platform/engine/scene/BoneAnimation.h"
#include "tests/apps/SimBinary.h"
#include "zarvoroot/common/script/Json.h"

namespace zarvoro_sim {
namespace {

using zarvoroot::Json;

// A PNG read back: its size and the colour of a pixel as 0xRRGGBB.
class Picture {
  public:
    // When the file cannot be read, cairo returns a surface in an error state and not a null
    // pointer, so ok() has to be checked before a pixel is read.
    explicit Picture(const std::string& file)
        : surface_(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy) {}
    bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    // At a point in screen pixels from the window centre, y up.
    uint32_t at(double x, double y) const {
        // In a picture of 200 by 400 the point (-80, -180) becomes column 100 - 80 = 20 and row
        // 200 + 180 = 380. The point must lie inside the picture.
        int px = static_cast<int>(width() / 2.0 + x), py = static_cast<int>(height() / 2.0 - y);
        // Rows are stepped by the stride, since cairo may pad a row beyond four bytes per pixel.
        const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                                   py * cairo_image_surface_get_stride(surface_.get());
        uint32_t argb;
        // Cairo stores a pixel as one 32-bit word in the machine's byte order, so copying it whole
        // gives the colour on any machine. The mask drops the top byte, which is not part of the
        // colour.
        std::memcpy(&argb, row + 4 * px, 4);
        return argb & 0xFFFFFF;
    }

  private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

class SceneSnapshotTest : public ::testing::Test {
  protected:
    // Tests that wrote no picture come here too. The removal then fails, and its result is not
    // looked at.
    void TearDown() override { std::remove(file.c_str()); }
    // One file per test, since the tests may run side by side.
    std::string file = ::testing::TempDir() + "scene_snapshot_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
};

engine::ShownWidget picture(const std::string& path, float x, float y, float w, float h) {
    engine::ShownWidget s;
    s.kind = "picture";
    s.picture = path;
    s.position = {x, y};
    s.size = {w, h};
    return s;
}

TEST_F(SceneSnapshotTest, DrawsWidgetsBackToFrontInTheColoursOfTheirPictures) {
    engine::ShownWidget text;
    text.kind = "text";
    text.text = "Level 3";
    text.position = {0, 150};
    engine::ShownWidget anim;
    anim.kind = "animation";
    anim.animation = "idle";
    anim.position = {-60, -100};
    anim.size = {40, 40};
    const engine::ShownWidget backdrop = picture("docs:Image/bg.png", 0, 0, 200, 400);
    const std::vector<engine::ShownWidget> scene = {
        backdrop,
        picture("docs:Image/Candy/red.png", 50, 50, 60, 60),
        picture("docs:Image/Candy/blue.png", 70, 70, 60, 60),  // overlaps the red one, in front of it
        picture("docs:Image/none.png", 0, 0, 0, 0),            // no size: nothing drawn
        text,
        anim};
    std::string error;
    ASSERT_TRUE(writeSnapshot(scene, 200, 400, file, error)) << error;
    Picture png(file);
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 200);
    EXPECT_EQ(png.height(), 400);
    // The backdrop covers the window and is paled; the candies keep their names' colours.
    const uint32_t bg = snapshotFill(backdrop, 200, 400);
    EXPECT_NE(bg, snapshotColour("docs:Image/bg.png"));
    const uint32_t red = snapshotColour("docs:Image/Candy/red.png");
    const uint32_t blue = snapshotColour("docs:Image/Candy/blue.png");
    EXPECT_NE(red, blue);
    EXPECT_EQ(png.at(-80, -180), bg);
    // Red covers 20 to 80 on both axes and blue 40 to 100. So (30, 30) lies on red alone, (90, 90)
    // on blue alone and (65, 65) on both.
    EXPECT_EQ(png.at(30, 30), red);
    EXPECT_EQ(png.at(90, 90), blue);
    EXPECT_EQ(png.at(65, 65), blue);  // where they overlap the later one is in front
    // The animation covers -80 to -40 across and -120 to -80 up, so this point lies 5 pixels
    // inside its upper left corner.
    EXPECT_EQ(png.at(-75, -85), snapshotColour("idle"));
    // The text is drawn as dark glyphs over the background somewhere along its line.
    int dark = 0;
    // Samples 80 by 20 pixels around the text's position and counts those that differ from the
    // background. More than 20 of the 1600 are asked for, which leaves the exact glyph shapes
    // open.
    for (int x = -40; x < 40; ++x)
        for (int y = 140; y < 160; ++y) dark += png.at(x, y) != bg;
    EXPECT_GT(dark, 20);
}

TEST_F(SceneSnapshotTest, AnEndedAnimationKeepsShowingItsLastPose) {
    engine::World world;
    engine::SkeletonAsset skeleton;
    skeleton.animations = {{"drop_nor_recover_3", 0.5}};
    skeleton.size = {72, 72};
    world.resources().catalogue().setSkeleton("docs:candy.json", skeleton);
    engine::BoneAnimationNode node = engine::createBoneAnimationNode(world);
    node.animation->pushAtlas("docs:candy.atlas");
    node.animation->pushSkeleton("docs:candy.json");
    ASSERT_TRUE(node.animation->createResource());
    node.render->setProperty(engine::render_property::kShow);
    node.animation->pushAnimation("drop_nor_recover_3", false, 0);
    // A single step of 1 goes past the 0.5 set for the animation. It is then done and no longer
    // playing, yet the snapshot must still find its name to colour the rectangle.
    ASSERT_EQ(node.animation->update(1), engine::AnimationStatus::Done);
    ASSERT_EQ(node.animation->playing(), "");
    std::string error;
    ASSERT_TRUE(writeSnapshot(world, 200, 200, file, error)) << error;
    Picture png(file);
    ASSERT_TRUE(png.ok());
    // The skeleton's 72 by 72 reach 36 from the centre: (-30, -30) is inside, and (60, 60) outside
    // shows the white of an empty window.
    EXPECT_EQ(png.at(-30, -30), snapshotColour("drop_nor_recover_3"));
    EXPECT_EQ(png.at(60, 60), 0xFFFFFFu);
}

TEST_F(SceneSnapshotTest, NumberedPicturesOfOneFamilyGetDistinctColours) {
    // Adds up the differences of the three colour bytes. 0x102030 and 0x302010 are 32 + 0 + 32 =
    // 64 apart, just over the 60 asked for below. The bytes are made signed first, or a negative
    // difference would wrap.
    auto channelDistance = [](uint32_t a, uint32_t b) {
        int d = 0;
        for (int shift : {0, 8, 16}) d += std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
        return d;
    };
    for (int i = 1; i <= 6; ++i)
        for (int j = i + 1; j <= 6; ++j)
            EXPECT_GT(
                channelDistance(snapshotColour("docs:Image/Candy/static_nor_" + std::to_string(i) + ".png"),
                                snapshotColour("docs:Image/Candy/static_nor_" + std::to_string(j) + ".png")),
                60)
                << i << " " << j;
}

TEST_F(SceneSnapshotTest, LabelsNameThePictureFileOrTheAnimation) {
    // The label drops the folders and the extension. A path with neither loses only the part up to
    // the colon.
    EXPECT_EQ(snapshotLabel(picture("docs:Image/Candy/red.png", 0, 0, 1, 1)), "red");
    EXPECT_EQ(snapshotLabel(picture("comm:plain", 0, 0, 1, 1)), "plain");
    engine::ShownWidget anim;
    anim.kind = "animation";
    anim.animation = "c3";
    EXPECT_EQ(snapshotLabel(anim), "c3");
}

TEST_F(SceneSnapshotTest, RefusesPicturesItCannotMakeOrWrite) {
    std::string error;
    // The first picture has no folder to go into, the second has sides longer than a cairo image
    // can have, and the third has no width.
    EXPECT_FALSE(writeSnapshot({}, 100, 100, ::testing::TempDir() + "no/such/folder/x.png", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_FALSE(writeSnapshot({}, 100000, 100000, file, error));
    EXPECT_FALSE(writeSnapshot({}, 0, 10, file, error));
}

TEST_F(SceneSnapshotTest, SnapshotOptionsAreRepeatableAndChecked) {
    std::string error;
    auto o = parseOptions({"--snapshot", "1:start.png", "--snapshot", "600:dir/mid.png"}, error);
    ASSERT_TRUE(o) << error;
    ASSERT_EQ(o->snapshots.size(), 2u);
    EXPECT_EQ(o->snapshots[0].frame, 1);
    EXPECT_EQ(o->snapshots[0].file, "start.png");
    EXPECT_EQ(o->snapshots[1].frame, 600);
    EXPECT_EQ(o->snapshots[1].file, "dir/mid.png");
    // In turn: no frame, an empty frame, a negative one, one that is no number, no file name, and
    // a frame too large for 64 bits.
    for (const char* bad :
         {"start.png", ":a.png", "-1:a.png", "x:a.png", "5:", "99999999999999999999:a.png"}) {
        EXPECT_FALSE(parseOptions({"--snapshot", bad}, error)) << bad;
        EXPECT_NE(error.find("--snapshot"), std::string::npos) << bad;
    }
    EXPECT_FALSE(parseOptions({"--snapshot"}, error));
}

TEST_F(SceneSnapshotTest, TheRunnerDrawsTheGameScreenAsTheSceneListsIt) {
    // The snapshot is taken at the last frame, so it shows the same state as the scene printed at
    // the end of the run.
    auto [status, out] =
        runBinary("--screen game --profile windows --frames 120 --dump-scene --snapshot 120:" + file);
    EXPECT_EQ(status, 0);
    Picture png(file);
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 720);
    EXPECT_EQ(png.height(), 1280);
    // Off the labels, a point of a board cell shows the front-most rectangle that covers it.
    std::vector<Json> scene;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions switched off, a line that is not JSON gives a value that is no object
        // and is passed over.
        Json j = Json::parse(line, nullptr, false);
        if (j.is_object() && j.contains("scene")) scene.push_back(j["scene"]);
    }
    int checked = 0;
    for (const Json& cell : scene) {
        if (cell.value("picture", "") != "docs:Image/Grid/b02.png") continue;
        const double x = cell["x"].get<double>() + 20, y = cell["y"].get<double>() + 20;
        std::string front;
        // The scene is listed back to front, so the last rectangle that covers the point wins. The
        // margin of 2 keeps edge pixels out: with a width of 72 the point must be less than 34
        // from the centre.
        for (const Json& w : scene) {
            if (w["kind"] == "text") continue;
            if (std::abs(x - w["x"].get<double>()) < w["w"].get<double>() / 2 - 2 &&
                std::abs(y - w["y"].get<double>()) < w["h"].get<double>() / 2 - 2)
                front = w["kind"] == "picture" ? w.value("picture", "") : w.value("animation", "");
        }
        // Nothing covers the point when, for example, the cell is no wider than 44, since the
        // point lies 20 from its centre.
        if (front.empty()) continue;
        EXPECT_EQ(png.at(x, y), snapshotColour(front)) << front;
        ++checked;
    }
    // Without this the test would pass on a scene that has no such cell.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace zarvoro_sim
