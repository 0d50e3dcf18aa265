// Making, advancing and rating items.
#include <algorithm>
#include <numeric>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr int kAlways = 100;
constexpr int kMinBasePercent = 90;
constexpr int kMinExtraPercent = 50;
constexpr int kLevelSpread = 2;

/// A draw of 0 to 99 gives the first quality whose bound is above it.
constexpr std::array kQualityBounds{40, 65, 87, 94, 99, 100};

// In the orders of `kBaseAttributes` and `kExtraAttributes`.
constexpr std::array kBaseGrowth{&Item_t::HP, &Item_t::MP, &Item_t::ATN, &Item_t::DEF};
constexpr std::array kExtraGrowth{&Item_t::addHP,  &Item_t::addMP, &Item_t::addATN,
                                  &Item_t::addDEF, &Item_t::addRS, &Item_t::addTL,
                                  &Item_t::addLL,  &Item_t::addMJ, &Item_t::addZL};

// The grown value is cut to a whole number before the roll. A full value of 200 with a minimum of
// 90 percent gives 180 to 198.
int roll(const ItemAttribute& attribute, int level, int minPercent) {
    const int full = static_cast<int>(attribute.atLevel(level));
    return static_cast<int>(ItemDBData::retDropAttr(full, kAlways, minPercent));
}

// `item.LV` must be final before this is called, because the growth is taken at that level.
void rollExtra(ItemDB& item, const Item_t& base, int index) {
    item.*kExtraAttributes[index] = roll(base.*kExtraGrowth[index], item.LV, kMinExtraPercent);
}

// A drawn value leaves the pool, so repeated draws give different indices. The pool must not be
// empty, or the modulo would divide by zero; `getQuality` draws fewer than it holds and `advanced`
// checks first.
int takeAny(std::vector<int>& pool) {
    const auto chosen = pool.begin() + engine::random() % std::ssize(pool);
    const int value = *chosen;
    pool.erase(chosen);
    return value;
}

}  // namespace

float ItemDBData::retDropAttr(int value, int chance, int minPercent) {
    // The draw runs from 0 to 99, so a chance of 100 passes each time and a chance of 0 fails each
    // time. Past this line `value` is at least 1, which keeps the clamp's bounds in order.
    if (engine::random() % 100 >= chance || value <= 0) return 0;
    // The lower limit of 1 keeps the modulo valid for a minimum of 100 percent or more.
    const int percent = minPercent + engine::random() % std::max(100 - minPercent, 1);
    const int rolled = static_cast<int>(static_cast<float>(value) * static_cast<float>(percent) / 100.0f);
    // The result stays below `value` even when the percentage reaches 100. A value of 1 therefore
    // gives 0, and a value of 10 at 90 to 99 percent gives 9.
    return static_cast<float>(std::clamp(rolled, 0, value - 1));
}

int ItemDBData::getQuality(std::vector<int>& extras, int quality) {
    const int draw = engine::random() % 100;
    if (quality < 0) {
        // The index of the first bound above the draw is the quality: 39 gives 0, 40 gives 1, 93
        // gives 3, 94 gives 4 and 99 gives 5. The chances are thus 40, 25, 22, 7, 5 and 1 percent.
        quality = static_cast<int>(std::ranges::upper_bound(kQualityBounds, draw) - kQualityBounds.begin());
    }

    std::vector<int> pool(kExtraAttributes.size());
    std::iota(pool.begin(), pool.end(), 0);
    // With a quality as large as the pool there is nothing to choose, and drawing on would empty
    // the pool, so all indices are taken. In both branches they are added to whatever `extras`
    // already holds.
    if (quality >= std::ssize(pool)) {
        extras.insert(extras.end(), pool.begin(), pool.end());
    } else {
        for (int drawn = 0; drawn < quality; ++drawn) extras.push_back(takeAny(pool));
    }
    return quality;
}

