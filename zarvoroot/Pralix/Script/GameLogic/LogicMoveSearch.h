#pragma once
// Keeps a board playable: finds a swap of two neighbouring cells that makes something explode, gives
// the plain candies new colours when there is none (the reshuffle), and turns a candy into a colour
// bomb when even that leaves no move. Owned by the match controller, whose stores and move test it uses.
#include <optional>
#include <utility>

#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"
#include "zarvoroot/Pralix/Script/GameLogic/LogicMoveTest.h"

namespace zarvoroot {

class LogicController;

class LogicMoveSearch {
  public:
    using Move = std::pair<BoardPosPtr, BoardPosPtr>;

    explicit LogicMoveSearch(LogicController& controller) : controller_(controller) {}

    // The first swap the move test accepts: rows from the top, columns from the left, each cell tried
    // with its left, right, upper and lower neighbour. A roped cell, and a cell whose four neighbours
    // are all roped, are passed over. The quick look of LogicMoveTest passes over the swaps the full
    // move test would refuse.
    std::optional<Move> findMove() const;
    // Without the quick look every swap goes to the full move test; for the equivalence test.
    void setQuickLook(bool on) { quickLook_ = on; }
    bool getCanMove() const { return findMove().has_value(); }

    // New colours for every plain untied candy, from the seeded source and without making a line of
    // three; a colour bomb when that leaves no move; then the reshuffle banner and sound. Input waits
    // for the screen to show the first new colour; with no colour to change it is not held. While the
    // colours of one reshuffle are still being shown no other starts: the screen's reports of the first
    // one's colours would otherwise release input in the middle of the second. A reshuffle refused so is
    // remembered, and the board is looked at again once the last colour and the colour bomb are shown,
    // whichever comes last (LogicQuietBoard::reshuffleShown).
    void refreshCandy();
    // The screen has shown one new colour of the reshuffle; true when that was the last thing it showed.
    bool reshuffleShown() {
        if (flipsShowing_ == 0) return false;
        return --flipsShowing_ == 0 && !bombShowing_;
    }
    // The screen has shown a special candy at the cell; true when that was the reshuffle's colour bomb and
    // the last thing it showed.
    bool reshuffleBombShown(const BoardPosPtr& pos);
    bool isReshuffleShowing() const { return flipsShowing_ > 0; }
    // Whether a reshuffle was refused while the last one was shown; asking forgets it.
    bool takeRefusedReshuffle() { return std::exchange(checkRefused_, false); }
    void reset() {
        flipsShowing_ = 0;
        bombShowing_.reset();
        checkRefused_ = false;
    }
    // Whether the draws of a reshuffle could give the plain untied candies colours with which a swap lines
    // up three candies (LogicReshuffleSearch); with `again`, also those of a series of reshuffles, each
    // followed by its colour bomb where it leaves no move, as a board is reshuffled again where nothing
    // but a move ends the game. Asked of a board without a move, whose special candies and colour bombs
    // make none. False proves that no such reshuffle can give this board a move by its colours, save when
    // the search gave up, which it logs.
    bool couldMoveWithNewColours(bool again = true) const;
    // Whether a reshuffle of this board could leave it with a move: by its colours, or by the colour bomb
    // it makes when they give none; with `again`, as for couldMoveWithNewColours.
    bool reshuffleCouldGiveAMove(bool again = true) const;
    // The first candy in row order that can be swapped with its right neighbour becomes a colour bomb;
    // with showGenRay its appearance is shown, with no sound, score or obstacle damage. Gives the cell it
    // turned, if any.
    std::optional<BoardPos> forceGenRayCandy(bool showGenRay);

  private:
    bool isRoped(int64_t row, int64_t column) const;
    // A plain untied candy, which a reshuffle gives a new colour.
    bool isRedrawn(int64_t row, int64_t column) const;
    // The cell whose candy a reshuffle that leaves no move turns into a colour bomb (forceGenRayCandy).
    std::optional<BoardPos> colourBombCell() const;
    // Whether the colour bomb a reshuffle makes when its colours give no move would be a move.
    bool forcedBombWouldMove() const;

    LogicController& controller_;
    bool quickLook_ = true;
    // The colour changes of the last reshuffle that the screen has not yet reported shown.
    int64_t flipsShowing_ = 0;
    // The cell of the last reshuffle's colour bomb while the screen has not yet reported it shown.
    std::optional<BoardPos> bombShowing_;
    // A reshuffle was asked for while the colours of the last one were being shown.
    bool checkRefused_ = false;
    // The board as the last search read it; kept to reuse its storage.
    mutable LogicMoveTest moveTest_;
};

}  // namespace zarvoroot
