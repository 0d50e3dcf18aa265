// The heroes' rigs and their rows of the person and arrow tables are tuned to each other. These fights show
// when one is changed without the other.
#include "GameClass/BattleClass/Units/MonsterSprite.h"
#include "tests/support/BattleSceneTest.h"

namespace {

class HeroBlowsTest : public BattleSceneTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        addWave(*arena, {kSpider}, kStart + 500);
        enterArena();
        ASSERT_TRUE(
            game.waitUntil([] { return !battle()->monsters.empty() && battle()->monsters[0]->canBeHit; }));
        spider = dynamic_cast<MonsterSprite*>(battle()->monsters[0]);
        spider->setAI(false);
        spider->HP = spider->maxHP = 1000000;
        while (hero()->roleId() != GetParam()) game.hit("Tab");
    }

    /// Stands both at rest, the spider that far ahead of the hero.
    void faceOff(float distance) {
        game.wait(3 * kSecond);
        hero()->setX(kStart);
        hero()->MP = 1000;
        spider->setX(kStart + distance);
        game.wait(2);
    }

    /// Plays out the attack under way and whatever follows it, and counts the frames in which the spider is
    /// hurt.
    int blowsLanded(const std::function<void()>& eachFrame = [] {}) {
        int blows = 0;
        for (int frame = 0; frame < 3 * kSecond; ++frame) {
            const int before = spider->HP;
            eachFrame();
            game.wait(1);
            blows += spider->HP < before;
        }
        return blows;
    }

    struct Carry {
        float distance = 0;
        bool windowOpened = false;
        bool windowOpenAtTheEnd = false;
    };

    /// Plays one ground attack from a stand, the joystick held forward all the while or not at all, and
    /// measures how far the hero comes and whether the attack lets him run.
    Carry carried(int attackId, bool runningForward) {
        faceOff(800);
        if (runningForward) game.press("D");
        hero()->attack(attackId);
        Carry seen;
        game.waitUntil([&] {
            seen.windowOpened |= hero()->turnWindow;
            return hero()->actionType != kActionAttack;
        });
        seen.distance = hero()->x() - kStart;
        seen.windowOpenAtTheEnd = hero()->turnWindow;
        if (runningForward) game.release("D");
        return seen;
    }

    static int phasesOf(int attackId) {
        return static_cast<int>(hero()->getAttackByID(attackId)->actions.size());
    }

    static constexpr float kStart = 1000;
    MonsterSprite* spider = nullptr;
};

TEST_P(HeroBlowsTest, TheComboChainsFromCloseUpAndFromTheBladesTip) {
    for (const float distance : {60, 200}) {
        faceOff(distance);
        hero()->attack(1);
        const auto queueNext = [] {
            if (hero()->curAttack) hero()->attack(hero()->curAttack->ID + 1);
        };
        EXPECT_EQ(blowsLanded(queueNext), 3) << distance;
    }
}

TEST_P(HeroBlowsTest, EveryBlowOfEverySkillLands) {
    for (const int skill : {101, 102, 103}) {
        faceOff(170);
        hero()->attack(skill);
        EXPECT_EQ(blowsLanded(), phasesOf(skill)) << skill;
    }
}

TEST_P(HeroBlowsTest, TheAirAttackFromTheTopOfAJumpLandsTwice) {
    constexpr float kUsualDistance[] = {220, 300, 150};
    faceOff(kUsualDistance[GetParam() - 1]);
    hero()->actionJumpUp();
    game.wait(18);
    hero()->attack(11);
    EXPECT_EQ(blowsLanded(), 2);
}

// The swordsman's and the giant's blows lunge; the archer shoots where she stands, or steps back.
TEST_P(HeroBlowsTest, TheJoystickRunsTheHeroWhereTheComboCarriesHimForward) {
    const bool lunges = GetParam() != kRoleArcher;
    for (int id = 1; id <= kAttackLastOfCombo; ++id) {
        const Carry still = carried(id, false);
        const Carry running = carried(id, true);
        EXPECT_EQ(running.windowOpened, lunges) << id;
        EXPECT_FALSE(running.windowOpenAtTheEnd) << id;
        if (lunges) {
            EXPECT_GT(still.distance, 0) << id;
            EXPECT_GT(running.distance, still.distance + hero()->runSpeed) << id;
        } else {
            EXPECT_FLOAT_EQ(running.distance, still.distance) << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Roles, HeroBlowsTest, testing::Values(1, 2, 3));

}  // namespace
