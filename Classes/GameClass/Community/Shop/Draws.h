/// What a draw ticket yields.
#pragma once

#include <vector>

#include "GameClass/Tools/Storage/ItemDB.h"

struct Coupon_t;

/// The ticket's draws from its base pool and then from its guarantee pool, for a player of that level.
/// Nothing is paid or stored. A draw that finds no prize is left out.
std::vector<ItemDB> drawPrizes(const Coupon_t& ticket, int level);

/// Pays for the ticket and puts its prizes into the bag. Empty when nothing was bought; the player has then
/// been told why.
std::vector<ItemDB> buyDraws(const Coupon_t& ticket);
