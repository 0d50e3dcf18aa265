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

using namespace engine;

namespace {

constexpr float kCardWidth = 240;
constexpr float kLeastHeight = 300;
constexpr float kFirstLineY = -142;
constexpr float kLineX = 30;
constexpr float kCaptionX = 117;
constexpr Vec2 kMiddleLeft{0, 0.5f};
constexpr TextStyle kInkCaption{.color = kBlack};
constexpr TextStyle kInkLine{.color = kBlack, .anchor = {0, 1}};

constexpr TextStyle outlined(Color color, Vec2 anchor = {0.5f, 0.5f}, float size = 20) {
    return {size, color, 3, anchor};
}

struct CardAction {
    _ItemDetailBtnType button;
    const char* text;
};
constexpr std::array<CardAction, 3> kRightActions{
    {{kItemDetailBtnEquip, "Equip"}, {kItemDetailBtnUse, "Use"}, {kItemDetailBtnUnequip, "Unequip"}}};

}  // namespace

bool ItemDetailLayer::init(ItemBox* box) {
    sourceBox = box;
    return box && init(box->getItemDB());
}

bool ItemDetailLayer::init(const ItemDB* item) {
    if (!item || item->id < 0) return false;
    const Item_t* config = ConfigManager::sharedInstance()->getItemConfigByID(item->baseID);
    if (!expect(config, "ItemDetailLayer::init no item Data")) return false;
    itemDB = *item;

    auto* background = addSprite(this, "res/Panel/MainPanel/bg_shop_item.png", {0, 3});
    background->setAnchor({0, 1});
    addHeading(*config);
    const float bottom = addPrice(addDescription(*config, addAttributes(kFirstLineY) + 3));
    setSize({kCardWidth, std::max(kLeastHeight, -bottom)});
    background->setSize(size());

    setTag(kItemDetailTag);
    director().runningScene()->add(this, kItemDetailTag);
    setEnableEvent(true);
    if (itemDB.showDetailBtns) {
        leftButton = addButton("leftButton");
        rightButton = addButton("rightButton");
        setItemDetailBtnType(0);
    }
    return true;
}

void ItemDetailLayer::addHeading(const Item_t& config) {
    addSprite(this, "res/Panel/MainPanel/bg_copy_name.png", {118, -92})->setScale(0.46f);
    for (const std::string& path :
         {std::string(kItemTilePath), qualityFramePath(itemDB.quality), config.icon}) {
        addSprite(this, path, {23, -30});
    }
    addText(this, config.name, {78, -17}, outlined(qualityColor(itemDB.quality), kMiddleLeft, 24))
        ->setFitWidth(152);
    addText(this, localized("Strength") + ":", {77, -42}, outlined(kWhite, kMiddleLeft))->setFitWidth(56);
    addText(this, format("+%d", itemDB.promoteLV), {135, -42}, outlined(kRed, kMiddleLeft));
    if (ItemDBData::isEquipItem(&itemDB)) {
        addText(this, localized("Equiped"), {200, -62}, outlined({13, 202, 160}));
    }
    if (itemDB.id > 0) {
        addText(this, format("Lv.%d", itemDB.LV), {62, -61}, outlined(levelColor(itemDB), {1, 0.5f}));
    }
    addText(this, localized("Fighting") + ":", {80, -91}, outlined(kRed));
    addText(this, std::to_string(ItemDBData::getItemFighting(&itemDB)), {123, -91},
            outlined(kWhite, kMiddleLeft));
}

float ItemDetailLayer::addAttributes(float y) {
    const float top = y;
    const auto write = [&](const AttributeLine& line, float lineHeight) {
        addText(this, line.text(), {kLineX, y}, kInkLine)->setFitWidth(kCardWidth - kLineX - 12);
        y -= lineHeight;
    };
    if (const auto line = mainAttribute(itemDB)) write(*line, 27);
    for (const auto& line : extraAttributes(itemDB)) write(line, 24);
    if (y < top) addText(this, localized("---property---"), {kCaptionX, -120}, kInkCaption);
    return y;
}

