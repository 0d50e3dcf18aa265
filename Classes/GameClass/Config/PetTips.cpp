#include "GameClass/Config/PetTips.h"

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

const Fields<PetTips_t> kPetTipsFields{
    {"id", num(&PetTips_t::id)},
    {"rect", quad(&PetTips_t::rect)},
    {"tipString", text(&PetTips_t::tipString)},
};

const Fields<PetMission_t> kPetMissionFields{
    {"id", num(&PetMission_t::id)},
    {"missionID", num(&PetMission_t::missionID)},
    {"showTime", num(&PetMission_t::showTime)},
};

const Fields<PetRandom_t> kPetRandomFields{
    {"delayTime", num(&PetRandom_t::delayTime)},
    {"showTime", num(&PetRandom_t::showTime)},
};

}  // namespace

void PetTips::readRecord(const Element& element) {
    if (isNamed(element, "PetMission")) {
        PetMission_t series = read(element, kPetMissionFields);
        readChildren(element, kPetTipsFields, series.tips);
        keepLast(missions, &PetMission_t::missionID, std::move(series));
    } else if (isNamed(element, "PetRandom")) {
        readInto(element, kPetRandomFields, random);
        readChildren(element, kPetTipsFields, random.tips);
    }
}
