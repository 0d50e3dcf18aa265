// The rune cards, their locks and the refine.
#include <algorithm>

#include "GameClass/Community/Workshop/StrengthLayer.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Widgets/TipsDialogLayer.h"

using namespace engine;

namespace {

constexpr int kCardsPerRow = 3;
constexpr Size kCardStep{145, 65};
// Three columns of 145 by four rows of 65, which is room for twelve cards. The area lies below the
// node's origin because rows run downwards, so it must change together with the card step and the
// row length.
constexpr Rect kCardArea{0, -260, 435, 260};
constexpr float kCardTextWidth = 120;
constexpr Color kLockedTint{100, 100, 100};
constexpr Color kEnoughStonesColor{126, 152, 63};

}  // namespace

// The touch listener sits on the container, not on the cards, because updateSophistication throws
// the cards away and builds new ones on each refresh.
void StrengthLayer::initSophistication() {
    auto* useGold = rootNode->part<CheckBox>("checkBox");
    useGold->setSelected(isUseGold);
    useGold->onChange([this](CheckBox* box) {
        isUseGold = box->isSelected();
        updateLockCount();
    });
    initButton(rootNode->part<Button>("sophisticationBtn"), [this] { askSophistication(); });
    showStoneIcon(rootNode->part<Sprite>("stoneSprite"), kItemIdRefineStone);

    sophisticationNode = rootNode->part("sophisticationNode");
    sophisticationNode->listen({.began = [this](const Touch& touch) { return onPropertyTouched(touch); }});
}

// Locks are pruned after the new cards are in place, since a lock is kept only if a card with its
// slot as tag exists. The prices come last because they depend on the number of locks left.
void StrengthLayer::updateSophistication() {
    sophisticationNode->removeChildren();
    for (int index = 0; index < std::ssize(propertyDatas); ++index) addCard(propertyDatas[index], index);
    // An inheritance may have taken a locked rune away.
    std::erase_if(lockMap, [this](int slot) { return !sophisticationNode->child(slot); });
    updateLockCount();
}

// The index decides where the card stands, while the slot becomes its tag and name. Locks go by
// slot, so they stay with the right rune even when there are gaps between the slots.
void StrengthLayer::addCard(const _StrPropertyData& rune, int index) {
    const RuneLook& look = runeLook(rune.property->weigthType);
    // The ground is a child, so that dimming it leaves the texts and the lock bright.
    Node* card = sophisticationNode->add(Node::create());
    Sprite* ground = addSprite(card, look.card, {});
    ground->setName("ground");
    ground->setAnchor({0, 0});
    // The card itself draws nothing, so it takes the size of its ground; hit testing in
    // onPropertyTouched uses this box.
    card->setSize(ground->size());
    const int row = index / kCardsPerRow;
    // Index 4 falls in row 1, column 1, which puts the card's top left corner at (145, -65).
    card->setPosition({index % kCardsPerRow * kCardStep.width, -row * kCardStep.height});
    card->setAnchor({0, 1});
    card->setTag(rune.slot);
    card->setName(format("rune%d", rune.slot));

    const TextStyle style{.size = 22, .color = look.color, .outline = 2};
    addText(card, format("%s+%d%%", attrName, rune.percent), {67, 42}, style)->setFitWidth(kCardTextWidth);
    addText(card, format("%s+%d", attrName, rune.addValue), {67, 16}, style)->setFitWidth(kCardTextWidth);
    addSprite(card, "res/Panel/MainPanel/icon_lock.png", {10, 10})->setName("lockSprite");
}

// Worked out afresh from the locks, the stones held and the gold option, so the price shown and
// the price charged follow the same rule. Empty when no refine exists for that number of locks.
std::optional<RefinePrice> StrengthLayer::currentRefinePrice() const {
    return refinePrice(static_cast<int>(lockMap.size()), stonesHeld(kItemIdRefineStone), isUseGold);
}

void StrengthLayer::updateLockCount() {
    for (Node* card : sophisticationNode->children()) {
        const bool locked = lockMap.contains(card->tag());
        card->child("ground")->setTint(locked ? kLockedTint : kWhite);
        card->child("lockSprite")->setVisible(locked);
    }

    // Without runes, or without a price for this number of locks, a default RefinePrice is shown.
    const RefinePrice price =
        propertyDatas.empty() ? RefinePrice{} : currentRefinePrice().value_or(RefinePrice{});
    showStonePrice(rootNode, stonesHeld(kItemIdRefineStone), price.stonesNeeded, kEnoughStonesColor);
    showGoldPrice(rootNode->part<Label>("needGoldText"), price.gold);
}

// The touch is turned into the container's coordinates, the same space as each card's boxInParent.
// A touch between the cards is still claimed, but changes no lock.
bool StrengthLayer::onPropertyTouched(const Touch& touch) {
    const Vec2 point = sophisticationNode->fromWindow(touch.location);
    if (!isShown() || !kCardArea.contains(point)) return false;
    const auto& cards = sophisticationNode->children();
    const auto card = std::ranges::find_if(
        cards, [point](const Node* node) { return node->boxInParent().contains(point); });
    if (card != cards.end()) toggleLock((*card)->tag());
    return true;
}

void StrengthLayer::toggleLock(int slot) {
    // erase returns 0 only when the slot was not locked. The limit is therefore tested just when a
    // lock is added, and unlocking works even at the limit.
    if (lockMap.erase(slot) == 0) {
        if (lockMap.size() >= kMaxLocks) return pushText("There are at most 6 lock.", kColorWarning);
        lockMap.insert(slot);
    }
    updateLockCount();
}

// Asks first when an unlocked rune has a weigthType of at most kRuneGold, since the refine would
// replace it. The answer leads to sophistication, which makes all its checks again at that moment.
void StrengthLayer::askSophistication() {
    const bool losesGoldRune = std::ranges::any_of(propertyDatas, [this](const _StrPropertyData& rune) {
        return rune.property->weigthType <= kRuneGold && !lockMap.contains(rune.slot);
    });
    if (!losesGoldRune) return sophistication();
    TipsDialogLayer::ask(localized("Tips"), localized("Ensure sophistication gold property?"),
                         [this] { sophistication(); });
}

void StrengthLayer::sophistication() {
    ItemDB* item = itemDB;
    if (!item || propertyDatas.empty()) {
        return pushText("Weapon has not enchant,nothing to sophistication", kColorWarning);
    }
    const std::optional<RefinePrice> price = currentRefinePrice();
    if (!price) return pushText("No refine with this many locks", kColorWarning);
    if (stonesHeld(kItemIdRefineStone) < price->stonesTaken)
        return pushText("No enough stone", kColorWarning);
    // Comparing sizes is enough because updateSophistication has removed locks without a rune:
    // three locks on three runes leave nothing to refine. The locks outlive a successful refine.
    if (lockMap.size() == propertyDatas.size()) return pushText("nothing to sophistication", kColorWarning);
    if (checkUserEnoughGold(price->gold) && refineItem(*item, lockMap, *price)) updateItem();
}
