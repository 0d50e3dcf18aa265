#include "GameClass/Config/PersonConfig.h"

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

const Fields<Person_t> kPersonFields{
    {"ID", num(&Person_t::ID)},
    {"filePath", text(&Person_t::filePath)},
    {"bodySize", pair(&Person_t::bodySize)},
    {"runSpeed", real(&Person_t::runSpeed)},
    {"jumpSpeed", real(&Person_t::jumpSpeed)},
    {"weight", real(&Person_t::weight)},
    {"explosionSpeed", num(&Person_t::explosionSpeed)},
    {"dieMusic", text(&Person_t::dieMusic)},
};

const Fields<Attack_t> kAttackFields{
    {"ID", num(&Attack_t::ID)},
    {"aiPoint", pair(&Attack_t::aiPoint)},
    {"percent", pair(&Attack_t::percent)},
    {"startMusic", text(&Attack_t::startMusic)},
};

const Fields<Move_t> kMoveFields{
    {"ID", num(&Move_t::ID)},
    {"frame", num(&Move_t::frame)},
    {"speed", pair(&Move_t::speed)},
    {"speedAdd", pair(&Move_t::speedAdd)},
};

const Fields<Action_t> kActionFields{
    {"ID", num(&Action_t::ID)},
    {"frame", num(&Action_t::frame)},
    {"beHitSpeed", pair(&Action_t::beHitSpeed)},
    {"beHitSpeedAdd", pair(&Action_t::beHitSpeedAdd)},
    {"beHitDelayTime", real(&Action_t::beHitDelayTime)},
    {"shake", quad(&Action_t::shake)},
    {"startShake", quad(&Action_t::startShake)},
    {"beHitType", num(&Action_t::beHitType)},
    {"arrowID", num(&Action_t::arrowID)},
    {"effectID", num(&Action_t::effectID)},
    {"percent", real(&Action_t::percent)},
    {"beHitMusic", text(&Action_t::beHitMusic)},
    {"music", text(&Action_t::music)},
    {"canAttackOnLand", num(&Action_t::canAttackOnLand)},
};

Attack_t readAttack(const Element& element) {
    Attack_t attack = read(element, kAttackFields);
    for (const Element* phase : children(element)) {
        if (isNamed(*phase, "Move")) attack.moves.push_back(read(*phase, kMoveFields));
        if (isNamed(*phase, "Action")) attack.actions.push_back(read(*phase, kActionFields));
    }
    return attack;
}

}  // namespace

void PersonConfig::readRecord(const Element& element) {
    Person_t& person = persons.emplace_back(read(element, kPersonFields));
    for (const Element* attack : children(element)) person.attacks.push_back(readAttack(*attack));
}
