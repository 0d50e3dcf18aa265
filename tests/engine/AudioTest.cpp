// The built sounds, through the real mixer on SDL's dummy audio driver.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "tests/support/EditedAssets.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A 16-bit sample reaches from -32768 to 32767, and the limits below are fractions of that: a
// tenth is 3276 and two thirds are 21845.
constexpr int kFullScale = 32768;
/// Left and right for two milliseconds.
constexpr std::size_t kMoment = std::size_t{2} * 88;

using Samples = std::span<const Sint16>;

// The hint has override priority, so an SDL_AUDIODRIVER variable in the environment cannot bring
// in a real device.
bool openDummyDevice() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return audio::openDevice();
}

bool isMusic(const std::string& sound) {
    return sound.starts_with("mp3/music_") || sound == "mp3/main_background.mp3";
}

/// Left and right in turn; empty when the file does not decode.
std::vector<Sint16> decode(const std::string& sound) {
    // SDL_mixer converts a chunk to the format of the open device, so the device must be open
    // first, and the cast below holds only while that format has 16-bit samples.
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(assetPath(sound).c_str()),
                                                                 Mix_FreeChunk);
    if (!chunk) return {};
    const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
    // The samples are copied out because the chunk is freed on return; alen counts bytes, hence
    // the division.
    return {first, first + chunk->alen / sizeof(Sint16)};
}

// Needs at least one sample, as minmax has no answer for an empty range. The negation is done in
// int, so -32768 gives 32768 without overflow.
int peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest);
}

/// The largest change of the left channel from one sample to the next.
int steepestStep(Samples samples) {
    int steepest = 0;
    // Starting at 2 and going by 2 stays on even indices, which hold the left channel.
    for (std::size_t i = 2; i < samples.size(); i += 2) {
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
    }
    return steepest;
}

void expectSeamless(Samples loop) {
    const Samples end = loop.last(kMoment);
    const Samples start = loop.first(kMoment);
    EXPECT_GT(std::min(peak(end), peak(start)), kFullScale / 200) << "a gap at the seam";
    // The jump from the last left sample, at index 174 of 176, to the first one may be no larger
    // than a step the sound itself makes near the seam.
    EXPECT_LE(std::abs(start[0] - end[kMoment - 2]), std::max(steepestStep(end), steepestStep(start)))
        << "a click at the seam";
}

using AudioTest = EngineTest;

TEST_F(AudioTest, EverySoundPlaysAndLeavesHeadroomAndMusicLoopsWithoutASeam) {
    ASSERT_TRUE(openDummyDevice());
    const std::vector<std::string> sounds = listAssets(".mp3");
    ASSERT_TRUE(std::ranges::any_of(sounds, isMusic));

    for (const std::string& sound : sounds) {
        SCOPED_TRACE(sound);
        const std::vector<Sint16> samples = decode(sound);
        // Stops the test before an empty or tiny decode reaches peak and expectSeamless, which
        // both need samples to look at.
        ASSERT_GT(samples.size(), kMoment);
        EXPECT_GT(peak(samples), kFullScale / 10);
        EXPECT_LT(peak(samples), kFullScale * 2 / 3);

        if (isMusic(sound)) {
            expectSeamless(samples);
            audio::playMusic(sound);
            EXPECT_TRUE(Mix_PlayingMusic());
        } else {
            // Looped, so that it cannot have ended by the time it is counted.
            const int id = audio::playEffect(sound, true);
            // Mix_Playing counts effect channels and not music, so a track still running from an
            // earlier turn does not disturb the count.
            EXPECT_EQ(Mix_Playing(-1), 1);
            audio::stopEffect(id);
            EXPECT_EQ(Mix_Playing(-1), 0);
        }
    }
}

TEST(BrokenSoundTest, IsReportedAndPlaysNothing) {
    EditedAssets assets;
    assets.write("levelup.mp3", "not a sound");
    PlaytestOptions options;
    options.assetFolder = assets.folder();
    Playtest game(options);
    ASSERT_TRUE(openDummyDevice());

    audio::playEffect("levelup.mp3", true);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_THAT(game.takeFaults(), testing::ElementsAre(testing::HasSubstr("levelup.mp3")));
}

}  // namespace
