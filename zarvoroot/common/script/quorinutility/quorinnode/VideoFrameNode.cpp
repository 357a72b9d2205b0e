/*
 * Shows decoded video on a clip-space quad by pairing converter streams with texture slots. The
 * constructor builds the quad, picks the material from the pixel format, sets the matrices and
 * colour conversion, and lets _SetupTextures create the converters and one texture per stream.
 * After that PutVideoFrame runs for each frame, feeding the converters and giving the textures
 * their new sources. Both methods walk the video converter first and the alpha converter second,
 * and that shared order keeps each texture with its stream.
 */
#include "zarvoroot/common/script/quorinutility/quorinnode/VideoFrameNode.h"

#include "platform/engine/World.h"
#include "platform/engine/assets/ImageFiles.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {

const char* const kSlots[] = {"VF_VIEW_PROJECT_MATRIX",
                              "VF_MODEL_MATRIX",
                              "VF_VIDEO_MATRIX",
                              "COLOR_OFFSET",
                              "COLOR_MATRIX",
                              "TEXTURE_1",
                              "TEXTURE_2",
                              "TEXTURE_3",
                              "TEXTURE_4"};
// Entry i is the slot of textures[i], so this list needs at least kMaxTextures entries.
const char* const kTextureSlots[] = {"TEXTURE_1", "TEXTURE_2", "TEXTURE_3", "TEXTURE_4"};

engine::TextureOptions streamOptions() {
    return engine::wrappedOptions(engine::TextureWrap::Border, engine::TextureUsage::Dynamic);
}

// Columns of a matrix, each what one sampled channel adds to red, green and blue.
engine::Mat3 columns(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c) {
    return engine::Mat3(a, b, c);
}

int number(auto e) {
    return static_cast<int>(e);
}

}  // namespace

VideoFrameNode::VideoFrameNode(const engine::VideoDescription& videoParam,
                               const std::optional<engine::VideoDescription>& alphaParam) {
    auto stream = std::make_shared<engine::VertexStream>();
    const int position = stream->declare(engine::vertex_attribute::kPosition, 4);
    const int uv = stream->declare(engine::vertex_attribute::kTexCoord0, 2);
    // Each row is x, y, u, v, going round from the top right corner; v is 0 at the top edge and 1
    // at the bottom.
    const float corners[4][4] = {{1, 1, 1, 0}, {-1, 1, 0, 0}, {-1, -1, 0, 1}, {1, -1, 1, 1}};
    for (const auto& c : corners) {
        size_t v = stream->append();
        stream->set(position, v, {c[0], c[1], 0, 1});
        stream->set(uv, v, {c[2], c[3]});
    }
    auto indices = std::make_shared<engine::IndexStream>();
    // The strip forms the triangles 0, 1, 3 and 1, 3, 2, which together fill the quad. In the
    // plain order 0, 1, 2, 3 the two would overlap and leave a gap at the right edge.
    indices->values = {0, 1, 3, 2};

    engine::MaterialSystem& materials = engine::World::current().resources().materials();
    for (const char* s : kSlots) materials.registerSlot(s, engine::SlotKind::Uniform);
    CreateResource(GetMaterialPath(videoParam.format, alphaParam.has_value()),
                   engine::RenderMode::TriangleStrip, stream, indices);

    // Only the colour video's description counts here; the alpha stream affects the choice of
    // material and the textures.
    auto conversion = GetColorOffsetAndMatrix(videoParam.format, videoParam.chroma, videoParam.channels,
                                              videoParam.standard, videoParam.range);
    LOG("GetColorOffsetAndMatrix " + std::to_string(number(videoParam.format)) + " " +
        std::to_string(number(videoParam.chroma)) + " " + std::to_string(number(videoParam.channels)) + " " +
        std::to_string(number(videoParam.standard)) + " " + std::to_string(number(videoParam.range)));
    // The corners are already in clip space, so identity matrices leave the quad covering all of
    // it until one of the setters is called.
    render->setParameter("VF_VIEW_PROJECT_MATRIX", engine::Mat4(1.0f));
    render->setParameter("VF_MODEL_MATRIX", engine::Mat4(1.0f));
    render->setParameter("VF_VIDEO_MATRIX", GetVideoMatrix(videoParam.rotation, videoParam.flip));
    // Without a known conversion neither colour parameter is set here.
    if (conversion) {
        render->setParameter("COLOR_OFFSET", conversion->offset);
        // The 3 by 3 matrix in the upper left of a 4 by 4 one.
        render->setParameter("COLOR_MATRIX", engine::Mat4(conversion->matrix));
    }
    _SetupTextures(videoParam, alphaParam);
}

