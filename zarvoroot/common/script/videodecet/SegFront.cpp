/*
 * Gates a service shell behind a mark and lets registered judges ask for a run. Update stores the
 * frame and marks it pending; RunSeg needs one judge to agree before it calls the derived front's
 * runResult.
 */
#include "zarvoroot/common/script/videodecet/SegFront.h"

namespace zarvoroot {

void SegFront::SetType(int type) {
    segType = type;
    shell_->SetType(type);
}

void SegFront::RegisterCnnSegJudgeFunc(const std::shared_ptr<void>& obj,
                                       const std::shared_ptr<const SegJudge>& func) {
    judges_.push_back({obj, func});
}

void SegFront::Initialize(int w, int h) {
    if (!mark_) {
        unmarkedInitialize();
        return;
    }
    if (!shell_->IsInit()) shell_->Init(w, h);
}

void SegFront::SetCnnSegMark(bool mark) {
    mark_ = mark;
    shell_->SetCnnSegMark(mark);
}

void SegFront::Update(const engine::ImageStreamPtr& frame, double frameTime) {
    if (!mark_) return;
    ts = frame;
    def = frameTime;
    shell_->startNewUpdate();
}

void SegFront::RunSeg() {
    if (!mark_) return;
    std::erase_if(judges_, [](const Judge& j) { return j.obj.expired() || j.func.expired(); });
    bool asked = false;
    // A judge may register further judges: walk a snapshot.
    const std::vector<Judge> judges = judges_;
    for (const Judge& j : judges) {
        // The locks keep the object and its function alive for the length of the call.
        auto obj = j.obj.lock();
        auto func = j.func.lock();
        if (!obj || !func || !*func) continue;
        if ((*func)(obj.get())) {
            asked = true;
            break;
        }
    }
    if (!asked) return;
    // The pending flag is raised again so that a stored frame the shell has already handled can
    // still be run.
    shell_->startNewUpdate();
    runResult();
}

}  // namespace zarvoroot
