#pragma once
// One instance of the engine's machine-learning service (iris, hands, hair), answering by its type number.
#include <optional>
#include <string>

#include "platform/engine/render/ImageStream.h"
#include "platform/math/Math.h"

namespace host {

class MachineLearning;

class MlService {
  public:
    explicit MlService(MachineLearning& hub);

    bool offersTypeSetting() const;
    void SetType(int type);
    int type() const { return type_; }
    void SetModelPath(int type, const std::string& path);
    int Init(int width, int height);
    // Runs on the frame with the faces' pixel landmarks: points, boxes or the hand array; nothing when
    // the service has no answer.
    std::optional<engine::Vec2Array> Run(const engine::Vec2Array& landmarks,
                                         const engine::ImageStreamPtr& frame);
    // The hair mask of the frame last run on.
    engine::ImageStreamPtr GetMask(const engine::ImageStreamPtr& frame);

  private:
    MachineLearning& hub_;
    int type_ = 0;
};

}  // namespace host
