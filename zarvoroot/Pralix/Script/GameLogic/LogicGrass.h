#pragma once
// The grass of a level with a grass goal: the grassed cells, the cells exploded in the current wave of
// explosions, and the spreading of grass from every grassed exploded cell to the exploded cells joined
// to it in a row or a column. Grass lies under candies and obstacles and never goes away in a match.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "zarvoroot/Pralix/Script/Bean/BeanBombInfo.h"
#include "zarvoroot/Pralix/Script/Bean/BeanGrass.h"
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/Bean/GameInfo.h"

namespace zarvoroot {

// The view-operation builders of the match controller that grass uses.
class LogicGrassController {
  public:
    virtual ~LogicGrassController() = default;
    virtual void gameViewShowGrass(const PosListPtr& posList, int64_t aniType) = 0;
    virtual void gameViewShowCollectGrass(const BoardPosPtr& pos) = 0;
};

// The counter of grass collect flights under way.
class LogicGrassFlights {
  public:
    virtual ~LogicGrassFlights() = default;
    virtual void addGrassCollectOp(int64_t type, int64_t number) = 0;
};

class LogicGrass {
  public:
    explicit LogicGrass(LogicGrassFlights& flights) : flights_(flights) {}

    // A goal count of 0 or none means the level has no grass goal. Grass already placed stays.
    void init(std::optional<int64_t> grassNum, LogicGrassController* controller);
    void clear();
    bool isNeedGrass() const { return grassNum_ != 0; }

    // Gives grass to the listed cells that have none yet and shows them with the animation type.
    void addGrassList(const PosList* list, std::optional<int64_t> aniType);
    // The level's grass entries; an entry without a row or a column is passed over.
    void addGrassList(const std::vector<LevelCell>* cells, std::optional<int64_t> aniType);
    void showGrassList(const PosListPtr& list, std::optional<int64_t> aniType);
    bool isGrassExist(int64_t row, int64_t column) const;
    int64_t getCount() const;

    // Spreads grass over the cells of the wave after an explosion stage with this bomb list and these
    // special-creation cells. `deep` is false on the stage's call; the stage's cells then join the wave.
    void addGrassByList(const BombList* bombList, const PosList* genPosList, bool deep);
    // One run of the spreading: the cells of the seed's run that carry no grass join newGrass.
    void addGrassPosToList(PosList& newGrass, const PosList* scanList, const BoardPosPtr& seed,
                           bool rowFlag) const;

    void addBombPos(const BoardPosPtr& pos);
    // The wave is over.
    void clearBombPosList();
    // The wave's cells that carry grass, in wave order; nothing when none.
    PosListPtr getGrassBombPosList() const;
    // The wave's cells in the position's row sorted by column (the cell itself included), and those in
    // its column but another row sorted by row; each nothing when empty.
    std::pair<PosListPtr, PosListPtr> getRowColPosList(const BoardPosPtr& pos) const;
    // The scan-list cells contiguous with the seed along a row (by column) or a column (by row): first
    // those after it, then those before it; the seed itself is not part of the run.
    static PosList getSeriesPosList(const PosList* scanList, const BoardPosPtr& seed, bool rowFlag);
    static BoardPosPtr getPosByRowOrCol(const PosList* list, int64_t number, bool rowFlag);
    static bool isPosExist(const PosList* list, const BoardPosPtr& pos);

    // Starts and counts the collect flight of a cell that has just got grass.
    void showSingleColAni(const BoardPosPtr& pos);
    // Starts the flights of the listed cells whose flight has not started in this wave.
    void showColAni(const PosList* list);

    // The grassed cells in the order in which they got grass.
    const std::vector<BeanGrassPtr>& getGrassList() const { return grassList_; }
    const PosListPtr& getNowBombPosList() const { return nowBombPosList_; }

  private:
    LogicGrassFlights& flights_;
    int64_t grassNum_ = 0;
    LogicGrassController* controller_ = nullptr;
    std::vector<BeanGrassPtr> grassList_;
    PosListPtr nowBombPosList_;
    PosListPtr colPosList_;
};

}  // namespace zarvoroot
