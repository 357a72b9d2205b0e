#pragma once
// The host application's native sound class: sound objects that load, play, pause, resume and fade
// one sound each, and the sound-level query. The stand-in records every call and lets a test end
// playback and set the reported levels.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

// One call on the sound service or one of its sound objects.
struct SoundCall {
    int sound = 0;     // the sound object's number from 1; 0 for the class-level calls
    std::string op;    // "create", "LoadSound", "PlaySound", "isPlaying", "StopSound", "PauseSound",
                       // "ResumeSound", "FadingSound", "GetSoundLevel"
    std::string text;  // the path of LoadSound
    double a = 0;      // loop count, initial fading, level index
    double b = 0;      // delta fading
};

using SoundCallLog = std::vector<SoundCall>;

// One native sound object.
class NativeSound {
  public:
    NativeSound(int id, std::shared_ptr<SoundCallLog> log) : id_(id), log_(std::move(log)) {}

    bool LoadSound(const std::string& path);
    void PlaySound(int loop);
    bool isPlaying();
    void StopSound();
    void PauseSound();
    void ResumeSound();
    void FadingSound(double initialFading, double deltaFading);

    int id() const { return id_; }
    const std::string& path() const { return path_; }
    bool playing() const { return playing_; }
    bool paused() const { return paused_; }
    int loop() const { return loop_; }
    // The sound played to its end.
    void finish() { playing_ = paused_ = false; }
    // What LoadSound answers (true unless a test says otherwise).
    void setLoadResult(bool ok) { loadResult_ = ok; }

  private:
    void record(std::string op, std::string text = "", double a = 0, double b = 0);
    int id_;
    std::shared_ptr<SoundCallLog> log_;
    std::string path_;
    bool playing_ = false;
    bool paused_ = false;
    int loop_ = 0;
    bool loadResult_ = true;
};

class SoundService {
  public:
    SoundService() : log_(std::make_shared<SoundCallLog>()) {}

    // A new sound object; the service keeps a share of it so tests can reach it.
    std::shared_ptr<NativeSound> createSound();
    // The current sound level of an input or output index (0 unless set).
    double GetSoundLevel(int index);
    void setSoundLevel(int index, double level) { levels_[index] = level; }

    const SoundCallLog& calls() const { return *log_; }
    const std::vector<std::shared_ptr<NativeSound>>& sounds() const { return sounds_; }
    void clearCalls() { log_->clear(); }

  private:
    std::shared_ptr<SoundCallLog> log_;
    std::vector<std::shared_ptr<NativeSound>> sounds_;
    std::map<int, double> levels_;
};

}  // namespace host
