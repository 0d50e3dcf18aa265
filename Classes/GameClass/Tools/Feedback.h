/// What gives the game its common feel: quality colours, the button press, interface sounds and banners.
#pragma once

#include <array>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {
class Node;
class Sprite;
struct DateTime;
}  // namespace engine

/// Item qualities 0 to 5, then the two kinds of message.
inline constexpr std::array<engine::Color, 8> _qualityColor{{
    {255, 255, 255},
    {10, 180, 10},
    {91, 180, 255},
    {255, 80, 255},
    {255, 20, 80},
    {255, 255, 127},
    {232, 237, 57},
    {255, 0, 0},
}};
inline constexpr int kColorPlain = 0;
inline constexpr int kColorGold = 6;
inline constexpr int kColorWarning = 7;

/// The entry of `_qualityColor`, with the index held to the table.
engine::Color qualityColor(int index);

/// Shrinks a button while it is pressed. Call it for every phase.
void showButtonPress(engine::Node* sender, engine::TouchPhase phase);
/// The same with the touch sound.
void setButtonEffect(engine::Node* sender, engine::TouchPhase phase);

void playNormalTouchSound();
void playCloseOrReturnSound();
void playEnterBattleSound();
void playGetItemSound();

/// A date as YYYYMMDD, and the local date in that form.
int dateInteger(const engine::DateTime& date);
int getTodayInteger();

/// The looping sparkle of a top-quality item, named "effectSprite".
engine::Sprite* createItemEffect();

/// The banner that counts the fighting power from its old value to its new one.
void showFightingChangeEffect(int oldValue, int newValue);
