#pragma once
// Draws the frames of one video stream, and optionally of a second stream carrying alpha, on a quad over
// the whole clip space: the material follows the pixel format, an offset and matrix convert the colour,
// a video matrix rotates and flips the picture, and up to four textures show the converters' streams.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/Texture.h"
#include "platform/engine/render/VideoFrameConverter.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/RenderNode.h"

namespace zarvoroot {

class VideoFrameNode : public RenderNode {
  public:
    static constexpr size_t kMaxTextures = 4;

    struct ColorConversion {
        engine::Vec3 offset{0.0f};
        engine::Mat3 matrix{1.0f};
    };

    VideoFrameNode(const engine::VideoDescription& videoParam,
                   const std::optional<engine::VideoDescription>& alphaParam = std::nullopt);

    void SetModelMatrix(const engine::Mat4& m);
    void SetViewProjectMatrix(const engine::Mat4& m);
    // Feeds each converter its frame and points the textures at the new streams; `alphaFrame` is ignored
    // without an alpha converter.
    void PutVideoFrame(const engine::VideoFrame& videoFrame,
                       const std::optional<engine::VideoFrame>& alphaFrame = std::nullopt);
    void _SetupTextures(const engine::VideoDescription& videoParam,
                        const std::optional<engine::VideoDescription>& alphaParam);

    static std::string GetMaterialPath(engine::VideoPixelFormat format, bool withAlpha);
    // Nothing for a format outside the list, or a Y, U, V standard and range outside the table.
    static std::optional<ColorConversion> GetColorOffsetAndMatrix(engine::VideoPixelFormat format,
                                                                  engine::ChromaOrder chroma,
                                                                  engine::ChannelOrder channels,
                                                                  engine::ColorStandard standard,
                                                                  engine::ColorRange range);
    // The flip matrix times the rotation matrix.
    static engine::Mat4 GetVideoMatrix(engine::VideoRotation rotation, engine::VideoFlip flip);

    std::vector<engine::Texture*> textures;
    std::unique_ptr<engine::VideoFrameConverter> video2Tex;
    std::unique_ptr<engine::VideoFrameConverter> alpha2Tex;
};

}  // namespace zarvoroot
