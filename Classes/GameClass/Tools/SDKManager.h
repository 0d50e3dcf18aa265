/// The game's three calls to the application that carries it: analytics, the sound mask and more games.
#pragma once

#include <functional>
#include <string>
#include <string_view>

enum KStaticsEvent {
    kStaticsCopyStart = 1,
    kStaticsHeroDie = 2,
    kStaticsCopyEnd = 3,
    kStaticsAction = 5,
};

class SDKManager {
public:
    static SDKManager* getInstance();

    /// The user store says who is playing as soon as it has its row, which fixes `dayNumber` for the run.
    void setPlayer(long long firstRunSeconds, std::function<int()> currentLevel);

    /// Sends the id with "day_level_text", or "day_level" for an empty text.
    void staticsEvent(int eventId, std::string_view text);
    void _staticsEvents(const std::string& idText, const std::string& payload);
    /// Above 0 when sound should start switched on.
    int getSoundMask();
    void viewMoreGames();

    /// Days since the first start, in whole UTC days; the first is 1.
    int dayNumber = 1;

private:
    std::function<int()> currentLevel_;
};
