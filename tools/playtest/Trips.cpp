// `playtest trips COUNT`: whether memory stays flat while the player goes between the hub and battles.
#include <unistd.h>

#include <cstdio>
#include <fstream>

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
/// By then every chapter and every panel has been seen, and the caches are full.
constexpr int kWarmUpTrips = 24;

double residentMegabytes() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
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
    const int trips = arguments.size() == 1 ? parseInt(arguments[0]).value_or(0) : 0;
    if (trips < 1) return fail("trips needs a number of trips");
    game.launch();
    skipIntroductions();
    double before = 0;
    for (int trip = 0; trip < kWarmUpTrips + trips; ++trip) {
        if (trip == kWarmUpTrips) before = residentMegabytes();
        if (!makeTrip(game, trip)) return fail("a trip did not get there");
    }
    std::printf("before_mb=%.1f after_mb=%.1f\n", before, residentMegabytes());
    return true;
}
