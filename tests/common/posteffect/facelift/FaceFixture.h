#pragma once
// Face reshaping fixtures: a detector whose faces and video texture a test sets, made the detector of
// the process, and faces of 106 distinct landmarks in normalised device coordinates.
#include <memory>

#include "tests/common/posteffect/EffectFixture.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/basevideodetect.h"

namespace zarvoroot::testing {

class ScriptedDetector : public basevideodetect {
  public:
    Faces* GetFaces() override { return hasFaces ? &faces : nullptr; }
    engine::SlotTexture GetVideoTexture() override { return video; }

    bool hasFaces = true;
    Faces faces;
    std::shared_ptr<engine::StreamTexture> video;
};

// Landmark n of a face at offset (dx, dy): a point inside the screen, distinct for every n.
inline engine::Vec2 landmark(int n, float dx = 0, float dy = 0) {
    return {-0.5f + 0.009f * static_cast<float>(n) + dx, 0.4f - 0.007f * static_cast<float>(n) + dy};
}

inline faceinfo makeFace(float yaw = 0, float dx = 0, float dy = 0, int count = 106) {
    faceinfo f(engine::Vec2(720, 1280));
    for (int n = 0; n < count; ++n) f.Keypoint.push_back(landmark(n, dx, dy));
    f.picthrollyaw = engine::Vec3(0, 0, yaw);
    return f;
}

class FaceFixture : public EffectFixture {
  protected:
    FaceFixture() { g_videodetect = &detector; }
    ~FaceFixture() override { g_videodetect = nullptr; }

    ScriptedDetector detector;
};

}  // namespace zarvoroot::testing
