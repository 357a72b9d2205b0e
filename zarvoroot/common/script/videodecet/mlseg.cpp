/*
 * Runs the service on a frame and turns its answer into a mask texture and normalised boxes.
 * InitCnnSeg creates the service and a blank mask; each due Update asks for boxes and mask and
 * takes them over only when both are there. The members w and h hold the frame size, while width
 * and height hold the size of the mask, which the boxes are measured in.
 */
#include "zarvoroot/common/script/videodecet/mlseg.h"

#include "platform/engine/World.h"
#include "platform/host/ml/MachineLearning.h"
#include "zarvoroot/common/script/videodecet/VideoCoordinates.h"
#include "zarvoroot/common/script/videodecet/defined.h"

namespace zarvoroot {

mlseg::mlseg() {
    host::MachineLearning* ml = services();
    available_ = ml && ml->mlAvailable;
}

void mlseg::SetType(int t) {
    // InitCnnSeg passes this sum on to the service, so the type has to be set before it.
    type = t + defined::cppTypeOffset;
}

void mlseg::InitCnnSeg(int frameWidth, int frameHeight) {
    if (!available_ || !drawable(frameWidth, frameHeight, "mlseg")) return;
    w = h = 0;
    cnnsegInit = false;
    cnnsegbox = SegBoxes{};
    width = height = 0;

    service = services()->createMl();
    if (!service) return;
    if (service->offersTypeSetting()) service->SetType(type);
    if (engine::World::current().platform() == engine::Platform::Windows)
        service->SetModelPath(defined::faceSegType::CNNSEG_FULL_HAIR + defined::cppTypeOffset,
                              fullPath(defined::qir_model_path));
    if (service->Init(frameWidth, frameHeight) == defined::iris_detect_flag::SUCCESS) {
        cnnsegInit = true;
        w = frameWidth;
        h = frameHeight;
    }

    // Made even when Init failed, so that Update has a blank texture to return before the first
    // mask.
    cnnsegts = std::make_shared<engine::ImageStream>(
        engine::ImageStream::filled(32, 1, engine::PixelFormat::Luminance8, 0));
    cnnsegtexture = maskTexture(cnnsegts);
}

void mlseg::OnResizeView(int frameWidth, int frameHeight) {
    if (!available_ || (frameWidth == w && frameHeight == h)) return;
    // The service, mask, boxes and old size all stay; only the mark for a new initialisation is
    // set.
    cnnsegInit = false;
}

std::optional<SegTextureAndBox> mlseg::Update(const engine::ImageStreamPtr& ts, double /*def*/) {
    if (!available_) return std::nullopt;
    if (due() && service) {
        const std::optional<engine::Vec2Array> boxes = service->Run(detectorLandmarks(), ts);
        engine::ImageStreamPtr mask = service->GetMask(ts);
        if (!boxes || !mask) {
            // Only the boxes go: the texture keeps the previous mask, and newupd stays as it was.
            cnnsegbox.reset();
        } else {
            cnnsegts = mask;
            if (cnnsegtexture) cnnsegtexture->setStream(mask);
            width = mask->width;
            height = mask->height;
            // Needs the new mask's width and height, set just above.
            rebuildBoxes(*boxes);
            newupd = false;
        }
    }
    return SegTextureAndBox{cnnsegtexture, cnnsegbox};
}

void mlseg::rebuildBoxes(const engine::Vec2Array& boxes) {
    cnnsegbox = SegBoxes{};
    if (width <= 0 || height <= 0) return;
    cnnsegbox->reserve(boxes.size() / 2);
    // Entries come in pairs of position and extent, and an unpaired last one is ignored: five
    // entries give two boxes.
    for (size_t i = 0; i + 1 < boxes.size(); i += 2) {
        const engine::Vec2 position = boxes[i];
        const engine::Vec2 far = position + boxes[i + 1];
        const engine::Vec2 a = pixelToNdc(position.x, position.y, width, height);
        const engine::Vec2 b = pixelToNdc(far.x, far.y, width, height);
        // Pixel y grows downward, so the far corner gives ymin. Position (10, 20) with extent (30,
        // 40) has its far corner at (40, 60), and y 60 becomes the lower edge.
        cnnsegbox->emplace_back(a.x, b.y, b.x, a.y);
    }
}

}  // namespace zarvoroot
