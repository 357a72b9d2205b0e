/*
 * Runs one detection kind of the machine-learning service on video frames and keeps its last
 * answer in pointarray. InitCnnDetection creates the service for a frame size; Update replaces
 * pointarray when a run is due and answers, and otherwise returns the array already kept. A
 * skipped or unanswered run therefore repeats the last points instead of dropping them.
 */
#include "zarvoroot/common/script/videodecet/mldetection.h"

#include <string>

#include "platform/engine/World.h"
#include "platform/host/ml/MachineLearning.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/VideoCoordinates.h"
#include "zarvoroot/common/script/videodecet/defined.h"

namespace zarvoroot {

mldetection::mldetection() {
    host::MachineLearning* ml = services();
    available_ = ml && ml->mlAvailable;
}

void mldetection::InitCnnDetection(int width, int height) {
    if (!available_) {
        ERROR("detection=nil; DetectShell=nil");
        return;
    }
    if (!drawable(width, height, "detection")) return;
    // Cleared before the attempt, so a failure further down leaves the shell uninitialised and
    // without a size.
    w = h = 0;
    cnnsegInit = false;

    service = services()->createMl();
    if (!service) return;
    // The service's numbers start at zero: a type equal to DetectTypeBegin becomes 0.
    const int serviceType = type - defined::detectType::DetectTypeBegin;
    if (service->offersTypeSetting()) service->SetType(serviceType);
    if (engine::World::current().platform() == engine::Platform::Windows)
        service->SetModelPath(serviceType, fullPath(defined::qir_model_path));
    const int status = service->Init(width, height);
    if (status != defined::iris_detect_flag::SUCCESS) {
        ERROR("detection:Init fail r=" + std::to_string(status));
        return;
    }
    cnnsegInit = true;
    w = width;
    h = height;
}

void mldetection::OnResizeView(int width, int height) {
    if (!available_) return;
    LOG("detectservice (" + std::to_string(w) + "," + std::to_string(h) + ")->(" + std::to_string(width) +
        "," + std::to_string(height) + ")");
    // Points are normalised by this size: a size without area is not taken.
    if (width <= 0 || height <= 0) return;
    w = width;
    h = height;
}

std::optional<engine::Vec2Array> mldetection::Update(const engine::ImageStreamPtr& ts, double /*def*/) {
    if (!available_) return std::nullopt;
    if (!due() || !service) return pointarray;
    const engine::Vec2Array landmarks = detectorLandmarks();
    if (!ts) {
        WARNING("detectservice:_Update NO ts");
        return pointarray;
    }
    std::optional<engine::Vec2Array> answer = service->Run(landmarks, ts);
    if (!answer) return pointarray;
    if (type != defined::detectType::HandClassify) {
        // The service answers in pixels of the frame, so w and h must be the size of that frame.
        for (engine::Vec2& p : *answer) p = pixelToNdc(p.x, p.y, w, h);
    }
    pointarray = std::move(answer);
    // Reached only with an answer stored; a run without one leaves newupd as it was.
    newupd = false;
    return pointarray;
}

}  // namespace zarvoroot
