// Sign-in, daily tasks, achievements, draws and gift packs.
#include <algorithm>

#include "GameClass/DBData/UserDBData.h"
#include "tools/playtest/check/Subject.h"

namespace check {
namespace {

constexpr int kLongestMonth = 31;
constexpr int kCountingRules = 5;
// Draws by place in the shop: the first ticket must give 1, the second 10.
constexpr int kPrizesOfTicket[] = {1, 10};

void requireSomeReward(const Subject& subject, const RewardList& rewards) {
    // Needed because requireRewards goes through the list item by item and so accepts an empty
    // one.
    subject.require(!rewards.empty(), "has no reward");
    subject.requireRewards(rewards);
}

// Daily tasks and achievements both pass through here as a Goal, so a rule added here applies to
// both.
void checkGoal(const Subject& subject, const Goal& goal) {
    subject.require(goal.paramY > 0, "has no target");
    subject.requireFile(goal.icon);
    // A negative href means no link. Otherwise only the last two digits name the panel: 1203 asks
    // for panel 3.
    if (goal.href >= 0) subject.requirePanel(goal.href % 100);
    requireSomeReward(subject, goal.items);
}

void checkDailies(const Subject& table, const GambleConfig& gamble) {
    // These four tasks are named in code, so each must exist and cover level 1 to maxLevel. A
    // missing one gets the same message, and the null test keeps it from being read.
    for (const int id : {kDailyCopyClear, kDailyEquipAdvance, kDailyMarketRefresh, kDailyLevelUp}) {
        const Daily_t* task = findRecord(gamble.dailies, id);
        table.require(task && task->fromLv <= 1 && task->toLv >= config().getLevelConfig()->maxLevel,
                      "Daily %d must cover every level", id);
    }
    for (const auto& [id, task] : gamble.dailies) {
        const Subject subject = table.part("Daily", id);
        subject.require(task.content >= 1 && task.content <= kCountingRules, "there is no counting rule %d",
                        task.content);
        checkGoal(subject, task);
    }
}

void checkAchievements(const Subject& table, const GambleConfig& gamble) {
    const std::vector<int> types = keysOf(gamble.achievements);
    // A range of one. It is kept apart from the next range so that types outside the two are not
    // demanded.
    table.requireAll(types, kAchieveCopyClear, kAchieveCopyClear, "achievement type");
    table.requireAll(types, kAchieveMarketRefresh, kAchieveRevive, "achievement type");
    for (const auto& [type, tiers] : gamble.achievements) {
        // Equal neighbours pass: 5, 5, 10 is accepted, 10, 5 is not. The fault is reported once
        // for the type, not for each tier.
        table.part("achievement type", type)
            .require(std::ranges::is_sorted(tiers, {}, &Goal::paramY), "its targets must rise");
        for (const Achievement_t& tier : tiers) checkGoal(table.part("Achievement", tier.id), tier);
    }
}

void requirePool(const Subject& ticket, const GambleConfig& gamble, int poolId, int draws) {
    // A ticket that takes no draws from a pool may name any pool id, even one that does not exist.
    if (draws < 1) return;
    const auto* pool = findRecord(gamble.couponPools, poolId);
    const auto isOpenAtOnce = [](const CouponPool_t& entry) { return entry.level <= 1; };
    // One prize open at level 1 is enough; the others may open later.
    ticket.require(pool && std::ranges::any_of(*pool, isOpenAtOnce), "pool %d has no prize for level 1",
                   poolId);
}

void checkTickets(const Subject& table, const GambleConfig& gamble) {
    // Guards the indexing below. Tickets beyond the second are accepted but not looked at.
    if (!table.require(gamble.coupons.size() >= std::size(kPrizesOfTicket), "the shop needs two tickets"))
        return;

    for (size_t card = 0; card < std::size(kPrizesOfTicket); ++card) {
        const Coupon_t& ticket = gamble.coupons[card];
        const Subject subject = table.part("Coupon", ticket.id);
        // Base and guaranteed draws count together, so 9 and 1 make up the ten of the second
        // ticket. The leading 0LL makes the sum wide enough for any two ints.
        subject.require(0LL + ticket.baseExtract + ticket.guaranteeExtract == kPrizesOfTicket[card],
                        "its draws must add up to %d", kPrizesOfTicket[card]);
        subject.require(ticket.price > 0, "has no price");
        requirePool(subject, gamble, ticket.baseId, ticket.baseExtract);
        requirePool(subject, gamble, ticket.guaranteeId, ticket.guaranteeExtract);
    }
}

void checkPrize(const Subject& subject, const CouponPool_t& entry) {
    subject.require(entry.weight > 0, "has no weight");
    requireSomeReward(subject, entry.items);
    // requireSomeReward has reported the empty list, and front() below must not be called on one.
    if (entry.items.empty()) return;

    // Only the first reward of an entry is held to the two rules below.
    const ItemData_t& prize = entry.items.front();
    subject.require(prize.level >= 1, "its level spread must be at least 1");
    // requireRewards lets gold through as a reward, so draws need this ban of their own.
    subject.require(prize.itemId != kItemIdGold && prize.itemId != kItemIdGoldAlt, "a draw cannot pay gold");
}

}  // namespace

void checkRewards(Findings& findings) {
    const GambleConfig& gamble = *config().getGambleConfig();
    const Subject table(findings, &gamble);

    table.requireAll(keysOf(gamble.signs), 1, kLongestMonth, "Sign");
    for (const auto& [day, sign] : gamble.signs) requireSomeReward(table.part("Sign", day), sign.items);
    checkDailies(table, gamble);
    checkAchievements(table, gamble);
    checkTickets(table, gamble);
    // Goes through every pool, including those that no ticket names.
    for (const auto& [type, pool] : gamble.couponPools) {
        for (const CouponPool_t& entry : pool) checkPrize(table.part("CouponPool", entry.id), entry);
    }
    for (const auto& [id, pack] : gamble.packs)
        requireSomeReward(table.part("RechargePacks", id), pack.items);
}

}  // namespace check
