/// Stage results: the best stars of each story copy and today's entries of each special copy.
#pragma once

#include <map>
#include <tuple>

#include "GameClass/DBData/Store.h"
#include "GameClass/Tools/Storage/Rows.h"

struct Copy_t;

class MissionDBData : public Store<MissionDBData> {
public:
    /// Also drops the special copies' counters of earlier days.
    bool getData() override;

    /// Stores a copy of `result`, stamped today; a special copy starts at one entry used.
    bool insertData(const MissionDB* result);
    /// Saves a changed result; on a new day a special copy restarts at one entry used.
    bool update(const MissionDB* result);
    /// Makes `counter` the special copy's `star` for today, whatever was stored before.
    bool setTodaysCounter(const Copy_t* copy, int counter);
    bool deleteDate(const MissionDB* result);

    /// Null for a copy without a result.
    MissionDB* getMissionDB(int difficultId, int chapterId, int copyId);
    MissionDB* getMissionDBByCopyData(const Copy_t* copy);
    /// The furthest result of difficulty 1, or null.
    MissionDB* getEasyMaxMissionDB();

private:
    /// Difficulty, chapter, copy.
    using Key = std::tuple<int, int, int>;

    bool reread() override;

    std::map<Key, MissionDB> missionDBs;
};
