#pragma once
// The end of a move in the match controller: when the board has come to rest it decides whether the
// match is won, lost or goes on; a match that goes on shows the move's banner, turns the level's
// turntables once, or reshuffles a board left without a move. A turn of the turntables can make
// matches of its own, which start a new bomb phase.
#include <cstdint>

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
    // A level game without a time limit, which nothing but a move can end, whose board at rest has no
    // move that a reshuffle could give it one, is reshuffled. Asked once a level game is set up.
    void offerAMove();
    // The screen has shown every new colour and the colour bomb of a reshuffle. A reshuffle refused while
    // they were shown follows now, when the board still has no move and a reshuffle could give it one;
    // in a level game without a time limit one follows on the same terms anyway (offerAMove).
    void reshuffleShown();
    // The sweep of two colour bombs is over on a board at rest; a look for a move that reshuffleShown put
    // off while it ran is taken now, on the same terms.
    void sweepEnded();

  private:
    // A board that is to go on without a move is reshuffled.
    void keepPlayable();
    // Nothing but a move ends the game: a level game without a time limit.
    bool onlyAMoveEndsIt() const;
    // A running board at rest without a move.
    bool waitsForAMove();
    // Reshuffles a running board at rest without a move when a reshuffle could give it one.
    void reshuffleIfItHelps(const char* line);
    // Reshuffles the board; in a level without a time limit only while fewer than a bound of reshuffles
    // have come in a row since the set-up or the last move.
    void reshuffle();

    LogicController& c_;
    // The reshuffles of a level without a time limit since its set-up or its last move ended.
    int64_t reshufflesInARow_ = 0;
};

}  // namespace zarvoroot
