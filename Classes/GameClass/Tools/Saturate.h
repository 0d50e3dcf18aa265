/// Arithmetic for gold, counts and progress, which stop at their limits instead of wrapping.
#pragma once

#include <algorithm>
#include <limits>

/// `amount + change`, kept between 0 and the largest int.
constexpr int addSaturating(int amount, long long change) {
    return static_cast<int>(std::clamp<long long>(amount + change, 0, std::numeric_limits<int>::max()));
}
