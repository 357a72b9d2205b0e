#pragma once
// The candy facade: the candy widget of every cell, a stack of spares, and every candy view call. Until
// the candy widgets are drawn, each widget is its state alone (type, kind, shown, look) and every
// movement, explosion and birth ends on the facade's next update with the report it owes. Widgets that
// move take their new cells when the call arrives, so later calls of the frame find them there.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanCandyMoveInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGrid.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/PendingReports.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"

namespace zarvoroot {

class CandyInterface : public ScreenFacade {
  public:
    using OptInt = std::optional<int64_t>;
    enum class Look { Still, Hint, Highlight };

    struct Candy {
        int64_t row = 0;
        int64_t column = 0;
        int64_t type = 0;
        int64_t subtype = 0;
        bool shown = false;
        Look look = Look::Still;
    };
    using CandyPtr = std::shared_ptr<Candy>;

    const char* name() const override { return "CandyInterface"; }
    // The 81 widgets of a 9 by 9 board, hidden.
    void preload() override;
    void initialize() override;
    void update(double def) override;
    // Hides every widget of the grid; cells and spares stay.
    void clear() override;
    bool busy() const override { return !reports_.empty(); }

    void initCandyInfo(const BeanGridPtr<BeanCandyInfo>& candyInfos);
    void setCandyNormalByPosList(const PosListPtr& posList);
    // Type 0 loops the hint, any other the idle highlight.
    void showMoveTip(OptInt type, const BoardPosPtr& pos);
    // Two swapCandyDidFinish reports; a cell without a widget reports its arrival at once.
    void swapCandy(const BoardPosPtr& pos1, const BoardPosPtr& pos2);
    // The 2 by 2 block at pos turns one step; four turntableDidFinish reports, a cell without a widget
    // at once.
    void turntableAni(const BoardPosPtr& pos, OptInt type);
    void startDropCandyTrace(const BeanTraceListPtr& traceList, const BoardPosPtr& startPos,
                             const BoardPosPtr& endPos, OptInt type, OptInt subtype);
    // One candyBombDidFinish per record but colour-bomb ones, which start the render controller's
    // showRayCandy instead; special kinds report their two stages on the way.
    void showCandyBomb(const BombListPtr& bombInfoList);
    void showSpecCandy(const BoardPosPtr& pos, OptInt type, OptInt specialType);
    void showNewCandyType(OptInt row, OptInt column, OptInt oldType, OptInt newType);
    // Reached by no game path.
    void showCandyRowBomb(const BoardPosPtr&) {}
    void showCandyColumnBomb(const BoardPosPtr&) {}

    // The widget of a cell, or nullptr.
    CandyPtr getCandy(int64_t row, int64_t column) const;
    size_t spareCount() const { return candyCache.size(); }

  private:
    CandyPtr candyAt(const BoardPosPtr& pos) const;
    // The widget now at the cell, placed from a hidden one there, a spare or a new one.
    CandyPtr setCandy(int64_t type, int64_t subtype, int64_t row, int64_t column);
    void store(const CandyPtr& candy, int64_t row, int64_t column);
    void changeCandyPos(const BoardPosPtr& startPos, const BoardPosPtr& endPos);
    CandyPtr getCandyCache();
    // A widget that moves from one cell to another; nullptr when the start cell had none.
    struct Move {
        CandyPtr candy;
        int64_t row, column;
    };
    // Stores each moved widget at its cell, then reports every arrival: a frame later for a widget,
    // at once for a cell that had none.
    void glide(const std::vector<Move>& moves, const std::function<void(int64_t, int64_t)>& arrived);

    std::map<int64_t, std::map<int64_t, CandyPtr>> candy_infos;
    std::vector<CandyPtr> candyCache;
    PendingReports reports_;
};

}  // namespace zarvoroot
