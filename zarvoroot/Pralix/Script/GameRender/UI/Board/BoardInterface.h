#pragma once
// The board facade, published as g_board_interface while it lives: lays out the board of each game and
// answers the screen point of a cell and the cell under a screen point.
#include <cstdint>
#include <memory>
#include <optional>

#include "zarvoroot/Pralix/Script/Bean/BeanGrid.h"
#include "zarvoroot/Pralix/Script/Bean/BeanSubBoard.h"
#include "zarvoroot/Pralix/Script/GameGlobals.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Base/ScreenFacade.h"
#include "zarvoroot/Pralix/Script/GameRender/UI/Board/Board.h"

namespace zarvoroot {

class BoardInterface : public ScreenFacade, public BoardFacade {
  public:
    BoardInterface();
    ~BoardInterface() override;
    BoardInterface(const BoardInterface&) = delete;
    BoardInterface& operator=(const BoardInterface&) = delete;

    const char* name() const override { return "BoardInterface"; }
    // The 9 by 9 layout of level play, hidden.
    void initialize() override;
    // Hides every cell picture.
    void clear() override;

    // Lays out a board of gridInfos (row to column to cell record), reusing the cell objects of keys
    // that recur.
    void initBoard(double gridWid, double gridHei, const BeanGridPtr<BeanSubBoard>& gridInfos,
                   std::optional<engine::Vec3> centerPos, int64_t maxRow, int64_t maxCol);
    // (0, 0, 0) before any board exists.
    engine::Vec3 getBasePoint(int64_t row, int64_t column) override;
    engine::Vec3 getBasePointByPos(const BoardPosPtr& pos);
    // (0, 0) before any board exists.
    BoardCell getBoardPointByPos(const engine::Vec3& pix) override;
    engine::Vec3 getBoardCenterPos() const;

    // The board centre for a game mode and a board of maxRow rows: centred horizontally, its top edge 384
    // (level play) or 369 (any other mode) design pixels below the top of the screen.
    static engine::Vec3 boardCentre(int64_t vsType, int64_t maxRow);

    // The board, or nullptr before the first layout.
    const Board* board() const { return board_.get(); }
    Board* board() { return board_.get(); }

  private:
    std::unique_ptr<Board> board_;
};

}  // namespace zarvoroot
