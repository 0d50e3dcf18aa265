/// The stages ("copies"), grouped into chapters and difficulties, and the one being played.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "GameClass/Config/ConfigTable.h"
#include "GameClass/Config/ItemData.h"

inline constexpr int kPrologueDifficulty = 0;
inline constexpr int kFirstStoryDifficulty = 1;
inline constexpr int kLastStoryDifficulty = 3;
inline constexpr int kSpecialDifficulty = 4;

/// One playable stage: missions fought one after another.
struct Copy_t {
    int ID = -1;  ///< Number inside the chapter.
    std::vector<int> missionId;
    std::vector<int> conditionId;
    int difficultId = 0;
    int chapterId = -1;
    int copyUid = 0;  ///< difficultId * 10000 + chapterId * 100 + ID.
    int recomRoleId = 1;
    int recomFighting = 168;
    int dailyCount = 0;
    int couponsPerTimes = 0;
    int needLv = 0;
    engine::Vec2 canUseCount{9, 9};  ///< Potion limits: x health, y mana.
    std::string desc;
    std::string name;
    RewardList items;  ///< Reward preview.
    std::string path;  ///< A special stage's picture.

    // Written while the game runs, never saved.
    int missionIndex = 0;      ///< Index in `missionId` of the next mission to start.
    int openState = 0;         ///< 0 locked, 1 open, 2 cleared.
    int specialCopyExtra = 0;  ///< Entries bought with coupons today.
    int specialCopyUsed = 0;   ///< Entries used today.
};

struct Chapter_t {
    int ID = -1;
    int clearState = 0;  ///< Written while the game runs: 0 locked, 1 reached, 2 all cleared.
    std::string name;
    std::map<int, Copy_t> copies;
};

struct Difficult_t {
    int ID = -1;
    std::map<int, Chapter_t> chapters;
};

/// A line of the stage popup that says how a star is earned.
struct Condition_t {
    int ID = 0;
    std::string desc;
};

class CopyConfig : public ConfigTable {
public:
    CopyConfig() : ConfigTable("config/CopyConfig.xml") {}

    void setCurrentCopy_t(Copy_t* copy) { currentCopy_ = copy; }
    /// Null until the first stage is started.
    Copy_t* getCurrentCopy_t() const { return currentCopy_; }

    std::map<int, Difficult_t> difficulties;
    std::map<int, Condition_t> conditions;

private:
    void readRecord(const Element& element) override;

    Copy_t* currentCopy_ = nullptr;
};

/// Appends the comma-separated numbers of `text`.
void splitStrToId(std::string_view text, std::vector<int>& ids);
