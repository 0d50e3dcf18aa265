/*
 * Sorts the mixed records of one XML file into six containers by element name, with a field list
 * for each kind. Daily tasks and achievements share the fields of Goal, which are applied in a
 * second walk over the same attributes. What happens to a repeated key differs from container to
 * container, so the keep function chosen in readRecord matters.
 */
#include "GameClass/Config/GambleConfig.h"

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

const Fields<Sign_t> kSignFields{
    {"day", digits(&Sign_t::day)},
    {"tips_mask", digits(&Sign_t::tips_mask)},
    {"tips_text", text(&Sign_t::tips_text)},
    {"items", rewards(&Sign_t::items)},
};

// Written for Goal but applied to the structs derived from it. An attribute that is absent leaves
// the default: `href` stays -1 in an Achievement_t and 0 in a Daily_t.
const Fields<Goal> kGoalFields{
    {"id", digits(&Goal::id)},         {"content", digits(&Goal::content)}, {"paramX", digits(&Goal::paramX)},
    {"paramY", digits(&Goal::paramY)}, {"href", digits(&Goal::href)},       {"name", text(&Goal::name)},
    {"desc", text(&Goal::desc)},       {"icon", text(&Goal::icon)},         {"items", rewards(&Goal::items)},
};

const Fields<Daily_t> kDailyFields{
    {"fromLv", digits(&Daily_t::fromLv)},
    {"toLv", digits(&Daily_t::toLv)},
};

const Fields<Coupon_t> kCouponFields{
    {"id", digits(&Coupon_t::id)},
    {"priceType", digits(&Coupon_t::priceType)},
    {"price", digits(&Coupon_t::price)},
    {"baseId", digits(&Coupon_t::baseId)},
    {"baseExtract", digits(&Coupon_t::baseExtract)},
    {"guaranteeId", digits(&Coupon_t::guaranteeId)},
    {"guaranteeExtract", digits(&Coupon_t::guaranteeExtract)},
};

const Fields<CouponPool_t> kCouponPoolFields{
    {"id", digits(&CouponPool_t::id)},        {"type", digits(&CouponPool_t::type)},
    {"level", digits(&CouponPool_t::level)},  {"weight", digits(&CouponPool_t::weight)},
    {"items", rewards(&CouponPool_t::items)},
};

const Fields<RechargePacks_t> kRechargePacksFields{
    {"id", digits(&RechargePacks_t::id)},
    {"name", text(&RechargePacks_t::name)},
    {"items", rewards(&RechargePacks_t::items)},
};

}  // namespace

void GambleConfig::readRecord(const Element& element) {
    if (isNamed(element, "Sign")) {
        keepFirst(signs, &Sign_t::day, read(element, kSignFields));
    } else if (isNamed(element, "Achievement")) {
        // The empty list is there for its type: it makes read build an Achievement_t, where
        // kGoalFields alone would build a plain Goal. Records with the same `content` are appended
        // in file order, and that order sets the tier.
        keepAll(achievements, &Goal::content, read(element, Fields<Achievement_t>{}, kGoalFields));
    } else if (isNamed(element, "Daily")) {
        keepLast(dailies, &Goal::id, read(element, kDailyFields, kGoalFields));
    } else if (isNamed(element, "Coupon")) {
        // No key here: repeated ids stay, and file order is kept.
        coupons.push_back(read(element, kCouponFields));
    } else if (isNamed(element, "CouponPool")) {
        // Filed by `type`, not `id`, so the entries that share a type form one pool.
        keepAll(couponPools, &CouponPool_t::type, read(element, kCouponPoolFields));
    } else if (isNamed(element, "RechargePacks")) {
        keepLast(packs, &RechargePacks_t::id, read(element, kRechargePacksFields));
    }
}
