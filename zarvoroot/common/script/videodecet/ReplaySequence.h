#pragma once
// Plays a folder of numbered images as the replay detectors' video: frame numbers run from the begin id
// up to the number of images and start again, moving by at most one frame per step at the frame rate.
// The picture of a frame is a texture of its image's size, or the 4 by 1 empty image while the image
// cannot be read.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/render/StreamTexture.h"
#include "zarvoroot/common/script/quorinutility/quorinnode/QuadNode.h"

namespace zarvoroot {

class ReplaySequence {
  public:
    // The node showing the pictures, with that material, in no layer yet.
    explicit ReplaySequence(const std::string& material);

    // imagefile is a file name with one frame-number field, "%d" or "%0Nd"; a name with another "%"
    // plays nothing.
    void Play(const std::string& imagedoc, const std::string& imagefile, double fps, bool loop, int beginId,
              bool keepSource);
    // Advances by def seconds; the frame number shown now.
    int Update(double def);
    int frame() const { return frame_; }
    int imageCount() const { return count_; }
    engine::StreamTexture& colorTexture() { return *texture_; }
    QuadNode& node() { return *node_; }

    // The name of image n; nothing for a pattern without exactly one number field.
    static std::optional<std::string> imageName(const std::string& pattern, int n);

  private:
    void showFrame();
    std::unique_ptr<QuadNode> node_;
    std::unique_ptr<engine::StreamTexture> texture_;
    std::string folder_, pattern_;
    double period_ = 1.0 / 30;
    double elapsed_ = 0;
    bool loop_ = true;
    bool keepSource_ = false;
    int begin_ = 1;
    int count_ = 0;
    int frame_ = 0;
};

}  // namespace zarvoroot
