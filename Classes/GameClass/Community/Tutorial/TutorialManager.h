/// The chain of the hub's lessons: which one is pending, whether it may start, and which are finished.
#pragma once

#include "engine/core/Object.h"

class TutorialLayer;
struct Tutorial_t;

/// 1 to 9 are the lessons of the table.
enum kTutorialIdMask : int {
    kTutorialNext = 0,    ///< Whichever is pending.
    kTutorialGear = 2,    ///< Begins with the swordsman's gear taken off.
    kTutorialOnGain = 8,  ///< Outside the chain: it comes with the first gain that flies in.
    kTutorialNone = 10,
};

/// The stored setting in which bit i says that lesson i is finished.
inline constexpr const char* kTutorialMaskKey = "tutorialMask";

class TutorialManager {
public:
    static TutorialManager* getInstance();
    TutorialManager();

    /// Starts the lesson if the hub is free and the lesson's condition holds; otherwise it stays pending.
    bool runTuturial(kTutorialIdMask id);
    /// Marks the lesson finished and goes on with the chain.
    void closeTuturial(kTutorialIdMask id);
    /// Makes the first unfinished lesson of the chain the pending one.
    void goNextTuturial();

    /// The lesson on show and its overlay, or null.
    Tutorial_t* curTutorial = nullptr;
    engine::Weak<TutorialLayer> tutorialLayer;
    int doneMask = 0;
    /// The pending or running lesson.
    kTutorialIdMask curTutorialId = kTutorialNone;

private:
    bool isDone(int id) const { return doneMask & (1 << id); }
    bool start(Tutorial_t& lesson);
};
