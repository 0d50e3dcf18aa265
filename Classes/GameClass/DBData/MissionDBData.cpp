/*
 * Holds stage results in a map by difficulty, chapter and copy, and saves each change to the
 * table. For special copies `star` counts entries, so the day stamp decides whether the count
 * still holds. Loading reads the rows and then drops expired counters; later changes find their
 * record by key and stamp it with today.
 */
#include "GameClass/DBData/MissionDBData.h"

#include "GameClass/Config/CopyConfig.h"
#include "GameClass/Config/Lookup.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/Storage/Tables.h"
#include "engine/core/Log.h"

namespace {

constexpr int kOneEntryUsed = 1;

auto keyOf(const MissionDB& result) {
    return std::tuple(result.difficultId, result.chapterId, result.copyId);
}

bool isSpecial(const MissionDB& result) {
    return result.difficultId >= kSpecialDifficulty;
}

bool isExpired(const MissionDB& result, int today) {
    // Only chapter 1 of this one difficulty is dropped at loading. Other special results keep
    // their rows and restart through `update`.
    return result.difficultId == kSpecialDifficulty && result.chapterId == 1 && result.timestamp != today;
}

}  // namespace

bool MissionDBData::getData() {
    if (!missionTable().create() || !reread()) return false;

    const int today = getTodayInteger();
    // The loop runs over a copy, because `deleteDate` erases from `missionDBs` and would
    // invalidate the iterator in use.
    for (const auto& [key, result] : std::map(missionDBs)) {
        if (isExpired(result, today)) deleteDate(&result);
    }
    return true;
}

bool MissionDBData::reread() {
    const auto rows = missionTable().readAll();
    if (!rows) return false;

    std::map<Key, MissionDB> previous;
    previous.swap(missionDBs);
    for (const MissionDB& row : *rows) {
        // Moving the old node across keeps the record's address for pointers handed out earlier.
        // Results whose rows are gone are freed with `previous`.
        missionDBs.insert(previous.extract(keyOf(row)));
        missionDBs[keyOf(row)] = row;
    }
    return true;
}

bool MissionDBData::insertData(const MissionDB* result) {
    MissionDB row = *result;
    row.timestamp = getTodayInteger();
    if (isSpecial(row)) row.star = kOneEntryUsed;
    if (!missionTable().insert(row)) return false;
    missionDBs[keyOf(row)] = row;
    return true;
}

bool MissionDBData::update(const MissionDB* result) {
    MissionDB* stored = findRecord(missionDBs, keyOf(*result));
    if (!engine::expect(stored != nullptr, "ERROR,missionDB is Unknown")) return false;

    const int today = getTodayInteger();
    stored->missionID = result->missionID;
    // This needs the old stamp, so `timestamp` is set afterwards. A special copy last stamped
    // yesterday restarts at 1 even if `result->star` is 4; on the same day, or for a story copy,
    // it becomes 4.
    stored->star = isSpecial(*stored) && stored->timestamp != today ? kOneEntryUsed : result->star;
    stored->timestamp = today;
    return missionTable().update(*stored);
}

bool MissionDBData::setTodaysCounter(const Copy_t* copy, int counter) {
    const MissionDB first{.difficultId = copy->difficultId, .chapterId = copy->chapterId, .copyId = copy->ID};
    if (!getMissionDBByCopyData(copy) && !insertData(&first)) return false;

    MissionDB* stored = getMissionDBByCopyData(copy);
    // A special result just inserted starts with one entry used, so the counter is written in that
    // case too.
    stored->star = counter;
    stored->timestamp = getTodayInteger();
    return missionTable().update(*stored);
}

bool MissionDBData::deleteDate(const MissionDB* result) {
    // Copied out because `result` may be the held record, which the erase destroys.
    const Key key = keyOf(*result);
    if (!missionTable().remove(result->id)) return false;
    missionDBs.erase(key);
    return true;
}

MissionDB* MissionDBData::getMissionDB(int difficultId, int chapterId, int copyId) {
    return findRecord(missionDBs, Key(difficultId, chapterId, copyId));
}

MissionDB* MissionDBData::getMissionDBByCopyData(const Copy_t* copy) {
    return getMissionDB(copy->difficultId, copy->chapterId, copy->ID);
}

MissionDB* MissionDBData::getEasyMaxMissionDB() {
    MissionDB* furthest = nullptr;
    for (auto& [key, result] : missionDBs) {
        // Keys sort by chapter and then copy within a difficulty, so the last match is the
        // furthest.
        if (result.difficultId == kFirstStoryDifficulty) furthest = &result;
    }
    return furthest;
}
