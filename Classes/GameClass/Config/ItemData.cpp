/*
 * Parses reward lists: "(50,3)(52,1,2,0)" appends {50, 3, 0, 0} and {52, 1, 2, 0}, both without a
 * position.
 */
#include "GameClass/Config/ItemData.h"

#include "GameClass/Config/Fields.h"

void splitString(std::string_view text, RewardList& list) {
    for (size_t open = text.find('('); open != std::string_view::npos;) {
        const size_t close = text.find(')', open);
        // An unclosed group ends the reading; the rewards before it stay in the list.
        if (close == std::string_view::npos) return;

        const std::string_view group = text.substr(open + 1, close - open - 1);
        if (!group.empty()) {
            const auto [itemId, count, quality, level] = fields::integers(group, leadingDigits);
            list.push_back({itemId, count, quality, level});
        }
        open = text.find('(', close);
    }
}
