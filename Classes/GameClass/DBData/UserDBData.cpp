// The user row, the play clock and experience.
#include "GameClass/DBData/UserDBData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RecordDBData.h"
#include "GameClass/Tools/BattleView.h"
#include "GameClass/Tools/HubView.h"
#include "GameClass/Tools/SDKManager.h"
#include "GameClass/Tools/Saturate.h"
#include "GameClass/Tools/Storage/Tables.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace {

// getData starts the timer under this name and the destructor stops it by the same name.
constexpr const char* kPlayClock = "UserDBData";
constexpr float kTickSeconds = 1;
constexpr int kOpenAttempts = 2;
constexpr int kLevelPastTable = 100;
constexpr int kFullVolume = 100;
constexpr float kFullBar = 100;

float percentOfLevel(int exp, int level) {
    const ConfigManager* config = ConfigManager::sharedInstance();
    const int start = config->getExpByLV(level);
    const int next = config->getExpByLV(level + 1);
    // Without a higher threshold to reach, the bar is full; this also keeps the division below
    // from dividing by zero.
    if (next <= start) return kFullBar;
    // Subtracted as floats, so the gain cannot overflow an int. In a level that runs from 100 to
    // 300, 150 experience gives 25 percent.
    const float gained = static_cast<float>(exp) - static_cast<float>(start);
    return std::clamp(gained * kFullBar / static_cast<float>(next - start), 0.0f, kFullBar);
}

}  // namespace

UserDBData::~UserDBData() {
    // The tick captures `this` and writes to the save, so it stops before the connection closes.
    engine::director().timers().stop(kPlayClock);
    DataUtil::closeDB();
}

bool UserDBData::getData() {
    bool opened = false;
    for (int attempt = 0; attempt < kOpenAttempts && !opened; ++attempt) opened = open();
    if (!opened) return false;

    // Zero marks a save that has no start time yet, so the time is set once and then kept.
    if (row_.firstRunTime == 0) {
        row_.firstRunTime = static_cast<int>(engine::now());
        update();
    }
    SDKManager::getInstance()->setPlayer(row_.firstRunTime, [] { return sharedInstance()->userDB->level; });
    engine::director().timers().every(kPlayClock, kTickSeconds, [this] { updateShopTime(kTickSeconds); });

    loadDailyTaskRecord();
    loadAchievementRecord();
    loadSignInRecord();
    // Adding nothing still works out the level from the experience and refreshes the display. It
    // writes only if the level differs from the stored one.
    addExp(0);
    return true;
}

bool UserDBData::open() {
    if (!DataUtil::initDB(savePath()) || !userTable().create()) return false;
    const auto rows = userTable().readAll();
    // No value means that the read failed. It must not pass for an empty table, which gets a new
    // row below.
    if (!rows) return false;
    if (!rows->empty()) {
        row_ = rows->front();
        return true;
    }
    engine::logLine("no data in table (user) result:0");
    row_ = UserDB{.backVolume = kFullVolume, .effectsVolume = kFullVolume};
    return userTable().insert(row_);
}

bool UserDBData::reread() {
    // Read before anything in memory is touched, so a failed read leaves the row as it was. The
    // calls below are the ones that only parse; loadSignInRecord and loadDailyTaskRecord may
    // write.
    std::optional<UserDB> saved = userTable().read(row_.id);
    if (!saved) return false;

    saved->runTime = row_.runTime;  // Time played cannot be undone.
    row_ = *saved;
    readDailyRecords();
    loadAchievementRecord();
    readSignIn();
    showExperience();
    return true;
}

bool UserDBData::update() {
    return userTable().update(row_);
}

void UserDBData::updateShopTime(float dt) {
    // Capped at the largest int because the restock below casts the clock to one.
    row_.runTime = std::min<double>(row_.runTime + dt, std::numeric_limits<int>::max());
    if (row_.runTime - row_.shopTime <= kRestockSeconds) {
        update();
        return;
    }
    ItemDBData* items = ItemDBData::sharedInstance();
    // The new goods and the new `shopTime` are saved together. Without the commit the rollback
    // restores the old `shopTime`, so a later tick tries again.
    DataUtil::Transaction restock;
    row_.shopTime = static_cast<int>(row_.runTime);
    if (items->refreshAllShop() && update()) restock.commit();
}

bool UserDBData::addExp(int amount) {
    row_.exp = addSaturating(row_.exp, amount);
    const int level = ConfigManager::sharedInstance()->getLevelByExp(row_.exp);
    // A level of 0 from the config stands for experience beyond its table and becomes
    // kLevelPastTable.
    const int oldLevel = std::exchange(row_.level, level == 0 ? kLevelPastTable : level);
    const bool rose = row_.level > oldLevel;

    // Written now rather than by the next tick, so that it belongs to the exchange that granted it.
    if (amount != 0 || row_.level != oldLevel) update();
    if (rose) reportLevelRise();
    showExperience();
    return rose;
}

// Runs once per rise, however many levels it spans: from 3 to 6 the daily task counts 1, while the
// achievement takes 6. The statistics event waits for the commit, so a rise that is undone is not
// reported.
void UserDBData::reportLevelRise() {
    const RecordDB highest{.type = kRecordMaxLevel, .num = row_.level};
    RecordDBData::sharedInstance()->update(&highest);
    addDailyTaskRecord(kDailyLevelUp, 1);
    addAchievementRecord(kAchieveLevel, row_.level);
    DataUtil::afterCommit([] { SDKManager::getInstance()->staticsEvent(kStaticsAction, ""); });
}

void UserDBData::showExperience() {
    expPercent = percentOfLevel(row_.exp, row_.level);
    if (HubView* hub = HubView::running()) {
        // The hub gets whole percents and the battle bar the fraction: 37.5 arrives as 37 in the
        // hub.
        hub->setExperience(static_cast<int>(expPercent));
        hub->setLevel(row_.level);
    }
    if (BattleView* battle = BattleView::running()) battle->changeExpBar(expPercent);
}
