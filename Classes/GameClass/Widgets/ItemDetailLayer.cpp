/*
 * Builds a card that hangs below its origin and grows downwards. `init` sets the height of the
 * head first; each section then hangs at the present lower edge and adds its own height, so the
 * order of these calls is the order on screen. The background and the buttons are placed from the
 * finished height, and must come after the last section. A tap on a button passes its tag to
 * `setItemCallback`, which hands the card's own copy of the item to `callback` and then removes
 * the card. The box is held weakly and serves only to place the card.
 */
#include "GameClass/Widgets/ItemDetailLayer.h"

#include <algorithm>
#include <cmath>

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/ItemBox.h"
#include "GameClass/Widgets/ItemText.h"
#include "GameClass/Widgets/ZupLayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr float kCardWidth = 280;
constexpr float kGoodsHeadHeight = 122;
constexpr float kGearHeadHeight = 142;
constexpr float kGearNameY = -31;
constexpr float kCaptionHeight = 28;
constexpr float kLineHeight = 24;
constexpr float kTextMargin = 26;
constexpr float kPriceHeight = 36;
constexpr float kButtonsHeight = 56;
constexpr float kFootHeight = 16;
constexpr float kButtonSpread = 64;

constexpr Color kInk{51, 36, 26};
constexpr Color kBonusInk{24, 122, 52};

struct CardAction {
    _ItemDetailBtnType button;
    const char* text;
};
// The order is the priority, since the first match wins: a set of 6, which is use and equip, gives
// "Equip".
constexpr std::array<CardAction, 3> kRightActions{
    {{kItemDetailBtnEquip, "Equip"}, {kItemDetailBtnUse, "Use"}, {kItemDetailBtnUnequip, "Unequip"}}};

/// Market goods and draw results have ids of their own, which a worn piece may happen to share.
bool isWorn(const ItemDB& shown) {
    // An equal id is not enough. If the stored piece 7 has level 10 and the shown one has id 7 but
    // level 12, the shown one does not count as worn.
    const ItemDB* stored = ItemDBData::sharedInstance()->getItemByID(shown.id);
    if (!stored || !ItemDBData::isEquipItem(stored)) return false;
    const auto same = [&](auto field) { return stored->*field == shown.*field; };
    return std::ranges::all_of(std::array{&ItemDB::baseID, &ItemDB::LV, &ItemDB::quality}, same) &&
           std::ranges::all_of(kExtraAttributes, same);
}

/// The name at the left, and the value at the right with its bonus behind it.
void addAttributeLine(Node* section, const AttributeLine& line, float y) {
    // Both figures are set from the right edge, 280 - 26 = 254. A bonus 30 wide ends there, and
    // the value then ends at 254 - 30 - 8 = 216.
    float right = kCardWidth - kTextMargin;
    addText(section, line.name, {kTextMargin, y}, {.color = kInk, .anchor = {0, 1}});
    if (line.bonus != 0) {
        right -=
            addText(section, format("+%d", line.bonus), {right, y}, {.color = kBonusInk, .anchor = {1, 1}})
                ->width() +
            8;
    }
    addText(section, format("+%d", line.value), {right, y}, {.color = kInk, .anchor = {1, 1}});
}

}  // namespace

bool ItemDetailLayer::init(ItemBox* box) {
    // Remembered for `setAutoPosition`; a card opened from a bare item has no box to stand beside.
    sourceBox = box;
    return box && init(box->getItemDB());
}

