#pragma once
// The host's and the engine's machine-learning services as one scripted hub: a test says what each
// service answers (status codes, masks, points, face results) and reads what it was asked.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/ImageStream.h"
#include "platform/host/ml/FaceAnalysis.h"
#include "platform/host/ml/HostVision.h"
#include "platform/math/Math.h"

namespace host {

class SegmentationService;
class MlService;

// The full-body segmentation service: what it answers.
struct SegmentationScript {
    bool available = true;
    bool typeSetting = true;
    int initStatus = 0;
    engine::ImageStreamPtr mask;  // a run's answer; none: the run answers nothing
};

// The full-body segmentation service: what it was asked, over all its instances.
struct SegmentationCalls {
    int creates = 0;
    int inits = 0;
    int runs = 0;
    int runsWithoutFrame = 0;
    int type = -1;
    int initWidth = 0, initHeight = 0;
    std::string modelPath;
    int speedMode = 0;
    double threshold = 0;
    std::vector<engine::Vec2> constantStreams;  // sizes asked for
};

// The engine's machine-learning service, for one of its type numbers: what it answers.
struct MlScript {
    int initStatus = 0;
    std::optional<engine::Vec2Array> answer;  // points, boxes or the hand array; none: no answer
    engine::ImageStreamPtr mask;              // the hair mask; none: no answer
};

// The same, what it was asked.
struct MlCalls {
    int inits = 0;
    int runs = 0;
    int runsWithoutFrame = 0;
    int maskRequests = 0;
    int initWidth = 0, initHeight = 0;
    std::vector<std::string> modelPaths;
    size_t lastLandmarkCount = 0;
};

class MachineLearning {
  public:
    MachineLearning();
    ~MachineLearning();

    SegmentationScript segmentation;
    SegmentationCalls segmentationCalls;
    // Nothing when the platform has no such service.
    std::unique_ptr<SegmentationService> createSegmentation();

    bool mlAvailable = true;
    bool mlTypeSetting = true;
    int mlCreates = 0;
    // Scripts and counts by the service's own type number (0 before a type is set).
    MlScript& ml(int type) { return mlScripts_[type]; }
    MlCalls& mlCalls(int type) { return mlCalls_[type]; }
    std::unique_ptr<MlService> createMl();

    // The native face-analysis service of Windows.
    FaceAnalysis& faceAnalysis() { return faceAnalysis_; }
    // The host application's per-frame results for the mobile detector.
    HostVision& vision() { return vision_; }

  private:
    std::map<int, MlScript> mlScripts_;
    std::map<int, MlCalls> mlCalls_;
    FaceAnalysis faceAnalysis_;
    HostVision vision_;
};

}  // namespace host
