// The list of stones, the path of those chosen, and the detail that hangs from its end.
#include <algorithm>

#include "GameClass/Community/Workshop/CompoundLayer.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/Tools/Feedback.h"

using namespace engine;

namespace {

constexpr Size kRowSize{300, 92};
constexpr float kPathStep = 115;
constexpr float kPathScale = 0.7f;
// The detail slides sideways at this fixed height.
constexpr float kDetailY = 325;

const ItemDB* stackOf(int stoneId) {
    return ItemDBData::sharedInstance()->getItemByBaseID(stoneId);
}

}  // namespace

void CompoundLayer::updateBag() {
    std::map<int, ItemDB*> stoneItems;
    ItemDBData::sharedInstance()->predictionSynthesisCount(&stoneItems);
    // Rows are placed by their top edge, the lowest tier highest. Tier 0 gets no row, hence the
    // minus one: five tiers from 0 to 4 give tops at 368, 276, 184 and 92, and the last row ends
    // at 0.
    float top = kRowSize.height * static_cast<float>(std::ssize(stoneItems) - 1);
    for (const auto& [tier, stack] : stoneItems) {
        if (tier == 0) continue;
        // The tag finds the row again on later updates. A reused row keeps the touch handler it
        // was made with, so a tier has to go on meaning the same stone.
        Node* row = bagNode->child(tier);
        if (!row) row = addRow(stack->baseID);
        row->setTag(tier);
        row->setPosition({0, top});
        setItemNodeData(row, *stack);
        top -= kRowSize.height;
    }
}

Node* CompoundLayer::addRow(int stoneId) {
    auto* row = bagNode->add(make<Widget>());
    row->setName(format("stone%d", stoneId));
    row->setAnchor({0, 1});
    row->setSize(kRowSize);
    // The handler holds the stone's number and not the stack, so it does not depend on that object
    // staying alive.
    row->onTouch([this, stoneId](Widget* sender, TouchPhase phase) { onRowTouched(sender, phase, stoneId); });

    Sprite* ground = addSprite(row, "res/Panel/MainPanel/btn_gray.png", {60, 46});
    ground->setAnchor({0, 0.5f});
    ground->setScaleX(0.95f);
    addSprite(row, "kit/slot_round.png", {80, 46})->setScale(0.92f);
    auto* icon = row->add(make<Sprite>());
    icon->setName("itemSprite");
    icon->setPosition({80, 46});
    icon->setScale(0.95f);
    addText(row, "", {110, 28}, {.size = 22, .outline = 3})->setName("countText");
    Label* name = addText(row, "", {140, 46}, {.size = 28, .outline = 5, .anchor = {0, 0.5f}});
    name->setName("nameText");
    name->setFitWidth(118);
    return row;
}

void CompoundLayer::setItemNodeData(Node* row, const ItemDB& stack) {
    // The number is how many can be made, not how many are held.
    row->part<Label>("countText")->setText(std::to_string(makeableStones(stack.baseID)));
    showItemName(row->part<Label>("nameText"), &stack);
    if (const Item_t* stone = ConfigManager::sharedInstance()->getItemConfigByID(stack.baseID)) {
        row->part<Sprite>("itemSprite")->setPicture(stone->icon);
    }
}

void CompoundLayer::onRowTouched(Widget* row, TouchPhase phase, int stoneId) {
    // Moves are dropped before stopActions, or the slightest drag would cut the press animation
    // short.
    if (phase == TouchPhase::Moved) return;
    row->stopActions();
    if (phase == TouchPhase::Began) {
        playNormalTouchSound();
        return row->run(sequence(scaleTo(0.1f, 0.9f), bounceOut(scaleTo(0.1f, 0.95f))));
    }
    row->run(bounceOut(scaleTo(0.2f, 1)));
    // A touch that ends in some other way still restores the size but picks nothing.
    if (phase == TouchPhase::Ended) replaceItemDB(stoneId);
}

