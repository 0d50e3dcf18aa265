/*
 * Plays music and effects through the engine, each behind its own switch. The constructor sets
 * both switches from the host's sound mask and so overwrites the stored settings. The last music
 * accepted is remembered, which lets `setIsBgMusicOpen` start it again.
 */
#include "GameClass/Tools/AudioResource.h"

#include "GameClass/Tools/SDKManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Settings.h"

using namespace engine;

namespace {

constexpr float kMusicVolume = 0.8f;
constexpr float kEffectsVolume = 1.0f;

std::string fileOf(std::string_view name) {
    return std::string(name) + ".mp3";
}

}  // namespace

AudioResource::AudioResource() {
    audio::setMusicVolume(kMusicVolume);
    audio::setEffectsVolume(kEffectsVolume);
    const bool on = SDKManager::getInstance()->getSoundMask() > 0;
    setIsBgMusicOpen(on);
    setIsSoundEffectOpen(on);
}

AudioResource* AudioResource::shareAudioResource() {
    return &perRun<AudioResource>();
}

void AudioResource::setIsBgMusicOpen(bool on) {
    musicOn_ = on;
    // During construction no music is known yet, so even switching on takes the stopping branch.
    if (on && !bgMusicFile_.empty()) {
        startMusic();
    } else {
        stopBgSound();
    }
    settings::setBool(bgMusicKey, on);
}

void AudioResource::setIsSoundEffectOpen(bool on) {
    // Read only when an effect starts, so effects already playing go on after switching off.
    effectsOn_ = on;
    settings::setBool(effectMusicKey, on);
}

int AudioResource::playBgSound(std::string_view name) {
    // A name asked for while music is off is not remembered; switching on later brings back the
    // earlier music.
    if (name.empty() || !musicOn_) return 0;
    setBgMusicFile(fileOf(name));
    startMusic();
    return 1;
}

void AudioResource::startMusic() {
    if (assetExists(bgMusicFile_)) audio::playMusic(bgMusicFile_);
}

void AudioResource::stopBgSound() {
    audio::stopMusic();
}

int AudioResource::playEffect(std::string_view name, bool loop) {
    const std::string file = fileOf(name);
    return effectsOn_ && assetExists(file) ? audio::playEffect(file, loop) : audio::kNoEffect;
}

void AudioResource::stopEffect(int id) {
    audio::stopEffect(id);
}
