/// A running battle on a flat floor with no waves, into which a test puts units of its own.
///
/// Every body is the swordsman's and every number is set here, so tuning the content breaks no test.
#pragma once

#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/BattleClass/Units/MonsterSprite.h"
#include "GameClass/BattleClass/Units/TrapSprite.h"
#include "GameClass/Config/ConfigManager.h"
#include "tests/support/EngineTest.h"

class ArenaTest : public EngineTest {
protected:
    static constexpr float kFloor = 100;
    static constexpr float kHeroX = 1000;
    static constexpr float kWidth = 4000;

    // Monster ids. All have 1000 health, 100 attack and one body, whose attack the AI never chooses.
    static constexpr int kDummy = 9002;
    static constexpr int kHeavy = 9003;
    static constexpr int kBoss = 9004;
    static constexpr int kTrap = 9005;  ///< Its attack is 10.
    static constexpr int kBody = 9001;
    static constexpr int kArrow = 9001;

    void SetUp() override;
    /// Change the tables and the mission first. The hero stands on the floor when this returns.
    void start();

    static ConfigManager& config() { return *ConfigManager::sharedInstance(); }
    static Person_t& person(int id) { return *findByID(config().getPersonConfig()->persons, id); }
    static Monster_t& monsterRecord(int id) { return *findByID(config().getMonsterConfig()->monsters, id); }
    static Action_t& blow(int personId, int attackId = 1) {
        return findByID(person(personId).attacks, attackId)->actions.front();
    }
    static Mission_t& mission();
    static void addObstacle(engine::Rect rect, int type = 0, std::vector<int> letsThrough = {});
    static Trap_t& addTrap(float x, int attackType);
    static MonsterBorn_t placement(int monsterId, float x);

    /// The monster has yet to appear.
    MonsterSprite* place(const MonsterBorn_t& born);
    /// The monster has appeared and stands.
    MonsterSprite* spawn(const MonsterBorn_t& born);
    MonsterSprite* spawn(int monsterId, float x) { return spawn(placement(monsterId, x)); }
    void waitFor(const PersonBase* unit, KActionType state);
    void finishAttack(PersonBase* attacker, int attackId);

    BattleLayer* battle = nullptr;
    HeroSprite* hero = nullptr;

private:
    Copy_t copy_;
};
