/// The commands of the `playtest` program; main.cpp lists them. Each returns false after saying why it
/// failed.
#pragma once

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