void CompoundLayer::updateItemDBs() {
    if (synthesisStack.empty()) return;
    _SynthesisData& current = synthesisStack.back();
    // The stones held may have changed since the count was set, so it is capped on each refresh: 5
    // becomes 3 if only 3 can be made. This comes before the price and the detail, which both use
    // the count. The earlier entries of the path are not capped.
    current.count = std::min(current.count, makeableStones(current.stoneId()));
    showGoldPrice(rootNode->part<Label>("costGoldText"), calculateStonesAndGolds(current));
    rootNode->part("emptyText")->setVisible(false);
    detailNode->setVisible(true);
    showDetail(current);
    showPath();
}

void CompoundLayer::showDetail(const _SynthesisData& shown) {
    const STSynthesis_t& recipe = *shown.stSynthesis;
    preItemBox->setItemDB(stackOf(recipe.needItemID));
    nextItemBox->setItemDB(stackOf(shown.stoneId()));
    detailNode->part<Label>("targetCountText")->setText(std::to_string(shown.count));

    const int held = stonesHeld(recipe.needItemID);
    // This compares the stones held with those used for the whole count, while the label after the
    // slash gives the recipe's number. With 4 held and 6 used, the number turns red and the button
    // offers to make the lower tiers as well.
    const bool needsLowerTiers = held < shown.stonesUsed();
    auto* heldText = detailNode->part<Label>("needStoneCountText");
    heldText->setText(std::to_string(held));
    heldText->setColor(needsLowerTiers ? kRed : kWhite);
    auto* neededText = detailNode->part<Label>("stoneCountText");
    neededText->setText(format("/%d", recipe.needNum));
    // Placed after the held number has its text, because its width changes with the digits.
    neededText->setPosition(heldText->position() + Vec2{heldText->width() + 10, 0});
    strengthBtn->part<Label>("buttonText")
        ->setText(localized(needsLowerTiers ? "OneKeyCompound" : "Compound"));
}

// Needs a path that is not empty, which updateItemDBs ensures. Boxes are added as the path grows
// and hidden, not removed, when it shrinks, so there is one for each entry. The last arrow sits
// below its box, toward the detail; the others lie to the right, toward the next box.
void CompoundLayer::showPath() {
    while (pathItemBoxes.size() < synthesisStack.size()) pathItemBoxes.push_back(addPathBox());
    const std::size_t last = synthesisStack.size() - 1;
    for (std::size_t place = 0; place < pathItemBoxes.size(); ++place) {
        ItemBox* box = pathItemBoxes[place];
        box->setVisible(place <= last);
        if (place <= last) box->setItemDB(stackOf(synthesisStack[place].stoneId()));
        Node* arrow = box->child("arrowSprite");
        arrow->setPosition(place == last ? Vec2{58, -19} : Vec2{145, 58});
        arrow->setRotation(place == last ? 0 : -90);
    }
    // A new choice can come during the 0.1 s slide, so the old move is stopped before the detail
    // heads for the last box.
    detailNode->stopActions();
    detailNode->run(moveTo(0.1f, {pathItemBoxes[last]->x(), kDetailY}));
}

ItemBox* CompoundLayer::addPathBox() {
    // The place is the number of boxes before this one is stored, so the caller must append each
    // box before asking for another. Place 2 is named path3 and stands 230 to the right of the
    // first.
    const std::size_t place = pathItemBoxes.size();
    ItemBox* box = addItemBoxAt(rootNode, "positionNode", format("path%d", place + 1));
    box->setX(box->x() + kPathStep * static_cast<float>(place));
    box->setScale(kPathScale);
    box->setEnableShowCount(false);
    box->callback = [this, place](ItemBox*, ItemDB*) { popItemDB(place); };

    Sprite* arrow = addSprite(box, "res/Panel/MainPanel/arrow_green.png", {});
    arrow->setName("arrowSprite");
    // Undoes the scale inherited from the box, so the arrow keeps its full size.
    arrow->setScale(1 / kPathScale);
    return box;
}
