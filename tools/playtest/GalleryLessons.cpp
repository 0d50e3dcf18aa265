// The gallery's section for the hub's lessons: every highlight that a new player meets.
#include "engine/core/Format.h"
#include "tools/playtest/Gallery.h"
#include "tools/playtest/Lessons.h"

void showLessons(Gallery& gallery) {
    constexpr int kPulseFrames = 26;

    int shown = 0;
    for (int wins = 0; wins <= kWinsForAllLessons; ++wins) {
        returnToHub(gallery.game, wins);
        while (const auto highlight = awaitHighlight(gallery.game)) {
            gallery.game.wait(kPulseFrames);
            gallery.shot(engine::format("lesson_%02d_of_%d", ++shown, lessonOnShow()));
            gallery.game.tap(highlight->center());
        }
    }
    gallery.require(finishedLessons() == kAllLessons, "all nine lessons");
}
