/// The rows of the save's small tables, as the stores hold them in memory.
#pragma once

#include <string>

/// The player's one progress row.
struct UserDB {
    int id = 0;
    int gold = 0;
    int exp = 0;
    int level = 0;
    int bottleHP = 0;
    int bottleMP = 0;
    int stone = 0;
    int checkpoint = 0;
    int plot = 0;
    int backVolume = 0;
    int effectsVolume = 0;
    std::string signIn;
    int shopTime = 0;    ///< `runTime` at the last hourly restock
    double runTime = 0;  ///< seconds played; the save keeps the whole ones
    std::string daily;
    std::string achievement;
    int bagCount = 60;
    int firstRunTime = 0;  ///< seconds since 1970
};

/// One hero. The four slots hold row ids of items, 0 for none; a skill of level 0 is not learned.
struct RoleDB {
    int id = 0;
    int weaponID = 0;
    int equipID = 0;
    int petID = 0;
    int leftPoint = 0;
    int tili = 0;     ///< stamina
    int liliang = 0;  ///< strength
    int minjie = 0;   ///< agility
    int zhili = 0;    ///< intellect
    int trousersID = 0;
    int skill1 = 0;
    int skill2 = 0;
    int skill3 = 0;

    bool operator==(const RoleDB&) const = default;
};

/// The result of one copy.
struct MissionDB {
    int id = 0;
    int difficultId = -1;
    int chapterId = -1;
    int copyId = -1;
    int missionID = -1;
    int star = -1;      ///< story: the best rating; special: (extra entries << 16) | entries used
    int timestamp = 0;  ///< YYYYMMDD of the last change
};

/// One lifetime counter.
struct RecordDB {
    int id = 0;
    int type = 0;
    int num = 0;
    int state = 0;
};
