// The real game without a window: scripts, pictures, checks, a bot and a bench.
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/host/Options.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Playtest.h"

using namespace engine;

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

struct Command {
    std::string_view name;
    // Shown in the usage text. An empty one also makes run refuse any argument for the command.
    std::string_view arguments;
    bool (*run)(Playtest&, const Arguments&);
};

constexpr Command kCommands[] = {
    {"script", "FILE|-", runScript},
    {"check", "", runCheck},
    {"gallery", "DIR [SECTION]", runGallery},
    {"campaign", "[--until D-C-N] [--no-upgrades] [--hero N] [--trials]", runCampaign},
    {"monkey", "FRAMES [rich]", runMonkey},
    {"bench", "[MONSTERS]", runBench},
    {"trips", "COUNT", runTrips},
};

/// A field out of its range, as minute 99, would carry into the next and give another moment.
bool isRealMoment(const DateTime& clock) {
    // There and back through seconds: 30 February returns as a day in March, so the comparison
    // fails.
    const DateTime real = localTime(secondsOf(clock));
    return real.year == clock.year && real.month == clock.month && real.day == clock.day &&
           real.hour == clock.hour && real.minute == clock.minute;
}

bool parseClock(const std::string& text, DateTime& clock) {
    int length = 0;
    // The %n stores how many characters were read and is not counted among the five fields.
    // Comparing it with the length refuses trailing text, as in "T10:30x".
    const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &clock.year, &clock.month,
                                   &clock.day, &clock.hour, &clock.minute, &length);
    return fields == 5 && length == std::ssize(text) && isRealMoment(clock);
}

// The callbacks keep references to setup and write into it when options are read, so setup must
// stay in place as long as the list is in use.
std::vector<Option> optionsFor(PlaytestOptions& setup) {
    const auto takeSeed = [&setup](const std::string& value) {
        // Text that is not a number becomes -1 and is refused together with negative seeds. 0 is a
        // valid seed.
        const int seed = parseInt(value).value_or(-1);
        setup.seed = seed;
        return seed >= 0;
    };
    return {
        folderOption("--save", setup.saveFolder),
        folderOption("--assets", setup.assetFolder),
        {"--seed", "N", takeSeed},
        sizeOption(setup.size),
        {"--clock", "YYYY-MM-DDTHH:MM",
         [&setup](const std::string& value) { return parseClock(value, setup.clock); }},
        flagOption("--log", setup.printLog),
    };
}

// Returns the exit status as well as printing, so a caller can report bad usage and leave in one
// statement.
int usage(const std::string& fault, const std::vector<Option>& options) {
    fail(fault);
    std::cerr << "usage: playtest " << describeOptions(options) << " COMMAND\n";
    for (const Command& command : kCommands)
        std::cerr << "  " << command.name << (command.arguments.empty() ? "" : " ") << command.arguments
                  << '\n';
    return kBadUsage;
}

int run(const Command& command, const PlaytestOptions& setup, const Arguments& arguments,
        const std::vector<Option>& options) {
    try {
        // A command that is listed without arguments takes none.
        if (command.arguments.empty() && !arguments.empty())
            throw BadArguments(format("%s takes nothing, not %s", command.name, arguments.front()));
        // Made inside the try block, so a runtime error while the game starts also ends in a
        // message and status 1. Arguments to a command that takes none are refused before this.
        Playtest game(setup);
        bool passed = command.run(game, arguments);
        // Faults still held by the game count even if the command itself passed. All of them are
        // printed, and the result of fail replaces passed.
        for (const std::string& fault : game.takeFaults()) passed = fail(fault);
        return passed ? 0 : kFailed;
    } catch (const BadArguments& refusal) {
        // Wrong arguments show the usage and give status 2. A runtime error below prints only its
        // message and gives 1.
        return usage(refusal.what(), options);
    } catch (const std::runtime_error& error) {
        fail(error.what());
        return kFailed;
    }
}

}  // namespace

int main(int count, char** words) {
    PlaytestOptions setup{.assetFolder = defaultAssetFolder()};
    const auto options = optionsFor(setup);
    Arguments arguments(words + 1, words + count);
    // Options are taken first, so that the front of what remains can be read as the command.
    if (const auto fault = takeOptions(arguments, options)) return usage(*fault, options);
    if (arguments.empty()) return usage("no command", options);
    const Command* command = std::ranges::find(kCommands, arguments.front(), &Command::name);
    if (command == std::end(kCommands)) return usage("unknown command " + arguments.front(), options);
    // Tested only once the command is known, so a mistyped command is reported before a bad
    // folder.
    if (const auto fault = checkAssetFolder(setup.assetFolder)) return usage(*fault, options);
    // The command name is left out, so a command sees only its own arguments.
    return run(*command, setup, {arguments.begin() + 1, arguments.end()}, options);
}
