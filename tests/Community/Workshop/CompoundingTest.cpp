/*
 * Compounds stones on the workshop's page, where three of a tier make one of the next at 10 gold
 * apiece, and follows a run tier by tier. The tests read the stones held between the steps, then
 * change the choice, the stones or the gold in the middle of a run to see that no step overspends.
 */
#include "tests/support/WorkshopTest.h"

using testing::ElementsAre;

namespace {

class CompoundingTest : public WorkshopTest {
protected:
    static std::vector<int> stones() {
        return {stonesHeld(53), stonesHeld(54), stonesHeld(55), stonesHeld(56)};
    }
};

}  // namespace

TEST_F(CompoundingTest, ARunMakesTheShortfallsFromTheLowestTierUpForThePriceShown) {
    setStones(53, 16);
    setStones(54, 1);
    setStones(55, 1);
    open(kBuildCompound);
    // The text tells how many can be made, not how many are held: 16 lowest stones give 5, with
    // the 1 held that is 6, enough for 2.
    EXPECT_EQ(textOf("stone55/countText"), "2");
    tap("stone56");
    // One stone of 56 lacks two of 55, which lack five of 54, so 5 + 2 + 1 = 8 stones are made.
    EXPECT_EQ(textOf("costGoldText"), "80");
    EXPECT_EQ(textOf("strengthBtn/buttonText"), localized("OneKeyCompound"));

    game.tap("strengthBtn");
    game.wait(12);
    EXPECT_THAT(stones(), ElementsAre(1, 6, 1, 0));
    game.wait(12);
    EXPECT_THAT(stones(), ElementsAre(1, 0, 3, 0));
    game.wait(12);
    EXPECT_EQ(textOf("stone56/countText"), "0");

    restart();
    EXPECT_THAT(stones(), ElementsAre(1, 0, 0, 1));
    EXPECT_EQ(gold(), kPurse - 80);
}

TEST_F(CompoundingTest, TheCountStopsAtWhatCanBeMadeAndThePathLeadsDownAndBack) {
    setStones(53, 18);
    open(kBuildCompound);
    tap("stone56");
    game.tap("strengthBtn");
    EXPECT_TRUE(toasts("No enough material,failed Compound!"));

    for (const char* name : {"stone55", "addButton"}) tap(name);
    game.tap("addButton");
    EXPECT_TRUE(toasts("No enough material"));
    EXPECT_EQ(textOf("targetCountText"), "2");

    for (const char* name : {"preItemBox", "preItemBox"}) tap(name);
    EXPECT_FALSE(game.find("path3")) << "the lowest stone is not made";
    // Two of the stone above need three each, so the count carries over as 6.
    EXPECT_EQ(textOf("targetCountText"), "6");
    for (const char* name : {"reduceButton", "strengthBtn"}) tap(name);
    EXPECT_THAT(stones(), ElementsAre(3, 5, 0, 0)) << "only the stone gone down to is made";

    tap("path1");
    EXPECT_FALSE(game.find("path2"));
    EXPECT_EQ(textOf("targetCountText"), "2");
    // Five of the six stones are now held, so one more and the two above it cost 3 * 10.
    EXPECT_EQ(textOf("costGoldText"), "30");
}

TEST_F(CompoundingTest, NoChangeDuringARunMakesAStepUseMoreThanIsHeld) {
    // Twenty-seven is exactly enough for one stone of 56, by way of nine and three, so a change of
    // plan during the run would show in the result.
    setStones(53, 27);
    open(kBuildCompound);
    tap("stone56");
    for (const char* name : {"strengthBtn", "stone54", "addButton", "path1", "stone55", "addButton"})
        game.tap(name);
    game.wait(60);
    EXPECT_THAT(stones(), ElementsAre(0, 0, 0, 1));

    for (const bool losesGold : {false, true}) {
        setStones(53, 9);
        setStones(54, 0);
        tap("stone55");
        game.tap("strengthBtn");
        game.wait(12);
        // The first step has made three stones of 54. Leaving 9 gold or two stones puts the second
        // step just short of its price, and the run has to stop there.
        losesGold ? setGold(9) : setStones(54, 2);
        game.wait(60);
        EXPECT_THAT(stones(), ElementsAre(0, losesGold ? 3 : 2, 0, 1));
        EXPECT_FALSE(game.find("path2"));
    }
}
