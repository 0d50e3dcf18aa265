// The display's buttons and counters: heroes, attacks, skills, potions and their hint, combo and clock.
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "engine/core/Format.h"
#include "engine/core/Settings.h"
#include "engine/ui/Widget.h"
#include "tests/support/BattleSceneTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class BattleControls : public BattleSceneTest {
protected:
    // Sets the stack to an exact count by adding the difference, which is negative when the stack
    // has to shrink: from 10 to 0 it adds -10. The stack must exist, as it is read without a
    // check.
    static void ownPotions(int itemId, int count) {
        ItemDB* stack = potionStack(itemId);
        ItemDBData::sharedInstance()->addItem(stack, count - stack->count);
    }
};

TEST_F(BattleControls, TheSwitchGoesRoundTheHeroesOnTheSpotAndIsRemembered) {
    enterQuietArena();
    game.hit("A");
    const Vec2 spot = hero()->position();
    // The battle starts with hero 1, so four switches pass 2, 3 and 1 and come to 2 again.
    // Position and facing must carry over, and hero 1 stays in the battle, merely hidden, while
    // another is out.
    for (const int role : {2, 3, 1, 2}) {
        game.hit("Tab");
        EXPECT_EQ(hero()->roleId(), role);
        EXPECT_EQ(hero()->position(), spot);
        EXPECT_TRUE(hero()->isFlippedX());
        EXPECT_EQ(battle()->hero1->isVisible(), role == 1);
    }
    // The current hero has the highest y, and the others follow in the order in which Tab will
    // reach them: 2, then 3, then 1.
    EXPECT_THAT((std::vector{game.find("role2")->y(), game.find("role3")->y(), game.find("role1")->y()}),
                ElementsAre(580, 480, 400));

    // K makes the hero jump, and in mid-air a switch is refused with a message.
    game.hit("K");
    game.tap("role3/Button");
    EXPECT_EQ(hero()->roleId(), 2);
    EXPECT_TRUE(shows("=Cannot switch heroes right now"));

    // A new battle starts with the hero used last, unless the copy recommends one: recomRoleId 3
    // wins over the remembered 2.
    enterArena();
    EXPECT_EQ(hero()->roleId(), 2);
    copy->recomRoleId = 3;
    enterArena();
    EXPECT_EQ(hero()->roleId(), 3);
}

TEST_F(BattleControls, AHeldAttackRunsThroughTheComboUntilItIsLetGo) {
    enterQuietArena();
    game.press("J");
    std::vector<int> blows;
    game.waitUntil([&] {
        const Attack_t* blow = hero()->curAttack;
        // A blow lasts many frames, so its ID is noted only when it differs from the last one. The
        // fourth entry shows that the combo starts over after 3.
        if (blow && (blows.empty() || blows.back() != blow->ID)) blows.push_back(blow->ID);
        return blows.size() == 4;
    });
    EXPECT_THAT(blows, ElementsAre(1, 2, 3, 1));
    game.release("J");
    game.wait(2 * kSecond);
    EXPECT_EQ(hero()->actionType, kActionStandy);

    game.hit("K");
    game.wait(10);
    game.hit("J");
    ASSERT_NE(hero()->curAttack, nullptr);
    EXPECT_EQ(hero()->curAttack->ID, kAttackInAir);
}

TEST_F(BattleControls, ASkillButtonShowsItsLockCooldownAndLackOfMana) {
    enterQuietArena();
    const int openLv = ConfigManager::sharedInstance()->getSkillConfigByRoleID(1)[1]->openLv;
    EXPECT_EQ(textOf("skill2/daoshu"), format("LV%d", openLv));

    hero()->MP = hero()->skillMana[0] - 1;
    game.wait(1);
    EXPECT_TRUE(shows("skill1/zhezhao") && !shows("skill1/daoshu"));
    hero()->MP += 1;
    game.wait(1);
    EXPECT_FALSE(shows("skill1/zhezhao"));

    // Mana equal to the cost lifts the shade, but the cast itself takes more than the cost. With
    // one point extra it goes through and leaves 1.
    hero()->MP += 1;
    game.hit("U");
    EXPECT_EQ(hero()->MP, 1);
    hero()->skillCD[0] = 8;
    hero()->skillCDLeft[0] = 2;
    game.wait(1);
    EXPECT_EQ(textOf("skill1/daoshu"), "2.0");
    // 2 of 8 seconds are left, so the shade covers 2 / 8 = 25 percent.
    EXPECT_FLOAT_EQ(dynamic_cast<LoadingBar*>(game.find("skill1/zhezhao"))->percent(), 25);
}

