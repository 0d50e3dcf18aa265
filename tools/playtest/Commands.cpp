#include "tools/playtest/Commands.h"

#include <iostream>

bool fail(const std::string& reason) {
    std::cerr << "playtest: " << reason << '\n';
    return false;
}
