/*
 * Builds a battle from numbers of its own. SetUp rewrites the person table and adds monsters and a
 * bare mission; start then enters that mission through copy_ and sets battle and hero. Changes
 * such as addObstacle and addTrap act on the last mission in the table and belong between the two,
 * while place and spawn need the battle that start has found.
 */
#include "tests/support/ArenaTest.h"

#include "tools/playtest/Battles.h"

using namespace engine;

namespace {

Person_t plainBody(int id, const std::string& skeleton) {
    Person_t body{.ID = id, .filePath = skeleton, .bodySize{60, 150}, .runSpeed = 5, .jumpSpeed = 20};
    // Each attack gets one action, which blow() relies on when it takes the first.
    for (int attackId : {1, 2, 3, 11, 12, 101, 102}) {
        body.attacks.push_back({.ID = attackId, .actions{Action_t{.beHitType = kHitLight}}});
    }
    return body;
}

}  // namespace

void ArenaTest::SetUp() {
    // Copied out before the clear below, since person() looks in the very table that is emptied.
    const std::string skeleton = person(kRoleSwordsman).filePath;
    std::vector<Person_t>& persons = config().getPersonConfig()->persons;
    persons.clear();
    for (int id : {1, 2, 3, kBody}) persons.push_back(plainBody(id, skeleton));

    for (int id : {kDummy, kHeavy, kBoss, kTrap}) {
        // The last digit of the id becomes the type: 9002 gives 2 and 9005 gives 5.
        config().getMonsterConfig()->monsters.push_back({.ID = id,
                                                         .personID = kBody,
                                                         .name = "Dummy",
                                                         .headImage = "BattleUI/bossTou.png",
                                                         .monsterType = id % 10,
                                                         .HP = 1000,
                                                         .ATN = id == kTrap ? 10 : 100});
    }

    Mission_t& arena = addArena();
    arena.rolePos = {kHeroX, kFloor};
    arena.waves = {{.ID = 1, .startRect{-9000, 0, 1, 1}, .waveRect{0, -500, kWidth, 3000}}};
    arena.obstacles.clear();
    // Placed in the wave that never opens, so that the body is loaded.
    arena.waves[0].monsters = {placement(kDummy, 0)};
    // Its top edge lies at kFloor, the height that rolePos and placement() use.
    addObstacle({0, 0, kWidth, kFloor});
    copy_ = {.ID = 99, .missionId{arena.ID}, .difficultId = kFirstStoryDifficulty, .chapterId = 1};
    skipIntroductions();
}

void ArenaTest::start() {
    game.launch();
    ASSERT_TRUE(enterCopy(game, &copy_));
    battle = ::battle();
    hero = battle->hero;
    // Set after entry, over whatever the battle gave the three members.
    for (HeroSprite* member : {battle->hero1, battle->hero2, battle->hero3}) {
        member->HP = member->maxHP = 1000;
        member->ATN = 100;
        member->DEF = member->RS = member->hpRegen = member->mpRegen = 0;
    }
    game.wait(2);
}

Mission_t& ArenaTest::mission() {
    return config().getMissionConfig()->missions.back();
}

void ArenaTest::addObstacle(Rect rect, int type, std::vector<int> letsThrough) {
    mission().obstacles.push_back(
        {.type = type, .rect = rect, .monsterType = std::move(letsThrough), .startPos = rect.origin()});
}

Trap_t& ArenaTest::addTrap(float x, int attackType) {
    Trap_t& trap = mission().traps.emplace_back();
    trap.monsterID = kTrap;
    trap.bornPos = {x, kFloor};
    trap.attackType = attackType;
    return trap;
}

MonsterBorn_t ArenaTest::placement(int monsterId, float x) {
    MonsterBorn_t born;
    born.monsterID = monsterId;
    born.bornPos = {x, kFloor};
    return born;
}

MonsterSprite* ArenaTest::place(const MonsterBorn_t& born) {
    MonsterSprite* monster = battle->landNode->add(MonsterSprite::create(&born));
    battle->monsters.push_back(monster);
    return monster;
}

MonsterSprite* ArenaTest::spawn(const MonsterBorn_t& born) {
    MonsterSprite* monster = place(born);
    // If the monster never lands, the test fails here but the caller still gets the pointer.
    EXPECT_TRUE(game.waitUntil([monster] { return monster->onLand; }));
    return monster;
}

void ArenaTest::waitFor(const PersonBase* unit, KActionType state) {
    EXPECT_TRUE(game.waitUntil([=] { return unit->actionType == state; }))
        << "state " << state << " never came; the unit is in " << unit->actionType;
}

void ArenaTest::finishAttack(PersonBase* attacker, int attackId) {
    attacker->attack(attackId);
    // Checked at once, with no frame between: a refused attack would leave the unit standing, and
    // the wait below would then pass without any attack.
    EXPECT_EQ(attacker->actionType, kActionAttack);
    waitFor(attacker, kActionStandy);
}
