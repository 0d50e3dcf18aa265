/// The one source of chance, so that a seed replays a game exactly.
#pragma once

#include <cstdint>

namespace engine {

/// Uniform over 0 to 2147483647.
int random();
/// Uniform over [0, 1).
float randomUnit();
void seedRandom(std::uint64_t seed);

}  // namespace engine
