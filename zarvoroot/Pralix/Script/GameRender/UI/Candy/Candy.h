#pragma once
// The candy of one board cell on the screen: a bone animation of the candy skeleton showing each look of
// the candy by name, the glide of a swap or turn, the fall along its segments with its bounce, the
// explosion in one or three parts, and the swipe that turns a drag starting on it into a swap request.
// Each operation holds the widget's one completion (CandyCompletion), reported when its animation or
// movement ends.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Candy/CandyCompletion.h"
#include "zarvoroot/common/script/base/render/BaseSpineNode.h"
#include "zarvoroot/common/script/base/render/BaseTouchClass.h"

namespace zarvoroot {

namespace candystage {
enum : int {
    CANDY_IDLE = 1,
    CANDY_PLAY_ANI = 2,
    CANDY_MOVEING = 3,
    CANDY_MOVEEND = 4,
    CANDY_DROPING = 5,
    CANDY_DROPEND = 6
};
}

namespace candyani {
enum : int {
    CANDY_ANI_UNDEFINED = 0,
    CANDY_ANI_BOMO = 1,
    CANDY_ANI_SHOW_MOVE = 2,
    CANDY_ANI_DROPEND = 3,
    CANDY_ANI_SPEC_SHOW = 4,
    CANDY_ANI_HIDE_CANDY = 5,
    CANDY_ANI_SHOW_CANDY = 6
};
}

// One part of an explosion: its animation (bomb_nor_N when none) and the event it reports at its end.
struct CandyAniInfo {
    std::optional<std::string> aniName;
    bool loop = false;
    std::function<void(const BeanBombInfoPtr&)> aniFinishCallbackFun;
    BeanBombInfoPtr aniFinishCallbackArg;
};

// One leg of a fall, in screen points.
struct CandyTrace {
    engine::Vec3 startPos{0.0f};
    engine::Vec3 targetPos{0.0f};
};

class Candy : public BaseTouchClass, public AnimationOwner {
  public:
    using SwapCallback = std::function<void(int64_t, int64_t, int64_t, int64_t)>;
    using CellCallback = std::function<void(int64_t row, int64_t column)>;

    Candy(int64_t row, int64_t column, SwapCallback swapCandyCallBack);

    // Layer, animation owner, place off the screen, a 72 by 72 hit rectangle on the picture and the
    // registration as a move listener with the touch dispatcher; once, after the window exists.
    void init();
    // A spare taken back into use.
    void reInit(int64_t row, int64_t column, SwapCallback swapCandyCallBack);
    void setPosition(const engine::Vec3& p);
    void setrowcolumn(int64_t r, int64_t c) {
        row = r;
        column = c;
    }
    void setCurrentLayer(int layer);

    // Looks.
    void setCandyType(int64_t type, std::optional<int64_t> spec = std::nullopt);
    // The type of a widget whose fall along at least one leg starts next: the fall's first leg shows the
    // look, so an idle widget only takes the type; any other is set as setCandyType sets it.
    void setCandyTypeBeforeFall(int64_t type, int64_t spec);
    // The hint and the idle highlight wait for no end: a candy whose operation still owes its end goes
    // on with it and shows neither.
    void showMoveTip();
    void showCandyEffect();
    void showSpecCandy(int64_t type, int64_t spec, std::function<void()> done);
    void hideOldCandyDisplay(int64_t type, CellCallback done);
    void showNewCandyDisplay(int64_t type, CellCallback done);
    void showDropEnd(int64_t type, int64_t subtype, std::function<void()> done);
    void showDropRecover();
    // A new explosion replaces an explosion still playing unreported, and first completes anything else
    // under way, such as a birth.
    void showCandyBomb(std::function<void(const BeanBombInfoPtr&)> done, const BeanBombInfoPtr& bomb);
    // The row and column bombs: each holds its completion, called with the bomb record, as an explosion
    // does, and starts nothing.
    void showCandyRowBomb(std::function<void(const BeanBombInfoPtr&)> done);
    void showCandyColumnBomb(std::function<void(const BeanBombInfoPtr&)> done);

    // Movement.
    void movePosition(const engine::Vec3& p, CellCallback done);
    void move(double dt);
    void startDropTrace(std::vector<CandyTrace> traces, int64_t type, int64_t subtype,
                        std::function<void()> done);
    static std::vector<CandyTrace> mergeTrace(const std::vector<CandyTrace>& list);
    std::optional<CandyTrace> getMaxTrace();
    void drop(double dt);

    // Animation control.
    void startAniByName(const std::string& name, bool loop, double delayInterval = 0);
    void jumpAniByName(const std::string& name);
    void endAni();
    // Hidden; what was under way is reported as ended first.
    void hide();
    // Hidden and idle; what was under way (its completion, fall legs, explosion parts, animation) is
    // dropped without a report.
    void clear();

    // Names.
    bool isSpecCandy() const { return specType != 1; }
    static std::string getCandyTypeName(int64_t type, int64_t spec);
    bool isPkgLastDrop() const;
    std::optional<std::string> getBeginBombAniName() const;
    std::optional<std::string> getBombAniName(int64_t type) const;
    std::optional<std::string> getEndBombAniName() const;

    void update(double dt);
    void animationFinish(const std::string& name) override;

    // The swipe: a move of the pressed finger from the press point to the current point, in pixels.
    void moveCandy(const engine::Vec3& fromPixel, const engine::Vec3& toPixel);
    // Whether the candy is seen, and so takes touches: its picture is shown.
    bool isShown() const { return candylayer->isshow; }
    // True while an operation waits for its end.
    bool busy() const { return callback.pending(); }

    int64_t row;
    int64_t column;
    SwapCallback swapCandyCallBack;
    int stage;
    int ani;
    int64_t candytype;
    int64_t specType;
    bool showStaticAni = false;
    std::unique_ptr<BaseSpineNode> candylayer;
    double layerWid = 0, layerHei = 0;
    engine::Vec3 position{0.0f};
    engine::Vec3 targetposition{0.0f};
    engine::Vec3 movedir{0.0f};
    double speed = 0;
    CandyCompletion callback;
    BeanBombInfoPtr bombInfo;
    std::optional<int64_t> bombType;
    std::deque<CandyAniInfo> candyAniList;
    std::optional<CandyAniInfo> currentAniInfo;
    std::optional<std::vector<CandyTrace>> traceList;

  private:
    // A new operation takes the widget: what is under way is cut short and its completion reported.
    void takeOver();
    // The row or column bomb's completion, in place of any held.
    void holdBomb(std::function<void(const BeanBombInfoPtr&)> done);
    void fall(std::vector<CandyTrace> traces, int64_t type, int64_t subtype, std::function<void()> done);
    bool startAni();
    void dropPosition(const CandyTrace& leg, int64_t type, int64_t subtype, std::function<void()> done);
    void setDropSetting(const engine::Vec3& endPos);
    std::string n() const { return std::to_string(candytype); }
};

using CandyPtr = std::shared_ptr<Candy>;

}  // namespace zarvoroot
