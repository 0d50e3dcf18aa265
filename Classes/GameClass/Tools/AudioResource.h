/// The game's one entry to sound. Names come without ".mp3"; a missing file is skipped silently.
#pragma once

#include <string>
#include <string_view>

inline constexpr const char* bgMusicKey = "bgMusicKey";
inline constexpr const char* effectMusicKey = "effectMusicKey";

class AudioResource {
public:
    AudioResource();
    static AudioResource* shareAudioResource();

    /// The music last asked for while music was on.
    const std::string& getBgMusicFile() const { return bgMusicFile_; }
    void setBgMusicFile(std::string file) { bgMusicFile_ = std::move(file); }
    bool getIsBgMusicOpen() const { return musicOn_; }
    void setIsBgMusicOpen(bool on);
    bool getIsSoundEffectOpen() const { return effectsOn_; }
    void setIsSoundEffectOpen(bool on);

    /// 1 when the request was taken, else 0.
    int playBgSound(std::string_view name);
    void stopBgSound();
    /// The effect's id, or -1.
    int playEffect(std::string_view name, bool loop = false);
    void stopEffect(int id);

private:
    void startMusic();

    std::string bgMusicFile_;
    bool musicOn_ = true;
    bool effectsOn_ = true;
};
