/// The commands of the `playtest` program; main.cpp lists them. Each returns false after saying why it
/// failed, and throws `BadArguments` for arguments that it cannot take.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

class Playtest;

using Arguments = std::vector<std::string>;

bool runScript(Playtest& game, const Arguments& arguments);
bool runCheck(Playtest& game, const Arguments& arguments);
bool runTrips(Playtest& game, const Arguments& arguments);
bool runGallery(Playtest& game, const Arguments& arguments);
bool runCampaign(Playtest& game, const Arguments& arguments);
bool runMonkey(Playtest& game, const Arguments& arguments);
bool runBench(Playtest& game, const Arguments& arguments);

/// Prints the reason and returns false.
bool fail(const std::string& reason);

/// Thrown by a command that cannot take its arguments: `playtest` then shows how it is used and exits 2.
class BadArguments : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The whole number that `text` is, when it lies from `least` to `most`. Otherwise throws `BadArguments`
/// with the reason.
int countArgument(const std::string& text, int least, int most, const std::string& reason);
