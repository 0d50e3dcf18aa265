/*
 * Turns each record of the arrow table into an Arrow_t by way of a field table, and appends it in
 * file order.
 */
#include "GameClass/Config/ArrowConfig.h"

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

// The first number is the width and the second the height.
void setContentSize(Arrow_t& arrow, std::string_view value) {
    const auto sides = integers(value, leadingNumber);
    arrow.contentSize = {sides[0], sides[1]};
}

// Ties each attribute name to the member it fills. A new attribute needs a line here as well as
// its member.
const Fields<Arrow_t> kArrowFields{
    {"ID", num(&Arrow_t::ID)},
    {"filePath", text(&Arrow_t::filePath)},
    {"bornPos", pair(&Arrow_t::bornPos)},
    {"speedX", real(&Arrow_t::speedX)},
    {"speedAddX", real(&Arrow_t::speedAddX)},
    {"speedY", real(&Arrow_t::speedY)},
    {"speedAddY", real(&Arrow_t::speedAddY)},
    {"isPenetrate", num(&Arrow_t::isPenetrate)},
    {"runMusic", text(&Arrow_t::runMusic)},
    {"attackMusic", text(&Arrow_t::attackMusic)},
    {"onLandMusic", text(&Arrow_t::onLandMusic)},
    {"beHitMusic", text(&Arrow_t::beHitMusic)},
    {"contentSize", setContentSize},
};

}  // namespace

void ArrowConfig::readRecord(const Element& element) {
    arrows.push_back(read(element, kArrowFields));
}
