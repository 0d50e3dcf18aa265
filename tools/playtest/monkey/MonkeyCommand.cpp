// `playtest monkey`: lets the monkey loose, stops at the first fault and tells how far it got.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/RichSave.h"
#include "tools/playtest/monkey/Monkey.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

bool playUntilFault(Playtest& game, Monkey& monkey, int frames) {
    while (monkey.framesPlayed() < frames) {
        // Faults are collected after each slice of at most kStepsPerSecond frames. If that were
        // 60, a run of 130 frames would go 60, 60, 10.
        const auto complaint = monkey.play(std::min(kStepsPerSecond, frames - monkey.framesPlayed()));
        std::vector<std::string> faults = game.takeFaults();
        // A complaint from the monkey joins the game's own faults, so both are reported together.
        if (complaint) faults.push_back(*complaint);
        if (faults.empty()) continue;
        std::cerr << game.tree();
        // The number is where the slice ended; the fault itself may have come at an earlier frame
        // of that slice.
        for (const std::string& fault : faults) fail(format("by frame %d: %s", monkey.framesPlayed(), fault));
        return false;
    }
    return true;
}

void reportReach(const Monkey& monkey, const fs::path& assets) {
    std::set<std::string> missed;
    for (const fs::path& file : fs::recursive_directory_iterator(assets / "zub")) {
        // Paths are made relative to the asset folder, as in "zub/name.zub", to be compared with
        // those the monkey has noted.
        const std::string layout = file.lexically_relative(assets);
        // Only the stem is kept, so files of the same name in different folders count as one
        // missed layout.
        if (file.extension() == ".zub" && !monkey.layoutsSeen().contains(layout)) missed.insert(file.stem());
    }
    std::cout << "never reached:";
    for (const std::string& name : missed) std::cout << ' ' << name;
    std::cout << '\n';
    std::cout << format("frames=%d missions=%d layouts=%d layouts_missed=%d\n", monkey.framesPlayed(),
                        monkey.missionsSeen().size(), monkey.layoutsSeen().size(), missed.size());
}

}  // namespace

bool runMonkey(Playtest& game, const Arguments& arguments) {
    const std::string refusal = "monkey needs a number of frames, and then \"rich\" or nothing";
    if (arguments.empty() || arguments.size() > 2) throw BadArguments(refusal);
    const bool rich = arguments.size() == 2;
    if (rich && arguments[1] != "rich") throw BadArguments(refusal);
    const int frames = countArgument(arguments[0], 1, std::numeric_limits<int>::max(), refusal);
    game.launch();
    // An exit code of zero or more after the launch ends the command before a Monkey is made.
    if (game.exitCode() >= 0) return false;
    if (rich && !makeSaveRich()) return fail("cannot make the save rich");

    Monkey monkey(game);
    const bool clean = playUntilFault(game, monkey, frames);
    // The reach is printed after a fault too, and covers the frames played until then.
    reportReach(monkey, game.options().assetFolder);
    return clean;
}