TEST_F(BattleControls, PotionsAreLimitedByTheStackAndByTheCopy) {
    copy->canUseCount = {2, 3};
    ownPotions(kItemIdHpPotion, 10);
    ownPotions(kItemIdMpPotion, 1);
    enterQuietArena();
    // The label shows the smaller of the stack and what the copy still allows: 2 of 10 healing
    // potions, and 1 mana potion although 3 are allowed.
    EXPECT_EQ(textOf("xueping/num"), "2");
    EXPECT_EQ(textOf("lanping/num"), "1");

    // The third Q heals nothing because the copy's limit of 2 is used up; below, the second E
    // fails because the stack is empty. Resetting HP and MP before each key keeps the maximum from
    // hiding an effect.
    for (const int healed : {hero()->maxHP / 2, hero()->maxHP / 2, 0}) {
        hero()->HP = 1;
        game.hit("Q");
        EXPECT_EQ(hero()->HP, 1 + healed);
    }
    for (const int restored : {hero()->maxMP / 2, 0}) {
        hero()->MP = 0;
        game.hit("E");
        EXPECT_EQ(hero()->MP, restored);
    }
    EXPECT_EQ(potionStack(kItemIdHpPotion)->count, 8);
    EXPECT_EQ(battle()->xuePingUseNum, 2);

    ownPotions(kItemIdMpPotion, 5);
    // One of the 3 allowed mana potions is used, so 2 of the 5 in the stack count. The label has
    // to follow the stack at once, without a frame in between.
    EXPECT_EQ(textOf("lanping/num"), "2");
}

TEST_F(BattleControls, ThePotionHintStopsTheBattleOnceAndOnlyThePotionEndsIt) {
    settings::setBool(kPotionHintSeen, false);
    // At half health but without a potion there is nothing to point at, so the hint has to wait
    // until the stack is filled.
    ownPotions(kItemIdHpPotion, 0);
    enterQuietArena();
    hero()->HP = hero()->maxHP / 2;
    game.wait(2);
    EXPECT_FALSE(shows("gesture"));

    ownPotions(kItemIdHpPotion, 2);
    game.wait(1);
    EXPECT_TRUE(shows("gesture"));
    // While the hint stands, the other keys must neither move the hero nor open the pause layer,
    // which would show up in modalLayer.
    for (const char* key : {"J", "Escape", "D", "Tab"}) game.hit(key);
    EXPECT_EQ(battle()->battleState, kBattlePaused);
    EXPECT_EQ(battle()->modalLayer, nullptr);
    EXPECT_EQ(hero()->actionType, kActionStandy);

    game.hit("Q");
    EXPECT_EQ(battle()->battleState, kBattleRunning);
    // Halving rounds down, once for the health set above and once for the healing, so an odd maxHP
    // ends one point short of full.
    EXPECT_EQ(hero()->HP, hero()->maxHP / 2 * 2);
    hero()->HP = 1;
    game.wait(2);
    EXPECT_EQ(battle()->battleState, kBattleRunning);
}

TEST_F(BattleControls, TheLowHealthBlinkStartsAt35Percent) {
    enterQuietArena();
    hero()->maxHP = 1000;
    // With 1000 as the maximum, 350 is exactly 35 percent and still blinks, while 351 does not.
    // The return to 351 shows that the blink also stops.
    for (const int health : {351, 350, 351}) {
        hero()->HP = health;
        game.wait(1);
        EXPECT_EQ(shows("lowHPEffect"), health == 350);
    }
}

TEST_F(BattleControls, AComboEnds120FramesAfterItsLastHit) {
    enterQuietArena();
    battle()->addHitNum(1);
    // The second hit comes one frame before the combo would end. It raises the count to 2 and
    // starts the 120 frames anew; once they have passed, the next hit counts from 1.
    game.wait(119);
    battle()->addHitNum(1);
    EXPECT_EQ(battle()->hitNum, 2);
    game.wait(120);
    EXPECT_FALSE(shows("combo"));
    battle()->addHitNum(1);
    EXPECT_EQ(battle()->hitNum, 1);
}

TEST_F(BattleControls, TheClockCountsRunningSecondsForEachHero) {
    enterQuietArena();
    game.wait(2 * kSecond + 10);
    game.hit("Tab");
    game.hit("Escape");
    game.wait(5 * kSecond);
    game.hit("Escape");
    game.wait(3 * kSecond);
    // The five paused seconds count for nobody. The three after the switch go to hero 2, and the
    // label shows the sum of both heroes' times.
    EXPECT_EQ(textOf("Time"), clockText(battle()->roleTime1 + 3));
    EXPECT_EQ(battle()->roleTime2, 3);
}

}  // namespace
