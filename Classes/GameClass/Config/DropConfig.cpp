/*
 * Files each record's child entries under the id of their group and hands them out by that id. The
 * group's own fields matter only while reading: DropGroup is a temporary, and its total is copied
 * into the entries so that each can be weighed without the group.
 */
#include "GameClass/Config/DropConfig.h"

#include "GameClass/Config/Fields.h"
#include "GameClass/Config/Lookup.h"

using namespace fields;

namespace {

struct DropGroup {
    int id = 0;
    int totalWeight = 0;
};

const Fields<DropGroup> kDropGroupFields{
    {"id", num(&DropGroup::id)},
    {"totalWeight", num(&DropGroup::totalWeight)},
};

const Fields<DropItem_t> kDropItemFields{
    {"itemID", num(&DropItem_t::itemID)},   {"weight", num(&DropItem_t::weight)},
    {"quality", num(&DropItem_t::quality)}, {"count", num(&DropItem_t::count)},
    {"num", num(&DropItem_t::num)},
};

}  // namespace

void DropConfig::readRecord(const Element& element) {
    const DropGroup group = read(element, kDropGroupFields);
    std::vector<DropItem_t> entries;
    readChildren(element, kDropItemFields, entries);
    for (DropItem_t& entry : entries) entry.totalWeight = group.totalWeight;
    // When an id comes twice, the first group stays.
    groups.try_emplace(group.id, std::move(entries));
}

const std::vector<DropItem_t>& DropConfig::getDrop(int groupId) const {
    // Static, because the returned reference must outlive the call.
    static const std::vector<DropItem_t> kNothing;
    const auto* entries = findRecord(groups, groupId);
    return entries ? *entries : kNothing;
}
