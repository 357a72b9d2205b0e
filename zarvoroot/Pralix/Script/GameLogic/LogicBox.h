#pragma once
// The treasure boxes of a level with a box goal: the boxes still closed, and which of them a blast
// opens. A box opens when an obstacle inside its rectangle is blasted and no cell of the rectangle
// carries an obstacle any more; it then plays its opening and, when that ends, flies to the goal.
#include <cstdint>
#include <optional>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanBarrierInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanBox.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"

namespace zarvoroot {

class ToApp;

// The view-operation builders of the match controller that boxes use.
class LogicBoxController {
  public:
    virtual ~LogicBoxController() = default;
    virtual void gameViewShowBoxes(const BeanBoxListPtr& list) = 0;
    virtual void gameViewShowBoxAni(const BoardPosPtr& boxPos, int64_t aniType) = 0;
    virtual void gameViewShowCollectBox(const BoardPosPtr& pos) = 0;
};

// What boxes read of the barrier store.
class LogicBoxBarriers {
  public:
    virtual ~LogicBoxBarriers() = default;
    // True when the list is not empty and none of its cells holds an obstacle.
    virtual bool isAllNoBarr(const PosListPtr& positions) const = 0;
    // Whether a box over these cells may open: no cell holds an obstacle, and none waits for the single
    // ice of a broken double ice.
    virtual bool isAreaFree(const PosListPtr& positions) const = 0;
};

// The counter of box collect flights under way.
class LogicBoxFlights {
  public:
    virtual ~LogicBoxFlights() = default;
    virtual void addBoxCollectOp(int64_t type, int64_t number) = 0;
};

class LogicBox {
  public:
    LogicBox(const LogicBoxBarriers& barriers, LogicBoxFlights& flights, ToApp& toApp)
        : barriers_(barriers), flights_(flights), toApp_(toApp) {}

    // A goal count of 0 or none means the level has no box goal.
    void init(std::optional<int64_t> boxNum, LogicBoxController* controller);
    void clear();
    // Places the level's boxes and shows them; an entry that lacks its top-left cell, its row or its
    // column ends the placement, keeping the boxes placed before it and showing none.
    void initBoxes(const std::vector<LevelBox>* entries);
    bool isNeedBox() const { return boxNum_ && *boxNum_ != 0; }
    void showBoxes(const BeanBoxListPtr& list);

    // The top-left cells of the boxes that a blast of these obstacle layers opens; nothing when none.
    PosListPtr getBoxPosListByBarrList(const BeanBarrierList* layers) const;
    // The first closed box, in the level's order, whose area holds the position.
    BeanBoxPtr getBoxByBarrBombPos(const BoardPosPtr& pos) const;
    static bool isPosExistInList(const BoardPosPtr& pos, const PosList* list);
    // Opens the boxes with these top-left cells: animation, removal, treasure sound; each box's collect
    // flight counts as under way from here on. Where the boxes were never shown, the flight starts at
    // once, as no opening plays on the screen.
    void showBoxScaleAni(const PosList* list);
    void clearBoxByPos(const BoardPosPtr& pos);
    // Starts the collect flight of the opened box at this top-left cell, once its opening has played.
    void showColAni(const BoardPosPtr& pos);

    // The closed boxes in the level's order.
    const BeanBoxList& getBoxList() const { return boxList_; }

  private:
    const LogicBoxBarriers& barriers_;
    LogicBoxFlights& flights_;
    ToApp& toApp_;
    std::optional<int64_t> boxNum_;
    LogicBoxController* controller_ = nullptr;
    BeanBoxList boxList_;
    // Whether the screen was given the boxes (a malformed level entry shows none of them).
    bool boxesShown_ = false;
};

}  // namespace zarvoroot
