/*
 * Tests the widgets that show items: the single box, the detail card that a tap on it opens, the
 * attribute lines, and the scrolling grid of boxes. The fixtures put boxes and grids on the hub,
 * and the tests drive them with taps, drags, keys and waits. They then look at named child nodes
 * and texts, or at what the callbacks recorded. Positions count upwards from the bottom left, so
 * the expected places and scroll offsets follow from the sizes set here.
 */
#include <cmath>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Widgets/ItemBoxLayer.h"
#include "GameClass/Widgets/ItemDetailLayer.h"
#include "GameClass/Widgets/ItemText.h"
#include "GameClass/Widgets/ZupLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/support/HubTest.h"
#include "tools/playtest/Pieces.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int kSword = 1101;
constexpr int kOverTheHub = 500;

ItemDB sword(int id, int level = 1, int quality = 0) {
    return {.id = id, .baseID = kSword, .type = kGoodsWeapon, .LV = level, .ATN = 100, .quality = quality};
}

class ItemBoxTest : public HubTest {
protected:
    // The item may be a temporary, as in addBox(sword(0)), whose address is good only until the
    // caller's statement ends.
    ItemBox* addBox(const ItemDB& item, Vec2 position = {200, 300}) {
        auto* box = hub()->add(ItemBox::create(), kOverTheHub);
        box->setPosition(position);
        box->setItemDB(&item);
        box->enableEvent(true);
        return box;
    }
    static ItemDetailLayer* card() { return hub()->child<ItemDetailLayer>(kItemDetailTag); }
};

TEST_F(ItemBoxTest, TheIconFollowsTheItemEvenUnderTheSameRowId) {
    // The sword has row id 0, and the rewards below carry no row id, so a box that went by that id
    // alone would keep the old icon.
    auto* box = addBox(sword(0));
    for (const int id : {kItemIdHpPotion, kItemIdMpPotion}) {
        const ItemData_t reward{.itemId = id, .count = 5, .quality = -1};
        box->setItemData_t(&reward);
        EXPECT_EQ(box->child<Sprite>("iconSprite")->picture().path(),
                  ConfigManager::sharedInstance()->getItemConfigByID(id)->icon);
        EXPECT_FALSE(box->child("countLabel")->isVisible());
    }
}

TEST_F(ItemBoxTest, ShowsCountOrLevelAndSparklesOnlyOnTopQualityGear) {
    // Gear shows its level, which has another colour at 30. The stack has level 30 and quality 5
    // too, yet shows its count and does not sparkle, because it is not gear.
    const struct {
        ItemDB item;
        const char* figure;
        Color color;
        bool sparkles;
    } cases[]{
        {sword(1, 30, 5), "Lv.30", kTooHighColor, true},
        {sword(2, 1, 3), "Lv.1", kWhite, false},
        {{.id = 3, .baseID = kItemIdStoneLast, .LV = 30, .quality = 5, .count = 12}, "12", kWhite, false},
    };
    auto* box = addBox(sword(0));
    for (const auto& one : cases) {
        box->setItemDB(&one.item);
        EXPECT_EQ(box->child<Label>("countLabel")->text(), one.figure);
        EXPECT_EQ(box->child<Label>("countLabel")->color(), one.color);
        EXPECT_EQ(box->child("effectSprite") != nullptr, one.sparkles);
    }
}

TEST_F(ItemBoxTest, AnUnknownItemIsReportedAndLeavesTheBoxEmpty) {
    const ItemDB unknown{.id = 9, .baseID = 987654};
    auto* box = addBox(sword(1));
    // The box held a sword before, so being empty means that the old item was cleared away.
    box->setItemDB(&unknown);
    EXPECT_TRUE(box->isEmpty());
    EXPECT_EQ(ItemDetailLayer::create(&unknown), nullptr);
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr("ItemBox::setItemDB no item Data"),
                                               HasSubstr("ItemDetailLayer::init no item Data")));
}

TEST_F(ItemBoxTest, ATapOpensAPlainCardOnTheRoomySideAndATouchOutsideOrEscapeClosesIt) {
    ItemDB item = sword(1);
    item.showDetailBtns = true;
    // This is near the bottom right corner, so the card has to open to the left and upwards.
    ItemBox* box = addBox(item, {900, 20});
    game.tap(*box);
    ASSERT_TRUE(card());
    EXPECT_FALSE(game.find("rightButton"));
    // The card's position is its top left corner. Its right edge ends at 948, which is 48 past the
    // middle of the box, and its bottom stays about 10 above that of the window.
    EXPECT_EQ(card()->position(), Vec2(900 + 48 - card()->width(), std::trunc(card()->height() + 10)));

    // A point 100 to the right of the corner and 100 below it is on the card, while one 100 to the
    // left is outside.
    game.tap(card()->position() + Vec2{100, -100});
    EXPECT_TRUE(card());
    game.tap(card()->position() + Vec2{-100, -100});
    EXPECT_FALSE(card());

    game.tap(*box);
    game.hit("Escape");
    EXPECT_FALSE(card());
    // The card used up the Escape, so the hub behind it kept its panel.
    EXPECT_EQ(MainScene::currentPanelId, kPanelCopy);
}

