// Monsters, their bodies and projectiles, against the skeletons that must act them out.
#include "GameClass/BattleClass/Units/PersonBase.h"
#include "engine/core/Files.h"
#include "tools/playtest/check/Figure.h"

namespace check {
namespace {

/// The file suffix of what a hero shows with a weapon of the top quality.
constexpr const char* kTopWeaponSuffix = "_5";

// Heroes hold the ids from 1 to kRoleCount among the monsters and among the persons, so this test
// serves both tables.
bool isHero(int id) {
    return id >= 1 && id <= kRoleCount;
}

// Attacks are tied to animations by number alone: the attack with ID 3 plays "attack3".
std::string animationOf(const Attack_t& attack) {
    return engine::format("attack%d", attack.ID);
}

/// What the action states can ask of a unit, besides its attacks.
std::vector<std::string> animationsOf(const Monster_t& monster) {
    // Traps and static units return early with short lists, as they are not asked to run, fall or
    // get up.
    if (monster.monsterType == kUnitTrap) return {"standy"};
    if (monster.monsterType == kUnitStatic) return {"standy", "beHit1"};

    std::vector<std::string> names = {"standy", "run", "jumpDown", "beHit1", "beHitFly", "down", "getUp"};
    // A boss is not asked for these two reactions, while a hero needs the jump and the death on
    // top of the common list.
    if (monster.monsterType != kUnitBoss) names.insert(names.end(), {"beHit2", "beHitDown"});
    if (isHero(monster.ID)) names.insert(names.end(), {"jumpUp", "die"});
    return names;
}

void checkMonster(const Subject& subject, const Monster_t& monster) {
    // Leans on the order of the unit types: a monster's type lies strictly between kUnitHero and
    // kUnitArrow. Heroes share the table and are exempt.
    subject.require(
        isHero(monster.ID) || (monster.monsterType > kUnitHero && monster.monsterType < kUnitArrow),
        "monsterType %d is not a monster's", monster.monsterType);
    subject.require(monster.HP > 0 && monster.scale > 0, "needs health and a scale");
    subject.requireQuality(monster.quality);
    if (monster.monsterType == kUnitBoss) {
        subject.require(monster.hpCount > 0, "has no health bars");
        subject.requireFile(monster.headImage);
    }

    const Person_t* person = config().getPersonConfigByID(monster.personID);
    if (subject.require(person, "there is no person %d", monster.personID)) {
        Figure(subject, person->filePath).requireAnimations(animationsOf(monster));
    }
}

// Checks the sounds, the hit effect and the arrow of one hit phase. The effect's file is built
// from its number, so effectID 3 needs effect/effect_shouji3.plist, even if the phase shoots an
// arrow.
void checkHitPhase(const Subject& subject, const Action_t& action, bool byHero) {
    subject.requireSound(action.music);
    subject.requireSound(action.beHitMusic);
    subject.requireFile(engine::format("effect/effect_shouji%d.plist", action.effectID));
    // An arrowID below 1 means that the phase shoots nothing.
    if (action.arrowID < 1) return;

    const Arrow_t* arrow = config().getArrowConfigByID(action.arrowID);
    // A hero's arrow must also work with the pictures of the top weapon. Its ordinary pictures are
    // covered by checkArrow.
    if (subject.require(arrow, "there is no arrow %d", action.arrowID) && byHero) {
        Figure(subject, arrow->filePath, kTopWeaponSuffix).requireAnimations({"run"});
    }
}

// Plays the attack once and matches the events of the animation with the hit phases of the table,
// by position: the first "attack" event belongs to the first action, and so on.
void checkAttack(const Subject& subject, const Attack_t& attack, Figure& body, bool byHero) {
    subject.requireSound(attack.startMusic);
    for (const Action_t& action : attack.actions) checkHitPhase(subject, action, byHero);

    const auto seen = body.perform(animationOf(attack));
    if (seen) subject.require(seen->carriesClosed, "its \"move\" and \"moveEnd\" events do not pair up");
    // Nothing is seen when the animation is missing, which perform has reported. Unequal counts
    // must return too: with three actions and two events, the loop below would read a third strike
    // that is not there.
    if (!seen ||
        !subject.require(seen->strikes.size() == attack.actions.size(), "%d hit phases, but %d attack events",
                         attack.actions.size(), seen->strikes.size())) {
        return;
    }
    for (size_t phase = 0; phase < attack.actions.size(); ++phase) {
        // A phase that shoots an arrow needs no attack box on the body. The message counts phases
        // from 1.
        subject.require(attack.actions[phase].arrowID > 0 || seen->strikes[phase],
                        "hit phase %d has no attack box", phase + 1);
    }
}

// An effect skeleton goes along with the body, so it needs an animation for each of the person's
// attacks besides "standy".
void checkEffectSkeleton(const Subject& subject, const Person_t& person, const std::string& path) {
    std::vector<std::string> names = {"standy"};
    for (const Attack_t& attack : person.attacks) names.push_back(animationOf(attack));
    Figure(subject, path).requireAnimations(names);
}

void checkHeroAttacks(const Subject& subject, const Person_t& hero) {
    const std::vector<int> ids = idsOf(hero.attacks, &Attack_t::ID);
    subject.requireAll(ids, 1, kAttackLastOfCombo, "attack");
    // For the archer the range shrinks to the one attack in the air; the other heroes need
    // everything up to the landing attack.
    subject.requireAll(ids, kAttackInAir, hero.ID == kRoleArcher ? kAttackInAir : kAttackLanding, "attack");
    subject.requireAll(ids, kAttackFirstSkill, kAttackFirstSkill + kSkillCount - 1, "attack");
}

void checkPerson(const Subject& subject, const Person_t& person) {
    subject.requireSound(person.dieMusic);
    subject.requireDistinct(idsOf(person.attacks, &Attack_t::ID), "attack");
    if (isHero(person.ID)) checkHeroAttacks(subject, person);

    // One figure serves all the attacks, so the skeleton is loaded once and a missing file is not
    // reported again for each attack.
    Figure body(subject, person.filePath);
    for (const Attack_t& attack : person.attacks) {
        checkAttack(subject.part("attack", attack.ID), attack, body, isHero(person.ID));
    }

    const std::string effects = person.filePath + "_TX";
    // The effect skeleton is optional, and its bones file decides whether there is one.
    if (!engine::assetExists(effects + ".json")) return;
    checkEffectSkeleton(subject, person, effects);
    // Here the suffix is part of the path and not an atlas suffix, so the top weapon's effects
    // need bones of their own, ending in "_TX_5.json", as well as an atlas.
    if (isHero(person.ID)) checkEffectSkeleton(subject, person, effects + kTopWeaponSuffix);
}

void checkArrow(const Subject& subject, const Arrow_t& arrow) {
    subject.require(arrow.contentSize.width > 0 && arrow.contentSize.height > 0, "has no contentSize");
    for (const std::string& sound :
         {arrow.runMusic, arrow.attackMusic, arrow.onLandMusic, arrow.beHitMusic}) {
        subject.requireSound(sound);
    }
    Figure figure(subject, arrow.filePath);
    figure.requireAnimations({"run", "onLand"});
    // An arrow that penetrates is excused from the "attack" animation.
    if (!arrow.isPenetrate) figure.requireAnimations({"attack"});
}

// Runs a rule over each record of a table, after checking that no ID occurs twice. Faults are
// filed under kind and ID, so a repeated ID would make them ambiguous.
template <class Record, class Rule>
void checkEach(const Subject& table, const std::vector<Record>& records, std::string_view kind, Rule rule) {
    table.requireDistinct(idsOf(records, &Record::ID), kind);
    for (const Record& record : records) rule(table.part(kind, record.ID), record);
}

}  // namespace

void checkFighters(Findings& findings) {
    const MonsterConfig* monsters = config().getMonsterConfig();
    Subject(findings, monsters).requireAll(idsOf(monsters->monsters, &Monster_t::ID), 1, kRoleCount, "hero");
    checkEach(Subject(findings, monsters), monsters->monsters, "monster", checkMonster);
    checkEach(Subject(findings, config().getPersonConfig()), config().getPersonConfig()->persons, "person",
              checkPerson);
    checkEach(Subject(findings, config().getArrowConfig()), config().getArrowConfig()->arrows, "arrow",
              checkArrow);
    // This path stands in the check itself and in no record, so the loops over the tables would
    // not reach it.
    Figure(Subject(findings, "level-up effect"), "effect/sjtx/SJTX").requireAnimations({"SJTX"});
}

}  // namespace check
