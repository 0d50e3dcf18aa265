// `playtest trips COUNT`: whether memory stays flat while the player goes between the hub and battles.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "GameClass/Config/ConfigManager.h"
#include "engine/core/Text.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Panels.h"
#include "tools/playtest/Playtest.h"

using namespace engine;

namespace {

constexpr int kChapters = 6;
constexpr int kPanels = 8;
constexpr int kFightFrames = 240;
/// After this many trips the same chapters and panels come round again. Each needs its own amount of memory,
/// so only whole rounds can be compared.
constexpr int kRound = 24;

/// What is allocated, textures included. The resident size also counts whatever freed memory the allocator
/// keeps.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

bool makeTrip(Playtest& game, int trip) {
    if (!enterCopy(game, ConfigManager::sharedInstance()->getCopy(1, 1 + trip % kChapters, 1))) return false;
    game.press("D");
    game.press("J");
    game.wait(kFightFrames);
    game.release("J");
    game.release("D");
    game.draw();
    if (!openPanel(game, 1 + trip % kPanels, 0)) return false;
    game.draw();
    return true;
}

}  // namespace

bool runTrips(Playtest& game, const Arguments& arguments) {
    const std::string refusal = "trips needs a number of trips";
    if (arguments.size() != 1) throw BadArguments(refusal);
    // The first round is counted on top.
    const int trips = countArgument(arguments[0], 1, std::numeric_limits<int>::max() - kRound, refusal);
    game.launch();
    skipIntroductions();
    std::vector<double> used;
    for (int trip = 0; trip < kRound + trips; ++trip) {
        if (!makeTrip(game, trip)) return fail("a trip did not get there");
        used.push_back(heapMegabytes());
    }
    std::printf("before_mb=%.1f after_mb=%.1f\n", *std::max_element(used.begin(), used.begin() + kRound),
                *std::max_element(used.end() - kRound, used.end()));
    return true;
}
