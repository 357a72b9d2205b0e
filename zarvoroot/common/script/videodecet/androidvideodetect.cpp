/*
 * Turns the flat float arrays of the host's vision service into faces, body points and per-person
 * actions, once per Update. Face and action coordinates arrive in pixels and are stored normalised
 * by the video size, so nothing is read until SetTexture has given one. The segmentation front,
 * when there is one, receives the same frame and can add hands to the actions. New-frame callbacks
 * run last and so see the results of the current update.
 */
#include "zarvoroot/common/script/videodecet/androidvideodetect.h"

#include <cmath>
#include <string>

#include "platform/engine/World.h"
#include "platform/host/ml/MachineLearning.h"
#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/DetectGlobals.h"
#include "zarvoroot/common/script/videodecet/VideoQuad.h"
#include "zarvoroot/common/script/videodecet/defined.h"
#include "zarvoroot/common/script/videodecet/faceseg.h"

namespace zarvoroot {

namespace {
// A face is 106 x, y pairs (212 values) followed by three rotation values, 215 in all.
constexpr size_t kFaceValues = 215;
constexpr size_t kLandmarks = 106;
constexpr size_t kBodyValues = 28;
constexpr size_t kMotionValues = 7;
}  // namespace

host::HostVision& androidvideodetect::vision() {
    return engine::World::current().machineLearning().vision();
}

void androidvideodetect::Initialize(const std::string&, const std::string&, const std::string&) {
    detectHandClassify = false;
    useQIRSignal = true;
    cnnSegMark = false;
    // Drops callbacks registered earlier, so they have to be added after this call.
    newframecallback.clear();
    node = videoquad::makeQuad(false);
    // SetTexture may come before or after Initialize: whichever runs second binds the picture to
    // the quad.
    if (texture) videoquad::showPicture(*node, texture);
}

void androidvideodetect::SetTexture(std::optional<engine::Vec2> size, std::optional<int64_t> texid) {
    if (size) LOG("video size w: " + numberText(size->x) + " h: " + numberText(size->y));
    // Stored even without a texture id, and an empty size makes Update skip all reading while it
    // still runs the callbacks.
    videosize = size;
    if (size && texid) {
        texture = std::make_shared<engine::StreamTexture>(*texid, videoquad::pixels(size->x),
                                                          videoquad::pixels(size->y));
        texture->createResource();
        if (node) videoquad::showPicture(*node, texture);
    } else {
        ERROR("empty size or texid");
    }
}

bool androidvideodetect::Update(double def) {
    if (videosize) {
        const engine::Vec2 size = *videosize;
        host::HostVision& host = vision();
        readFaces(host.faces, size);
        readBody(host.body);
        yuv_ts = host.nextFrame();
        if (g_faceseg) {
            g_faceseg->Initialize(videoquad::pixels(size.x), videoquad::pixels(size.y));
            g_faceseg->Update(yuv_ts, def);
        }
        // Has to precede the hand step: it replaces the whole action list, which would discard
        // hands added before it, and it leaves actioninfos set for the dereference below.
        readMotions(host.motions, size);
        if (NeedHandDetect() && g_faceseg) {
            if (auto hands = g_faceseg->GetSegKeypointArray(defined::detectType::HandClassify))
                handarray::addHands(*actioninfos, *hands, size);
        }
    }
    newframecallback.callAll();
    return true;
}

void androidvideodetect::readFaces(const std::vector<float>& array, engine::Vec2 size) {
    // Whole faces only: 500 values give 2 faces and the last 70 are ignored.
    const size_t count = array.size() / kFaceValues;
    Faces list;
    list.reserve(count);
    engine::Vec2Array pixels;
    pixels.reserve(count * kLandmarks);
    for (size_t f = 0; f < count; ++f) {
        const float* v = array.data() + f * kFaceValues;
        faceinfo& face = list.emplace_back(size);
        engine::Vec2Array& keypoints = face.GetKeypointArray();
        keypoints.reserve(kLandmarks);
        for (size_t i = 0; i < kLandmarks; ++i) {
            const float px = v[2 * i], py = v[2 * i + 1];
            keypoints.push_back(pixelToNdc(px, py, size.x, size.y));
            // The same landmark is kept in pixels as well, with the points of all faces in one
            // run.
            pixels.emplace_back(px, py);
        }
        face.PushRotation(v[212], v[213], v[214]);
    }
    faces = std::move(list);
    keyPointArray = std::move(pixels);
}

void androidvideodetect::readBody(const std::vector<float>& array) {
    // A short array clears the earlier points instead of leaving stale ones; an empty one does so
    // without a log entry. Values after the first 28 are ignored.
    if (array.size() < kBodyValues) {
        if (!array.empty())
            ERROR("videodecet:body array of " + std::to_string(array.size()) + " values, fewer than 28");
        bodypoints.clear();
        return;
    }
    bodypoints.assign(array.begin(), array.begin() + kBodyValues);
}

void androidvideodetect::readMotions(const std::vector<float>& array, engine::Vec2 size) {
    // The list starts with three empty persons, so those entries exist even when fewer are
    // reported; further persons extend it.
    Persons persons(videoquad::kMaxPersons);
    size_t at = 0;
    for (size_t person = 0; at < array.size(); ++person) {
        const double n = array[at];
        // Each person is a count followed by seven values per action. For 9 values starting with
        // 1, 8 / 7 leaves room for that one action; the next count is then at index 8, where only
        // 0 still fits.
        const double left = static_cast<double>(array.size() - at - 1) / kMotionValues;
        // Checked before the count is used as a loop bound: NaN, negative, fractional and too
        // large counts end the reading, and persons already read are kept.
        if (!(n >= 0) || n != std::floor(n) || n > left) {
            ERROR("videodecet:motion array of " + std::to_string(array.size()) +
                  " values ends inside person " + std::to_string(person + 1) + ", who announces " +
                  numberText(n) + " actions");
            break;
        }
        ++at;
        if (person >= persons.size()) persons.emplace_back();
        for (size_t k = 0; k < static_cast<size_t>(n); ++k, at += kMotionValues) {
            const float* g = array.data() + at;
            actioninfo& action = persons[person].emplace_back(size);
            action.PushActionID(g[0]);
            action.PushCenter(g[1], g[2]);
            action.PushRect(g[3], g[4], g[5], g[6]);
        }
    }
    actioninfos = std::move(persons);
}

std::optional<std::vector<float>> androidvideodetect::GetNewFaceLandMark() {
    std::vector<float> points;
    // Before any faces have been read the result is an empty list, not nothing.
    if (!faces) return points;
    for (faceinfo& face : *faces)
        for (const engine::Vec2& p : face.GetKeypointArray()) {
            // The stored landmarks are normalised, so each goes back through its own face before
            // being appended as x, then y.
            const engine::Vec2 px = face.toAbsoluteCoordinates(p);
            points.push_back(px.x);
            points.push_back(px.y);
        }
    return points;
}

void androidvideodetect::ActiveActions(const std::vector<uint32_t>& actions) {
    host::HostVision& host = vision();
    if (!host.offersActionActivation) {
        WARNING("ActiveActions: the host offers no ActiveActions");
        return;
    }
    // Without the signal the list goes to the host unchanged. Otherwise takeHandFlags goes over it
    // first, with detectHandClassify passed along, and the host is called only if flags remain.
    if (!useQIRSignal) {
        host.ActiveActions(actions);
        return;
    }
    const std::vector<uint32_t> forHost =
        handarray::takeHandFlags(actions, detectHandClassify, [](uint32_t flag) {
            LOG("value = " + std::to_string(flag) + " hand = " + std::to_string(defined::handActionType) +
                " flag = " + std::to_string(flag & defined::handActionType));
        });
    if (!forHost.empty()) host.ActiveActions(forHost);
}

void androidvideodetect::resetDetectFlag() {
    handarray::resetHandFlag(detectHandClassify);
}

void androidvideodetect::switchHandSignal(bool flag) {
    ERROR(std::string("videodecet:switchHandSignal = ") + (flag ? "true" : "false"));
    // Initialize sets this back to true, so a switch to false has to come after it.
    useQIRSignal = flag;
}

void androidvideodetect::SetShow(bool isShow) {
    // A repeated value returns early and leaves the node untouched.
    if (shown == isShow) return;
    shown = isShow;
    if (node) node->SetShow(isShow);
}

}  // namespace zarvoroot
