/*
 * Gives the time either from the system clock or, once `setClock` has been called, from a fixed
 * moment plus the steps counted since. `now`, and with it the default of `localTime`, follows
 * whichever source is in force.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <optional>

#include "engine/core/Lifetime.h"

namespace engine {
namespace {

constexpr int kFirstYear = 1900;

struct ClockState {
    std::int64_t steps = 0;
    std::int64_t stepsWhenSet = 0;
    std::optional<std::int64_t> millisWhenSet;
};

}  // namespace

std::int64_t now() {
    return nowMillis() / 1000;
}

std::int64_t nowMillis() {
    const ClockState& clock = perRun<ClockState>();
    // Computed from the total number of steps, so rounding does not build up: 1 step gives 16 ms,
    // 90 steps give 1500.
    if (clock.millisWhenSet)
        return *clock.millisWhenSet + (clock.steps - clock.stepsWhenSet) * 1000 / kStepsPerSecond;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

DateTime localTime(std::int64_t seconds) {
    const std::time_t moment = seconds;
    std::tm parts{};
    if (!localtime_r(&moment, &parts)) return {};
    return {parts.tm_year + kFirstYear,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec};
}

std::int64_t secondsOf(const DateTime& local) {
    // A negative `tm_isdst` leaves it to `mktime` to work out whether daylight saving applies at
    // that moment.
    std::tm parts{.tm_sec = local.second,
                  .tm_min = local.minute,
                  .tm_hour = local.hour,
                  .tm_mday = local.day,
                  .tm_mon = local.month - 1,
                  .tm_year = local.year - kFirstYear,
                  .tm_isdst = -1};
    return std::mktime(&parts);
}

void setClock(const DateTime& local) {
    ClockState& clock = perRun<ClockState>();
    clock.millisWhenSet = secondsOf(local) * 1000;
    clock.stepsWhenSet = clock.steps;
}

std::int64_t stepCount() {
    return perRun<ClockState>().steps;
}

void countStep() {
    ++perRun<ClockState>().steps;
}

}  // namespace engine
