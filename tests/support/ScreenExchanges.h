/// Every exchange that a player can make, as the touches that make it, and a way to see what reached the
/// save.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

class Playtest;

/// Long enough for any exchange and its animations.
inline constexpr int kSettleFrames = 90;

struct ScreenExchange {
    std::string name;
    /// Takes a launched game on a rich save to the last moment before the exchange.
    std::function<void(Playtest&)> prepare;
    /// The touch or the event that makes it.
    std::function<void(Playtest&)> begin;
    bool byThePlayer = true;

    friend void PrintTo(const ScreenExchange& exchange, std::ostream* out) { *out << exchange.name; }
};

std::vector<ScreenExchange> screenExchanges();
/// The one of that name; a failure of the test if there is none.
ScreenExchange screenExchange(const std::string& name);

/// Every row of the open save, one a line, without the play time.
std::string savedRows();
/// Whether the open save passes SQLite's integrity check.
bool saveIsIntact();
/// Whether the save in `folder` has a journal that the next start rolls back. A committed one starts with
/// zeros.
bool journalIsLive(const std::string& folder);
