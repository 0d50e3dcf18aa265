/*
 * Covers moving runes from one piece to another of the same kind, paid in gold or in stones. The
 * parameterized cases force the roll to a certain outcome and check what both pieces, the purse
 * and the stones hold after a restart. The other cases follow the choice of the pair: which taps
 * are refused, how long the choice lasts and when a question comes before runes are overwritten.
 */
#include "GameClass/Widgets/ItemBox.h"
#include "tests/support/WorkshopTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

using InheritingTest = WorkshopTest;

namespace {

struct Attempt {
    bool byStones;
    bool succeeds;
};

class InheritAttemptTest : public WorkshopTest, public testing::WithParamInterface<Attempt> {};

}  // namespace

TEST_P(InheritAttemptTest, PaysOneWayAndMovesWhatTheRollSpares) {
    const auto [byStones, succeeds] = GetParam();
    const StoredItem target = givePiece(kSword, 1, 0);
    inscribe(sword, {2, 5, 6, 9});
    inscribe(target, {1, 2, 3});
    setStones(kItemIdInheritStone, 5);
    // The other way of paying would give the other outcome.
    table().transfers[4].percent1 = byStones != succeeds ? 100 : 0;
    // The table entry is the one for four runes, the number on the source. Gold uses percent1 and
    // stones use percent2: a gold attempt that must succeed gets 100 and 0, a stone attempt that
    // must succeed gets 0 and 100.
    table().transfers[4].percent2 = byStones == succeeds ? 100 : 0;

    open(kBuildInherit);
    tap(kWorn);
    tap(kSpare);
    if (byStones) tap("stoneCheckBox");
    EXPECT_EQ(textOf("rateText"), succeeds ? "100%" : "0%");
    tap("strengthBtn");
    EXPECT_EQ(textOf("titleText"), localized(succeeds ? "Success" : "Fail"));
    EXPECT_EQ(game.find("=Attack+2% Attack+3") != nullptr, !succeeds);
    tap("confirmBtn");
    EXPECT_FALSE(game.find("confirmBtn"));

    restart();
    // The target's own runes 1, 2 and 3 are lost either way. A success brings over the whole set,
    // a failure leaves just rune 9, and the source ends up empty in both cases.
    EXPECT_EQ(slotsOf(target), succeeds ? std::vector({2, 5, 6, 9}) : std::vector({9}));
    EXPECT_EQ(target->promoteLV, succeeds ? 4 : 1);
    EXPECT_THAT(slotsOf(sword), IsEmpty());
    EXPECT_EQ(sword->promoteLV, 0);
    // The price is the same whatever the roll gives: 400 gold, or four of the five stones.
    EXPECT_EQ(gold(), byStones ? kPurse : kPurse - 400);
    EXPECT_EQ(stonesHeld(kItemIdInheritStone), byStones ? 1 : 5);
}

// The generated names become part of the test names, as in GoldFailure, so they must be unique and
// contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(, InheritAttemptTest,
                         testing::Values(Attempt{false, true}, Attempt{false, false}, Attempt{true, true},
                                         Attempt{true, false}),
                         [](const auto& info) {
                             return std::string(info.param.byStones ? "Stones" : "Gold") +
                                    (info.param.succeeds ? "Success" : "Failure");
                         });

TEST_F(InheritingTest, ThePairIsOfOneKindAndOutlastsTabsUntilABoxIsTapped) {
    const auto refuses = [this](const char* name, const char* key) { return game.tap(name) && toasts(key); };
    const char* armour = "equipScrollView/itemBox2";
    wear(1, &RoleDB::equipID, givePiece(kArmour, 1, 0));
    givePiece(kSword, 1, 0);
    inscribe(sword, {1, 2});
    open(kBuildInherit);

    // The first piece chosen is the source and needs at least one rune, which the spare sword
    // lacks. It is accepted later as the target.
    EXPECT_TRUE(refuses(kSpare, "Not level,not be inherited"));
    tap(kWorn);
    EXPECT_TRUE(refuses("strengthBtn", "Specify inherite"));
    EXPECT_TRUE(refuses(armour, "Only same type equip can be inherited"));
    tap(kSpare);
    EXPECT_TRUE(refuses(armour, "It is full,can not push in."));
    tap("stoneCheckBox");
    EXPECT_TRUE(refuses("strengthBtn", "Stone no enough,inherite failed."));
    EXPECT_EQ(gold(), kPurse);

    // Moves to another tab and another hero and back again, after which both boxes must still
    // carry their marks.
    for (const char* name : {"enchantTab", "inheritTab", "heroTab2", "heroTab1"}) tap(name);
    const auto isMarked = [this](const char* name) {
        // The cast isn't checked at run time, so the name must belong to an item box that is on
        // screen.
        return static_cast<ItemBox*>(game.find(name))->getLock();
    };
    EXPECT_TRUE(isMarked(kWorn) && isMarked(kSpare));
    // Emptying the source box also resets the stone need and the rate, since both depend on the
    // source's runes.
    tap("preItemBox");
    EXPECT_FALSE(isMarked(kWorn));
    EXPECT_EQ(textOf("stoneNeedText"), "/0");
    EXPECT_EQ(textOf("rateText"), "0%");
}

TEST_F(InheritingTest, ATargetWithMoreRunesIsOverwrittenOnlyAfterAQuestion) {
    const StoredItem target = givePiece(kSword, 1, 0);
    inscribe(sword, {4});
    inscribe(target, {1, 2});
    open(kBuildInherit);
    // The source has one rune and the target two, so the first tap asks. Cancelling must keep both
    // the target's runes and the chosen pair, because the second attempt doesn't select them
    // again.
    for (const char* name : {kWorn, kSpare, "strengthBtn", "cancelBtn"}) tap(name);
    EXPECT_THAT(slotsOf(target), ElementsAre(1, 2));
    tap("strengthBtn");
    tap("confirmBtn");
    EXPECT_THAT(slotsOf(target), ElementsAre(4));
}
