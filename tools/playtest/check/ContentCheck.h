/// The content check: loads everything the tables name and holds it against the rules the code relies on,
/// and looks for every resource that the sources name.
#pragma once

#include <string>
#include <vector>

/// The folder Classes of the tree that this program was built from.
extern const char* const kGameSources;

/// One line for each fault, "FILE: RECORD: what is wrong". It needs the engine started and runs a scene of
/// its own, so the game must not have been launched.
std::vector<std::string> checkContent(const std::string& sourceFolder = kGameSources);