TEST_F(ItemBoxTest, TheCardsButtonsReportTheirAction) {
    // The buttons are a sum of flags: 1 sells, 2 uses, 4 equips and 8 unequips. So 5 offers Sell
    // with Equip, and 6 offers Equip without Sell. The callback gets only the flag of the button
    // tapped.
    const struct {
        int buttons;
        const char* tapped;
        int reported;
        bool sells;
    } cases[]{{5, "=Sell", 1, true},
              {5, "=Equip", 4, true},
              {2, "=Use", 2, false},
              {8, "=Unequip", 8, false},
              {6, "=Equip", 4, false}};
    ItemDB item = sword(7);
    item.showDetailBtns = true;
    for (const auto& one : cases) {
        int reported = 0;
        auto* popup = ItemDetailLayer::create(&item);
        popup->setRightPosition();
        popup->setItemDetailBtnType(one.buttons);
        popup->callback = [&](_ItemDetailBtnType button, ItemDB* shown) {
            // A card that passes on the wrong item gives -1, which no case expects.
            reported = shown->id == 7 ? button : -1;
        };
        EXPECT_EQ(game.find("=Sell") != nullptr, one.sells);
        game.tap(one.tapped);
        EXPECT_EQ(reported, one.reported);
        EXPECT_FALSE(card());
    }
}

TEST_F(ItemBoxTest, OnlyTheCardOfGearHasLevelPowerAndPrice) {
    const ItemDB potion{.id = 3, .baseID = kItemIdHpPotion, .type = kGoodsProp};
    for (const auto& [item, gear] : {std::pair{sword(7, 4), true}, {potion, false}}) {
        ItemDetailLayer::create(&item)->setRightPosition();
        for (const char* text : {"=Lv.4", "=Power", "=Attributes", "=+100", "=Sells for", "=40"}) {
            EXPECT_EQ(game.find(text) != nullptr, gear) << text;
        }
        // The potion has level 0, which must not be shown as if it were gear.
        EXPECT_FALSE(game.find("=Lv.0"));
        EXPECT_TRUE(game.find("descText"));
        // Removed before the next round, or the texts of this card would be found there too.
        card()->remove();
    }
}

TEST_F(ItemBoxTest, AnItemThatOnlySharesItsIdWithAWornPieceIsNotCalledWorn) {
    const ItemDB worn = *givePiece(kSword, 1, 0);
    RoleDBData::sharedInstance()->getRole(1)->weaponID = worn.id;
    // The second sword has the id of the worn piece but level 9, so a card that compared ids alone
    // would mark both.
    for (const auto& [item, marked] : {std::pair{worn, true}, {sword(worn.id, 9), false}}) {
        ItemDetailLayer::create(&item)->setRightPosition();
        EXPECT_EQ(game.find("=Worn") != nullptr, marked);
        card()->remove();
    }
}

TEST_F(ItemBoxTest, AttributeLinesWorkInQualityAndEnchantments) {
    // The percentage counts in thousandths, so 1200 turns an attack of 100 into 120 for quality 2.
    ConfigManager::sharedInstance()->getStrengtheningConfig()->advanced[2].attrPercent = 1200;
    ItemDB item = sword(1, 1, 2);
    item.HP = 50;
    item.addRS = 9;
    EXPECT_EQ(mainAttribute(item)->text(), "Attack: +120");
    item.enhance[0] = {.id = 1, .percent = 10, .flat = 5};
    item.promoteLV = 1;
    // The enchantment works on the raised value: 10 percent of 120 is 12, and the flat 5 makes 17.
    EXPECT_EQ(mainAttribute(item)->text(), "Attack: +120  +17");
    ASSERT_EQ(extraAttributes(item).size(), 1u);
    // The 9 is raised to 10.8 and cut to 10. The 50 HP get no line of their own.
    EXPECT_EQ(extraAttributes(item)[0].text(), "Critical: +10");
    EXPECT_FALSE(mainAttribute(ItemDB{}));
}

