#pragma once
// A front between the registry and one service shell: the mark that says some effect needs the
// service, the judges that may ask for a run, and the frame last handed over. The shell runs only while
// the front is marked and the shell initialised.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/render/ImageStream.h"
#include "platform/engine/render/StreamTexture.h"
#include "platform/math/Math.h"
#include "zarvoroot/common/script/videodecet/SegShell.h"
#include "zarvoroot/common/script/videodecet/mlseg.h"

namespace zarvoroot {

// Called with its object; true when that object needs the service to run now.
using SegJudge = std::function<bool(void* obj)>;

class SegFront {
  public:
    virtual ~SegFront() = default;

    SegShell& GetSegCls() { return *shell_; }
    virtual void SetType(int type);
    // Holds both without keeping them alive: the judge goes when its owner releases either.
    void RegisterCnnSegJudgeFunc(const std::shared_ptr<void>& obj,
                                 const std::shared_ptr<const SegJudge>& func);
    void Initialize(int w, int h);
    bool IsInitialize() const { return shell_->IsInit(); }
    void SetCnnSegMark(bool mark);
    bool GetSegmentMark() const { return mark_; }
    void Update(const engine::ImageStreamPtr& ts, double def);
    void OnResizeView(int w, int h) { shell_->OnResizeView(w, h); }
    // Asks the judges in order up to the first that says true; then runs the shell on the stored frame.
    void RunSeg();

    // Results, each nothing from a front of another kind, or while unmarked or uninitialised.
    virtual std::shared_ptr<engine::StreamTexture> GetSegTexture() { return nullptr; }
    virtual std::optional<SegTextureAndBox> GetSegTextureAndBox() { return std::nullopt; }
    virtual std::optional<engine::Vec2Array> GetSegKeypointArray() { return std::nullopt; }

    int segType = 0;

  protected:
    explicit SegFront(std::unique_ptr<SegShell> shell) : shell_(std::move(shell)) {}
    bool ready() const { return mark_ && shell_->IsInit(); }
    // The member's result operation, run for a judge.
    virtual void runResult() = 0;
    virtual void unmarkedInitialize() {}

    std::unique_ptr<SegShell> shell_;
    engine::ImageStreamPtr ts;
    double def = 0;

  private:
    struct Judge {
        std::weak_ptr<void> obj;
        std::weak_ptr<const SegJudge> func;
    };
    std::vector<Judge> judges_;
    bool mark_ = false;
};

}  // namespace zarvoroot
