#pragma once
// One automatically played game of the soak: a seeded level (board of 1 to 9 rows and columns, holes,
// every obstacle kind, turntables, grass, boxes, preset striped and wrapped candies and colour bombs, one
// goal kind, a step or time limit, level play or an online duel) booted as the engine boots the game, played
// to its end by swiping the move the move search finds. After every move the quiet board is checked against
// the screen and the level, and the game must send exactly one result within a bounded number of frames.
#include <cstdint>
#include <string>

#include "zarvoroot/common/script/Json.h"

namespace zarvoro_soak {

struct SoakResult {
    // What went wrong; empty for a sound game.
    std::string failure;
    // What the game did that is doubtful but is the level's own doing (a cell that no fall reaches, a
    // game that waits for good on a board that can never offer a move); the game still counts as passed.
    std::string open;
    // Every host call of the game in order, as sent.
    std::string hostOutput;
    // The host calls from the game's start message on, and the engine frame at which it came.
    std::string gameOutput;
    int64_t startFrame = 0;
    std::string level;  // the level's name: size, features, goal, limit, mode
    int64_t swipes = 0;
    int64_t frames = 0;
    int64_t pass = 0;  // the result's pass value
    double score = 0;  // the result's score
    bool online = false;
    bool timed = false;  // the level has a time limit
};

class SoakGame {
  public:
    // The start message of the game for that seed; without preset special candies unless `specials`.
    static zarvoroot::Json startMessage(uint64_t seed, std::string* name = nullptr, bool specials = true);
    // Plays the seed's game to its end, on the headless screen or on the game screen. A patient player
    // swipes only once nothing is left to happen (no view operation waiting, no collect flight, no
    // animation still to report): a move that races the end of an earlier one ends by the screen's
    // timing, which differs between the two screens.
    static SoakResult play(uint64_t seed, bool gameScreen = false, bool patient = false,
                           bool specials = true);
    // Empty when the same seed played on both screens ended alike: a level game without a time limit
    // ends with the same result and score on both; else what differs. A duel's result is the host's,
    // and how many moves fit into a time limit depends on how long the screen's animations last.
    static std::string compareScreens(const SoakResult& headless, const SoakResult& gameScreen);
    // On the game screen: starts the seed's game, sends its start message again (now and then after an
    // exit) at a seeded frame in the middle of a seeded move, and checks the new game as play does; it
    // must also send the host what the game sends in a fresh process that remembers the same last two
    // refill colours, and that game must pass too.
    static SoakResult playRestarted(uint64_t seed, bool specials = true);
};

}  // namespace zarvoro_soak
