/*
 * Turns camera frames into faces, actions and a video texture. TryOpenCamera has to succeed and
 * Initialize has to fetch the face service before Update handles anything. For each new frame
 * Update takes the picture, runs the face service, feeds the g_faceseg registry, reads the results
 * into faces and actioninfos, and last calls the listeners, which therefore see finished results.
 */
#include "zarvoroot/common/script/videodecet/windowsvideodetect_camera.h"

#include "platform/engine/World.h"
#include "platform/host/ml/MachineLearning.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/AnalysedFaces.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/VideoQuad.h"
#include "zarvoroot/common/script/videodecet/defined.h"
#include "zarvoroot/common/script/videodecet/faceseg.h"

namespace zarvoroot {

bool windowsvideodetect_camera::TryOpenCamera() {
    // A second call does not try again; it reports the state of the first attempt. The capture
    // object stays after a failure, so having one does not mean that it is open.
    if (capture) return capture->isOpen();
    engine::World& world = engine::World::current();
    capture = std::make_unique<engine::CameraCapture>(world.cameras());
    if (capture->open(0, world.windowSize())) return true;
    ERROR("fail to open the camera!");
    return false;
}

void windowsvideodetect_camera::Initialize(const std::string&, const std::string&, const std::string&) {
    engine::World& world = engine::World::current();
    detectHandClassify = false;
    isShowDebugPoint = true;
    newframecallback.clear();
    videoquad::registerPointColor();
    // Made before a frame is taken, because takeFrame gives the texture to the quad only at the
    // moment it creates the texture.
    render = videoquad::makeQuad(false);
    // An open camera without a frame yet gets its size and texture from the first frame it delivers.
    if (capture && capture->hasNewFrame()) takeFrame(capture->readFrame());
    faceService_ = &world.machineLearning().faceAnalysis();
    faceService_->SetMaxFaces(maxfacecount);
    faceService_->SetDynamicExpressions(true);
    bodypoints.clear();
    actioninfos = Persons{};
    pointrenders.clear();
    for (int k = 0; k < maxfacecount; ++k) pointrenders.push_back(videoquad::makePoints(keypointcount));
    cnnSegMark = false;
    // The qualified name is needed: inside the class, cnnseg alone is the member.
    cnnseg = zarvoroot::cnnseg(world.platform());
}

void windowsvideodetect_camera::takeFrame(engine::ImageStreamPtr frame) {
    yuv_ts = std::move(frame);
    if (!yuv_ts) return;
    // Only the first frame sets the size; later frames leave it alone.
    if (!size) size = engine::Vec2(yuv_ts->width, yuv_ts->height);
    if (!capturetexture) {
        capturetexture = std::make_shared<engine::StreamTexture>(yuv_ts, engine::StreamTextureOptions{});
        capturetexture->createResource();
        if (render) videoquad::showPicture(*render, capturetexture);
    } else {
        // Later frames reuse the texture, so the quad and other holders of it need no new one.
        capturetexture->setStream(yuv_ts);
    }
}

bool windowsvideodetect_camera::Update(double def) {
    if (!capture || !capture->hasNewFrame() || !faceService_) return false;
    // Both lists start empty for each handled frame, so results do not pile up. Before the first
    // handled frame faces has no value and GetFaces gives null.
    faces = Faces{};
    actioninfos = Persons{};
    takeFrame(capture->readFrame());
    // From here on GetPixelFacekeypointArray answers for this frame, even though faces is filled
    // only further down.
    faceService_->Run(yuv_ts);
    const engine::Vec2 frameSize = size.value_or(engine::Vec2(0.0f));
    if (g_faceseg) {
        g_faceseg->Initialize(videoquad::pixels(frameSize.x), videoquad::pixels(frameSize.y));
        g_faceseg->Update(yuv_ts, def);
    }
    analysedfaces::read(*faceService_, frameSize, *faces, &*actioninfos);
    // Comes after the registry's Update, which supplies the hand array, and after the face
    // results, to which the hands are added.
    if (detectHandClassify && g_faceseg) {
        if (auto hands = g_faceseg->GetSegKeypointArray(defined::detectType::HandClassify))
            handarray::addHands(*actioninfos, *hands, frameSize);
    }
    videoquad::showFacePoints(pointrenders, GetFaces(), isShowDebugPoint);
    newframecallback.callAll();
    return true;
}

std::optional<engine::Vec2Array> windowsvideodetect_camera::GetPixelFacekeypointArray() {
    engine::Vec2Array points;
    // Before Initialize the answer is an empty array, not an absent one.
    if (!faceService_) return points;
    for (int i = 0; i < faceService_->FaceCount(); ++i) {
        const engine::Vec2Array& landmarks = faceService_->Face(i).landmarks;
        // Landmarks are joined in face order without separators: with 106 per face, the second
        // face starts at index 106.
        points.insert(points.end(), landmarks.begin(), landmarks.end());
    }
    return points;
}

void windowsvideodetect_camera::ActiveActions(const std::vector<uint32_t>& actions) {
    const std::vector<uint32_t> forHost = handarray::takeHandFlags(actions, detectHandClassify);
    // When nothing is left after the hand flags are taken out, the host is not called, so its
    // active actions stay as they were.
    if (forHost.empty()) return;
    host::HostVision& host = engine::World::current().machineLearning().vision();
    if (host.offersActionActivation) host.ActiveActions(forHost);
}

void windowsvideodetect_camera::resetDetectFlag() {
    handarray::resetHandFlag(detectHandClassify);
}

void windowsvideodetect_camera::SetCnnSegMark(bool mark) {
    cnnSegMark = mark;
    if (cnnseg) cnnseg->SetCnnSegMark(mark);
}

void windowsvideodetect_camera::SetShow(bool isShow) {
    // Without a value the comparison fails for both true and false, so the first call always takes
    // effect.
    if (isShowBaseVideo == isShow) return;
    isShowBaseVideo = isShow;
    if (render) render->SetShow(isShow);
}

}  // namespace zarvoroot