bool ItemDetailLayer::init(const ItemDB* item) {
    if (!item || item->id < 0) return false;
    const Item_t* config = ConfigManager::sharedInstance()->getItemConfigByID(item->baseID);
    if (!expect(config, "ItemDetailLayer::init no item Data")) return false;
    // Copied because the card outlives this call, and `callback` later gets a pointer to the item.
    itemDB = *item;

    // Goods have no level, runes or power, and cannot be sold.
    const bool gear = config->type != kGoodsProp;
    container = add(loadLayout("zub/Panel/ItemDetailLayer.zub"));
    setSize({kCardWidth, gear ? kGearHeadHeight : kGoodsHeadHeight});
    showHead(*config);
    container->part("gearNode")->setVisible(gear);
    if (gear) showGearFigures();
    showAttributes();
    showDescription(config->desc);
    if (Node* section = stackSection("priceNode", gear)) showPrice(section);
    // Room for the buttons is added before they exist, so that the background covers them and
    // `addButton` can measure from the final lower edge.
    grow(kFootHeight + (itemDB.showDetailBtns ? kButtonsHeight : 0));
    container->part("background")->setSize(size());

    setTag(kItemDetailTag);
    // Comes after every check that can fail, so a refused item leaves nothing in the scene.
    director().runningScene()->add(this, kItemDetailTag);
    setEnableEvent(true);
    if (itemDB.showDetailBtns) {
        leftButton = addButton("leftButton");
        rightButton = addButton("rightButton");
        // An empty set hides the left button and centres the right one, which still has the "Sell"
        // tag and text from `addButton`.
        setItemDetailBtnType(0);
    }
    return true;
}

void ItemDetailLayer::showHead(const Item_t& config) {
    container->part<Sprite>("qualitySprite")->setPicture(qualityFramePath(itemDB.quality));
    container->part<Sprite>("iconSprite")->setPicture(config.icon);
    auto* name = container->part<Label>("nameText");
    name->setText(config.name);
    name->setColor(qualityColor(itemDB.quality));
}

void ItemDetailLayer::showGearFigures() {
    const auto write = [this](const char* name, std::string text, bool shown = true) {
        auto* label = container->part("gearNode")->part<Label>(name);
        label->setText(std::move(text));
        label->setVisible(shown);
        return label;
    };
    container->part("nameText")->setY(kGearNameY);
    // Negative ids were refused in `init`, so this hides the level just for an id of 0.
    write("levelText", format("Lv.%d", itemDB.LV), itemDB.id > 0)->setColor(levelColor(itemDB));
    write("wornText", localized("Equiped"), isWorn(itemDB));
    write("runesText", format("%s: +%d", localized("Strength"), itemDB.promoteLV));
    write("powerCaption", localized("Fighting"));
    write("powerText", std::to_string(ItemDBData::getItemFighting(&itemDB)));
}

Node* ItemDetailLayer::stackSection(const char* name, bool needed) {
    Node* section = container->part(name);
    section->setVisible(needed);
    // The lower edge lies at minus the height, because the origin is at the top. The caller must
    // grow the card by what it puts here, or the next section would overlap it.
    section->setY(-height());
    return needed ? section : nullptr;
}

void ItemDetailLayer::showAttributes() {
    std::vector<AttributeLine> lines = extraAttributes(itemDB);
    // The main attribute goes above the extras. Goods pass through here too; without any line the
    // section stays hidden and takes no height.
    if (const auto main = mainAttribute(itemDB)) lines.insert(lines.begin(), *main);
    Node* section = stackSection("attributesNode", !lines.empty());
    if (!section) return;

    section->part<Label>("captionText")->setText(localized("---property---"));
    float depth = kCaptionHeight;
    for (const AttributeLine& line : lines) {
        addAttributeLine(section, line, -depth);
        depth += kLineHeight;
    }
    // Three lines make the card 28 + 3 * 24 = 100 higher.
    grow(depth);
}

void ItemDetailLayer::showDescription(const std::string& desc) {
    Node* section = stackSection("descNode", !desc.empty());
    if (!section) return;

    auto* text = section->part<Label>("descText");
    text->setText(desc);
    Node* ground = section->part("descGround");
    // The text's height depends on its content, so it is read after `setText`. With a text 48 high
    // and the ground at y -10, the ground gets 64 and the card grows by 74.
    ground->setSize({kCardWidth - 36, text->height() + 16});
    grow(ground->height() - ground->y());
}

void ItemDetailLayer::showPrice(Node* section) {
    section->part<Label>("captionText")->setText(localized("---price---"));
    section->part<Label>("priceText")->setText(std::to_string(ItemDBData::getSellPrite(&itemDB)));
    grow(kPriceHeight);
}

