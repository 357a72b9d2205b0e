/*
 * Counts events of one game in optional counters and turns them into a JSON object. Adding to an
 * empty counter starts from 0, so counting also works before the first reset.
 */
#include "zarvoroot/Pralix/Script/GameLogic/Stati.h"

namespace zarvoroot {

namespace {

void add(std::optional<int64_t>& counter, int64_t num) {
    counter = counter.value_or(0) + num;
}

}  // namespace

void Stati::incrDropTime() {
    add(dropTime, 1);
}

void Stati::setRemainStep(std::optional<int64_t> step) {
    if (step) remainStep = *step;
}

void Stati::incrBombStripeTime(std::optional<int64_t> num) {
    add(bombStripeTime, num.value_or(1));
}

void Stati::incrBombPkgTime(std::optional<int64_t> num) {
    add(bombPkgTime, num.value_or(1));
}

void Stati::incrBombRayTime(std::optional<int64_t> num) {
    add(bombRayTime, num.value_or(1));
}

void Stati::reset() {
    dropTime = remainStep = bombStripeTime = bombPkgTime = bombRayTime = 0;
}

Json Stati::getStatiData() const {
    Json out = json::object();
    auto put = [&](const char* key, const std::optional<int64_t>& counter) {
        // The test is for presence, not value: after reset a counter nobody touched is still
        // written, as 0.
        if (counter) out[key] = *counter;
    };
    put("fall", dropTime);
    put("steps", remainStep);
    put("special1", bombStripeTime);
    put("special2", bombPkgTime);
    put("special3", bombRayTime);
    return out;
}

}  // namespace zarvoroot
