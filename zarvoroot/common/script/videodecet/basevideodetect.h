#pragma once
// The detector base: every operation a detector offers, each doing nothing and answering nothing until
// a detector defines it, so a caller may call any operation on any detector.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/ImageStream.h"
#include "platform/engine/render/SlotTexture.h"
#include "platform/engine/render/StreamTexture.h"
#include "platform/math/Math.h"
#include "zarvoroot/common/script/videodecet/FrameCallbackList.h"
#include "zarvoroot/common/script/videodecet/actioninfo.h"
#include "zarvoroot/common/script/videodecet/faceinfo.h"

namespace zarvoroot {

using Faces = std::vector<faceinfo>;
// Action lists by person, person 1 first.
using Persons = std::vector<std::vector<actioninfo>>;

// The hand-classification result: element 0's x is the hand count N, then per hand 4 vectors: (hand id,
// action code), (rectangle left, top), (rectangle width, height), (centre x, y), all in pixels.
namespace handarray {
// N when the array is well formed (N = round(x) >= 0 and size 4N + 1); nothing otherwise.
std::optional<size_t> handCount(const engine::Vec2Array& hands);
// The hands as action records for a frame of that size, hand k for person k. An array of one element
// or none holds no hand; a malformed one logs its mismatch and yields none.
std::vector<actioninfo> handActions(const engine::Vec2Array& hands, engine::Vec2 size);
// Appends hand k to person k's list, making lists for persons that have none.
void addHands(Persons& persons, const engine::Vec2Array& hands, engine::Vec2 size);
// Takes the hand flags out of the actions to activate: each switches hand classification on (the flag
// and the registry's hand mark). Returns the rest, for the host; an empty rest is logged. `seen`, when
// given, hears each flag first.
std::vector<uint32_t> takeHandFlags(const std::vector<uint32_t>& actions, bool& handClassify,
                                    const std::function<void(uint32_t)>& seen = {});
// Switches hand classification off again.
void resetHandFlag(bool& handClassify);
}  // namespace handarray

class basevideodetect {
  public:
    virtual ~basevideodetect() = default;

    virtual void Initialize(const std::string& /*imagedoc*/, const std::string& /*imagefile*/,
                            const std::string& /*pointfile*/) {}
    virtual void SetTexture(std::optional<engine::Vec2> /*size*/, std::optional<int64_t> /*texid*/) {}
    virtual bool Update(double /*def*/) { return false; }
    virtual Faces* GetFaces() { return nullptr; }
    virtual std::optional<engine::Vec2Array> GetPixelFacekeypointArray() { return std::nullopt; }
    virtual std::optional<std::vector<float>> GetNewFaceLandMark() { return std::nullopt; }
    virtual Persons* GetActions() { return nullptr; }
    virtual std::optional<std::vector<float>> GetBodyPoints() { return std::nullopt; }
    virtual void ActiveActions(const std::vector<uint32_t>& /*actions*/) {}
    virtual void resetDetectFlag() {}
    virtual bool NeedHandDetect() { return false; }
    virtual void switchHandSignal(bool /*flag*/) {}
    virtual void SetCnnSegMark(bool /*mark*/) {}
    // The camera picture: a stream texture, or a picture of the replayed recording.
    virtual engine::SlotTexture GetVideoTexture() { return {}; }
    virtual std::optional<engine::Vec2> GetVideoSize() { return std::nullopt; }
    virtual engine::ImageStreamPtr GetVideoFrame() { return nullptr; }
    virtual void SetShow(bool /*isShow*/) {}
    virtual void ShowKeypoint(bool /*isShow*/) {}
    virtual void SetDebugPointShow(bool /*isShow*/) {}
    virtual void AddNewframeCallback(const NewFrameCallback& /*func*/) {}
    virtual void RemoveNewframeCallback(const NewFrameCallback& /*func*/) {}
    virtual void UpdateKeypoints(int /*idx*/, const engine::Vec2Array& /*points*/) {}

    // The first action of the current frame, person by person, whose id is the flag; nullptr when none.
    const actioninfo* isAction(double id);
};

}  // namespace zarvoroot
