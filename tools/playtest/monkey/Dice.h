/// The monkey's own chance, so that its choices do not disturb the game's.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "engine/core/Geometry.h"

class Dice {
public:
    explicit Dice(std::uint64_t seed) : source_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(source_() % (high - low + 1)); }
    bool percent(int chance) { return between(1, 100) <= chance; }
    /// The choices must not be empty.
    auto oneOf(const auto& choices) { return choices[source_() % std::size(choices)]; }
    engine::Vec2 inside(const engine::Rect& box) {
        return {box.x + box.width * share(), box.y + box.height * share()};
    }

private:
    float share() { return static_cast<float>(between(0, 1000)) / 1000; }

    std::mt19937_64 source_;
};
