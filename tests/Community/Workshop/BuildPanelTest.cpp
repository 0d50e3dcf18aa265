/*
 * Exercises the workshop panel as a whole: the order of its bag, the codes that open it, what it
 * remembers between visits and how it behaves when items vanish or saving fails. Most checks
 * compare gold, stones and items before and after, since a press that cannot do its job must cost
 * nothing. Items change hands behind the panel's back while it is closed or covered, and the next
 * opening has to notice.
 */
#include <set>

#include "GameClass/Community/Workshop/Rules/BagOrder.h"
#include "engine/core/Format.h"
#include "tests/support/WorkshopTest.h"

using testing::ElementsAre;

using BuildPanelTest = WorkshopTest;

TEST_F(BuildPanelTest, TheBagPutsTheBestUsableImprovementOfEachKindFirst) {
    const auto piece = [](int baseID, int level, int attack) {
        ItemDB* item = givePiece(baseID, level, 0);
        item->ATN = attack;
        return item;
    };
    sword->ATN = 100;
    ItemDB* wornArmour = piece(kArmour, 1, 100);
    wear(1, &RoleDB::equipID, wornArmour);
    // A pet worn by the second hero must not appear in the first hero's bag, and neither must the
    // bow, which he cannot use.
    wear(2, &RoleDB::petID, piece(kPet, 1, 900));
    piece(2101, 1, 900);  // The archer's bow.

    ItemDB* equalArmour = piece(kArmour, 1, 100);
    // Equal in attack and health, this armour is no improvement and ends up last.
    equalArmour->HP = wornArmour->HP;
    ItemDB* weakSword = piece(kSword, 1, 50);
    ItemDB* highSword = piece(kSword, 11, 500);
    ItemDB* betterSword = piece(kSword, 10, 200);
    ItemDB* trousers = piece(kTrousers, 1, 0);
    ItemDB* highPet = piece(kPet, 11, 0);

    // The better sword leads its kind, and trousers count as an improvement because none are worn.
    // The pieces of level 11 are out of reach, so even the 500 attack sword comes after these two.
    EXPECT_THAT(wornItems(hero(1)), ElementsAre(sword.get(), wornArmour));
    EXPECT_THAT(workshopBag(hero(1)),
                ElementsAre(betterSword, trousers, highSword, weakSword, highPet, equalArmour));
}

