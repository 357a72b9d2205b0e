/*
 * Builds the widget test scene and checks what appears on screen, what the scene counts and what
 * it logs. The simulated host fails each task, so a text drawn by the host shows up just when its
 * picture is already in the files. Glyph texts and default pictures need no host and show at once.
 * The fixture has already run Initialize and one sized resize when a test body starts.
 */
#include "zarvoroot/common/script/base/Test.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/SceneQuery.h"
#include "platform/host/PictureFile.h"
#include "tests/common/base/FrameFixture.h"
#include "zarvoroot/common/script/base/render/BaseAppTextNode.h"
#include "zarvoroot/common/script/base/render/BaseTextNode.h"
#include "zarvoroot/common/script/base/utils.h"

namespace zarvoroot {
namespace {

// The widget test scene under the simulated host of the Windows build, which fails every task.
class TestSceneTest : public testing::FrameTest {
  protected:
    TestSceneTest() {
        world.setPlatform(engine::Platform::Windows);
        main->Initialize();
        main->OnResizeView(0, 0, 720, 1280);
        debugOn();
    }
};

TEST_F(TestSceneTest, TheDefaultTextsHaveTheirLengths) {
    // The first length is counted in characters, the second in bytes; the two differ as soon as a
    // text holds anything beyond ASCII.
    EXPECT_EQ(engine::TextSet::characters(zarvoroot::Test::kDefaultAppText).size(), 20u);
    EXPECT_EQ(std::string(zarvoroot::Test::kDefaultGlyphText).size(), 93u);
}

TEST_F(TestSceneTest, WithoutAHostPictureNothingHostDrawnShowsAndEachCallAddsOneWidget) {
    zarvoroot::Test scene;
    scene.testAppTextNode();
    scene.testAppTextNode("second", {0, 0, 0});
    scene.testNetImage("docs:Image/Avatar/avatar_dft.png", "http://a/b.png");
    scene.testTextNode("docs:font/FredokaOne-Regular.ttf");
    // Two host-drawn texts and one glyph text share a list and a counter. The counter starts at 1
    // and moves on with each call, so it stands at 4; the picture counter stands at 2 in the same
    // way.
    EXPECT_EQ(scene.text.size(), 3u);
    EXPECT_EQ(scene.text_id, 4);
    EXPECT_EQ(scene.net_image.size(), 1u);
    EXPECT_EQ(scene.net_image_id, 2);
    // All four widgets hang in the tree, but just two are shown: the host-drawn texts have no
    // picture, and the net image falls back to its default one.
    EXPECT_EQ(scene.root_node.node->children().size(), 4u);
    auto shown = engine::shownWidgets(world);
    ASSERT_EQ(shown.size(), 2u);
    // The glyph text on layer 1 is in front of the default picture on layer 101.
    EXPECT_EQ(shown[0].picture, "docs:Image/Avatar/avatar_dft.png");
    EXPECT_EQ(shown[0].position, engine::Vec2(100, 100));
    EXPECT_EQ(shown[1].text, zarvoroot::Test::kDefaultGlyphText);
    EXPECT_FALSE(logged("_appTextNodeCallback called"));
    EXPECT_TRUE(logged("do test net image"));
    EXPECT_TRUE(logged("testTextNode called"));
    EXPECT_TRUE(logged("testTextNode finish"));
}

TEST_F(TestSceneTest, AHostTextLeftByAnEarlierRunShowsAndCallsTheReadyCallback) {
    // The picture's file name is the hash of this key. Text, size, colour, font, width, alignment
    // and line mode must equal the scene's own defaults, or the name differs and the text stays
    // hidden.
    const std::string key =
        BaseAppTextNode::getResourceKey(zarvoroot::Test::kDefaultAppText, 12, {85, 184, 61, 255}, "", 250,
                                        BaseAppTextNode::ALIGNMENT_LEFT, true);
    // Written before the scene exists, so the text finds its picture at once and the ready
    // callback runs without any answer from the host.
    ASSERT_TRUE(
        host::writePicture(world.files(), "root:text/" + std::to_string(hash(key)) + ".png", 250, 20));
    zarvoroot::Test scene;
    scene.setRootLocation();
    scene.testAppTextNode();
    EXPECT_TRUE(logged("_appTextNodeCallback called"));
    auto shown = engine::shownWidgets(world);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].position, engine::Vec2(200, 0));
    EXPECT_FLOAT_EQ(shown[0].layer, 100);
}

TEST_F(TestSceneTest, MathLinesShowZerosWithoutTheHostsBitOperations) {
    zarvoroot::Test scene;
    scene.testMath();
    EXPECT_TRUE(logged("test math function"));
    // On this platform the bit operations have no native host: each number is 0 and the
    // hexadecimal text is left with its prefix.
    for (const char* line :
         {"math cand for 100&200 result:0", "math cor for 100|200 result:0", "math cxor for 100^200 result:0",
          "math cnot for 100 result:0", "math clshift for 100<<2 result:0",
          "math crshift for 100>>2 result:0", "math ctohex for 100 result:0x"})
        EXPECT_TRUE(logged(line)) << line;
}

}  // namespace
}  // namespace zarvoroot
