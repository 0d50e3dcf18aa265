/// How often a special copy may still be entered today, and buying one more entry with coupons.
#pragma once

struct Copy_t;

/// Brings `specialCopyUsed` and `specialCopyExtra` up to date, and tells whether an entry is left.
bool readTodaysEntries(Copy_t& copy);

int couponsHeld();

/// Takes the copy's price in coupons and allows one more entry today. False when they do not suffice.
bool buyExtraEntry(Copy_t& copy);
