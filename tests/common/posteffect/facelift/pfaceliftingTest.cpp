// The face reshaping post effect: its slots and neutral values, the grid it draws through, the view's
// aspect ratio and the scene texture's wrap modes around the draw.
#include "zarvoroot/common/script/quorinutility/posteffect/facelift/pfacelifting.h"

#include <gtest/gtest.h>

#include "tests/common/posteffect/EffectFixture.h"
#include "zarvoroot/common/script/quorinutility/posteffect/facelift/facelift.h"

namespace zarvoroot {
namespace {

using engine::Vec1;
using engine::Vec2;
using engine::Vec2Array;
using engine::Vec4Array;

// Loads the effect afresh for each test and keeps its script at hand, so tests can compare the
// script's fields with what reached the effect's render object.
class PfaceliftingTest : public testing::EffectFixture {
  protected:
    PostEffect& fx = load(facelift::kScriptPath);
    // Has to stay below fx, because members initialise in declaration order and this one reads the
    // loaded effect.
    posteffect::pfacelifting& warp = script<posteffect::pfacelifting>(fx);
};

TEST_F(PfaceliftingTest, DeclaresTheSlotsWithNeutralValuesAndReturnsOrder200) {
    EXPECT_EQ(fx.post->order(), 200);
    ASSERT_TRUE(warp.BigEye);
    EXPECT_EQ(warp.BigEye->material(), posteffect::pfacelifting::kMaterial);
    const auto& materials = world.resources().materials();
    for (const char* s :
         {"UNIFORM_LEFT_EYES", "UNIFORM_CHINCOEF", "UNIFORM_LEFT_MOUTH", "UNIFORM_RIGHT_MOUTH",
          "UNIFORM_FACESNUM", "UNIFORM_PHILTRUM_LENG", "UNIFORM_FACES_BOX"})
        EXPECT_TRUE(materials.slot(s)) << s;
    // The exact count guards the whole list, since the loop above looks up only seven of the
    // names.
    EXPECT_EQ(warp.slots.size(), 26u);
    for (const char* points : {"UNIFORM_LEFT_EYES", "UNIFORM_RIGHT_EYES", "UNIFORM_LEFT_PTS",
                               "UNIFORM_RIGHT_PTS", "UNIFORM_NOSE", "UNIFORM_MOUSE", "UNIFORM_CHIN"})
        EXPECT_TRUE(sent<Vec2Array>(fx, points).empty()) << points;
    EXPECT_EQ(sent<Vec2>(fx, "UNIFORM_CANTHUS_ANGLE"), Vec2(0));
    EXPECT_EQ(sent1(fx, "UNIFORM_PHILTRUM_LENG"), 0);
    EXPECT_TRUE(sent<Vec4Array>(fx, "UNIFORM_FACES_BOX").empty());
    // These four exist as slots but hold no value yet. That differs from the arrays above, which
    // were sent and are empty.
    for (const char* none :
         {"UNIFORM_FACESNUM", "UNIFORM_CHINCOEF", "UNIFORM_LEFT_MOUTH", "UNIFORM_RIGHT_MOUTH"})
        EXPECT_FALSE(object(fx).value(none)) << none;
    // Height over width: the view here is 720 wide and 1280 high, which gives about 1.78.
    EXPECT_FLOAT_EQ(sent1(fx, "UNIFORM_RATIOASPECT"), 1280.0f / 720.0f);  // the view size
}

TEST_F(PfaceliftingTest, TheGridIs128By72CellsOfStaticBuffers) {
    const auto& mesh = warp.BigEye->mesh();
    ASSERT_TRUE(mesh);
    // 128 by 72 cells share their corners, so there are 129 * 73 = 9417 vertices, at six floats
    // each.
    EXPECT_EQ(mesh->vertices.size(), 9417u * 6);  // position (4) and texture coordinates (2)
    // Each cell is two triangles: 128 * 72 * 6 = 55296 indices.
    EXPECT_EQ(mesh->indices.size(), 55296u);
    EXPECT_FALSE(mesh->dynamic);
    // The top right vertex: (1, 1) with flipped texture coordinates (1, 1).
    const float* last = &mesh->vertices[mesh->vertices.size() - 6];
    // Floats 0 to 3 of a vertex are its position and 4 to 5 its texture coordinates, hence the
    // jump from last[1] to last[4].
    EXPECT_EQ(last[0], 1);
    EXPECT_EQ(last[1], 1);
    EXPECT_EQ(last[4], 1);
    EXPECT_EQ(last[5], 1);
}

TEST_F(PfaceliftingTest, ResizeviewWritesHeightOverWidth) {
    renderer().resizeView({1080, 1920});
    // The slot and the script's own field must change together on a resize, so both are checked.
    EXPECT_FLOAT_EQ(sent1(fx, "UNIFORM_RATIOASPECT"), 1920.0f / 1080.0f);
    EXPECT_FLOAT_EQ(warp.aspect_ratio, 1920.0f / 1080.0f);
}

TEST_F(PfaceliftingTest, ProcessDrawsTheSceneOnceAndRestoresItsWrapModes) {
    using engine::TextureWrap;
    engine::Texture* scene = renderer().cameraImage(*camera->camera).colorTexture();
    // Two different wrap pairs are tried, so a draw that always left the same fixed modes behind
    // would fail at least one of them.
    for (auto [s, t] : {std::pair{TextureWrap::Mirror, TextureWrap::Repeat},
                        std::pair{TextureWrap::Border, TextureWrap::Clamp}}) {
        scene->setWrap(s, t);
        // Empties the log so that the size check below counts the draws of this one frame.
        renderer().clearDrawLog();
        frame();
        EXPECT_EQ(scene->wrap(), std::pair(s, t));
        ASSERT_EQ(renderer().drawLog().size(), 1u);
        const auto& drawn = renderer().drawLog().front().values;
        ASSERT_TRUE(drawn.count(engine::RenderObject::kDiffuseTexture));
        // Compares pointers: the effect must sample the camera's own colour texture, not a copy of
        // it.
        EXPECT_EQ(std::get<const engine::Texture*>(drawn.at(engine::RenderObject::kDiffuseTexture)), scene);
    }
}

}  // namespace
}  // namespace zarvoroot
