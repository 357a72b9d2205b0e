// The soak: plays N seeded games from seed S on, checks each (see SoakGame.h), and plays every K-th game
// twice to see that the same seed sends the same host output byte for byte, and every R-th game once more
// on the game screen, started again in the middle of a move (see SoakGame::playRestarted).
// With --both-screens every game is played by a patient player on the headless screen and on the game
// screen, and a level game without a time limit must end with the same result and score on both.
// With --no-specials the levels preset no special candies, as the soak's levels once did: the seeds kept
// from that time play the levels they were kept for.
// Usage: soak [--games N] [--seed S] [--repeat-every K] [--restart-every R] [--screen headless|game]
//             [--both-screens] [--no-specials] [--verbose]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/soak/SoakGame.h"

int main(int argc, char** argv) {
    int64_t games = 100;
    uint64_t seed = 1;
    int64_t repeatEvery = 4;
    int64_t restartEvery = 10;
    bool verbose = false;
    bool gameScreen = false;
    bool bothScreens = false;
    bool specials = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "soak: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--games")
            games = std::strtoll(next(), nullptr, 10);
        else if (a == "--seed")
            seed = std::strtoull(next(), nullptr, 10);
        else if (a == "--repeat-every")
            repeatEvery = std::strtoll(next(), nullptr, 10);
        else if (a == "--restart-every")
            restartEvery = std::strtoll(next(), nullptr, 10);
        else if (a == "--screen")
            gameScreen = std::string(next()) == "game";
        else if (a == "--both-screens")
            bothScreens = true;
        else if (a == "--no-specials")
            specials = false;
        else if (a == "--verbose")
            verbose = true;
        else {
            std::fprintf(stderr,
                         "usage: soak [--games N] [--seed S] [--repeat-every K] [--restart-every R] "
                         "[--screen headless|game] [--both-screens] [--no-specials] [--verbose]\n");
            return 2;
        }
    }
    int64_t failed = 0, open = 0, won = 0, swipes = 0, frames = 0;
    for (int64_t g = 0; g < games; ++g) {
        uint64_t s = seed + static_cast<uint64_t>(g);
        zarvoro_soak::SoakResult r = zarvoro_soak::SoakGame::play(s, gameScreen, bothScreens, specials);
        if (r.failure.empty() && repeatEvery > 0 && g % repeatEvery == 0) {
            zarvoro_soak::SoakResult again =
                zarvoro_soak::SoakGame::play(s, gameScreen, bothScreens, specials);
            if (again.hostOutput != r.hostOutput)
                r.failure = "a second run of the seed sent other host output";
        }
        if (bothScreens && r.failure.empty()) {
            zarvoro_soak::SoakResult other = zarvoro_soak::SoakGame::play(s, !gameScreen, true, specials);
            if (!other.failure.empty())
                r.failure = std::string(gameScreen ? "headless" : "game") + " screen: " + other.failure;
            else
                r.failure = gameScreen ? zarvoro_soak::SoakGame::compareScreens(other, r)
                                       : zarvoro_soak::SoakGame::compareScreens(r, other);
        }
        if (r.failure.empty() && restartEvery > 0 && g % restartEvery == restartEvery / 2) {
            zarvoro_soak::SoakResult again = zarvoro_soak::SoakGame::playRestarted(s, specials);
            if (!again.failure.empty()) r.failure = again.level + ": " + again.failure;
        }
        swipes += r.swipes;
        frames += r.frames;
        if (r.pass == 2) ++won;
        if (!r.open.empty()) {
            ++open;
            if (r.failure.empty())
                std::printf("seed %llu %s: open: %s\n", static_cast<unsigned long long>(s), r.level.c_str(),
                            r.open.c_str());
        }
        if (verbose || !r.failure.empty())
            std::printf("seed %llu %s: %s (%lld swipes, %lld frames, pass %lld)\n",
                        static_cast<unsigned long long>(s), r.level.c_str(),
                        r.failure.empty() ? "ok" : r.failure.c_str(), static_cast<long long>(r.swipes),
                        static_cast<long long>(r.frames), static_cast<long long>(r.pass));
        if (!r.failure.empty()) ++failed;
    }
    std::printf("soak: %lld games from seed %llu, %lld won, %lld open, %lld swipes, %lld frames\n",
                static_cast<long long>(games), static_cast<unsigned long long>(seed),
                static_cast<long long>(won), static_cast<long long>(open), static_cast<long long>(swipes),
                static_cast<long long>(frames));
    std::printf("%lld passed, %lld failed\n", static_cast<long long>(games - failed),
                static_cast<long long>(failed));
    return failed == 0 ? 0 : 1;
}
