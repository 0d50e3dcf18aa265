/// Plays at random for as long as it is told, and notices when the game has stopped answering.
/// The same seed, date and save give the same run.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "tools/playtest/monkey/Dice.h"
#include "tools/playtest/monkey/Hands.h"

class Playtest;

class Monkey {
public:
    /// The game must have been launched.
    explicit Monkey(Playtest& game);

    /// Stops early, and says why, when input has stayed off for five seconds or two minutes of touches and
    /// keys have found no way out of an overlay.
    std::optional<std::string> play(int frames);

    int framesPlayed() const { return frame_; }
    const std::set<std::string>& layoutsSeen() const { return layouts_; }
    const std::set<int>& missionsSeen() const { return missions_; }

private:
    std::optional<std::string> watch();
    void noteProgress();
    void disturb();
    void jump();
    void jumpToPanel();
    void jumpToStage();
    void jumpInTime();
    void restart();

    Playtest& game_;
    Dice dice_;
    Hands hands_;
    int frame_ = 0;
    int nextJump_;
    // The last frames in which input was on, and in which no overlay was up.
    int inputOnAt_ = 0;
    int freeAt_ = 0;
    std::int64_t latestTime_ = 0;
    std::set<std::string> layouts_;
    std::set<int> missions_;
};
