/// The empty stacks that a new save starts with. Any other good gets its stack when it first arrives.
#pragma once

#include "GameClass/Config/ItemConfig.h"

struct SeededStack {
    int baseID;
    int quality;
};

inline constexpr SeededStack kSeededStacks[] = {
    {kItemIdCoupon, 0},
    {kItemIdHpPotion, 1},
    {kItemIdMpPotion, 1},
    {kItemIdRefineStone, 1},
    {kItemIdStoneFirst, 0},
    {kItemIdStoneFirst + 1, 1},
    {kItemIdStoneFirst + 2, 2},
    {kItemIdStoneFirst + 3, 3},
    {kItemIdStoneFirst + 4, 4},
    {kItemIdStoneLast, 5},
    {59, 1},
    {kItemIdBagSlot, 0},
};
