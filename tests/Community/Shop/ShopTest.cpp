/*
 * Checks what chests give, what they cost and how the prizes are shown. Pool 1 supplies the
 * ordinary draws and pool 2 the guaranteed ones; tests fill both before drawing, mostly with a
 * single entry so that the outcome is certain. Results are read from gold and bag, because the
 * display shows fewer prizes than a purchase may yield.
 */
#include <set>

#include "GameClass/Community/Shop/Draws.h"
#include "tests/support/TradeTest.h"

using namespace engine;

namespace {

class ShopTest : public TradeTest {
protected:
    static constexpr int kSword = 1101;
    static constexpr int kBow = 2101;

    // Two levels are easily confused here: level is the player level the entry belongs to, while
    // spread lands in the item's own level field and sets how far a piece may stray from the
    // player's level.
    static CouponPool_t prize(int itemId, int count = 1, int spread = 1, int level = 0) {
        return {.level = level,
                .weight = 1,
                .items = {{.itemId = itemId, .count = count, .quality = 1, .level = spread}}};
    }
    static void fillPools(std::vector<CouponPool_t> base, std::vector<CouponPool_t> guarantee) {
        config()->getGambleConfig()->couponPools = {{1, std::move(base)}, {2, std::move(guarantee)}};
    }
    // Tickets are numbered from 1 and stored from 0. The reference lets a test change the live
    // config.
    static Coupon_t& ticket(int n) { return config()->getGambleConfig()->coupons[n - 1]; }
    static std::string nameOf(int itemId) { return config()->getItemConfigByID(itemId)->name; }
    static int pieces() { return items()->getCurrentItemCount(); }
    /// The values that one field of a prize takes over many draws from pool 1.
    static std::set<int> drawn(int ItemDB::*field, int level) {
        std::set<int> values;
        // With six equally likely values, the chance that 200 draws miss one of them is about one
        // in 10^15, so comparing whole sets is reliable.
        for (const ItemDB& item : drawPrizes({.baseId = 1, .baseExtract = 200}, level))
            values.insert(item.*field);
        return values;
    }
};

TEST_F(ShopTest, PrizesFollowThePlayersLevel) {
    fillPools({prize(kSword, 1, 3)}, {});
    // A spread of 3 reaches from 20 - 3 = 17 up to 20 + 3 - 1 = 22, the upper end being left out.
    // At level 2 the same range would start at -1 and is cut off at 1.
    EXPECT_EQ(drawn(&ItemDB::LV, 20), (std::set{17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(drawn(&ItemDB::LV, 2), (std::set{1, 2, 3, 4}));  // No piece is made below level 1.
    fillPools({prize(kSword, 1, 0)}, {});
    EXPECT_EQ(drawn(&ItemDB::LV, 20), std::set{20});

    std::vector pool{prize(kSword, 1, 1, 6), prize(kBow, 1, 1, 5)};
    // Without weights the level alone decides. At level 5 the sword's entry is out of reach; at
    // level 6 it replaces the bow's.
    for (CouponPool_t& entry : pool) entry.weight = 0;
    fillPools(pool, {});
    EXPECT_EQ(drawn(&ItemDB::baseID, 5), std::set{kBow});
    EXPECT_EQ(drawn(&ItemDB::baseID, 6), std::set{kSword});
}

TEST_F(ShopTest, ASingleDrawNeedsItsFullPriceAndShowsItsLastPrize) {
    fillPools({prize(kItemIdHpPotion, 5)}, {prize(kBow)});
    ticket(1).guaranteeId = 2;
    // The one guaranteed draw comes last, so the bow is the prize on show although the potions are
    // received too.
    ticket(1).guaranteeExtract = 1;
    const int potions = countOf(kItemIdHpPotion);
    const int held = pieces();
    addGoldToUser(ticket(1).price - 1, false);
    openPanel(game, kPanelShop);
    touch("ticket1/buyButton");
    // The close button belongs to the prize display, so its absence means that no chest was
    // opened.
    EXPECT_FALSE(game.find("closeButton"));
    touch("confirmBtn");

    addGoldToUser(1, false);
    touch("ticket1/buyButton");
    EXPECT_TRUE(shows(nameOf(kBow)));
    EXPECT_FALSE(game.find("prize2"));
    touch("continueBuyBtn");
    EXPECT_TRUE(shows("Not enough gold"));

    reopen(kPanelShop);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(countOf(kItemIdHpPotion), potions + 5);
    EXPECT_EQ(pieces(), held + 1);
}

TEST_F(ShopTest, TenDrawsFlyInAndMayBeBoughtAgainMeanwhile) {
    fillPools({prize(kSword)}, {prize(kBow)});
    // Nine ordinary draws and three guaranteed ones make 12 pieces, but the display has ten
    // places: swords up to prize9 and a bow in prize10.
    ticket(2).guaranteeExtract = 3;
    const int held = pieces();
    addGoldToUser(2 * ticket(2).price, false);
    // Splits into the pairs 0 and 3 and must buy nothing, whereas 2'03 below splits into 3 and 2
    // and buys the second ticket.
    openPanel(game, kPanelShop, 3'00);
    EXPECT_FALSE(game.find("closeButton"));
    openPanel(game, kPanelShop, 2'03);
    // The pieces are in the bag before the tenth prize has flown in, so the bag does not depend on
    // the animation.
    EXPECT_EQ(pieces(), held + 12);
    EXPECT_FALSE(game.find("prize10"));
    const Vec2 firstPlace = game.find("prize1")->position();

    game.tap("continueBuyBtn");
    game.wait(150);
    // The second purchase cuts the first flight short. The prizes must still come to rest where
    // they did before.
    EXPECT_EQ(game.find("prize1")->position(), firstPlace);
    EXPECT_TRUE(game.find("prize9/=" + nameOf(kSword)) && game.find("prize10/=" + nameOf(kBow)));
    EXPECT_FALSE(game.find("prize11"));
    EXPECT_TRUE(game.logged("chou_10"));
    touch("closeButton");
    EXPECT_FALSE(game.find("prize1"));
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(pieces(), held + 24);
}

TEST_F(ShopTest, ADrawThatYieldsNothingOrCannotBeSavedIsNotPaidFor) {
    const int held = pieces();
    addGoldToUser(50000, false);
    openPanel(game, kPanelShop);
    // The entry starts at level 2 and the guaranteed pool is empty, so nothing is left for this
    // player to draw.
    fillPools({prize(kSword, 1, 1, 2)}, {});
    touch("ticket2/buyButton");
    EXPECT_TRUE(shows("This chest holds nothing for your level yet"));

    fillPools({prize(kSword)}, {prize(kBow)});
    // Hits the guaranteed bow and leaves the swords storable. The unchanged piece count shows that
    // the swords are not kept either.
    refuse("insert on item when new.baseID = 2101");
    touch("ticket2/buyButton");
    EXPECT_THAT(game.takeFaults(), testing::ElementsAre(testing::HasSubstr("save failed")));
    EXPECT_FALSE(game.find("closeButton"));
    EXPECT_EQ(gold(), 50000);
    EXPECT_EQ(pieces(), held);
}

}  // namespace