void VideoFrameNode::SetModelMatrix(const engine::Mat4& m) {
    render->setParameter("VF_MODEL_MATRIX", m);
}

void VideoFrameNode::SetViewProjectMatrix(const engine::Mat4& m) {
    render->setParameter("VF_VIEW_PROJECT_MATRIX", m);
}

void VideoFrameNode::_SetupTextures(const engine::VideoDescription& videoParam,
                                    const std::optional<engine::VideoDescription>& alphaParam) {
    textures.clear();
    engine::Resources& resources = engine::World::current().resources();
    int videoCount = 0, alphaCount = 0;
    video2Tex = std::make_unique<engine::VideoFrameConverter>();
    if (!video2Tex->setup(videoParam)) LOG("video2Tex:Setup failed");
    videoCount = video2Tex->streamCount();
    if (alphaParam) {
        alpha2Tex = std::make_unique<engine::VideoFrameConverter>();
        if (!alpha2Tex->setup(*alphaParam)) LOG("alpha2Tex:Setup failed");
        alphaCount = alpha2Tex->streamCount();
    }
    LOG("_SetupTextures video tex count is " + std::to_string(videoCount));
    LOG("_SetupTextures alpha tex count is " + std::to_string(alphaCount));
    // Alpha streams follow the video streams without a gap: three video streams and one alpha
    // stream put alpha in TEXTURE_4, two and one put it in TEXTURE_3. Streams beyond kMaxTextures
    // get no texture.
    for (auto* converter : {video2Tex.get(), alpha2Tex.get()}) {
        if (!converter) continue;
        for (int i = 0; i < converter->streamCount() && textures.size() < kMaxTextures; ++i)
            textures.push_back(engine::createStreamTexture(resources, converter->stream(i), streamOptions()));
    }
    for (size_t i = 0; i < textures.size(); ++i) render->setTexture(kTextureSlots[i], textures[i]);
}

void VideoFrameNode::PutVideoFrame(const engine::VideoFrame& videoFrame,
                                   const std::optional<engine::VideoFrame>& alphaFrame) {
    if (video2Tex) {
        video2Tex->streamCount();
        if (!video2Tex->putFrame(videoFrame)) LOG("video2Tex:PutVideoFrame failed");
    }
    if (alpha2Tex) {
        alpha2Tex->streamCount();
        // With an alpha converter, a missing alpha frame counts as a failure. It is only logged,
        // and the textures are still given the converter's current streams.
        if (!alphaFrame || !alpha2Tex->putFrame(*alphaFrame)) LOG("alpha2Tex:PutVideoFrame failed");
    }
    size_t next = 0;
    for (auto* converter : {video2Tex.get(), alpha2Tex.get()}) {
        if (!converter) continue;
        // The bound on `next` keeps the walk inside `textures` when the converters have more
        // streams than _SetupTextures made textures for.
        for (int i = 0; i < converter->streamCount() && next < textures.size(); ++i)
            textures[next++]->setSource(converter->stream(i));
    }
}

std::string VideoFrameNode::GetMaterialPath(engine::VideoPixelFormat format, bool withAlpha) {
    using engine::VideoPixelFormat;
    // Also the result for RGB and for formats without a case below. withAlpha matters only to the
    // Y, U, V formats: I420 gives y_cr_cb_a.material with alpha and y_cr_cb.material without.
    std::string name = "r_g_b.material";
    switch (format) {
        case VideoPixelFormat::I420:
        case VideoPixelFormat::I444:
            name = withAlpha ? "y_cr_cb_a.material" : "y_cr_cb.material";
            break;
        case VideoPixelFormat::I420SemiPlanar:
            name = withAlpha ? "y_cr_cb_sp_a.material" : "y_cr_cb_sp.material";
            break;
        case VideoPixelFormat::RGBA:
            name = "r_g_b_a.material";
            break;
        case VideoPixelFormat::Gray:
            name = "gray.material";
            break;
        default:
            break;
    }
    return "comm:documents/material/video_frames/" + name;
}

