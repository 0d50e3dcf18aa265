/*
 * Reads every child of the root as one base item, whatever the element's name. Items stay in file
 * order and repeated IDs are kept, so a search from the front, like findByID, meets the first.
 */
#include "GameClass/Config/ItemConfig.h"

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

void setType(Item_t& item, std::string_view value) {
    // The cast is needed because an int does not convert to an enum by itself. It checks no range,
    // so a number without an enumerator is stored as it is.
    item.type = static_cast<KGoodsType>(leadingNumber(value));
}

const Fields<Item_t> kItemFields{
    {"ID", num(&Item_t::ID)},
    {"icon", text(&Item_t::icon)},
    {"path", text(&Item_t::path)},
    {"name", text(&Item_t::name)},
    {"use", text(&Item_t::use)},
    {"desc", text(&Item_t::desc)},
    {"owner", num(&Item_t::owner)},
    {"quality", num(&Item_t::quality)},
    {"gold", num(&Item_t::gold)},
    {"ATN", pair(&Item_t::ATN)},
    {"DEF", pair(&Item_t::DEF)},
    {"HP", pair(&Item_t::HP)},
    {"MP", pair(&Item_t::MP)},
    {"addHP", pair(&Item_t::addHP)},
    {"addMP", pair(&Item_t::addMP)},
    {"addATN", pair(&Item_t::addATN)},
    {"addDEF", pair(&Item_t::addDEF)},
    {"addRS", pair(&Item_t::addRS)},
    {"addTL", pair(&Item_t::addTL)},
    {"addLL", pair(&Item_t::addLL)},
    {"addMJ", pair(&Item_t::addMJ)},
    {"addZL", pair(&Item_t::addZL)},
    {"type", setType},
};

}  // namespace

void ItemConfig::readRecord(const Element& element) {
    items.push_back(read(element, kItemFields));
}
