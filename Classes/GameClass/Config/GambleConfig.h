/// The hub's reward features: sign-in, achievements, daily tasks, draws and gift packs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "GameClass/Config/ConfigTable.h"
#include "GameClass/Config/ItemData.h"

struct Sign_t {
    int day = 0;        ///< 1 is the month's first sign-in.
    int tips_mask = 0;  ///< Above 0: the cell carries a badge with `tips_text`.
    std::string tips_text;
    RewardList items;
};

/// What daily tasks and achievement tiers have in common.
struct Goal {
    int id = 0;
    std::string name;
    int content = 0;  ///< What is counted.
    int paramX = 0;
    int paramY = 0;  ///< The target.
    std::string desc;
    int href = 0;  ///< Go-to link: panel id + 100 * sub-selection; negative for none.
    std::string icon;
    RewardList items;
};

struct Achievement_t : Goal {
    Achievement_t() { href = -1; }

    bool allDone = false;  ///< Not in the file: the task panel marks its copy of a finished last tier.
};

struct Daily_t : Goal {
    int fromLv = 0;
    int toLv = 0;
};

/// A draw ticket of the shop.
struct Coupon_t {
    int id = 0;
    int priceType = 0;
    int price = 0;
    int baseId = 0;  ///< Pool of the ordinary draws.
    int baseExtract = 0;
    int guaranteeId = 0;  ///< Pool of the extra draws.
    int guaranteeExtract = 0;
};

struct CouponPool_t {
    int id = 0;
    int type = 0;   ///< The pool.
    int level = 0;  ///< Lowest player level that can draw it.
    int weight = 0;
    RewardList items;  ///< The first entry is the prize.
};

/// A gift pack.
struct RechargePacks_t {
    int id = 0;
    std::string name;
    RewardList items;
};

class GambleConfig : public ConfigTable {
public:
    GambleConfig() : ConfigTable("config/GambleConfig.xml") {}

    std::map<int, Sign_t> signs;                             ///< By `day`.
    std::map<int, std::vector<Achievement_t>> achievements;  ///< By `content`; the index is the tier.
    std::map<int, Daily_t> dailies;
    std::vector<Coupon_t> coupons;                         ///< In the order of the shop's cards.
    std::map<int, std::vector<CouponPool_t>> couponPools;  ///< By `type`.
    std::map<int, RechargePacks_t> packs;

private:
    void readRecord(const Element& element) override;
};
