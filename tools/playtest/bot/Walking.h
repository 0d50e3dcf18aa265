/// Getting along the current battle's map.
#pragma once

class Playtest;
class Thumbs;

/// How many frames a tap takes, and so one turn of whoever holds the thumbs.
inline constexpr int kTurnFrames = 3;

/// Where the next wave starts; the hero's own place when there is none.
float wayOn();
/// One turn of walking towards `x`, with a jump at a wall and a second one if the first falls short.
void walkTowards(Playtest& game, Thumbs& thumbs, float x);
