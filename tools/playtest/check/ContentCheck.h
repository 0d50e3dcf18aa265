/// The content check: loads everything the tables name and holds it against the rules the code relies on.
#pragma once

#include <string>
#include <vector>

/// One line for each fault, "FILE: RECORD: what is wrong". It needs the engine started and runs a scene of
/// its own, so the game must not have been launched.
std::vector<std::string> checkContent();
