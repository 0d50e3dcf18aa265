// The three packed columns: sign-ins, daily tasks and achievements.
#include <algorithm>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/PackedText.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/Saturate.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// A daily task's `content`: the first rule counts only for a matching `paramX`, the others always.
constexpr int kRuleMatchingParam = 1;
constexpr int kLastRule = 5;

const GambleConfig& gambleConfig() {
    return *ConfigManager::sharedInstance()->getGambleConfig();
}

}  // namespace

// Drops a record of another month, so the count starts afresh. The column leads with the month:
// `3:5,12,` is month 3, five sign-ins, the last on day 12.
void UserDBData::loadSignInRecord() {
    if (!row_.signIn.empty() && packedNumbers(row_.signIn)[0] != rewardDay_.month) {
        row_.signIn.clear();
        update();
    }
    readSignIn();
}

// Only parses, so that reread can use it without writing.
void UserDBData::readSignIn() {
    const auto [month, count, lastDay] = packedNumbers(row_.signIn);
    signCount = std::max(count, 0);
    // Compares the day alone and relies on loadSignInRecord to have dropped other months. With
    // five sign-ins, the last on day 12, signNext is 5 on day 12 and 6 on day 13.
    signedToday = lastDay == rewardDay_.day;
    signNext = addSaturating(signCount, signedToday ? 0 : 1);
}

// The caller raises signCount first. Storing rewardDay_ is what makes the next read find the day
// signed.
bool UserDBData::storeSignInRecord() {
    row_.signIn = format("%d:%d,%d,", rewardDay_.month, signCount, rewardDay_.day);
    return update();
}

void UserDBData::loadDailyTaskRecord() {
    const int date = packedNumbers(row_.daily)[0];
    const int today = dateInteger(rewardDay_);
    // A date ahead of today brings only the message; the records are kept, as just older ones are
    // cleared below.
    if (date > today) showMessageBox("Bad boy,You have changed your phone times!", "I hate you.");
    if (date < today && !row_.daily.empty()) {
        row_.daily.clear();
        update();
    }
    readDailyRecords();
}

void UserDBData::readDailyRecords() {
    dailyRecords.clear();
    for (const auto& [id, progress, paramX] : packedEntries(row_.daily)) {
        // Should an id occur twice, the later entry overwrites the earlier.
        Daily_t& record = dailyRecords[id];
        record.id = id;
        record.paramY = progress;
        record.paramX = paramX;
    }
}

bool UserDBData::storeLoadDailyTaskRecord() {
    // The date in front lets loadDailyTaskRecord drop the whole column on a later day.
    row_.daily = format("%d:", dateInteger(rewardDay_));
    for (const auto& [id, record] : dailyRecords) {
        // A zero `paramX` is left out: task 4 with progress 2 becomes `<4,2>`, and with a `paramX`
        // of 7 `<4,2,7>`.
        row_.daily += record.paramX == 0 ? format("<%d,%d>", id, record.paramY)
                                         : format("<%d,%d,%d>", id, record.paramY, record.paramX);
    }
    return update();
}

void UserDBData::addDailyTaskRecord(int taskId, int amount) {
    const Daily_t* task = findRecord(gambleConfig().dailies, taskId);
    if (!expect(task != nullptr, "UserDBData::setDailyTaskRecord")) return;
    // Both bounds belong to the range. Outside it the call does nothing and logs nothing.
    if (row_.level < task->fromLv || row_.level > task->toLv) return;

    Daily_t* record = findRecord(dailyRecords, taskId);
    if (!record) {
        logLine("UserDBData::addDailyTaskRecord   No dailyTask record===>>");
    } else if (task->content < kRuleMatchingParam || task->content > kLastRule) {
        showMessageBox(
            format("Bad guy,what are you want to do? dailyTaskId=%d,dailyTaskId is no exit", taskId),
            "bad tips");
    } else if (record->paramY < 0) {
        // A negative progress marks a reward already taken. Adding to it would erase the mark: -1
        // plus 1 is 0, an ordinary progress.
        logLine("UserDBData::addDailyTaskRecord finish dailyTask===>>");
    } else if (task->content != kRuleMatchingParam || record->paramX == task->paramX) {
        // The record lives in the map, so the store call that follows writes the new progress.
        record->paramY = addSaturating(record->paramY, amount);
        storeLoadDailyTaskRecord();
    }
}

// Writes nothing, which is why reread can call it as well.
void UserDBData::loadAchievementRecord() {
    achievementRecords.clear();
    for (const auto& [type, tiersClaimed, progress] : packedEntries(row_.achievement)) {
        Achievement_t& record = achievementRecords[type];
        record.content = type;
        record.id = std::max(tiersClaimed, 0);
        record.paramY = progress;
    }
}

bool UserDBData::storeAchievementRecord() {
    row_.achievement.clear();
    for (const auto& [type, record] : achievementRecords) {
        // `<11,2,15>` is the level achievement with two tiers claimed and level 15 reached.
        row_.achievement += format("<%d,%d,%d>", type, record.id, record.paramY);
    }
    return update();
}

void UserDBData::addAchievementRecord(int type, int value) {
    if (!gambleConfig().achievements.contains(type)) {
        showMessageBox(format("UserDBData::addAchievementRecord can't find data by type=%d", type),
                       "Bad Tips");
        return;
    }
    // Creates the record on first use, unlike a daily task's, which must already exist.
    Achievement_t& record = achievementRecords[type];
    record.content = type;
    // These two are reported as totals, not as gains; added up, level 5 and then level 6 would
    // make 11.
    const bool replaces = type == kAchieveLevel || type == kAchieveFighting;
    record.paramY = replaces ? value : addSaturating(record.paramY, value);
    storeAchievementRecord();
}
