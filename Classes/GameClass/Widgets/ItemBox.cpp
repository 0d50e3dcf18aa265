/*
 * Draws one item as layered sprites and labels and answers taps on it. Items are changed through
 * setItemDB, which looks up the config, copies the item and then updates picture, frame, figure
 * and sparkle. Marks, name and sparkle are made when first shown. A press starts the blink through
 * selected, unselected ends it, and activate carries out the tap, whether the touch is heard here
 * or by a grid.
 */
#include "GameClass/Widgets/ItemBox.h"

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/ItemDetailLayer.h"
#include "GameClass/Widgets/ItemText.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
constexpr int kBlinkTag = 1;
}

bool ItemBox::init() {
    auto* tile = add(Sprite::create(kItemTilePath));
    tile->setAnchor({0, 0});
    setSize(tile->size());

    qualitySprite = addSprite(this, qualityFramePath(0), size().center());
    iconSprite = add(make<Sprite>());
    iconSprite->setName("iconSprite");
    iconSprite->setPosition(size().center());
    countLabel = addText(this, "", {width() - 18, 10}, {.size = 22, .outline = 3, .anchor = {1, 0}});
    countLabel->setName("countLabel");
    // Comes last because it hides the sprites and the label made above.
    setItemDB(nullptr);
    return true;
}

void ItemBox::setItemDB(const ItemDB* item) {
    // Cleared first, so that a null item, a negative id and a failed lookup all end in the same
    // empty state.
    itemConfig = nullptr;
    if (item && item->id >= 0) {
        itemConfig = ConfigManager::sharedInstance()->getItemConfigByID(item->baseID);
        expect(itemConfig, "ItemBox::setItemDB no item Data");
    }
    const bool filled = itemConfig != nullptr;
    qualitySprite->setVisible(filled);
    iconSprite->setVisible(filled);
    countLabel->setVisible(filled);
    setSparkle(filled && itemConfig->type != kGoodsProp && item->quality == kMaxQuality);
    if (!filled) {
        // The id alone marks the box as empty; the other fields keep the values of the last item.
        itemDB.id = -1;
        return;
    }

    itemDB = *item;
    iconSprite->setPicture(itemConfig->icon);
    qualitySprite->setPicture(qualityFramePath(itemDB.quality));
    showFigure();
}

void ItemBox::showFigure() {
    const bool goods = itemConfig->type == kGoodsProp;
    countLabel->setVisible(!goods || enableShowCount);
    countLabel->setText(goods ? std::to_string(itemDB.count) : format("Lv.%d", itemDB.LV));
    countLabel->setColor(goods ? kWhite : levelColor(itemDB));
}

void ItemBox::setSparkle(bool shown) {
    if (shown && !effectSprite) {
        effectSprite = add(createItemEffect());
        effectSprite->setPosition(size().center());
    } else if (!shown && effectSprite) {
        std::exchange(effectSprite, nullptr)->remove();
    }
}

void ItemBox::setItemData_t(const ItemData_t* reward) {
    const ItemDB item{
        .baseID = reward->itemId, .LV = reward->level, .quality = reward->quality, .count = reward->count};
    setItemDB(&item);
    // setItemDB may have shown the label again, so it is hidden afterwards.
    countLabel->setVisible(false);
}

void ItemBox::showName(bool shown, float maxWidth) {
    if (shown && !nameLabel) nameLabel = addText(this, "", {width() / 2, -10}, {.size = 24, .outline = 2});
    if (!nameLabel) return;
    nameLabel->setVisible(shown);
    nameLabel->setFitWidth(maxWidth);
    // The name is read at this moment. setItemDB does not renew it, so call this again after
    // changing the item.
    if (shown) nameLabel->setText(itemConfig ? itemConfig->name : "");
}

void ItemBox::showMark(Sprite*& mark, const char* path, bool shown) {
    if (shown && !mark) mark = addSprite(this, path, size().center());
    if (mark) mark->setVisible(shown);
}

void ItemBox::showArrow(bool shown) {
    showMark(arrowSprite, "res/Panel/MainPanel/arrow_big_green.png", shown);
    // Ends the earlier bobbing, so that repeated calls do not stack moves and a hidden arrow
    // stands still.
    if (arrowSprite) arrowSprite->stopActions();
    if (!shown) return;

    const Vec2 top{width() - 28, height() - 28};
    arrowSprite->setScale(0.95f);
    arrowSprite->setPosition(top);
    arrowSprite->run(forever(sequence(moveTo(0.2f, top), moveTo(0.5f, top - Vec2{0, 12}))));
}

void ItemBox::enableCheckBox(bool shown) {
    showMark(tickSprite, "res/Panel/MainPanel/tick_red.png", shown);
}

void ItemBox::setLock(bool locked) {
    showMark(lockSprite, "res/Panel/MainPanel/icon_big_lock.png", locked);
}

bool ItemBox::getLock() const {
    return lockSprite && lockSprite->isVisible();
}

void ItemBox::enableEvent(bool enabled) {
    if (!enabled) return stopListening();

    const auto press = [this](const Touch& touch) {
        if (!isShown() || isEmpty() || !covers(touch.location)) return false;
        selected();
        return true;
    };
    const auto lift = [this](const Touch&) {
        playNormalTouchSound();
        activate();
        unselected();
    };
    listen({.began = press, .ended = lift, .cancelled = [this](const Touch&) { unselected(); }});
}

void ItemBox::activate() {
    // With a callback even an empty box is reported, with an item id of -1; the check below guards
    // just the card.
    if (callback) return callback(this, &itemDB);
    if (isEmpty()) return;
    // This changes the box's copy and leaves the stored record alone.
    itemDB.showDetailBtns = false;
    if (auto* card = ItemDetailLayer::create(this)) card->setAutoPosition();
}

void ItemBox::selected() {
    run(blink(1.0f, 5), kBlinkTag);
}

void ItemBox::unselected() {
    stopAction(kBlinkTag);
    // The blink may be stopped while the box is hidden, so it is made visible again.
    setVisible(true);
}
