/*
 * Lays boxes out in a grid and turns touches into taps or scrolling. A fill moves the boxes to the
 * spares and gives one to each item id; refresh then places them and covers the remaining cells
 * with empty spares. itemBoxs and spareItemBoxs own the boxes, while boxById_ merely points at
 * those in itemBoxs, so they must change together. A touch presses a box or, where it finds none
 * or has left it, drags the grid.
 */
#include "GameClass/Widgets/ItemBoxLayer.h"

#include <algorithm>

#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Feedback.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

constexpr float kDragDistance = 20;

int freeBagRoom() {
    return UserDBData::sharedInstance()->userDB->bagCount -
           ItemDBData::sharedInstance()->getCurrentItemCount();
}

}  // namespace

bool ItemBoxLayer::init() {
    listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
            .moved = [this](const Touch& touch) { onTouchMoved(touch); },
            .ended = [this](const Touch&) { onTouchEnded(); },
            .cancelled = [this](const Touch&) { onTouchCancelled(); }});
    return true;
}

void ItemBoxLayer::setViewSizeAndItemSize(Size view, Size item) {
    viewSize = view;
    itemSize = item;
    minRow = item.height > 0 ? static_cast<int>(view.height / item.height) : 0;
}

void ItemBoxLayer::addItemBoxs(const std::vector<ItemDB*>& items) {
    // The box under a finger is about to show something else.
    releaseBox();
    spareItemBoxs.insert(spareItemBoxs.end(), itemBoxs.begin(), itemBoxs.end());
    itemBoxs.clear();
    boxById_.clear();
    for (ItemBox* box : spareItemBoxs) {
        box->detach();
        box->showArrow(false);
        box->setLock(false);
    }
    for (const ItemDB* item : items) {
        if (enableMaxRow && static_cast<int>(itemBoxs.size()) >= maxRow * maxColumn) break;
        addItemBox(item);
    }
    refresh();
}

void ItemBoxLayer::addItemBox(const ItemDB* item) {
    // A new id gets a null entry here and then its box through the reference; a repeated id finds
    // its box and just replaces the item shown.
    ItemBox*& box = boxById_[item->id];
    if (!box) {
        box = spareItemBoxs.empty() ? ItemBox::create() : spareItemBoxs.back().get();
        itemBoxs.emplace_back(box);
        if (!spareItemBoxs.empty()) spareItemBoxs.pop_back();
        if (!box->parent()) add(box);
    }
    box->setItemDB(item);
}

void ItemBoxLayer::removeItemBox(const ItemDB* item) {
    const auto entry = boxById_.extract(item->id);
    if (!entry) return;
    entry.mapped()->remove();
    std::erase(itemBoxs, entry.mapped());
}

void ItemBoxLayer::refresh() {
    if (maxColumn < 1) return;
    const int count = static_cast<int>(itemBoxs.size());
    // Rounds up: 13 items in 5 columns need (13 + 4) / 5 = 3 rows, and a minRow of 4 makes that 4.
    // The result replaces maxRow.
    maxRow = std::max(minRow, (count + maxColumn - 1) / maxColumn);
    setSize({maxColumn * itemSize.width, maxRow * itemSize.height});
    for (int i = 0; i < count; ++i) {
        itemBoxs[i]->setPosition(cellPosition(i));
        itemBoxs[i]->setName(format("itemBox%d", i + 1));
        itemBoxs[i]->setLock(false);
    }
    layOutEmptyCells();
    scrollToTop();
}

Vec2 ItemBoxLayer::cellPosition(int index) const {
    const int rowFromTop = index / maxColumn;
    // Y grows upward, so the top row has the largest y. With 5 columns and 4 rows, index 7 is
    // column 2 of the second row and stands 2 widths across and 2 heights up.
    return {itemSize.width * (index % maxColumn), itemSize.height * (maxRow - 1 - rowFromTop)};
}

void ItemBoxLayer::layOutEmptyCells() {
    const int first = static_cast<int>(itemBoxs.size());
    const int empty = maxColumn * maxRow - first;
    const int open = lockMode ? freeBagRoom() : empty;
    while (std::ssize(spareItemBoxs) < empty) spareItemBoxs.emplace_back(ItemBox::create());
    for (ItemBox* box : spareItemBoxs) box->detach();

    for (int i = 0; i < empty; ++i) {
        ItemBox* box = add(spareItemBoxs[i].get());
        box->setPosition(cellPosition(first + i));
        box->setName({});
        box->setItemDB(nullptr);
        // With 7 empty cells and room for 3 more items, cells 0 to 2 stay open and 3 to 6 are
        // locked. A negative room locks them all.
        box->setLock(i >= open);
    }
}

void ItemBoxLayer::scrollToTop() {
    // A 400 high view over a 576 high grid gives -176, the lowest y, where the first row shows;
    // dragging up raises y toward scrollMaxY. A grid that fits gives 0 or more and does not
    // scroll.
    scrollMinY = viewSize.height - height();
    scrollMaxY = itemBoxs.empty() ? 0 : itemSize.height - itemBoxs.front()->height();
    canScroll = forceScroll && scrollMinY < 0;
    setY(scrollMinY);
}

ItemBox* ItemBoxLayer::getItemForTouch(const Touch& touch) const {
    // The pressed box blinks, which must not take it from under the finger.
    const auto isHit = [&](const ItemBox* box) {
        return (box->isVisible() || box == touchedItemBox) &&
               box->box().contains(box->fromWindow(touch.location));
    };
    const auto item = std::find_if(itemBoxs.rbegin(), itemBoxs.rend(), isHit);
    if (item != itemBoxs.rend()) return *item;

    for (ItemBox* box : spareItemBoxs) {
        if (box->parent() && box->getLock() && isHit(box)) return box;
    }
    return nullptr;
}

bool ItemBoxLayer::onTouchBegan(const Touch& touch) {
    if (touching_ || !isShown() || !parent()->covers(touch.location)) return false;
    touching_ = true;
    touchedItemBox = getItemForTouch(touch);
    if (touchedItemBox) touchedItemBox->selected();
    // The touch is claimed even without a box, because it may become a drag.
    return true;
}

void ItemBoxLayer::onTouchMoved(const Touch& touch) {
    if (touchedItemBox) {
        const bool far = (touch.location - touch.start).length() > kDragDistance;
        // Once the box is released, later moves of the same touch can scroll the grid.
        if (far && getItemForTouch(touch) != touchedItemBox) releaseBox();
    } else if (canScroll) {
        // Measured in the parent's coordinates, in which y is set, so the grid keeps up with the
        // finger under a scaled parent.
        const float moved = parent()->fromWindow(touch.location).y - parent()->fromWindow(touch.previous).y;
        setY(std::max(scrollMinY, std::min(y() + moved, scrollMaxY)));
    }
}

void ItemBoxLayer::onTouchEnded() {
    touching_ = false;
    // Released before the callback runs, since that may refill the grid and give this box another
    // item.
    ItemBox* box = releaseBox();
    if (!box) return;
    playNormalTouchSound();
    // A locked empty cell gets here too, with an item id of -1.
    if (callback) return callback(box, box->getItemDB());
    box->activate();
}

void ItemBoxLayer::onTouchCancelled() {
    touching_ = false;
    releaseBox();
}

ItemBox* ItemBoxLayer::releaseBox() {
    ItemBox* box = std::exchange(touchedItemBox, nullptr);
    if (box) box->unselected();
    return box;
}
