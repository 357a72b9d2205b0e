#include "zarvoroot/common/script/videodecet/faceseg.h"

#include <string>

#include "zarvoroot/common/script/utility.h"
#include "zarvoroot/common/script/videodecet/defined.h"
#include "zarvoroot/common/script/videodecet/facecnndetect.h"
#include "zarvoroot/common/script/videodecet/facecnnseg.h"
#include "zarvoroot/common/script/videodecet/haircnnseg.h"

namespace zarvoroot {

namespace {
template <class Front>
std::unique_ptr<SegFront> makeFront(int type) {
    auto front = std::make_unique<Front>();
    front->SetType(type);
    return front;
}
}  // namespace

void faceseg::RegisterAllSeg() {
    RegisterSeg(defined::faceSegType::CNNSEG_FULL, makeFront<facecnnseg>(defined::faceSegType::CNNSEG_FULL));
    RegisterSeg(defined::faceSegType::CNNSEG_FULL_HAIR,
                makeFront<haircnnseg>(defined::faceSegType::CNNSEG_FULL_HAIR));
    for (int type : {defined::detectType::IrisDetection, defined::detectType::HandRecognition,
                     defined::detectType::HandClassify})
        RegisterSeg(type, makeFront<facecnndetect>(type));
}

void faceseg::RegisterSeg(int type, std::unique_ptr<SegFront> segobj) {
    if (segobj) fronts_[type] = std::move(segobj);
}

void faceseg::Initialize(int w, int h) {
    for (auto& [type, front] : fronts_)
        if (front->GetSegmentMark() && !front->IsInitialize()) front->Initialize(w, h);
}

void faceseg::Update(const engine::ImageStreamPtr& ts, double def) {
    for (auto& [type, front] : fronts_)
        if (front->GetSegmentMark() && front->IsInitialize()) front->Update(ts, def);
}

void faceseg::RunSegment() {
    for (auto& [type, front] : fronts_)
        if (front->GetSegmentMark() && front->IsInitialize()) front->RunSeg();
}

void faceseg::OnResizeView(int w, int h) {
    for (auto& [type, front] : fronts_) front->OnResizeView(w, h);
}

void faceseg::SetSegMark(int type, bool mark) {
    if (SegFront* f = front(type))
        f->SetCnnSegMark(mark);
    else
        ERROR("[SetSegMark] Seg No Found for " + std::to_string(type));
}

void faceseg::RegisterSegJudgeFunc(int type, const std::shared_ptr<void>& obj,
                                   const std::shared_ptr<const SegJudge>& func) {
    if (SegFront* f = front(type))
        f->RegisterCnnSegJudgeFunc(obj, func);
    else
        ERROR("[RegisterSegJudgeFunc] Seg No Found for " + std::to_string(type));
}

bool faceseg::GetSegmentMark() const {
    for (const auto& [type, front] : fronts_)
        if (front->GetSegmentMark()) return true;
    return false;
}

std::shared_ptr<engine::StreamTexture> faceseg::GetSegTexture(int type) {
    SegFront* f = front(type);
    return f ? f->GetSegTexture() : nullptr;
}

std::optional<SegTextureAndBox> faceseg::GetSegTextureAndBox(int type) {
    SegFront* f = front(type);
    return f ? f->GetSegTextureAndBox() : std::nullopt;
}

std::optional<engine::Vec2Array> faceseg::GetSegKeypointArray(int type) {
    SegFront* f = front(type);
    return f ? f->GetSegKeypointArray() : std::nullopt;
}

SegFront* faceseg::front(int type) const {
    auto it = fronts_.find(type);
    return it == fronts_.end() ? nullptr : it->second.get();
}

}  // namespace zarvoroot
