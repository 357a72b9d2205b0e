/*
 * Guards a native sound object with the isplay flag, so that commands reach it only in the
 * matching state. The flag is raised by PlaySound and lowered by StopSound or by isPlaying, once
 * that finds the sound has ended. The two sound levels are shared by all players and do not depend
 * on any of them playing.
 */
#include "zarvoroot/common/script/soundplayer.h"

#include "platform/engine/World.h"
#include "platform/host/GameApp.h"
#include "zarvoroot/common/script/base/utils.h"
#include "zarvoroot/common/script/utility.h"

namespace zarvoroot {

namespace {
double g_simulatedLevel = 0.0;
double g_cachedLevel = 0.0;

host::GameApp* theHost() {
    auto* w = engine::World::currentOrNull();
    return w ? w->host() : nullptr;
}
}  // namespace

bool soundplayer::onWindows() {
    auto* w = engine::World::currentOrNull();
    return w && w->platform() == engine::Platform::Windows;
}

soundplayer::soundplayer() {
    if (onWindows()) return;
    // Without a world or a host player stays null, and LoadSound then reports false.
    if (auto* h = theHost()) player = h->sound().createSound();
}

bool soundplayer::LoadSound(const std::string& path) {
    if (onWindows()) {
        LOG("load sound " + path);
        return true;
    }
    return player && player->LoadSound(path);
}

void soundplayer::PlaySound(int loop) {
    // A sound that ended by itself still blocks a new start until isPlaying has been called and
    // has lowered the flag.
    if (isplay) return;
    isplay = true;
    if (onWindows())
        LOG("play sound");
    else if (player)
        player->PlaySound(loop);
}

bool soundplayer::isPlaying() {
    if (!isplay) return false;
    if (onWindows())
        isplay = randomUniform() < 0.99;
    else
        isplay = player && player->isPlaying();
    return isplay;
}

void soundplayer::StopSound() {
    if (!isplay) return;
    isplay = false;
    if (onWindows())
        LOG("stop sound");
    else if (player)
        player->StopSound();
}

void soundplayer::PauseSound() {
    // On Windows the constructor makes no player, so pause, resume and fade do nothing there.
    if (isplay && player) player->PauseSound();
}

void soundplayer::ResumeSound() {
    if (isplay && player) player->ResumeSound();
}

void soundplayer::FadingSound(double initialFading, double deltaFading) {
    if (isplay && player) player->FadingSound(initialFading, deltaFading);
}

double soundplayer::GetVolume() {
    if (onWindows()) {
        if (g_simulatedLevel > 1.0) g_simulatedLevel = 0.0;
        g_simulatedLevel += 0.001;
        return g_simulatedLevel;
    }
    auto* h = theHost();
    return h ? h->sound().GetSoundLevel(0) : 0.0;
}

void soundplayer::ResetVolume() {
    // On Windows this call also moves the simulated level on by one step.
    g_cachedLevel = GetVolume();
}

double soundplayer::GetCachedVolume() {
    return g_cachedLevel;
}

void soundplayer::resetLevels() {
    g_simulatedLevel = g_cachedLevel = 0.0;
}

}  // namespace zarvoroot
