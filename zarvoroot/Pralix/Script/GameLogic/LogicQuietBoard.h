#pragma once
// The end of a move in the match controller: when the board has come to rest it decides whether the
// match is won, lost or goes on; a match that goes on shows the move's banner, turns the level's
// turntables once, or reshuffles a board left without a move. A turn of the turntables can make
// matches of its own, which start a new bomb phase.
#include "zarvoroot/Pralix/Script/Bean/BoardPos.h"

namespace zarvoroot {

class LogicController;

class LogicQuietBoard {
  public:
    explicit LogicQuietBoard(LogicController& controller) : c_(controller) {}

    // The quiet-board check; a match already over goes on to its end.
    void checkGameOver();
    // Turns the turntables once when this move asked for it; true when a turn started.
    bool isTurntable();
    // The screen has moved one candy of a turntable to the cell.
    void turntableDidFinish(const BoardPosPtr& pos);
    // A running board at rest without a move, that new colours could give one, is reshuffled. Asked when
    // a level game starts and when the screen has shown every new colour and the colour bomb of a
    // reshuffle, so that a check refused while they were shown still has its reshuffle.
    void offerAMove();

  private:
    // A board that is to go on without a move is reshuffled.
    void keepPlayable();

    LogicController& c_;
};

}  // namespace zarvoroot
