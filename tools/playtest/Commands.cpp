/*
 * Reports a failed command on stderr and turns a text argument into a whole number within
 * inclusive bounds, throwing when it cannot.
 */
#include "tools/playtest/Commands.h"

#include <iostream>
#include <optional>

#include "engine/core/Text.h"

bool fail(const std::string& reason) {
    std::cerr << "playtest: " << reason << '\n';
    return false;
}

int countArgument(const std::string& text, int least, int most, const std::string& reason) {
    const std::optional<int> count = engine::parseInt(text);
    if (!count || *count < least || *count > most) throw BadArguments(reason);
    return *count;
}
