/*
 * Checks the node that draws video frames, from the choice of textures and material to the colour
 * and orientation matrices. Its constructor takes a description of the video and an optional one
 * for alpha, splits each into planes and binds up to four textures, video planes first.
 * PutVideoFrame then replaces the texture contents for every frame, and the tests use planes
 * filled with known bytes to see which plane ended up where. Colour conversion and the rotation
 * and flip matrix are static functions, so they are tested both on their own and through the
 * parameters a node sets.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/VideoFrameNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"

namespace zarvoroot {
namespace {

using engine::Vec3;
using engine::Vec4;
using engine::VideoPixelFormat;

// The default size of 4 by 2 is the smallest that shows halved chroma planes clearly: an I420
// chroma plane is then 2 wide.
engine::VideoDescription description(VideoPixelFormat f, int w = 4, int h = 2) {
    engine::VideoDescription d;
    d.format = f;
    d.width = w;
    d.height = h;
    return d;
}

// One frame with every byte of plane i equal to `value + i`.
engine::VideoFrame frame(const engine::VideoDescription& d, uint8_t value) {
    engine::VideoFrame f;
    // The engine's own converter is asked for the plane sizes, so the frame fits any format it can
    // split.
    engine::VideoFrameConverter c;
    c.setup(d);
    for (int i = 0; i < c.streamCount(); ++i) {
        // width is widened to size_t first, so the product is computed in that type. Distinct
        // bytes per plane, such as 10, 11 and 12, make a mixed-up binding visible.
        auto s = c.stream(i);
        f.planes.emplace_back(size_t(s->width) * s->height * s->channels, static_cast<uint8_t>(value + i));
    }
    return f;
}

class VideoFrameNodeTest : public ::testing::Test {
  protected:
    std::vector<std::string> bound(const VideoFrameNode& n) {
        std::vector<std::string> slots;
        // Slots without a texture are skipped. The result is compared with a list in TEXTURE_1
        // upward order, so it relies on boundTextures iterating in that order.
        for (const auto& [slot, texture] : n.render->boundTextures())
            if (texture) slots.push_back(slot);
        return slots;
    }
    engine::World world;
};

TEST_F(VideoFrameNodeTest, StreamsGetUpToFourTexturesVideoFirst) {
    struct Case {
        VideoPixelFormat video;
        std::optional<VideoPixelFormat> alpha;
        size_t textures;
        const char* material;
    };
    // The count is video planes plus alpha planes, capped at four. I420 gives 3 + 1 = 4 and
    // semi-planar 2 + 1 = 3, while I444 with I420 alpha would need 3 + 3 = 6 and stops at 4.
    // NV21Packed gets no textures and falls back to the r_g_b material. RGB keeps its plain
    // material even with alpha.
    for (const Case& c :
         {Case{VideoPixelFormat::I420, VideoPixelFormat::Gray, 4, "y_cr_cb_a.material"},
          Case{VideoPixelFormat::I420SemiPlanar, VideoPixelFormat::Gray, 3, "y_cr_cb_sp_a.material"},
          Case{VideoPixelFormat::I444, VideoPixelFormat::I420, 4, "y_cr_cb_a.material"},
          Case{VideoPixelFormat::RGB, VideoPixelFormat::Gray, 2, "r_g_b.material"},
          Case{VideoPixelFormat::RGBA, std::nullopt, 1, "r_g_b_a.material"},
          Case{VideoPixelFormat::Gray, std::nullopt, 1, "gray.material"},
          Case{VideoPixelFormat::I420, std::nullopt, 3, "y_cr_cb.material"},
          Case{VideoPixelFormat::NV21Packed, std::nullopt, 0, "r_g_b.material"}}) {
        std::optional<engine::VideoDescription> alpha;
        if (c.alpha) alpha = description(*c.alpha);
        VideoFrameNode n(description(c.video), alpha);
        EXPECT_EQ(n.render->materialPath(),
                  std::string("comm:documents/material/video_frames/") + c.material);
        ASSERT_EQ(n.textures.size(), c.textures) << c.material;
        std::vector<std::string> slots = {"TEXTURE_1", "TEXTURE_2", "TEXTURE_3", "TEXTURE_4"};
        // Cuts the list to the number of textures expected, down to an empty list for the format
        // that has none.
        slots.resize(c.textures);
        EXPECT_EQ(bound(n), slots);
        for (auto* t : n.textures) {
            EXPECT_EQ(t->options().usage, engine::TextureUsage::Dynamic);
            EXPECT_EQ(t->options().wrapS, engine::TextureWrap::Border);
        }
    }
    // The log belongs to the world and collects messages from all nodes of the loop. The alpha
    // count of 3 comes from the case with I420 as alpha, which still reports all three planes
    // although one is bound.
    EXPECT_TRUE(world.log().contains("video2Tex:Setup failed", engine::LogLevel::Info));
    EXPECT_TRUE(world.log().contains("_SetupTextures alpha tex count is 3"));
}

TEST_F(VideoFrameNodeTest, PutVideoFrameRebindsTheStreamsOfEachFrame) {
    VideoFrameNode n(description(VideoPixelFormat::I420), description(VideoPixelFormat::I420));
    ASSERT_EQ(n.textures.size(), 4u);
    auto before = n.textures[0]->source();
    n.PutVideoFrame(frame(description(VideoPixelFormat::I420), 10),
                    frame(description(VideoPixelFormat::I420), 50));
    // A new frame brings a new source object and does not overwrite the old one in place.
    EXPECT_NE(n.textures[0]->source(), before);
    EXPECT_EQ(n.textures[0]->source()->pixels[0], 10);
    // Plane 2 was filled with 10 + 2 = 12, so this shows the third video plane in the third
    // texture.
    EXPECT_EQ(n.textures[2]->source()->pixels[0], 12);
    EXPECT_EQ(n.textures[3]->source()->pixels[0], 50);  // only the alpha stream's first plane is drawn
    EXPECT_EQ(n.textures[1]->source()->width, 2);

    // An empty frame fails for the video, and the omitted alpha frame fails too, since this node
    // was set up with alpha. Both are only logged, and the textures go on showing the previous
    // frame.
    n.PutVideoFrame(engine::VideoFrame{});
    EXPECT_TRUE(world.log().contains("video2Tex:PutVideoFrame failed"));
    EXPECT_TRUE(world.log().contains("alpha2Tex:PutVideoFrame failed"));
    EXPECT_EQ(n.textures[0]->source()->pixels[0], 10);

    VideoFrameNode plain(description(VideoPixelFormat::RGB));
    // The messages logged just above would otherwise make the next check fail.
    world.log().clear();
    // This node has no alpha stream, so the extra alpha frame is ignored without a message.
    plain.PutVideoFrame(frame(description(VideoPixelFormat::RGB), 7),
                        frame(description(VideoPixelFormat::Gray), 1));
    EXPECT_FALSE(world.log().contains("PutVideoFrame failed"));
    EXPECT_EQ(plain.textures[0]->source()->pixels[0], 7);
}

// Applies a conversion in the order it is meant for: the offset is added first, then the matrix.
// The other way round, the offset would miss the scaling.
Vec3 convert(const VideoFrameNode::ColorConversion& c, const Vec3& sample) {
    return c.matrix * (sample + c.offset);
}

TEST_F(VideoFrameNodeTest, ColourConversionByStandardRangeAndOrder) {
    using engine::ChannelOrder;
    using engine::ChromaOrder;
    using engine::ColorRange;
    using engine::ColorStandard;
    auto bt601video = *VideoFrameNode::GetColorOffsetAndMatrix(
        VideoPixelFormat::I420, ChromaOrder::UV, ChannelOrder::RGB, ColorStandard::BT601, ColorRange::Video);
    // In video range luma runs from 16 to 235, and 0.5 is neutral chroma. Black becomes zero after
    // the offset, so it allows almost no error. White leaves (235 - 16) / 255, about 0.859, which
    // the matrix must stretch to 1, so rounding of its factors needs the wider tolerance.
    const Vec3 black = convert(bt601video, Vec3(16 / 255.0f, 0.5f, 0.5f));
    const Vec3 white = convert(bt601video, Vec3(235 / 255.0f, 0.5f, 0.5f));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(black[i], 0.0f, 1e-6);
        EXPECT_NEAR(white[i], 1.0f, 0.002);
    }
    auto vu = *VideoFrameNode::GetColorOffsetAndMatrix(
        VideoPixelFormat::I444, ChromaOrder::VU, ChannelOrder::RGB, ColorStandard::BT709, ColorRange::Full);
    auto uv = *VideoFrameNode::GetColorOffsetAndMatrix(
        VideoPixelFormat::I444, ChromaOrder::UV, ChannelOrder::RGB, ColorStandard::BT709, ColorRange::Full);
    // Indexing a matrix gives a column, and columns 1 and 2 weight the second and third sample
    // components. Swapped chroma order is therefore handled by swapping these two columns.
    EXPECT_EQ(vu.matrix[1], uv.matrix[2]);
    EXPECT_EQ(vu.matrix[2], uv.matrix[1]);
    // The third component, V, adds 1.5748 to red, takes 0.4681 from green and leaves blue alone.
    EXPECT_EQ(uv.matrix[2], Vec3(1.5748f, -0.4681f, 0));
    auto bgr = *VideoFrameNode::GetColorOffsetAndMatrix(
        VideoPixelFormat::RGBA, ChromaOrder::UV, ChannelOrder::BGR, ColorStandard::BT601, ColorRange::Full);
    EXPECT_EQ(convert(bgr, Vec3(0.1f, 0.2f, 0.3f)), Vec3(0.3f, 0.2f, 0.1f));
    // Unsupported combinations give an empty optional, so callers must test the result before
    // using it. It can be the standard, as here, or the pixel format, as in the next check.
    EXPECT_FALSE(VideoFrameNode::GetColorOffsetAndMatrix(
        VideoPixelFormat::I420, ChromaOrder::UV, ChannelOrder::RGB, ColorStandard::BT2020, ColorRange::Full));
    EXPECT_FALSE(VideoFrameNode::GetColorOffsetAndMatrix(VideoPixelFormat::NV21Packed, ChromaOrder::UV,
                                                         ChannelOrder::RGB, ColorStandard::BT601,
                                                         ColorRange::Full));

    VideoFrameNode n(description(VideoPixelFormat::NV21Packed));
    // Without a conversion the parameter is left unset, so the lookup gives null and not an
    // identity matrix.
    EXPECT_EQ(n.render->parameter("COLOR_MATRIX"), nullptr);
    VideoFrameNode y(description(VideoPixelFormat::I420));
    // The parameter is stored as a Mat4; converting to Mat3 drops the fourth row and column. The
    // columns listed are the weights of Y, U and V, and Y counts fully in all three colours.
    EXPECT_EQ(engine::Mat3(std::get<engine::Mat4>(*y.render->parameter("COLOR_MATRIX"))),
              engine::Mat3(Vec3(1.0f), Vec3(0, -0.344f, 1.772f), Vec3(1.402f, -0.714f, 0)));
    EXPECT_TRUE(world.log().contains("GetColorOffsetAndMatrix 0 0 0 0 0"));
}

TEST_F(VideoFrameNodeTest, VideoMatrixRotatesThenFlips) {
    using engine::VideoFlip;
    using engine::VideoRotation;
    struct Case {
        VideoRotation rotation;
        VideoFlip flip;
        engine::Vec2 expected;  // where (x, y) = (2, 3) goes
    };
    // R90 maps (x, y) to (-y, x), so (2, 3) goes to (-3, 2). The last case shows the order: the
    // flip then negates x and gives (3, 2), whereas flipping first would give (-3, -2).
    for (const Case& c : {Case{VideoRotation::None, VideoFlip::None, {2, 3}},
                          Case{VideoRotation::R90, VideoFlip::None, {-3, 2}},
                          Case{VideoRotation::R180, VideoFlip::None, {-2, -3}},
                          Case{VideoRotation::R270, VideoFlip::None, {3, -2}},
                          Case{VideoRotation::None, VideoFlip::Horizontal, {-2, 3}},
                          Case{VideoRotation::None, VideoFlip::Vertical, {2, -3}},
                          Case{VideoRotation::R90, VideoFlip::Horizontal, {3, 2}}}) {
        Vec4 p = VideoFrameNode::GetVideoMatrix(c.rotation, c.flip) * Vec4(2, 3, 5, 1);
        EXPECT_EQ(engine::Vec2(p), c.expected);
        EXPECT_EQ(p.z, 5);
    }
    VideoFrameNode n(description(VideoPixelFormat::RGB));
    EXPECT_EQ(std::get<engine::Mat4>(*n.render->parameter("VF_MODEL_MATRIX")), engine::Mat4(1.0f));
    // The two matrices get different values, so a mix-up between the model and view-projection
    // parameters would show.
    n.SetModelMatrix(engine::Mat4(2.0f));
    n.SetViewProjectMatrix(engine::Mat4(3.0f));
    EXPECT_EQ(std::get<engine::Mat4>(*n.render->parameter("VF_MODEL_MATRIX")), engine::Mat4(2.0f));
    EXPECT_EQ(std::get<engine::Mat4>(*n.render->parameter("VF_VIEW_PROJECT_MATRIX")), engine::Mat4(3.0f));
    EXPECT_EQ(n.render->renderMode(), engine::RenderMode::TriangleStrip);
    // In a strip each index after the second adds a triangle, so 0, 1, 3, 2 draws the triangles
    // 0-1-3 and 1-3-2, which share the edge 1-3.
    EXPECT_EQ(n.render->indexStreamObject()->values, (std::vector<uint16_t>{0, 1, 3, 2}));
}

}  // namespace
}  // namespace zarvoroot
