/*
 * Drives the heroes' panel by taps, keys and sub-selection numbers and checks what it shows and
 * what reaches the disk. Tests put pieces into the item data first, open the panel, act on the
 * bag's boxes or on the cards of an opened piece, and often restart the game to see that a change
 * was saved. Row ids tie the steps together, because the boxes are renumbered whenever the bag
 * changes. The bulk sale is tested on the same fixture.
 */
#include "GameClass/Community/Heroes/Gear.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Widgets/ItemBoxLayer.h"
#include "GameClass/Widgets/ZupLayer.h"
#include "tests/support/HeroesTest.h"
#include "tools/playtest/Pieces.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kSword = 1101;
constexpr int kJerkin = 1201;
constexpr int kBow = 2101;
constexpr int kMoth = 4001;

class RolePanel : public HeroesTest {
protected:
    static int give(int baseID, int level = 1, int quality = 0) {
        return givePiece(baseID, level, quality)->id;
    }
    static ItemDB* piece(int itemId) { return ItemDBData::sharedInstance()->getItemByID(itemId); }
    static bool owns(int itemId) { return piece(itemId) != nullptr; }

    std::vector<int> listed(const std::string& view = "bagScrollView") const {
        std::vector<int> ids;
        // The boxes are numbered from 1 without gaps, so the first number not found ends the list.
        while (Node* box = game.find(format("%s/itemBox%d", view, ids.size() + 1))) {
            ids.push_back(dynamic_cast<ItemBox&>(*box).getItemDB()->id);
        }
        return ids;
    }
    /// The bag's box that shows that piece.
    std::string boxOf(int itemId) const {
        const std::vector<int> bag = listed();
        // With pieces 7 and 9 in the bag, 9 gives itemBox2. A piece that is not there gives the
        // number after the last box, which names nothing.
        return format("bagScrollView/itemBox%d", std::ranges::find(bag, itemId) - bag.begin() + 1);
    }
    int cards() const { return (game.find("bagCard") != nullptr) + (game.find("wornCard") != nullptr); }
    void tapOutside() {
        game.tap(Vec2{5, 635});
        // The cards need some frames to go.
        game.wait(30);
    }
};

TEST_F(RolePanel, ComparesWearsAndTakesOff) {
    const int old = give(kSword);
    const int better = give(kSword, 10, 3);
    wear(1, &RoleDB::weaponID, ItemDBData::sharedInstance()->getItemByID(old));
    tap("heroesButton");
    const int power = std::stoi(textOf("fightingLabel"));
    // The better sword in the bag lights the dots on the tab, on the hero and on the menu button
    // alike.
    EXPECT_TRUE(hasDot("equipTab") && hasDot("heroTab1") && hasDot("heroesButton"));

    tap("itemBox1");
    // A tap inside a card must not close it, unlike one beside it.
    tap("wornCard/=Power");
    EXPECT_EQ(cards(), 2);
    tapOutside();
    EXPECT_EQ(cards(), 0);

    tap("itemBox1");
    tap("bagCard/=Equip");
    EXPECT_EQ(cards(), 0);
    EXPECT_THAT(listed(), ElementsAre(old));
    EXPECT_GT(std::stoi(textOf("fightingLabel")), power);
    EXPECT_FALSE(hasDot("equipTab") || hasDot("heroTab1") || hasDot("heroesButton"));
    // Starting again shows that the change was saved and not just displayed.
    restart();
    EXPECT_EQ(hero(1).weaponID, better);

    setLevel(10);
    tap("heroesButton");
    tap("weaponBox");
    tap("wornCard/=Unequip");
    EXPECT_THAT(listed(), ElementsAre(better, old));
    restart();
    EXPECT_EQ(hero(1).weaponID, 0);
}

