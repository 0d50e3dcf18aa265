#include "GameClass/Config/MonsterConfig.h"

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

const Fields<Monster_t> kMonsterFields{
    {"ID", num(&Monster_t::ID)},           {"personID", num(&Monster_t::personID)},
    {"name", text(&Monster_t::name)},      {"headImage", text(&Monster_t::headImage)},
    {"hpCount", num(&Monster_t::hpCount)}, {"monsterType", num(&Monster_t::monsterType)},
    {"HP", num(&Monster_t::HP)},           {"MP", num(&Monster_t::MP)},
    {"ATN", num(&Monster_t::ATN)},         {"DEF", num(&Monster_t::DEF)},
    {"RS", num(&Monster_t::RS)},           {"HP_Add", num(&Monster_t::HP_Add)},
    {"MP_Add", num(&Monster_t::MP_Add)},   {"ATN_Add", num(&Monster_t::ATN_Add)},
    {"DEF_Add", num(&Monster_t::DEF_Add)}, {"RS_Add", num(&Monster_t::RS_Add)},
    {"scale", real(&Monster_t::scale)},    {"quality", num(&Monster_t::quality)},
};

}  // namespace

void MonsterConfig::readRecord(const Element& element) {
    monsters.push_back(read(element, kMonsterFields));
}
