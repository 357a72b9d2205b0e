#pragma once
// The candy facade: the candy widget of every cell (81 pooled for boards up to 9 by 9), a stack of
// spares, and every candy view call. Widgets that move take their new cells when the call arrives, so
// later calls of the frame find them there; each animation's end becomes a report to the match
// controller. A swap or turn whose cell has no widget reports that cell's arrival at once, as
// explosions and births of such cells do, so the controller's counts close.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyMoveInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGrid.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Candy/Candy.h"

namespace zarvoroot {

class CandyInterface : public ScreenFacade {
  public:
    using OptInt = std::optional<int64_t>;

    const char* name() const override { return "CandyInterface"; }
    // The 81 widgets, hidden and not set up.
    void preload() override;
    void initialize() override;
    // Advances the widgets that play, glide or fall.
    void update(double dt) override;
    // Every widget of the grid cleared; cells, spares and positions stay.
    void clear() override;
    bool busy() const override;

    void initCandyInfo(const BeanGridPtr<BeanCandyInfo>& candyInfos);
    // The still look again, ending hints and highlights; a candy whose operation still owes its end keeps
    // that operation's look.
    void setCandyNormalByPosList(const PosListPtr& posList);
    // Type 0 loops the hint, any other plays the idle highlight; neither on a candy under way.
    void showMoveTip(OptInt type, const BoardPosPtr& pos);
    void swapCandy(const BoardPosPtr& pos1, const BoardPosPtr& pos2);
    void turntableAni(const BoardPosPtr& pos, OptInt type);
    void startDropCandyTrace(const BeanTraceListPtr& traceList, const BoardPosPtr& startPos,
                             const BoardPosPtr& endPos, OptInt type, OptInt subtype);
    void showCandyBomb(const BombListPtr& bombInfoList);
    void showSpecCandy(const BoardPosPtr& pos, OptInt type, OptInt specialType);
    void showNewCandyType(OptInt row, OptInt column, OptInt oldType, OptInt newType);
    // Reached by no game path.
    void showCandyRowBomb(const BoardPosPtr&) {}
    void showCandyColumnBomb(const BoardPosPtr&) {}

    // Entries of the debug harness; no game path reaches them. Each does nothing for a cell without a
    // widget.
    // The cell's widget glides to the target cell's point and reports nothing; cells and grid stay.
    void moveCandy(int64_t row, int64_t column, int64_t targetrow, int64_t targetcolumn);
    // The end records and then the start record explode as one bomb map, and laser rays run from the
    // start record's cell to the end records' cells; nothing when either is absent.
    void startCandyRay(const BeanBombInfoPtr& startPos, const std::vector<BeanBombInfoPtr>* endPosList);
    void startCandyAniByName(const std::string& name, bool loop, double delayInterval, int64_t row,
                             int64_t column);
    void endCandyAni(int64_t row, int64_t column);
    void hideCandy(int64_t row, int64_t column);
    // startCandyRay from (6,6) to (1,5), (1,8), (2,1), (7,1) and (7,7), with plain explosions that leave
    // the candies shown.
    void testCandyRay();

    CandyPtr getCandy(int64_t row, int64_t column) const;
    CandyPtr setCandy(int64_t type, int64_t subtype, int64_t row, int64_t column);
    void clearCandy(OptInt row, OptInt column);
    void changeCandyPos(const BoardPosPtr& startPos, const BoardPosPtr& endPos);
    void storeCandyCache(const CandyPtr& candy);
    CandyPtr getCandyCache();
    const Candy::SwapCallback& getSwapCallback();
    size_t spareCount() const { return candyCache.size(); }

  private:
    // A widget that moves to a cell; a cell that had none reports its arrival at once.
    struct Move {
        CandyPtr candy;
        int64_t row, column;
    };
    void glide(const std::vector<Move>& moves, const Candy::CellCallback& arrived);
    void store(const CandyPtr& candy, int64_t row, int64_t column);
    // The cell's widget, a spare or a new one when it has none, placed on the cell; its look is the
    // caller's.
    CandyPtr place(int64_t row, int64_t column);
    engine::Vec3 pointOf(int64_t row, int64_t column) const;

    std::optional<std::map<int64_t, std::map<int64_t, CandyPtr>>> candy_infos;
    std::vector<CandyPtr> candyCache;
    // update's list of the widgets it advances, kept for its room; empty between frames.
    std::vector<CandyPtr> updating_;
    std::optional<Candy::SwapCallback> _swap_cb;
};

}  // namespace zarvoroot
