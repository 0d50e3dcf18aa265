/// The shortcut to a stocked bag, for the gallery, the bench and tests.
#pragma once

struct ItemDB;

/// Stores a new piece or pet and gives its record; null when that fails.
ItemDB* givePiece(int baseID, int level, int quality);
/// Gives the swordsman that many pieces of every kind, tier and quality.
bool fillBag(int pieces);