TEST_F(BuildPanelTest, TabsAndCodesChooseWhatIsShownAndWorkedOn) {
    open(0);
    EXPECT_EQ(textOf("strengthNode/nameText"), "Warden's Blade");
    EXPECT_FALSE(game.find("bagScrollView"));
    tap("inheritTab");
    EXPECT_TRUE(game.find("bagScrollView"));
    EXPECT_TRUE(game.find("preHintText")) << "nothing is chosen for the player";
    tap("compoundTab");
    EXPECT_FALSE(game.find("heroTab1"));
    openPanel(game, kPanelCopy);
    open(0);
    EXPECT_TRUE(game.find("stone54")) << "the last sub-panel comes back";

    const StoredItem jerkin = givePiece(2201, 1, 0);
    wear(2, &RoleDB::equipID, jerkin);
    // Read from the right, the pairs of digits give the sub-panel, the hero and the place among
    // the worn items, and the leading 1 does the job at once. Here that is the second item of hero
    // 2, while 1'01'02'01 means his first, the jerkin.
    open(1'02'02'01);
    EXPECT_EQ(gold(), kPurse) << "the archer wears no second item";
    open(1'01'02'01);
    EXPECT_EQ(jerkin->promoteLV, 1);
    EXPECT_EQ(sword->promoteLV, 0);
}

TEST_F(BuildPanelTest, ASoldItemLeavesEverySelection) {
    ItemDB* spare = givePiece(kSword, 1, 0);
    inscribe(spare, {1});
    // The hero lets go of the sword before it leaves the bag, so no worn id points to a missing
    // item.
    hero(1).weaponID = 0;
    ASSERT_TRUE(removeItemFromBag(sword));
    setStones(54, 9);
    open(kBuildInherit);
    tap(kSpare);
    tap("strengthBtn");
    // Each tab visited takes up the chosen spare, so several selections still hold it when it is
    // sold.
    for (const char* tab : {"enchantTab", "advanceTab"}) tap(tab);
    openPanel(game, kPanelCopy);
    ASSERT_TRUE(removeItemFromBag(spare));

    const std::pair<KBuildSubPanel, const char*> hints[] = {
        {kBuildAdvanced, "emptyText"}, {kBuildStrength, "emptyText"}, {kBuildInherit, "preHintText"}};
    for (const auto& [subPanel, hint] : hints) {
        open(subPanel);
        EXPECT_TRUE(game.find(hint)) << subPanel;
        tap("strengthBtn");
    }
    EXPECT_EQ(gold(), kPurse);
    EXPECT_EQ(stonesHeld(54), 9);
}

TEST_F(BuildPanelTest, EveryCodeAndButtonIsSafeWithAnEmptyBag) {
    hero(1).weaponID = 0;
    ASSERT_TRUE(removeItemFromBag(sword));
    // The compound's count buttons show only once there is something to compound.
    const char* const buttons[] = {"strengthBtn", "sophisticationBtn", "checkBox",   "stoneCheckBox",
                                   "addBtn",      "preItemBox",        "nextItemBox"};
    std::set<std::string> tapped;
    for (int subPanel = 0; subPanel <= 5; ++subPanel) {
        // The codes combine missing and far too large heroes and places with each sub-panel. For
        // sub-panel 2, 1'04'03 becomes 1'04'03'02, the fourth item of hero 3.
        for (const int rest : {0, 1, 4, 1'01, 1'01'01, 1'04'03, 99'99'02}) open(rest * 100 + subPanel);
        for (const char* name : buttons) {
            if (game.tapIfShown(name)) tapped.insert(name);  // Each sub-panel has only some of them.
        }
    }
    EXPECT_EQ(gold(), kPurse);
    // A button that never showed up would have been skipped silently, so the list is checked
    // against what was really tapped.
    EXPECT_THAT(tapped, testing::UnorderedElementsAreArray(buttons));
}

TEST_F(BuildPanelTest, AFailedSaveUndoesTheWholeJob) {
    inscribe(sword, {1, 2});
    const StoredItem spare = givePiece(kSword, 1, 0);
    for (const int stone : {52, 54}) setStones(stone, 5);
    // A copy by value, so that it keeps the old state while the jobs work on the sword itself.
    const ItemDB before = *sword;

    // The preparation is tapped while saving still works; only the final button meets the failing
    // disk.
    struct Job {
        KBuildSubPanel subPanel;
        std::vector<const char*> preparation;
        const char* button;
    };
    const Job jobs[] = {
        {kBuildStrength, {}, "strengthBtn"},
        {kBuildStrength, {}, "sophisticationBtn"},
        {kBuildInherit, {kWorn, kSpare}, "strengthBtn"},
        {kBuildAdvanced, {}, "strengthBtn"},
        {kBuildAdvanced, {"addBtn"}, "buyBtn"},
    };
    for (const Job& job : jobs) {
        SCOPED_TRACE(engine::format("%d %s", job.subPanel, job.button));
        open(job.subPanel);
        for (const char* name : job.preparation) tap(name);
        tapWithBrokenDisk(job.button);
        EXPECT_EQ(*sword, before);
        // Inheriting touches two items, so the receiving one must be unchanged as well.
        EXPECT_EQ(spare->promoteLV, 0);
        EXPECT_EQ(gold(), kPurse);
        EXPECT_EQ(stonesHeld(52) + stonesHeld(54), 10);
    }
    EXPECT_TRUE(game.find("buyBtn")) << "the shop stays open";
}
