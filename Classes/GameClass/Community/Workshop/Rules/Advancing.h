/// Raising an item's quality with stones and gold.
#pragma once

#include "GameClass/Community/Workshop/Rules/Supplies.h"

/// The record of the item's next quality; null at the top.
const STAdvanced_t* nextAdvance(const ItemDB& item);

/// How many stones the bag lacks for that step.
int missingStones(const STAdvanced_t& step);
/// One exchange: the step's stones and gold for one quality more, counted towards tasks and achievements.
bool advanceItem(ItemDB& item, const STAdvanced_t& step);
