/// What the workshop's screens show in the same way.
#pragma once

#include <string>

#include "GameClass/Tools/Feedback.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/ItemBox.h"

/// A toast with the string table's text for `key`.
void pushText(const std::string& key, int colorIndex);

/// An item box that takes taps, centred on the child `marker` of `parent`.
ItemBox* addItemBoxAt(engine::Node* parent, std::string_view marker, std::string name);

/// Empty for an item that the item table lacks.
std::string itemName(int baseID);
/// The name in its quality's colour; nothing without an item.
void showItemName(engine::Label* label, const ItemDB* item);
/// The same, followed by the quality.
void showNameAndQuality(engine::Label* label, const ItemDB* item);
/// What the item's runes raise.
std::string runeAttributeName(const ItemDB& item);

void showStoneIcon(engine::Sprite* sprite, int stoneId);
/// Fills the "stoneCurrentText" and "stoneNeedText" of `parent`; the first is red when too few are held.
void showStonePrice(engine::Node* parent, int held, int needed, engine::Color enough = engine::kWhite);
/// The price, in red when the player cannot pay it.
void showGoldPrice(engine::Label* label, int price, engine::Color affordable = engine::kWhite);

struct RuneLook {
    const char* card;
    const char* nameKey;
    engine::Color color;
};

const RuneLook& runeLook(int tier);
