/// Following and skipping the hub's lessons, for the bot, the gallery and tests. In a script,
/// `tap lessonHighlight` answers the step on show.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"

class Playtest;

inline constexpr int kAllLessons = 0b11'1111'1110;
/// The last lesson comes when this many stages have been won.
inline constexpr int kWinsForAllLessons = 7;

/// The id of the lesson whose overlay is up, or 0.
int lessonOnShow();
/// As stored: bit i says that lesson i is finished.
int finishedLessons();
/// Steps until a highlight waits for a touch and gives its window rectangle. Nothing once no lesson is up.
std::optional<engine::Rect> awaitHighlight(Playtest& game);
/// Touches every highlight until no lesson is up; the first lesson ends in a battle. False when one does not
/// end.
bool followLessons(Playtest& game);

/// Enters a new hub with the story's first `wins` stages won, and their experience earned, without a fight.
void returnToHub(Playtest& game, int wins);
/// Marks every lesson as seen, the one on show included.
void skipLessons();