std::unique_ptr<ItemDB> ItemDBData::creatItemDB(int itemId, int level, int quality) {
    const Item_t* base = ConfigManager::sharedInstance()->getItemConfigByID(itemId);
    if (!base) {
        engine::showMessageBox(
            engine::format("Hi,Guy,what are you want to do? ItemDBData::creatItemDB itemId=%d,no exit",
                           itemId),
            "Bad Tips");
        return nullptr;
    }
    // The shift is 2 minus a draw of 0 to 4, so level 10 becomes 8 to 12. It depends on `quality`
    // still being negative here; `getQuality` settles it later. Levels that fall below 1 are
    // raised to 1 when the item is built.
    if (quality < 0) level += kLevelSpread - engine::random() % (2 * kLevelSpread + 1);

    auto item = std::make_unique<ItemDB>(
        ItemDB{.baseID = itemId, .type = base->type, .LV = std::max(level, 1), .owner = base->owner});
    for (std::size_t index = 0; index < kBaseAttributes.size(); ++index) {
        (*item).*kBaseAttributes[index] = roll(base->*kBaseGrowth[index], item->LV, kMinBasePercent);
    }
    std::vector<int> extras;
    item->quality = getQuality(extras, quality);
    for (const int index : extras) rollExtra(*item, *base, index);
    return item;
}

ItemDB* ItemDBData::advanced(ItemDB* item) {
    // An extra of 0 counts as not rolled, which includes one whose earlier roll came out as 0.
    std::vector<int> unrolled;
    for (int index = 0; index < std::ssize(kExtraAttributes); ++index) {
        if (item->*kExtraAttributes[index] == 0) unrolled.push_back(index);
    }
    const Item_t* base = ConfigManager::sharedInstance()->getItemConfigByID(item->baseID);
    // All refusals come before the first write, so null means an untouched item. The test for an
    // empty list also protects the modulo in `takeAny`.
    if (item->quality >= kMaxQuality || unrolled.empty() || !base) return nullptr;

    ++item->quality;
    rollExtra(*item, *base, takeAny(unrolled));
    return item;
}

float ItemDBData::qualityFactor(int quality) {
    const auto* step =
        findRecord(ConfigManager::sharedInstance()->getStrengtheningConfig()->advanced, quality);
    // `attrPercent` is per mille: 1200 gives a factor of 1.2.
    return step ? step->attrPercent / 1000.0f : 1.0f;
}

int ItemDBData::getItemFighting(const ItemDB* item) {
    int percent = 0;
    int flat = 0;
    getItemDBStrAttr(item, &percent, &flat);
    const float boost = 1 + percent / 100.0f;
    const float ratio = qualityFactor(item->quality);
    // Enchant percent raises only the base value, while quality multiplies base, extra and points
    // together. The flat bonus comes last, unscaled, and only where the item has a base value.
    // Base 100, percent 20, extra 10, no points, ratio 1.5 and flat 5 give (120 + 10) * 1.5 + 5 =
    // 200.
    const auto rate = [&](int base, int extra, float fromPoints, float fromMorePoints = 0) {
        return static_cast<int>((base * boost + extra + fromPoints + fromMorePoints) * ratio +
                                (base > 0 ? flat : 0));
    };

    const int attack = rate(item->ATN, item->addATN, item->addLL);
    const int defence = rate(item->DEF, item->addDEF, 0.2f * item->addTL);
    const int health = rate(item->HP, item->addHP, 0.5f * item->addLL, item->addTL);
    const int mana = rate(item->MP, item->addMP, 2.0f * item->addZL);
    const int critical = static_cast<int>(item->addRS + item->addMJ * 0.5f / 1000.0f);
    // Each part is cut to a whole number before it is weighted, so small amounts vanish: an
    // `addTL` of 9 adds no regeneration here.
    const int healthRegen = static_cast<int>(0.1f * item->addTL);
    const int manaRegen = static_cast<int>(0.1f * item->addZL);
    return static_cast<int>(attack + defence + 0.2 * health + 0.4 * mana + 0.5 * critical +
                            0.2 * healthRegen + 0.6 * manaRegen + 0.4 * item->addMJ);
}

int ItemDBData::getSellPrite(const ItemDB* item) {
    // The added 1 lets quality 0 still fetch a price. Level 10, quality 2 and `promoteLV` 1 give
    // 10 * 3 * 10 + 200 = 500.
    return item->LV * (item->quality + 1) * 10 + item->promoteLV * 200;
}

void ItemDBData::getItemDBStrAttr(const ItemDB* item, int* percent, int* flat) {
    EnhanceSlot sum;
    for (const EnhanceSlot& slot : item->enhance) {
        // An id below 1 marks an empty slot, whose numbers are ignored whatever they hold.
        if (slot.id < 1) continue;
        sum.percent += slot.percent;
        sum.flat += slot.flat;
    }
    if (percent) *percent = sum.percent;
    if (flat) *flat = sum.flat;
}

int ItemDBData::getItemDBAttrStrength(const ItemDB*) {
    return 1000;
}
