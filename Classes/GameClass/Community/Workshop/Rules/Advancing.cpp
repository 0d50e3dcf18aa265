/*
 * Looks up the next quality step of an item, tells how many stones are lacking for it, and carries
 * it out. Callers pass the record from nextAdvance on to the other two functions and must check it
 * for null first.
 */
#include "GameClass/Community/Workshop/Rules/Advancing.h"

#include <algorithm>

#include "GameClass/Config/Lookup.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"

const STAdvanced_t* nextAdvance(const ItemDB& item) {
    return findRecord(workshopTable().advanced, item.quality + 1);
}

int missingStones(const STAdvanced_t& step) {
    return std::max(step.stoneCount - stonesHeld(step.item), 0);
}

bool advanceItem(ItemDB& item, const STAdvanced_t& step) {
    // The step is tried on a copy before anything is paid, so an item that cannot be raised costs
    // nothing and stays unchanged.
    ItemDB raised = item;
    if (!ItemDBData::advanced(&raised)) return false;

    const bool done = runExchange([&] {
        if (!takeStones(step.item, step.stoneCount) || !removeGoldFromUser(step.price)) return false;
        UserDBData* user = UserDBData::sharedInstance();
        user->addAchievementRecord(achievementFor(item.type), 1);
        user->addAchievementRecord(kAchieveEquipAdvance, 1);
        user->addDailyTaskRecord(kDailyEquipAdvance, 1);
        return ItemDBData::sharedInstance()->update(&raised);
    });
    if (done) reportJob("jj", item);
    return done;
}
