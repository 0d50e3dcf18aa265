/// Time as the game sees it.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

struct DateTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The wall clock, in seconds and in milliseconds since 1970.
std::int64_t now();
std::int64_t nowMillis();

/// A moment in the player's time zone, and back.
DateTime localTime(std::int64_t seconds = now());
std::int64_t secondsOf(const DateTime& local);

/// Detaches the wall clock from the system's: it reads `local` now and then moves only with the steps.
void setClock(const DateTime& local);

/// Steps taken since the engine started. The director counts them with `countStep`.
std::int64_t stepCount();
void countStep();

}  // namespace engine