std::optional<VideoFrameNode::ColorConversion> VideoFrameNode::GetColorOffsetAndMatrix(
    engine::VideoPixelFormat format, engine::ChromaOrder chroma, engine::ChannelOrder channels,
    engine::ColorStandard standard, engine::ColorRange range) {
    using engine::Vec3;
    using engine::VideoPixelFormat;
    switch (format) {
        case VideoPixelFormat::I420:
        case VideoPixelFormat::I444:
        case VideoPixelFormat::I420SemiPlanar: {
            const bool video = range == engine::ColorRange::Video;
            ColorConversion c;
            // Centres U and V on zero and, for video range, moves black from 16/255 to 0. With the
            // offset added before the matrix, video white at 235/255 becomes 219/255, and times
            // 1.164 that is about 1.0.
            c.offset = Vec3(video ? -16.0f / 255.0f : 0.0f, -0.5f, -0.5f);
            // The first column spreads Y equally over red, green and blue; the second is the share
            // of U, which adds no red, and the third that of V, which adds no blue.
            if (standard == engine::ColorStandard::BT601)
                c.matrix = video ? columns(Vec3(1.164f), Vec3(0, -0.392f, 2.017f), Vec3(1.596f, -0.813f, 0))
                                 : columns(Vec3(1.0f), Vec3(0, -0.344f, 1.772f), Vec3(1.402f, -0.714f, 0));
            else if (standard == engine::ColorStandard::BT709)
                c.matrix =
                    video ? columns(Vec3(1.1644f), Vec3(0, -0.2132f, 2.1124f), Vec3(1.7927f, -0.5329f, 0))
                          : columns(Vec3(1.0f), Vec3(0, -0.1873f, 1.8556f), Vec3(1.5748f, -0.4681f, 0));
            else
                return std::nullopt;
            // With V sampled before U, swapping their columns lets the same material serve both
            // orders. The offset needs no swap, as both channels use -0.5.
            if (chroma == engine::ChromaOrder::VU) std::swap(c.matrix[1], c.matrix[2]);
            return c;
        }
        case VideoPixelFormat::RGB:
        case VideoPixelFormat::RGBA: {
            ColorConversion c;
            // Starting from the identity, the swap makes the first sampled channel feed blue and
            // the third feed red; green stays in place.
            if (channels == engine::ChannelOrder::BGR) std::swap(c.matrix[0], c.matrix[2]);
            return c;
        }
        case VideoPixelFormat::Gray:
            return ColorConversion{};
        default:
            return std::nullopt;
    }
}

engine::Mat4 VideoFrameNode::GetVideoMatrix(engine::VideoRotation rotation, engine::VideoFlip flip) {
    using engine::Mat4;
    using engine::Vec4;
    Mat4 r(1.0f), f(1.0f);
    switch (rotation) {
        case engine::VideoRotation::R90:
            // These are columns, the images of the x and y axes: the corner (1, 1) goes to (-1,
            // 1), a quarter turn counterclockwise with y up. The columns not assigned stay those
            // of the identity.
            r[0] = Vec4(0, 1, 0, 0), r[1] = Vec4(-1, 0, 0, 0);
            break;
        case engine::VideoRotation::R180:
            r[0] = Vec4(-1, 0, 0, 0), r[1] = Vec4(0, -1, 0, 0);
            break;
        case engine::VideoRotation::R270:
            r[0] = Vec4(0, -1, 0, 0), r[1] = Vec4(1, 0, 0, 0);
            break;
        default:
            break;
    }
    if (flip == engine::VideoFlip::Horizontal) f[0] = Vec4(-1, 0, 0, 0);
    if (flip == engine::VideoFlip::Vertical) f[1] = Vec4(0, -1, 0, 0);
    // The rotation acts first and the flip on its result: with R90 and Horizontal the corner (1,
    // 1) goes to (-1, 1) and back to (1, 1). In the other order it would end at (-1, -1).
    return f * r;
}

}  // namespace zarvoroot
