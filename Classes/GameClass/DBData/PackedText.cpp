/*
 * Cuts a text at each '>' and reads up to three numbers from what follows the nearest '<' before
 * it.
 */
#include "GameClass/DBData/PackedText.h"

#include <charconv>

PackedEntry packedNumbers(std::string_view text) {
    PackedEntry numbers{};
    for (int& number : numbers) {
        // A failed parse or an overflow leaves the number at 0, and reading goes on after the next
        // separator.
        std::from_chars(text.data(), text.data() + text.size(), number);
        const std::size_t separator = text.find_first_of(":,");
        if (separator == text.npos) break;
        text.remove_prefix(separator + 1);
    }
    return numbers;
}

std::vector<PackedEntry> packedEntries(std::string_view text) {
    std::vector<PackedEntry> entries;
    for (std::size_t close = text.find('>'); close != text.npos; close = text.find('>')) {
        const std::size_t open = text.rfind('<', close);
        if (open != text.npos) entries.push_back(packedNumbers(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
    return entries;
}
