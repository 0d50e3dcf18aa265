/*
 * Turns failed conditions into lines of text in a list of findings that all subjects of a run
 * share. A subject carries a pointer to that list and the place it stands for, and part hands out
 * a copy with a longer place, so nested records report under their full path. Most checks go
 * through require, which calls report on failure; missing files and engine faults call report
 * directly. Lookups report a missing record and still return null, so callers must test the result
 * but need not report again.
 */
#include "tools/playtest/check/Subject.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"

namespace check {

ConfigManager& config() {
    return *ConfigManager::sharedInstance();
}

Subject Subject::part(std::string_view kind, int id) const {
    // The copy points at the same findings, so only the place differs. Two calls give a place such
    // as "file: mission 3: wave 2:".
    Subject inner = *this;
    inner.place_ += engine::format(" %s %d:", kind, id);
    return inner;
}

void Subject::report(const std::string& problem) const {
    findings_->faults.push_back(place_ + " " + problem);
}

void Subject::requireDistinct(const std::vector<int>& ids, std::string_view kind) const {
    std::set<int> seen;
    // The first use of an id passes and each later one is reported, so an id that stands there
    // three times gives two faults.
    for (const int id : ids) require(seen.insert(id).second, "%s %d is there twice", kind, id);
}

void Subject::requireAll(const std::vector<int>& ids, int first, int last, std::string_view kind) const {
    // Only the first gap, so that one wild number cannot flood the report.
    for (int id = first; id <= last; ++id) {
        // Order, repeats and ids outside the range do not matter here. A range whose end lies
        // before its start passes.
        if (!require(std::ranges::count(ids, id) > 0, "%s %d is missing", kind, id)) return;
    }
}

void Subject::requireNumbered(const std::vector<int>& ids, std::string_view kind) const {
    // The count of ids sets the end, which catches repeats as well: 1, 2, 2 lacks 3. The lower
    // bound of 1 makes an empty list fail.
    requireAll(ids, 1, std::max(1, static_cast<int>(ids.size())), kind);
}

bool Subject::requireFile(const std::string& path) const {
    if (!require(!path.empty(), "a file name is empty")) return false;
    if (engine::assetExists(path)) return true;
    // Only the report is limited to the first time. The result is false on every call, so callers
    // still know that the file is missing.
    if (findings_->badFiles.insert(path).second) report(path + " does not exist");
    return false;
}

void Subject::requireSound(const std::string& name) const {
    if (!name.empty()) requireFile(name + ".mp3");
}

bool Subject::requireLoaded() const {
    // Whatever faults are handed over get reported under this subject, so call this straight after
    // the load in question.
    const auto faults = engine::takeFaults();
    for (const engine::Fault& fault : faults) report(fault.text);
    return faults.empty();
}

engine::Node* Subject::requireLayout(const std::string& path) const {
    if (!requireFile(path)) return nullptr;
    engine::Node* root = engine::loadLayout(path);
    // The result is not used: a layout that loaded with faults is still returned, and the caller
    // can go on checking it.
    requireLoaded();
    return root;
}

const Item_t* Subject::requireItem(int id) const {
    const Item_t* item = config().getItemConfigByID(id);
    require(item, "there is no item %d", id);
    return item;
}

void Subject::requireQuality(int quality) const {
    require(quality >= 0 && quality <= kMaxQuality, "there is no quality %d", quality);
}

void Subject::requireRewards(const RewardList& rewards) const {
    for (const ItemData_t& reward : rewards) {
        // As in drop groups, a negative quality is read as 0 and passes.
        requireQuality(std::max(0, reward.quality));
        const Item_t* item = requireItem(reward.itemId);
        if (!item) continue;

        // Gold is a pick-up by type, so it has to be told apart by id before pick-ups are refused.
        const bool isGold = item->ID == kItemIdGold || item->ID == kItemIdGoldAlt;
        require(isGold || item->type != kGoodsPickup, "item %d is a pick-up, not a reward", item->ID);
        // Only gold and props need a count. A piece of gear with a count of 0 is accepted.
        if (isGold || item->type == kGoodsProp) require(reward.count > 0, "item %d has no count", item->ID);
    }
}

void Subject::requirePanel(int id) const {
    require(config().getPanelConfigByID(id), "there is no panel %d", id);
}

}  // namespace check
