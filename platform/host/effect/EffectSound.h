#pragma once
// A sound a person target loads for an effect, with the sound player's instance operations, and a
// recording stand-in whose sound plays until a test ends it.
#include <string>
#include <vector>

namespace host {

class EffectSound {
  public:
    virtual ~EffectSound() = default;
    // 0 plays without end, n >= 1 plays n times; nothing while playing.
    virtual void PlaySound(int count) = 0;
    virtual void StopSound() = 0;
    virtual bool isPlaying() = 0;
};

class RecordedSound : public EffectSound {
  public:
    explicit RecordedSound(std::string path) : file(std::move(path)) {}

    void PlaySound(int count) override;
    void StopSound() override;
    bool isPlaying() override { return playing; }

    std::string file;
    bool playing = false;
    std::vector<int> plays;  // the count of every play that started
    int stops = 0;
};

}  // namespace host