/// Four columns and two rows of 100-unit cells in view, with the frame's corner at (300, 300).
class ItemGridTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        frame = hub()->add(Node::create(), kOverTheHub);
        frame->setPosition({300, 300});
        frame->setSize({400, 200});
        frame->setClips(true);
        grid = frame->add(ItemBoxLayer::create());
        grid->setMaxColumn(4);
        grid->setViewSizeAndItemSize(frame->size(), {100, 100});
        grid->callback = [this](ItemBox*, ItemDB* item) { tapped.push_back(item->id); };
    }

    void fill(int count) {
        // The items live only until this returns, while later taps still read their ids, so the
        // tests rely on the grid not needing these pointers afterwards.
        std::vector<ItemDB> items(count);
        std::vector<ItemDB*> list(count);
        for (int i = 0; i < count; ++i) {
            items[i] = sword(i + 1);
            list[i] = &items[i];
        }
        grid->addItemBoxs(list);
    }
    // Gives the middle of a box in window coordinates. Rows count from the top while y runs
    // upwards, so cell(1, 1) is at (148, 48) in the frame.
    Vec2 cell(int column, int row) const { return frame->toWindow({100 * column + 48, 148 - 100 * row}); }

    Node* frame = nullptr;
    ItemBoxLayer* grid = nullptr;
    std::vector<int> tapped;
};

TEST_F(ItemGridTest, FillsWholeRowsFromTheTopAndReusesItsBoxes) {
    // Empty boxes fill up the last row and at least the two rows in view: 5 items take 8 cells,
    // and 9 need a third row and take 12.
    for (const auto& [items, cells] : {std::pair{0, 8u}, {5, 8u}, {9, 12u}, {2, 8u}}) {
        fill(items);
        EXPECT_EQ(grid->children().size(), cells);
        EXPECT_EQ(grid->boxInParent().maxY(), 200);
    }
    fill(12);
    const auto before = grid->children();
    fill(11);
    // Both 11 and 12 items need 12 cells, so the very same nodes must come back, in whatever
    // order.
    EXPECT_THAT(grid->children(), testing::UnorderedElementsAreArray(before));

    fill(5);
    // These cells hold item 4, item 5 and nothing, and the empty one must report no tap.
    for (const Vec2 point : {cell(3, 0), cell(0, 1), cell(1, 1)}) game.tap(point);
    EXPECT_THAT(tapped, ElementsAre(4, 5));
}

TEST_F(ItemGridTest, ShowsOneBoxForAnIdAndKeepsToItsRowLimit) {
    ItemDB first = sword(1, 1), second = sword(1, 2);
    grid->addItemBoxs({&first, &second});
    ASSERT_EQ(grid->getItemBoxsVector().size(), 1u);
    // The later of two items with one id wins.
    EXPECT_EQ(grid->getItemBoxsVector()[0]->getItemDB()->LV, 2);

    grid->setEnableMaxRow(true);
    fill(12);
    // The limit is the two rows in view, so 4 of the 12 items get no box.
    EXPECT_EQ(grid->getItemBoxsVector().size(), 8u);
}

TEST_F(ItemGridTest, AFingerThatStaysOnItsBoxTapsAndOneThatLeavesItDrags) {
    fill(16);
    // Long enough for the pressed box to blink off and on.
    game.down(0, cell(0, 1));
    for (int frame = 0; frame < 30; ++frame) {
        // The finger moves in each frame but stays within its box, so this must still count as a
        // tap, on item 5.
        game.move(0, cell(0, 1) + Vec2{0, 25 + frame % 2});
        game.wait(1);
    }
    game.up(0);
    // The 16 items make four rows, 400 high in a view of 200, so -200 is the top of the list, not
    // yet scrolled.
    EXPECT_EQ(grid->y(), -200);

    game.drag(cell(0, 1), cell(0, 1) + Vec2{0, 280});
    game.drag(cell(0, 1), cell(0, 1) + Vec2{0, 280});
    // Two drags of 280 would go far past the end, but the grid stops here with the last two rows
    // in view. The same cell now holds item 13.
    EXPECT_EQ(grid->y(), 4);
    game.tap(cell(0, 1));
    EXPECT_THAT(tapped, ElementsAre(5, 13));
}

TEST_F(ItemGridTest, TakesNoTouchOutsideItsFrameAtAnyScale) {
    fill(16);
    frame->setScale(0.8f);
    game.drag(cell(0, 1), cell(0, 1) + Vec2{0, 280});
    // The drag must have moved the grid, so that boxes now reach past the edge of the frame.
    ASSERT_GT(grid->y(), -150);
    // The frame is 200 high, so 230 lies above it and -10 below, where only clipped boxes could be
    // hit.
    game.tap(frame->toWindow({48, 230}));
    game.tap(frame->toWindow({48, -10}));
    EXPECT_TRUE(tapped.empty());
}

TEST_F(ItemGridTest, BagModeLocksTheCellsBeyondTheFreeRoom) {
    // The bag has room for two more pieces. The four items fill the first row, so in the second
    // the first two cells are free and report nothing, while the other two are locked and report
    // -1.
    UserDBData::sharedInstance()->userDB->bagCount = ItemDBData::sharedInstance()->getCurrentItemCount() + 2;
    grid->setLock(true);
    fill(4);
    for (int column = 0; column < 4; ++column) game.tap(cell(column, 1));
    EXPECT_THAT(tapped, ElementsAre(-1, -1));
}

}  // namespace
