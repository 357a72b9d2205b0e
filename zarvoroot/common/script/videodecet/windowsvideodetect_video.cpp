#include "zarvoroot/common/script/videodecet/windowsvideodetect_video.h"

#include "platform/engine/World.h"
#include "platform/host/ml/MachineLearning.h"
#include "zarvoroot/common/script/videodecet/AnalysedFaces.h"
#include "zarvoroot/common/script/videodecet/VideoQuad.h"

namespace zarvoroot {

void windowsvideodetect_video::Initialize(const std::string& imagedoc, const std::string& imagefile,
                                          const std::string& /*pointfile*/) {
    startReplay(imagedoc, imagefile, true, true);
    pointrenders.clear();
    for (int k = 0; k < maxfacecount; ++k) pointrenders.push_back(videoquad::makePoints(106));
    faceService_ = &engine::World::current().machineLearning().faceAnalysis();
    faceService_->SetMaxFaces(maxfacecount);
}

bool windowsvideodetect_video::Update(double def) {
    if (!nextFrame(def)) return false;
    faces = Faces{};
    actioninfos = Persons(videoquad::kMaxPersons);
    faceService_->Run(shownStream());
    analysedfaces::read(*faceService_, shownSize(), *faces);
    videoquad::showFacePoints(pointrenders, GetFaces(), true);
    newframecallback.callAll();
    return true;
}

}  // namespace zarvoroot
