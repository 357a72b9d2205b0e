/*
 * Models sound objects as a few flags and logs the calls made on them. The service and its sounds
 * append to one shared log, so calls on different objects keep their relative order, and a sound
 * that outlives the service still has its log.
 */
#include "platform/host/SoundService.h"

namespace host {

void NativeSound::record(std::string op, std::string text, double a, double b) {
    log_->push_back({id_, std::move(op), std::move(text), a, b});
}

bool NativeSound::LoadSound(const std::string& path) {
    record("LoadSound", path);
    // A failed load leaves the earlier path in place, so PlaySound can still start that sound.
    if (loadResult_) path_ = path;
    return loadResult_;
}

void NativeSound::PlaySound(int loop) {
    record("PlaySound", "", loop);
    loop_ = loop;
    playing_ = !path_.empty();
    paused_ = false;
}

bool NativeSound::isPlaying() {
    record("isPlaying");
    return playing_;
}

void NativeSound::StopSound() {
    record("StopSound");
    playing_ = paused_ = false;
}

void NativeSound::PauseSound() {
    record("PauseSound");
    if (playing_) paused_ = true;
}

void NativeSound::ResumeSound() {
    record("ResumeSound");
    paused_ = false;
}

void NativeSound::FadingSound(double initialFading, double deltaFading) {
    record("FadingSound", "", initialFading, deltaFading);
}

std::shared_ptr<NativeSound> SoundService::createSound() {
    // Sounds are not removed from the list, so size plus one gives unique numbers: 1, 2, 3.
    auto sound = std::make_shared<NativeSound>(static_cast<int>(sounds_.size()) + 1, log_);
    sounds_.push_back(sound);
    log_->push_back({sound->id(), "create", "", 0, 0});
    return sound;
}

double SoundService::GetSoundLevel(int index) {
    log_->push_back({0, "GetSoundLevel", "", static_cast<double>(index), 0});
    // find, unlike operator[], adds no entry for an unset index.
    auto it = levels_.find(index);
    return it == levels_.end() ? 0.0 : it->second;
}

}  // namespace host
