/// What the black market sells, and its two exchanges.
#pragma once

#include <optional>

#include "GameClass/Tools/Storage/ItemDB.h"
#include "engine/core/Geometry.h"

struct Item_t;

/// A good as it stood in its slot. It is a copy, because a restock may come at any second.
struct Offer {
    ItemDB good;
    const Item_t* base = nullptr;
    int price = 0;

    bool isSoldOut() const { return good.count < 1; }
};

/// Empty for a slot without a good, or with one that the tables no longer know.
std::optional<Offer> offerInSlot(int slot);

/// Whether the good still stands in its slot as it did; a restock may have replaced it.
bool isStillOffered(const Offer& offer);

/// Pays, moves the whole good to the bag, flying from that window point, and leaves its slot sold out.
/// An offer that has since left its slot is refused without charge.
bool buyOffer(const Offer& offer, engine::Vec2 from);

/// Pays and draws new goods for `count` slots from `firstSlot` on.
bool buyRestock(int firstSlot, int count, int price);
