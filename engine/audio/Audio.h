/// Music and sound effects. Without a sound device everything still answers, silently.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

inline constexpr int kNoEffect = -1;

/// Called by a host that wants to be heard. False when there is no device.
bool openDevice();

/// Loops the file from its beginning, in place of any music that plays.
void playMusic(std::string_view path);
void stopMusic();
/// The file that plays; empty when none does.
const std::string& currentMusic();

/// Returns an id for `stopEffect`.
int playEffect(std::string_view path, bool loop);
void stopEffect(int id);
/// The last few effects started, oldest first.
const std::vector<std::string>& recentEffects();

/// 0 to 1.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);

}  // namespace engine::audio
