/*
 * Checks purchases, paid refreshes and the hourly restock of the market. Nine slots are spread
 * over tabs of three, so card1 on the second tab is slot 4. Tests act on the cards but take the
 * expected goods from the stored slots, then compare gold, bag and stock, often after reopening
 * the panel. Refused database writes show that payment and goods change together or not at all.
 */
#include "GameClass/Community/Market/Offers.h"
#include "GameClass/Tools/Feedback.h"
#include "tests/support/TradeTest.h"

using namespace engine;

namespace {

class MarketTest : public TradeTest {
protected:
    static constexpr int kSupplies = 2;

    // Calling value() on a slot without an offer throws, so a wrong slot number stops the test
    // instead of comparing rubbish.
    static Offer offer(int slot) { return offerInSlot(slot).value(); }
    /// Sells every slot out, so that a restocked one can be told from the others.
    static void sellOut() {
        for (int slot = 1; slot <= 9; ++slot) {
            // This is a copy of the stored good. The count of 0, which means sold out, takes
            // effect through updateDataShop.
            ItemDB good = offer(slot).good;
            good.count = 0;
            items()->updateDataShop(&good);
        }
    }
    static std::vector<int> stockedSlots() {
        std::vector<int> slots;
        for (int slot = 1; slot <= 9; ++slot) {
            if (!offer(slot).isSoldOut()) slots.push_back(slot);
        }
        return slots;
    }
    // Moves the running time and leaves the time of the last restock alone. With 3 the clock
    // stands three seconds before the next one.
    static void nearRestock(int seconds) {
        user()->userDB->runTime = user()->userDB->shopTime + kRestockSeconds - seconds;
    }
    Color priceColor() const { return static_cast<Label*>(game.find("card1/goldCostText"))->color(); }
    /// The colour of the message with that text, once it has risen; none if it never does.
    std::optional<Color> toastColor(const std::string& text) {
        // An empty optional equals no colour, so a message that never rises fails the caller's
        // comparison without a separate check.
        if (!game.waitUntil([&] { return shows(text); }, 120)) return std::nullopt;
        return static_cast<Label*>(game.find("=" + text))->color();
    }
};

TEST_F(MarketTest, AGoodIsBoughtWholeAndOnce) {
    const Offer potions = offer(4);
    const int held = countOf(potions.good.baseID);
    // One coin short of the price, for the red figure and the refusal. The single coin added later
    // shows that the exact price is enough.
    addGoldToUser(potions.price - 1, false);
    openPanel(game, kPanelChest, kSupplies);
    EXPECT_EQ(priceColor(), kRed);
    touch("card1/buyButton");
    EXPECT_TRUE(shows("Not enough gold"));
    touch("confirmBtn");

    addGoldToUser(1, false);
    openPanel(game, kPanelChest);
    EXPECT_EQ(priceColor(), kWhite);
    touch("card1/buyButton");
    touch("cancelBtn");
    EXPECT_EQ(gold(), potions.price);
    touch("card1/buyButton");
    touch("confirmBtn");
    EXPECT_TRUE(game.find("card1/sellOutSprite"));

    reopen(kPanelChest, kSupplies);
    EXPECT_EQ(gold(), 0);
    // The good is sold as a whole stack: one payment adds its full count to the bag.
    EXPECT_EQ(countOf(potions.good.baseID), held + potions.good.count);
    touch("card1/buyButton");
    EXPECT_FALSE(game.find("confirmBtn") || game.find("card2/sellOutSprite"));
}

TEST_F(MarketTest, APaidRefreshRestocksOnlyItsTab) {
    sellOut();
    addGoldToUser(300, false);
    openPanel(game, kPanelChest);
    touch("refreshBtn");
    // With 300 gold the first tab's refresh leaves every slot sold out. The same sum then pays
    // exactly for the second tab, and the achievement counts that one refresh.
    touch("confirmBtn");
    EXPECT_THAT(stockedSlots(), testing::IsEmpty());

    touch("marketTab2");
    touch("refreshBtn");
    EXPECT_EQ(gold(), 0);
    EXPECT_THAT(stockedSlots(), testing::ElementsAre(4, 5, 6));
    EXPECT_FALSE(game.find("sellOutSprite"));
    EXPECT_EQ(user()->achievementRecords[kAchieveMarketRefresh].paramY, 1);
}

TEST_F(MarketTest, TheHourlyRestockTurnsTheCardsAndVoidsAnOpenQuestion) {
    addGoldToUser(50000, false);
    openPanel(game, kPanelChest);
    // Keeps the offer as it was when the question opened, to compare it with what the slot holds
    // after the restock.
    const Offer asked = offer(1);
    const int pieces = items()->getCurrentItemCount();
    touch("card1/buyButton");

    nearRestock(3);
    ASSERT_TRUE(game.waitUntil([&] { return textOf("timeText") == " 0:00:01"; }));
    // A turning card shows that the restock has happened while the question is still open, which
    // is the moment this test needs.
    ASSERT_TRUE(game.waitUntil([&] { return game.find("card1")->turn() != 0; }));
    EXPECT_EQ(textOf("timeText"), " 1:00:00");
    // If the slot had drawn the same good again, a refusal would prove nothing, so the test stops
    // here in that case.
    ASSERT_NE(offer(1).good, asked.good);
    ASSERT_TRUE(game.tap("confirmBtn"));
    EXPECT_EQ(toastColor("Too late: the market has restocked and that good is gone"),
              qualityColor(kColorWarning));
    game.wait(45);
    EXPECT_EQ(gold(), 50000);
    EXPECT_EQ(items()->getCurrentItemCount(), pieces);
    EXPECT_EQ(textOf("card1/nameText"), offer(1).base->name);
}

TEST_F(MarketTest, APressDuringTheFlipDoesNotLeaveTheCardHalfTurned) {
    openPanel(game, kPanelChest);
    // Does not wait for the flip to end, so the next press lands on a card that is still turning.
    game.tap("marketTab2");
    touch("card1/buyButton");
    EXPECT_EQ(game.find("card1")->turn(), 0);
    EXPECT_EQ(textOf("card1/nameText"), offer(4).base->name);
}

TEST_F(MarketTest, AGoodThatTheTableNoLongerKnowsIsNotShown) {
    // Slots 1 to 3 empty the first tab, so the tip appears there. Slot 4 is just the first card of
    // the second tab, where card2 must remain and no tip is due.
    for (const int slot : {1, 2, 3, 4}) items()->shopItems[slot].front()->marketId = -1;
    openPanel(game, kPanelChest);
    EXPECT_TRUE(game.find("tipsText"));
    touch("marketTab2");
    EXPECT_FALSE(game.find("tipsText") || game.find("card1"));
    EXPECT_TRUE(game.find("card2"));
}

TEST_F(MarketTest, AnExchangeThatCannotBeSavedCostsAndGivesNothing) {
    addGoldToUser(50000, false);
    const ItemDB good = offer(1).good;
    const int pieces = items()->getCurrentItemCount();
    openPanel(game, kPanelChest);
    refuse("update on itemShop");
    touch("card1/buyButton");
    touch("confirmBtn");
    EXPECT_FALSE(game.find("sellOutSprite"));

    // The two refusals strike different steps of a refresh: storing a new good of marketType 3,
    // and taking the gold. After either one, both the stock and the gold must be as before.
    for (const char* statements :
         {"insert on itemShop when new.marketType = 3", "update on user when new.gold < old.gold"}) {
        reopen(kPanelChest);
        refuse(statements);
        touch("refreshBtn");
    }
    EXPECT_EQ(gold(), 50000);
    EXPECT_EQ(items()->getCurrentItemCount(), pieces);
    EXPECT_EQ(offer(1).good, good);
    // Looks for the record itself, since a failed refresh must not even create one with a count of
    // 0.
    EXPECT_FALSE(user()->achievementRecords.contains(kAchieveMarketRefresh));
}

}  // namespace
