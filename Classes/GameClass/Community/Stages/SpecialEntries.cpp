/*
 * Keeps a day's count of used and bought entries packed in the star field of the copy's mission
 * record. readTodaysEntries unpacks it, and buyExtraEntry packs it again with one more bought, in
 * one exchange with the coupon payment.
 */
#include "GameClass/Community/Stages/SpecialEntries.h"

#include "GameClass/Config/CopyConfig.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/Feedback.h"

namespace {

constexpr int kExtraShift = 16;
constexpr int kUsedMask = 0xFFFF;

const ItemDB* couponStack() {
    return ItemDBData::sharedInstance()->getItemByBaseID(kItemIdCoupon);
}

bool takeCoupons(int count) {
    if (count < 1) return true;
    if (!couponStack()) return false;
    ItemDB price = *couponStack();
    price.count = count;
    return removeItemFromBag(&price);
}

}  // namespace

bool readTodaysEntries(Copy_t& copy) {
    const MissionDB* record = MissionDBData::sharedInstance()->getMissionDBByCopyData(&copy);
    // A record from another day counts as 0, so both numbers start afresh without a write.
    const int counter = record && record->timestamp == getTodayInteger() ? record->star : 0;
    copy.specialCopyUsed = counter & kUsedMask;
    copy.specialCopyExtra = counter >> kExtraShift;
    return copy.specialCopyUsed < copy.dailyCount + copy.specialCopyExtra;
}

int couponsHeld() {
    return couponStack() ? couponStack()->count : 0;
}

bool buyExtraEntry(Copy_t& copy) {
    readTodaysEntries(copy);
    // With 1 bought and 3 used, 65539 becomes 2 << 16 | 3 = 131075.
    const int counter = (copy.specialCopyExtra + 1) << kExtraShift | copy.specialCopyUsed;
    return runExchange([&] {
        return takeCoupons(copy.couponsPerTimes) &&
               MissionDBData::sharedInstance()->setTodaysCounter(&copy, counter);
    });
}