Button* ItemDetailLayer::addButton(const char* name) {
    auto* button =
        add(Button::create("res/Panel/MainPanel/btn_green_normal.png", "res/Panel/MainPanel/btn_gray.png"));
    button->setName(name);
    button->setTag(kItemDetailBtnSell);
    button->setScale(0.6f);
    // The position lies 16 + 28 - 3 = 41 above the lower edge. Both buttons start at the left
    // place, x 76, and `setItemDetailBtnType` moves the right one.
    button->setPosition({kCardWidth / 2 - kButtonSpread, kFootHeight + kButtonsHeight / 2 - 3 - height()});
    // The tag is read at the tap, so `setItemDetailBtnType` can change what the button reports
    // without a new handler.
    button->onClick([this, button] { setItemCallback(button->tag()); });
    addText(button, localized("Sell"), button->size().center(), {.size = 36, .outline = 4})
        ->setName("textSprite");
    return button;
}

void ItemDetailLayer::setItemDetailBtnType(int buttons) {
    if (!rightButton) return;
    const bool sells = buttons & kItemDetailBtnSell;
    leftButton->setVisible(sells);
    // Beside a visible left button the right one stands at x 204, alone at 140.
    rightButton->setX(kCardWidth / 2 + (sells ? kButtonSpread : 0));

    const auto action =
        std::ranges::find_if(kRightActions, [&](const auto& one) { return buttons & one.button; });
    // Without a match the right button keeps the tag and text it had.
    if (action != kRightActions.end()) {
        rightButton->setTag(action->button);
        rightButton->part<Label>("textSprite")->setText(localized(action->text));
    }
    if (autoPosition) setAutoPosition();
}

void ItemDetailLayer::setItemCallback(int button) {
    playNormalTouchSound();
    // The card is removed after the call, because the pointer leads into the card itself.
    if (callback) callback(static_cast<_ItemDetailBtnType>(button), &itemDB);
    remove();
}

void ItemDetailLayer::setEnableEvent(bool enabled) {
    if (!enabled) return stopListening();

    const auto closeIfOutside = [this](const Touch& touch) {
        // A touch is judged where it ends: one that begins outside and is released over the card
        // leaves it open.
        if (isUnder(touch)) return;
        playCloseOrReturnSound();
        remove();
    };
    listen({.began = [](const Touch&) { return true; }, .ended = closeIfOutside});
}

bool ItemDetailLayer::isUnder(const Touch& touch) const {
    // The box is moved down by the height to match what is drawn: a card 300 high reaches from y
    // -300 to 0.
    return box().movedBy({0, -height()}).contains(fromWindow(touch.location));
}

void ItemDetailLayer::setAutoPosition() {
    // Set even without a box; from now on `setItemDetailBtnType` places a card with buttons again.
    autoPosition = true;
    if (!sourceBox) return;
    const Size window = windowSize();
    const Vec2 corner = sourceBox->toWindow({0, 0});
    // The card begins at the middle of the box, or ends there if the box's corner is in the right
    // half of the window.
    const float x = corner.x + sourceBox->width() / 2 - (corner.x > window.width / 2 ? width() : 0);
    const float highest = std::trunc(window.height - sourceBox->height() - 10);
    const float lowest = std::trunc(height() + 10);
    // The card's top follows the box's top within limits. In a window 640 high, a box of 80 and a
    // card of 400 allow 410 to 550, so a box top at 380 gives 410. The lower limit is applied last
    // and wins if the card is too high for both, a case that `std::clamp` does not permit.
    setPosition({x, std::max(lowest, std::min(corner.y + sourceBox->height(), highest))});
}

void ItemDetailLayer::setLeftPosition() {
    // The right edge ends 90 left of the centre, and `setRightPosition` starts 90 right of it.
    setPosition(windowSize().center() + Vec2{-width() - 90, 220});
}

void ItemDetailLayer::setRightPosition() {
    setPosition(windowSize().center() + Vec2{90, 220});
}

void ItemDetailLayer::setEnableBlackBg() {
    if (dimmer_) return;
    const Size window = windowSize();
    // Twice the window, from one window left of and below the origin, covers the whole window
    // wherever in it the origin lies. It is a child at z -1, so it moves and goes with the card.
    dimmer_ = add(ColorLayer::create(kDimmerColor, window * 2), -1);
    dimmer_->setPosition({-window.width, -window.height});
}
