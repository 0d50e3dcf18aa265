/// Picking one entry of a list by weight.
#pragma once

#include <functional>

#include "engine/core/Random.h"

/// Draws below the total weight (plus `extraDraws`) and gives the first entry whose running sum reaches the
/// draw. `weightOf` is a function or a member pointer. Null when the weights do not add up to 1 or more.
template <class List, class WeightOf>
auto pickByWeight(const List& entries, WeightOf weightOf, int extraDraws = 0)
    -> decltype(&*std::begin(entries)) {
    long long total = 0;
    for (const auto& entry : entries) total += std::invoke(weightOf, entry);
    if (total <= 0) return nullptr;

    long long left = engine::random() % (total + extraDraws);
    for (const auto& entry : entries) {
        left -= std::invoke(weightOf, entry);
        if (left <= 0) return &entry;
    }
    return nullptr;
}
