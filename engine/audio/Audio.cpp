/*
 * Plays looping music and overlapping effects through SDL_mixer, and keeps a record of what was
 * asked for. The free functions update that record first and pass the request on if a device is
 * open, so `currentMusic` and `recentEffects` answer the same without one. Effects are loaded at
 * first use and stay cached by path until the device is destroyed.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr std::size_t kEffectsRemembered = 64;
constexpr int kEndlessly = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

/// The stream stays ours, because the mixer does not close one that it cannot decode.
Mix_Chunk* loadEffect(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(assetPath(path).c_str(), "rb");
    if (!file) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
    SDL_RWclose(file);
    return chunk;
}

/// The sound card's side of things.
class Device {
public:
    Device() { Mix_AllocateChannels(kChannels); }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        // Channels are halted before their chunks are freed, and chunks and music go before the
        // mixer closes.
        Mix_HaltChannel(-1);
        stopMusic();
        for (const auto& [path, effect] : effects_) Mix_FreeChunk(effect.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path) {
        stopMusic();
        music_ = Mix_LoadMUS(assetPath(path).c_str());
        if (!music_ || Mix_PlayMusic(music_, kEndlessly) != 0) reportBadResource(path, Mix_GetError());
    }

    void stopMusic() {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    void playEffect(const std::string& path, bool loop, int id) {
        // A failed load leaves a null chunk in the cache, so the file is not tried again, though
        // every later request reports it.
        const auto [entry, added] = effects_.try_emplace(path);
        Effect& effect = entry->second;
        if (added) effect.chunk = loadEffect(path);
        if (!effect.chunk) return reportBadResource(path, "cannot be played");
        // Ten monsters hit in one step must not be ten times as loud.
        if (std::exchange(effect.lastStep, stepCount()) == stepCount() && !loop) return;
        // Channel -1 asks for any free one; when all are busy the result is -1 and the effect is
        // dropped.
        const int channel = Mix_PlayChannel(-1, effect.chunk, loop ? kEndlessly : 0);
        if (channel >= 0) playing_[channel] = id;
    }

    void stopEffect(int id) {
        const auto found = std::ranges::find(playing_, id);
        if (found != playing_.end()) Mix_HaltChannel(static_cast<int>(found - playing_.begin()));
    }

private:
    struct Effect {
        Mix_Chunk* chunk = nullptr;
        // Step counts start at 0, so -1 lets the first request through.
        std::int64_t lastStep = -1;
    };

    Mix_Music* music_ = nullptr;
    std::map<std::string, Effect> effects_;
    // The id last started on each channel, indexed by channel. It stays after the sound ends,
    // until the channel is reused.
    std::array<int, kChannels> playing_{};
};

struct State {
    std::optional<Device> device;
    std::string music;
    std::vector<std::string> recent;
    int lastId = 0;
};

State& state() {
    return perRun<State>();
}

}  // namespace

bool openDevice() {
    if (state().device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        // Balances the successful init above, since no `Device` exists yet whose destructor would
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    state().device.emplace();
    return true;
}

void playMusic(std::string_view path) {
    state().music = path;
    if (state().device) state().device->playMusic(state().music);
}

void stopMusic() {
    state().music.clear();
    if (state().device) state().device->stopMusic();
}

const std::string& currentMusic() {
    return state().music;
}

// The id is returned even if nothing sounds, for want of a device or because the same effect
// already started in this step.
int playEffect(std::string_view path, bool loop) {
    State& audio = state();
    if (audio.recent.size() == kEffectsRemembered) audio.recent.erase(audio.recent.begin());
    audio.recent.emplace_back(path);
    ++audio.lastId;
    if (audio.device) audio.device->playEffect(audio.recent.back(), loop, audio.lastId);
    return audio.lastId;
}

void stopEffect(int id) {
    if (state().device) state().device->stopEffect(id);
}

const std::vector<std::string>& recentEffects() {
    return state().recent;
}

void setMusicVolume(float volume) {
    if (state().device) Mix_VolumeMusic(mixerVolume(volume));
}

void setEffectsVolume(float volume) {
    if (state().device) Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace engine::audio
