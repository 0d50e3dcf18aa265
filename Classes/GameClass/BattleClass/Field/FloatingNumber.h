/// The numbers that pop up over a fight and remove themselves.
#pragma once

#include "engine/scene/Node.h"

/// The cell of every digit strip of the battle.
inline constexpr engine::Size kDigitCell{25, 33};

// Scattered around a point of the map.
void floatDamage(engine::Node& map, engine::Vec2 head, int amount, bool critical);
void floatExperience(engine::Node& map, engine::Vec2 foot, int amount);
void floatGold(engine::Node& map, engine::Vec2 foot, int amount);

// Carried along by a unit, whose middle is `height` above its feet.
void floatHealthGain(engine::Node& unit, float height, int amount);
void floatManaGain(engine::Node& unit, float height, int amount);
