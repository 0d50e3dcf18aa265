/*
 * Drives the hero skill panel by taps and packed sub-selections, then compares texts, colours and
 * red dots with the hero record and the gold. Gold, player level or table rows are set up before
 * the panel opens, because the checks depend on what it shows from then on. The fixture's helpers
 * read the live scene, apart from one that hands out the shared skill table for tests to read or
 * overwrite.
 */
#include "GameClass/Economy/Economy.h"
#include "engine/ui/Widget.h"
#include "tests/support/HeroesTest.h"

using namespace engine;

namespace {

class SkillPanel : public HeroesTest {
protected:
    // Gives a reference into the shared config, so assigning through it changes the table the game
    // itself uses. The index starts at 0 while item names start at 1: index 1 is skillItem2.
    static std::vector<SkillLevel_t>& levelsOf(int roleId, int index) {
        return ConfigManager::sharedInstance()->getSkillConfigByRoleID(roleId)[index]->levels;
    }
    // The cast to a reference throws std::bad_cast when the named node is not a Label, which fails
    // the test at once.
    Color colorOf(std::string_view name) const { return dynamic_cast<Label&>(*game.find(name)).color(); }
    std::string chosenSkill() const {
        return hub()->currentPanel->layer->rootNode->part("skillNameText")->caption();
    }
    // Joins the paths of the direct Sprite children without a separator, so callers look for a
    // substring and never for an exact match.
    std::string flourishOn(std::string_view item) const {
        std::string paths;
        for (const Node* part : game.find(item)->children()) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(part)) paths += sprite->picture().path();
        }
        return paths;
    }
};

TEST_F(SkillPanel, LearningAndRaisingArePaidForAndSaved) {
    // Learning costs row 0 and the raise to level 2 costs row 1. The 7 gold on top must not pay
    // for a third step, and it is the sum expected after the restart.
    const int price = levelsOf(2, 1)[0].needGold + levelsOf(2, 1)[1].needGold;
    addGoldToUser(price + 7, false);
    tap("skillsButton");
    tap("heroTab2");
    EXPECT_EQ(chosenSkill(), "Triple Shot");
    EXPECT_EQ(textOf("skillItem2/buttonText"), "Learn");

    tap("skillItem2/controlBtn");
    EXPECT_THAT(flourishOn("skillItem2"), testing::HasSubstr("effect_open"));
    tap("skillItem2/controlBtn");
    EXPECT_THAT(flourishOn("skillItem2"), testing::HasSubstr("effect_update"));
    EXPECT_EQ(chosenSkill(), "Piercing Gale");
    EXPECT_EQ(textOf("skillItem2/levelText"), "Lv.2");
    EXPECT_EQ(colorOf("skillItem2/coinCostText"), kRed);

    tap("skillItem2/controlBtn");
    EXPECT_TRUE(game.find("confirmBtn")) << "the shortage dialog";
    // The restart makes the checks depend on what was saved. Hero 1 is read too, to prove that the
    // purchase went to hero 2 alone.
    restart();
    EXPECT_EQ(hero(2).skill2, 2);
    EXPECT_EQ(hero(1).skill2, 0);
    EXPECT_EQ(gold(), 7);
}

TEST_F(SkillPanel, ThePlayersLevelLimitsSkillsAndDots) {
    setLevel(2);
    addGoldToUser(10000, false);
    // The number is read in decimal pairs from the right: hero 3, skill 1, then 1 to raise it.
    openPanel(game, kPanelSkill, 1'01'03);
    EXPECT_EQ(hero(3).skill1, 2);
    EXPECT_FALSE(hasDot("heroTab3"));
    EXPECT_TRUE(hasDot("heroTab1") && hasDot("skillsButton"));
    EXPECT_EQ(colorOf("skillItem1/levelText"), kRed);
    EXPECT_EQ(textOf("skillItem2/levelText"), "Opens at level 4");

    // A copy by value, so the comparison at the end covers the whole record as it was before the
    // refused attempts.
    const RoleDB before = hero(3);
    tap("skillItem1/controlBtn");
    tap("skillItem2/controlBtn");
    openPanel(game, kPanelSkill, 1'01'03);
    EXPECT_TRUE(toasts("Level is no enough,update failed."));
    openPanel(game, kPanelSkill, 1'04'99);
    EXPECT_EQ(hero(3), before);
}

TEST_F(SkillPanel, FiguresShowThisLevelAndWhatTheNextAdds) {
    // From row 1 to row 2 the percent grows by 3, Lan by 3 and CD falls by 0.5, which gives the
    // expected differences. Two rows also make level 2 the last one.
    levelsOf(1, 0) = {{.lv = 1, .CD = 8, .Lan = 10, .percent = 2},
                      {.lv = 2, .CD = 7.5f, .Lan = 13, .percent = 5}};
    const int attack = RoleDBData::sharedInstance()->getRoleAttr(1).ATN;
    tap("skillsButton");
    EXPECT_EQ(textOf("attackText"), format("+%d", 2 * attack));
    EXPECT_EQ(textOf("attackDeltaText"), format("+%d", 3 * attack));
    EXPECT_EQ(textOf("mpText") + textOf("mpDeltaText"), "+10+3");
    EXPECT_EQ(textOf("cdText") + textOf("cdDeltaText"), "+8.0-0.5");

    // The first tap reaches level 2. The second finds no further row, so the level stays and the
    // label for the next step is gone.
    tap("skillItem1/controlBtn");
    tap("skillItem1/controlBtn");
    EXPECT_EQ(hero(1).skill1, 2);
    EXPECT_FALSE(game.find("cdDeltaText"));
    tap("skillItem3/skillBtn");
    EXPECT_EQ(textOf("attackText"), "+0");
    EXPECT_TRUE(game.find("cdDeltaText"));
}

TEST_F(SkillPanel, AFailedSaveRaisesNothingAndCostsNothing) {
    addGoldToUser(500, false);
    tap("skillsButton");
    tapWithBrokenDisk("skillItem1/controlBtn");
    EXPECT_EQ(hero(1).skill1, 1);
    EXPECT_EQ(gold(), 500);
    EXPECT_EQ(textOf("skillItem1/levelText"), "Lv.1");
}

TEST_F(SkillPanel, OpeningItDuringASlideShowsTheHeroAskedFor) {
    tap("skillsButton");
    // The resting place is noted before the switch of hero starts. The slide that the next opening
    // interrupts must not leave the item shifted from it.
    const Vec2 place = game.find("skillItem3")->position();
    game.tap("heroTab2");
    openPanel(game, kPanelSkill, 2'03);
    EXPECT_EQ(chosenSkill(), "Bull Rush");
    EXPECT_EQ(game.find("skillItem3")->position(), place);
}

}  // namespace
