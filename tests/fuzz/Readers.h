/// Every reader of outside bytes behind one door, for the fuzzer and for the test that replays its finds.
#pragma once

#include <string>

/// Reads the bytes as a "table", "layout", "sheet", "skeleton", "atlas", "settings" or "packed" column, and
/// uses what comes of it. Needs no running engine. False for any other kind.
bool feedReader(const std::string& kind, const std::string& bytes);
