#include "zarvoroot/common/script/videodecet/androidcnnseg.h"

#include <cmath>
#include <limits>

#include "platform/host/ml/MachineLearning.h"
#include "zarvoroot/common/script/videodecet/defined.h"

namespace zarvoroot {

namespace {
constexpr int kMaskWidth = 128;

// The mask's even height that keeps the frame's aspect ratio at 128 pixels wide; 0 when out of range.
int maskHeight(int w, int h) {
    const double height = 2 * std::floor(static_cast<double>(h) * kMaskWidth / w / 2);
    return height <= std::numeric_limits<int>::max() ? static_cast<int>(height) : 0;
}
}  // namespace

androidcnnseg::androidcnnseg() {
    chooseKind();
}

void androidcnnseg::chooseKind() {
    host::MachineLearning* ml = services();
    available_ = ml && ml->segmentation.available;
}

void androidcnnseg::InitCnnSeg(int width, int height) {
    // A shell that outlived the world it was set up in, as the process's single front's does, starts
    // over in the current one with that world's service.
    if (takeCurrentWorld()) {
        service.reset();
        cnnsegInit = false;
        chooseKind();
    }
    if (!available_ || !drawable(width, height, "cnnseg")) return;
    w = h = 0;
    cnnsegInit = false;
    cnnsegts = nullptr;
    cnnsegtexture = nullptr;

    service = services()->createSegmentation();
    if (!service) return;
    if (service->offersTypeSetting()) service->SetType(type);
    const std::string model = fullPath(defined::cnnseg_path) + std::string(defined::cnnseg_modle_use);
    const int status = service->Init(width, height, model);
    tsPara = service->GetConstantStream(4, 4, 0);
    service->SetSpeedMode(1);
    service->SetThreshold(-1);
    if (status == defined::cnnsegFlag::SUCCESS) {
        cnnsegInit = true;
        w = width;
        h = height;
    }

    cnnsegts = service->GetConstantStream(kMaskWidth, maskHeight(width, height), 0);
    cnnsegtexture = maskTexture(cnnsegts);
}

void androidcnnseg::OnResizeView(int width, int height) {
    if (!available_ || (width == w && height == h)) return;
    cnnsegInit = false;
    service.reset();
}

std::shared_ptr<engine::StreamTexture> androidcnnseg::Update(const engine::ImageStreamPtr& ts,
                                                             double /*def*/) {
    if (!available_) return nullptr;
    if (due() && service) {
        if (engine::ImageStreamPtr mask = service->Run(ts ? ts : tsPara)) {
            cnnsegts = mask;
            if (cnnsegtexture) cnnsegtexture->setStream(mask);
            newupd = false;
        }
    }
    return cnnsegtexture;
}

}  // namespace zarvoroot
