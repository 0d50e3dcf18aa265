#include "GameClass/Config/PointConfig.h"

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

const Fields<Point_t> kPointFields{
    {"id", num(&Point_t::id)},
    {"str", text(&Point_t::str)},
};

}  // namespace

void PointConfig::readRecord(const Element& element) {
    points.push_back(read(element, kPointFields));
}
