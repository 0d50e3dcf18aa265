/// Reads the user row's packed columns, as far as they make sense.
#pragma once

#include <array>
#include <string_view>
#include <vector>

using PackedEntry = std::array<int, 3>;

/// The first three numbers of a text such as "12:5,20,". One that is missing or unreadable is 0.
PackedEntry packedNumbers(std::string_view text);
/// The numbers of each closed "<a,b,c>" of the text.
std::vector<PackedEntry> packedEntries(std::string_view text);
