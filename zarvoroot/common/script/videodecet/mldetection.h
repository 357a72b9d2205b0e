#pragma once
// The machine-learning detection shell: iris points and hand-recognition points in normalised
// coordinates of the frame, or the hand-classification array as the service gives it.
#include <memory>
#include <optional>

#include "platform/host/ml/MlService.h"
#include "zarvoroot/common/script/videodecet/SegShell.h"

namespace zarvoroot {

class mldetection : public SegShell {
  public:
    mldetection();

    void InitCnnDetection(int w, int h);
    void Init(int w, int h) override { InitCnnDetection(w, h); }
    void SetDetectionMark(bool mark) { SetCnnSegMark(mark); }
    // Logs the change and takes the new size for normalising points; stays initialised.
    void OnResizeView(int w, int h) override;
    // Nothing when the service kind is not available, or before the first result.
    std::optional<engine::Vec2Array> Update(const engine::ImageStreamPtr& ts, double def);

    bool available() const { return available_; }

    std::unique_ptr<host::MlService> service;
    std::optional<engine::Vec2Array> pointarray;

  private:
    bool available_;
};

}  // namespace zarvoroot