TEST_F(RolePanel, APieceAboveThePlayersLevelOrAFailedSaveChangesNothing) {
    give(kSword, 11);
    give(kJerkin, 10);
    // This is a copy, so the comparison below would notice a change made in memory before the save
    // failed.
    const RoleDB before = hero(1);
    // Read in pairs of digits from the right, the number holds the hero, the bag, the place in the
    // bag and the button: here button 4 on the second piece of bag 1.
    openPanel(game, kPanelRole, 4'02'01'00);
    EXPECT_TRUE(toasts("Equiped failed,Level is not enough!"));
    tap("itemBox1");
    tapWithBrokenDisk("bagCard/=Equip");
    EXPECT_EQ(hero(1), before);

    tap("itemBox1");
    tap("bagCard/=Sell");
    tapWithBrokenDisk("confirmBtn");
    // After the failed sale both pieces are still there and no gold has been paid.
    EXPECT_EQ(listed().size(), 2u);
    EXPECT_EQ(gold(), 0);
}

TEST_F(RolePanel, APetServesOneHeroAndClearsTheOthersDots) {
    const int pet = give(kMoth);
    tap("heroesButton");
    tap("petTab");
    tap("heroTab2");
    // A pet that nobody wears is a gain for the third hero too. Once the second wears it, that dot
    // has to go out.
    EXPECT_TRUE(hasDot("heroTab3") && hasDot("petTab"));
    tap("itemBox1");
    tap("bagCard/=Equip");
    EXPECT_EQ(game.find("petNode")->children().size(), 1u);
    EXPECT_FALSE(hasDot("heroTab3") || hasDot("heroesButton"));
    restart();
    EXPECT_EQ(hero(2).petID, pet);

    openPanel(game, kPanelRole, 2'02);
    tap("petButton");
    tap("wornCard/=Unequip");
    EXPECT_THAT(game.find("petNode")->children(), IsEmpty());
    EXPECT_THAT(listed(), ElementsAre(pet));
}

TEST_F(RolePanel, ChangingTheHeroClosesTheCardsOfTheOneBefore) {
    wear(1, &RoleDB::petID, givePiece(kMoth, 1, 0));
    give(kSword);
    openPanel(game, kPanelRole, 1);
    for (const char* opener : {"petButton", "itemBox1"}) {
        tap(opener);
        ASSERT_GT(cards(), 0) << opener;
        // Calls the panel directly instead of tapping a tab, since the cards must close whichever
        // way the hero changes.
        hub()->showPanel(kPanelRole, 2);
        game.wait(1);
        EXPECT_EQ(cards(), 0) << opener;
        EXPECT_EQ(textOf("roleNameText"), textOf("heroTab2/buttonText"));
        // Goes back to the first hero, whose piece the next opener shows.
        hub()->showPanel(kPanelRole, 1);
    }
}

TEST_F(RolePanel, APieceThatOneHeroWearsIsNotPutOnAnother) {
    const int pet = give(kMoth);
    const int sword = give(kSword);
    wear(1, &RoleDB::petID, piece(pet));
    wear(1, &RoleDB::weaponID, piece(sword));
    const RoleDB archer = hero(2);
    // A refusal has to leave the second hero untouched both in memory and after a restart, and the
    // pet with the first.
    for (const int worn : {pet, sword}) EXPECT_FALSE(toggleWorn(hero(2), *piece(worn))) << worn;
    EXPECT_EQ(hero(2), archer);
    restart();
    EXPECT_EQ(hero(2), archer);
    EXPECT_EQ(hero(1).petID, pet);

    // Once its hero has taken it off, the pet may go to another.
    EXPECT_TRUE(toggleWorn(hero(1), *piece(pet)));
    EXPECT_TRUE(toggleWorn(hero(2), *piece(pet)));
    EXPECT_EQ(hero(2).petID, pet);
}

TEST_F(RolePanel, SellsOnlyOnConfirmationAndLeavesTheWornCardOpen) {
    wear(1, &RoleDB::weaponID, givePiece(kSword, 1, 0));
    const int spare = give(kSword, 4, 2);
    tap("heroesButton");
    // Cancelling comes first, and the list at the top of the second round shows that it sold
    // nothing.
    for (const char* answer : {"cancelBtn", "confirmBtn"}) {
        EXPECT_THAT(listed(), ElementsAre(spare));
        tap("itemBox1");
        tap("bagCard/=Sell");
        // The prices in these tests fit ten gold per level times quality plus one: 4 x 10 x 3 =
        // 120.
        EXPECT_EQ(textOf("contentText"), "Sell Warden's Blade for 120 gold?");
        tap(answer);
        EXPECT_TRUE(game.find("wornCard"));
        tapOutside();
        EXPECT_EQ(cards(), 0);
    }
    EXPECT_THAT(listed(), IsEmpty());
    restart();
    EXPECT_FALSE(owns(spare));
    EXPECT_EQ(gold(), 120);
}

TEST_F(RolePanel, UsingGoodsLeadsToTheWorkshop) {
    for (const auto& [goods, page] : {std::pair{kItemIdRefineStone, 1}, std::pair{kItemIdInheritStone, 2}}) {
        addCommonItem({.itemId = goods, .count = 1}, false);
        const int stack = ItemDBData::sharedInstance()->getItemByBaseID(goods)->id;
        openPanel(game, kPanelRole, 3'00);
        const std::vector<int> bag = listed();
        // In the second round the stone from the first is still in the bag, so the box has to be
        // looked up.
        tap(format("bagScrollView/itemBox%d", std::ranges::find(bag, stack) - bag.begin() + 1));
        tap("bagCard/=Use");
        EXPECT_EQ(MainScene::currentPanelId, kPanelBuild);
        EXPECT_EQ(hub()->getPanelDataByPanelId(kPanelBuild)->subIds[0], page);
    }
}

TEST_F(RolePanel, EverySubSelectionIsSafeWithAnEmptyBagEvenAsTheFirstOpening) {
    // The first opening builds the panel and selects in one go, here a piece that does not exist.
    // The 03 at the end does not bring up the third hero.
    ASSERT_TRUE(openPanel(game, kPanelRole, 4'01'01'03));
    EXPECT_EQ(textOf("roleNameText"), textOf("heroTab1/buttonText"));
    for (const int button : {0, 1, 2, 4, 8, 99}) {
        for (const int rest : {0, 99'99'99, 1'00'02, 1'01'00, 1'02'03, 1'03'04, 2'04'01}) {
            // Puts the button in front of the other three pairs: 4 and 1'02'03 make 4'01'02'03.
            // Numbers out of range, such as 99, must be ignored as well.
            hub()->showPanel(kPanelRole, button * 1'00'00'00 + rest);
            game.wait(1);
            EXPECT_EQ(cards(), 0);
        }
    }
}

TEST_F(RolePanel, ASubSelectionOpensAnItemAndPressesOnlyAnOpenCard) {
    const int bow = give(kBow);
    openPanel(game, kPanelRole, 2);
    // Opens the piece without pressing anything, and the second hero stays selected although the
    // number ends in 03.
    openPanel(game, kPanelRole, 1'01'03);
    EXPECT_EQ(cards(), 1);
    openPanel(game, kPanelRole, 4'01'01'00);
    EXPECT_EQ(hero(2).weaponID, bow);

    tap("weaponBox");
    // The bag is empty now and just the worn card is open. The equip button of a bag piece must
    // not act on that card and take the bow off.
    openPanel(game, kPanelRole, 4'01'01'00);
    EXPECT_EQ(hero(2).weaponID, bow);
}

TEST_F(RolePanel, EscapeClosesTheOpenCardsAndLeavesThePanelAsItFoundIt) {
    wear(1, &RoleDB::weaponID, givePiece(kSword, 1, 0));
    const int rival = give(kSword, 4, 2);
    const int jerkin = give(kJerkin);
    addCommonItem({.itemId = kItemIdRefineStone, .count = 1}, false);
    const int stone = ItemDBData::sharedInstance()->getItemByBaseID(kItemIdRefineStone)->id;
    const struct {
        int bag;
        int piece;  // 0 for the worn weapon
        int cards;
    } cases[]{{kBagEquip, 0, 1}, {kBagEquip, rival, 2}, {kBagEquip, jerkin, 1}, {kBagGoods, stone, 1}};
    // The rival sword opens two cards because a worn sword is there to compare with, while the
    // jerkin and the stone have no counterpart.
    for (const auto& one : cases) {
        openPanel(game, kPanelRole, one.bag * 1'00);
        game.hit("Escape");
        game.wait(30);
        // Taken after an Escape with no card open, which is the state that the last Escape below
        // has to bring back.
        const std::string panel = game.tree();

        tap(one.piece ? boxOf(one.piece) : "weaponBox");
        // Return must neither close the cards nor press one of their buttons.
        game.hit("Return");
        ASSERT_EQ(cards(), one.cards) << one.piece;
        game.hit("Escape");
        game.wait(30);
        EXPECT_EQ(cards(), 0) << one.piece;
        EXPECT_EQ(MainScene::currentPanelId, kPanelRole) << one.piece;
        game.hit("Escape");
        game.wait(30);
        EXPECT_EQ(game.tree(), panel) << one.piece;
    }
}

TEST_F(RolePanel, EscapeClosesACardOverTheBulkSaleAndThenTheBulkSale) {
    give(kSword);
    tap("heroesButton");
    tap("oneKeySellBtn");
    tap("scrollView/itemBox1");
    const std::string card = format("#%d", kItemDetailTag);
    ASSERT_TRUE(game.find(card));
    // Each Escape closes one layer from the top, so the sale has to outlive its card.
    game.hit("Escape");
    game.wait(30);
    EXPECT_FALSE(game.find(card));
    EXPECT_TRUE(game.find("totalGoldText"));
    game.hit("Escape");
    game.wait(30);
    EXPECT_FALSE(game.find("totalGoldText"));
    EXPECT_TRUE(game.find("bagScrollView"));
}

TEST_F(RolePanel, AFullBagScrollsAndTakesTouchesOnlyInsideItsFrame) {
    ASSERT_TRUE(fillBag(1000));
    tap("heroesButton");
    const Rect view = game.find("bagScrollView")->boxInWindow();
    game.drag(view.center(), view.center() + Vec2{0, 400});
    // The drag has carried the first box out above the frame, and it must not count as a tap on a
    // box.
    EXPECT_GT(game.find("itemBox1")->boxInWindow().y, view.y + view.height);
    EXPECT_EQ(cards(), 0);

    // Boxes now lie behind the tabs and the menu; they must take no touch there.
    tap("tasksButton");
    EXPECT_EQ(cards(), 0);
    EXPECT_EQ(MainScene::currentPanelId, kPanelTask);
}

TEST_F(RolePanel, DetailsShowTheSheetAndCloseOnlyByTheirButton) {
    RoleDB& archer = hero(2);
    archer.tili = 150, archer.liliang = 31, archer.minjie = 42, archer.zhili = 70;
    // Computed after the attributes are set, so that it holds the values the panel should show.
    const RoleAttr sheet = RoleDBData::sharedInstance()->getRoleAttr(2);
    openPanel(game, kPanelRole, 2);
    tap("detailBtn");
    // The sheet must survive this tap, as its lines are read afterwards.
    tapOutside();
    const std::pair<const char*, int> lines[]{
        {"hpText", sheet.HP},          {"critText", static_cast<int>(sheet.RS)},
        {"addHPText", sheet.hpRegen},  {"addMPText", sheet.mpRegen},
        {"powerText", sheet.tili},     {"strengthText", sheet.liliang},
        {"agilityText", sheet.minjie}, {"intellectText", sheet.zhili}};
    for (const auto& [name, value] : lines) EXPECT_EQ(textOf(name), std::to_string(value)) << name;
    tap("closeButton");
    EXPECT_FALSE(game.find("critText"));
}

using BulkSale = RolePanel;

TEST_F(BulkSale, ListsWhatIsTickedAndUnwornAndSellsIt) {
    const int sword = give(kSword);
    const int bow = give(kBow, 2);
    const int jerkin = give(kJerkin, 3, 1);
    const int pet = give(kMoth, 4);
    // The worn bow and pet must never be offered, nor the stones, which are neither gear nor pets.
    wear(2, &RoleDB::weaponID, givePiece(kBow, 1, 0));
    wear(3, &RoleDB::petID, givePiece(kMoth, 1, 0));
    addCommonItem({.itemId = kItemIdStoneFirst, .count = 3}, false);
    tap("heroesButton");
    tap("oneKeySellBtn");
    // At first gear of the lowest quality is ticked, which leaves out the pet and the jerkin of
    // quality 1.
    EXPECT_THAT(listed("scrollView"), ElementsAre(sword, bow));
    EXPECT_EQ(textOf("#10003") + textOf("#20003"), "20");

    tap("petCheckBox");
    tap("equipCheckBox");
    EXPECT_THAT(listed("scrollView"), ElementsAre(pet));
    tap("equipCheckBox");
    tap("qualityCheckBox1");
    EXPECT_THAT(listed("scrollView"), ElementsAre(sword, bow, jerkin, pet));
    // The texts of two labels are joined, hence the missing space.
    EXPECT_EQ(textOf("equipText") + textOf("petText"), "Gear: 3Pets: 1");
    // By level and quality the four are worth 10 + 20 + 60 + 40. Without the jerkin the sale
    // brings 70.
    EXPECT_EQ(textOf("totalGoldText"), "130");

    tap("qualityCheckBox1");
    // The button inside the sale asks for confirmation, and with nothing left to sell it shows a
    // message instead.
    tap("oneKeySellBtn");
    tap("confirmBtn");
    EXPECT_THAT(listed("scrollView"), IsEmpty());
    tap("oneKeySellBtn");
    EXPECT_TRUE(toasts("Please choose goods you want to sell"));
    tapOutside();
    EXPECT_FALSE(game.find("totalGoldText"));
    EXPECT_THAT(listed(), ElementsAre(jerkin));

    restart();
    EXPECT_EQ(gold(), 70);
    EXPECT_FALSE(owns(sword) || owns(bow) || owns(pet));
    EXPECT_TRUE(owns(jerkin) && owns(hero(2).weaponID) && owns(hero(3).petID));
}

TEST_F(BulkSale, IsAllOrNothingWhicheverWriteFails) {
    const std::vector<int> pieces{give(kSword), give(kJerkin), give(kBow)};
    tap("heroesButton");
    tap("oneKeySellBtn");
    int allowed = 0;
    // Lets one more write succeed in each round before the disk fails once, until the sale needs
    // no more writes than are allowed. In this way each write of the sale gets its turn to fail.
    for (;; ++allowed) {
        tap("oneKeySellBtn");
        // The finger goes down before the disk is set to fail, so the fault meets what the release
        // sets off.
        game.down(0, game.find("confirmBtn")->boxInWindow().center());
        disk.breakAfter(allowed, FaultyDisk::Fault::Once);
        game.up(0);
        // Has to be read before the disk is healed.
        const bool failed = disk.struck();
        disk.heal();
        game.wait(30);
        if (!failed) break;
        ASSERT_EQ(listed("scrollView"), pieces) << allowed;
        ASSERT_EQ(gold(), 0) << allowed;
    }
    // If the very first round had gone through, no failure would have been tried.
    EXPECT_GT(allowed, 0);
    restart();
    EXPECT_EQ(gold(), 30);
}

}  // namespace
