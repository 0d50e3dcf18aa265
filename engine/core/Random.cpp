#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

// The standard fixes this generator's output, so a seed means the same everywhere.
std::mt19937_64 generator;

}  // namespace

int random() {
    return static_cast<int>(generator() >> 33);
}

float randomUnit() {
    constexpr int kBits = 24;
    return static_cast<float>(generator() >> (64 - kBits)) / (1 << kBits);
}

void seedRandom(std::uint64_t seed) {
    generator.seed(seed);
}

}  // namespace engine
