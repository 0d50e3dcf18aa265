/*
 * Checks the purchase dialog for stones and bag slots: how a quantity is chosen by button or
 * keyboard, how it is limited by the purse, and what closes the dialog. The fixture sets gold and
 * price before opening the advanced build, and the tests then reach the dialog mostly by its add
 * button. Totals are read from the label, and purchases are confirmed from stored records.
 */
#include "GameClass/Community/Workshop/StoneShopDialogLayer.h"
#include "engine/input/Input.h"
#include "tests/support/WorkshopTest.h"

namespace {

class StoneShopTest : public WorkshopTest {
protected:
    void SetUp() override {
        WorkshopTest::SetUp();
        // 1000 gold at 300 a stone buys three and leaves 100, so 900 is the highest total the
        // tests can see.
        setGold(1000);
        setPrice(54, 300);
        open(kBuildAdvanced);
    }

    static void setPrice(int baseID, int price) {
        // The result is used without a null check, so the ID must exist in the item table.
        findByID(ConfigManager::sharedInstance()->getItemConfig()->items, baseID)->gold = price;
    }
    std::string total() const { return textOf("buyBtn/costGoldText"); }

    void type(const std::string& text) {
        tap("countTextField");
        // One Backspace removes a single digit, enough for the small quantities these tests start
        // from.
        game.hit("Backspace");
        engine::input().typeText(text);
        game.hit("Return");
    }
};

}  // namespace

TEST_F(StoneShopTest, HoldingPlusRepeatsUpToWhatTheGoldBuys) {
    tap("addBtn");
    game.down(0, game.find("plusBtn")->boxInWindow().center());
    // The dialog starts at one stone. Holding the button adds nothing during the first 29 steps,
    // and the next one or two bring the second stone.
    game.wait(29);
    EXPECT_EQ(total(), "300");
    game.wait(2);
    EXPECT_EQ(total(), "600");
    game.wait(60);
    game.up(0);
    EXPECT_EQ(total(), "900");
    EXPECT_TRUE(toasts("No enough gold"));
    tap("minusBtn");
    tap("buyBtn");
    EXPECT_EQ(textOf("stoneCurrentText"), "2");

    restart();
    EXPECT_EQ(stonesHeld(54), 2);
    EXPECT_EQ(gold(), 400);
}

TEST_F(StoneShopTest, ATypedQuantityIsHeldToWhatCanBeBought) {
    tap("addBtn");
    // Text without a number and negative numbers count as 0, and a huge number is cut to the three
    // that can be paid.
    const std::pair<const char*, const char*> cases[] = {
        {"2", "600"}, {"many", "0"}, {"999999999", "900"}, {"-4", "0"}};
    for (const auto& [typed, price] : cases) {
        type(typed);
        EXPECT_EQ(total(), price) << typed;
    }
    // The quantity is 0 after the last case, so this tap closes the dialog without a purchase.
    tap("buyBtn");
    EXPECT_FALSE(game.find("buyBtn"));
    EXPECT_EQ(gold(), 1000);

    tap("addBtn");
    tap("countTextField");
    // The digit is added to the initial 1 and makes 10, which is cut to 3. No Return is sent, so
    // the buy button must take over the unfinished text.
    engine::input().typeText("0");
    tap("buyBtn");
    EXPECT_EQ(stonesHeld(54), 3) << "a quantity still being typed counts";
}

TEST_F(StoneShopTest, SellsBagSlotsClosesOnATouchOutsideAndRefusesUnpricedGoods) {
    const int room = UserDBData::sharedInstance()->userDB->bagCount;
    setPrice(kItemIdBagSlot, 100);
    ASSERT_TRUE(StoneShopDialogLayer::create(items()->getItemByBaseID(kItemIdBagSlot)));
    tap("plusBtn");
    tap("buyBtn");

    tap("addBtn");
    game.tap(game.options().size.center() + engine::Vec2{0, 181});
    EXPECT_FALSE(game.find("buyBtn"));
    tap("addBtn");
    game.hit("Escape");
    EXPECT_FALSE(game.find("buyBtn"));
    setPrice(54, 0);
    tap("addBtn");
    EXPECT_FALSE(game.find("buyBtn"));

    restart();
    // Two slots were bought, the initial one and one more by the plus button. They enlarge the bag
    // itself instead of being stored as a stack, and cost 200.
    EXPECT_EQ(UserDBData::sharedInstance()->userDB->bagCount, room + 2);
    EXPECT_EQ(stonesHeld(kItemIdBagSlot), 0);
    EXPECT_EQ(gold(), 800);
}
