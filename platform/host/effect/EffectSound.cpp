/*
 * Logs a start or stop only when it changes the playing state, so repeated calls leave no trace.
 */
#include "platform/host/effect/EffectSound.h"

namespace host {

void RecordedSound::PlaySound(int count) {
    if (playing) return;
    playing = true;
    plays.push_back(count);
}

void RecordedSound::StopSound() {
    if (!playing) return;
    playing = false;
    ++stops;
}

}  // namespace host
