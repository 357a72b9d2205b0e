#pragma once
// Plays one sound through the host's native sound object and reads the sound level. On Windows,
// where there is no host, playback is simulated with log lines and a rising sound level.
#include <memory>
#include <string>

namespace host {
class NativeSound;
}

namespace zarvoroot {

class soundplayer {
  public:
    // Off Windows, makes a native sound object when the engine runs inside a host.
    soundplayer();

    bool LoadSound(const std::string& path);
    // loop 0 plays without end, n >= 1 plays n times; nothing while already playing.
    void PlaySound(int loop);
    // Whether the sound counts as playing (a paused sound does); asks the host only while it does.
    bool isPlaying();
    // The following act only while playing; pause, resume and fade leave the state unchanged.
    void StopSound();
    void PauseSound();
    void ResumeSound();
    void FadingSound(double initialFading, double deltaFading);

    // The current sound level (on Windows a simulated level rising by 0.001 per call, back to 0.001
    // after passing 1).
    static double GetVolume();
    // The cached level becomes GetVolume().
    static void ResetVolume();
    static double GetCachedVolume();
    // Both levels back to 0 (tests).
    static void resetLevels();

    bool isplay = false;
    std::shared_ptr<host::NativeSound> player;

  private:
    static bool onWindows();
};

}  // namespace zarvoroot
