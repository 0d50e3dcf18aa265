/*
 * Turns an item's numbers into named lines, a frame path and a colour. Attribute values are
 * carried in thousandths and cut to whole numbers at the end, so that the quality factor and the
 * enchantment percentage do not lose fractions on the way. The functions keep no state, but read
 * the shared configuration and the player's level.
 */
#include "GameClass/Widgets/ItemText.h"

#include <algorithm>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/UserDBData.h"

namespace {

// Matched by index with `kBaseAttributes`, as `kExtraNames` is with `kExtraAttributes`; a change
// of order must be made in both.
constexpr std::array kBaseNames{"HP", "MP", "ATN", "DEF"};
constexpr std::array kExtraNames{"addHP", "addMP", "addATN", "addDEF", "addRS",
                                 "addTL", "addLL", "addMJ",  "addZL"};
constexpr long long kPerMille = 1000;

/// In thousandths, so that whole results do not come out one short.
long long advancedValue(int value, int quality) {
    // With a factor of 1250 a value of 120 gives 150000, which is 150. A quality without a record
    // counts as 1000 and leaves the value as it is.
    const auto* step =
        findRecord(ConfigManager::sharedInstance()->getStrengtheningConfig()->advanced, quality);
    return value * (step ? step->attrPercent : kPerMille);
}

}  // namespace

std::string AttributeLine::text() const {
    return bonus != 0 ? engine::format("%s: +%d  +%d", name, value, bonus)
                      : engine::format("%s: +%d", name, value);
}

std::vector<AttributeLine> baseAttributes(const ItemDB& item) {
    int percent = 0;
    int flat = 0;
    ItemDBData::getItemDBStrAttr(&item, &percent, &flat);
    std::vector<AttributeLine> lines;
    for (std::size_t i = 0; i < kBaseAttributes.size(); ++i) {
        if (item.*kBaseAttributes[i] <= 0) continue;
        const long long value = advancedValue(item.*kBaseAttributes[i], item.quality);
        // The percentage works on the uncut value: 150000 with 15 percent and a flat 5 gives 150
        // and a bonus of 22 + 5 = 27.
        lines.push_back({localized(kBaseNames[i]), static_cast<int>(value / kPerMille),
                         static_cast<int>(value * percent / 100 / kPerMille) + flat});
    }
    return lines;
}

std::optional<AttributeLine> mainAttribute(const ItemDB& item) {
    const std::vector<AttributeLine> lines = baseAttributes(item);
    // The last line in table order, so an item with HP and ATN shows ATN.
    return lines.empty() ? std::nullopt : std::optional(lines.back());
}

std::vector<AttributeLine> extraAttributes(const ItemDB& item) {
    std::vector<AttributeLine> lines;
    for (std::size_t i = 0; i < kExtraAttributes.size(); ++i) {
        const int value = item.*kExtraAttributes[i];
        if (value <= 0) continue;
        lines.push_back(
            {localized(kExtraNames[i]), static_cast<int>(advancedValue(value, item.quality) / kPerMille)});
    }
    return lines;
}

std::vector<AttributeLine> plainAttributes(const ItemDB& item) {
    std::vector<AttributeLine> lines;
    const auto list = [&](const auto& attributes, const auto& names, long long strength) {
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            const int value = item.*attributes[i];
            if (value > 0)
                lines.push_back({localized(names[i]), static_cast<int>(value * strength / kPerMille)});
        }
    };
    // The strength is in thousandths as well; the extras get 1000 and so stay unchanged.
    list(kBaseAttributes, kBaseNames, ItemDBData::getItemDBAttrStrength(&item));
    list(kExtraAttributes, kExtraNames, kPerMille);
    return lines;
}

std::string qualityFramePath(int quality) {
    // A reward whose quality is still to be rolled has a negative one.
    return engine::format("BattleUI/items/item_color_0%d.png", std::clamp(quality, 0, kMaxQuality));
}

engine::Color levelColor(const ItemDB& item) {
    // A player of exactly the item's level gets white.
    return UserDBData::sharedInstance()->userDB->level < item.LV ? kTooHighColor : engine::kWhite;
}
