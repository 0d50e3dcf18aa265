/*
 * Reads each black market record through a field table and files it under its type, so that all
 * offers for one slot end up in one list.
 */
#include "GameClass/Config/BlackMarketConfig.h"

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

const Fields<BlackMarket_t> kBlackMarketFields{
    {"id", digits(&BlackMarket_t::id)},       {"type", digits(&BlackMarket_t::type)},
    {"level", digits(&BlackMarket_t::level)}, {"weight", digits(&BlackMarket_t::weight)},
    {"price", digits(&BlackMarket_t::price)}, {"items", rewards(&BlackMarket_t::items)},
};

}  // namespace

void BlackMarketConfig::readRecord(const Element& element) {
    keepAll(slots, &BlackMarket_t::type, read(element, kBlackMarketFields));
}