float ItemDetailLayer::addDescription(const Item_t& config, float y) {
    if (config.desc.empty()) return y;
    auto* ground = addSprite(this, "kit/row_slate.png", {10, y - 5});
    auto* text = addText(this, config.desc, {18, y - 10}, outlined(kWhite, {0, 1}));
    text->setAlign(Align::Left);
    text->setLineHeight(22);
    text->setWrapWidth(kCardWidth - 36);
    ground->setAnchor({0, 1});
    ground->setSize({kCardWidth - 20, text->height() + 10});
    return y - std::max(48.0f, text->height() + 4);
}

float ItemDetailLayer::addPrice(float y) {
    addText(this, localized("---price---"), {kCaptionX, y - 25}, kInkCaption);
    const std::string price = format("%s: %d", localized("GoldCoin"), ItemDBData::getSellPrite(&itemDB));
    addText(this, price, {kLineX, y - 43}, kInkLine);
    return y - 115;
}

Button* ItemDetailLayer::addButton(const char* name) {
    auto* button =
        add(Button::create("res/Panel/MainPanel/btn_green_normal.png", "res/Panel/MainPanel/btn_gray.png"));
    button->setName(name);
    button->setTag(kItemDetailBtnSell);
    button->setY(10 - height());
    button->onClick([this, button] { setItemCallback(button->tag()); });
    addText(button, localized("Sell"), button->size().center(), {.size = 30, .outline = 4})
        ->setName("textSprite");
    return button;
}

void ItemDetailLayer::setItemDetailBtnType(int buttons) {
    if (!rightButton) return;
    const bool sells = buttons & kItemDetailBtnSell;
    leftButton->setVisible(sells);
    leftButton->setScale(0.6f, 0.7f);
    leftButton->setX(37);
    rightButton->setScale(sells ? 0.6f : 0.8f, 0.7f);
    rightButton->setX(sells ? 187 : 115);

    const auto action =
        std::ranges::find_if(kRightActions, [&](const auto& one) { return buttons & one.button; });
    if (action != kRightActions.end()) {
        rightButton->setTag(action->button);
        rightButton->part<Label>("textSprite")->setText(localized(action->text));
    }
    if (autoPosition) setAutoPosition();
}

void ItemDetailLayer::setItemCallback(int button) {
    playNormalTouchSound();
    if (callback) callback(static_cast<_ItemDetailBtnType>(button), &itemDB);
    remove();
}

void ItemDetailLayer::setEnableEvent(bool enabled) {
    if (!enabled) return stopListening();

    const auto closeIfOutside = [this](const Touch& touch) {
        if (isUnder(touch)) return;
        playCloseOrReturnSound();
        remove();
    };
    listen({.began = [](const Touch&) { return true; }, .ended = closeIfOutside});
}

bool ItemDetailLayer::isUnder(const Touch& touch) const {
    return box().movedBy({0, -height()}).contains(fromWindow(touch.location));
}

void ItemDetailLayer::setAutoPosition() {
    autoPosition = true;
    if (!sourceBox) return;
    const Size window = windowSize();
    const Vec2 corner = sourceBox->toWindow({0, 0});
    const float x = corner.x + sourceBox->width() / 2 - (corner.x > window.width / 2 ? width() : 0);
    const float highest = std::trunc(window.height - sourceBox->height() - 10);
    const float lowest = std::trunc(height() + 10);
    setPosition({x, std::max(lowest, std::min(corner.y + sourceBox->height(), highest))});
}

void ItemDetailLayer::setLeftPosition() {
    setPosition(windowSize().center() + Vec2{-width() - 90, 220});
}

void ItemDetailLayer::setRightPosition() {
    setPosition(windowSize().center() + Vec2{90, 220});
}

void ItemDetailLayer::setEnableBlackBg() {
    if (dimmer_) return;
    const Size window = windowSize();
    dimmer_ = add(ColorLayer::create(kDimmerColor, window * 2), -1);
    dimmer_->setPosition({-window.width, -window.height});
}
