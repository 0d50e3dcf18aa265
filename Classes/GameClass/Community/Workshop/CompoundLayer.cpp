/*
 * Lets the player pick a stone, go down to the stones it is made from, and make it together with
 * the lower tiers it lacks. synthesisStack is the path on show and its last entry is the one being
 * edited; synthesisQueue holds the steps of a run, and while it is not empty the choice is locked.
 * quickSynthesis plans a run, synthesis does one step at a time from the lowest tier up, and
 * endRun unlocks the panel. When an errand is pending, a completed run leads back to advancing.
 */
#include "GameClass/Community/Workshop/CompoundLayer.h"

#include <algorithm>

#include "GameClass/Community/Hub/MainPanelLayer.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/HubView.h"
#include "GameClass/Tools/LogManager.h"

using namespace engine;

namespace {
constexpr float kStepSeconds = 0.2f;
}

bool CompoundLayer::init(PendingAdvance* pending) {
    if (!ZupLayer::init()) return false;
    pending_ = pending;
    bagNode = rootNode->part("bagNode");
    bagNode->setSize({280, 450});

    detailNode = rootNode->part("detailNode");
    preItemBox = addItemBoxAt(detailNode, "preNode", "preItemBox");
    preItemBox->setScale(0.7f);
    preItemBox->callback = [this](ItemBox*, ItemDB*) { pushItemDB(); };
    nextItemBox = addItemBoxAt(detailNode, "nextNode", "nextItemBox");
    for (ItemBox* box : {preItemBox, nextItemBox}) box->setEnableShowCount(false);
    outlineTexts(detailNode, {"targetCountText", "stoneCountText", "needStoneCountText"});
    onButton(detailNode->part<Button>("reduceButton"), [this] { changeCount(-1); });
    onButton(detailNode->part<Button>("addButton"), [this] { changeCount(1); });

    outlineTexts(rootNode, {"costGoldText"});
    strengthBtn = rootNode->part<Button>("strengthBtn");
    onButton(strengthBtn, [this] { equipBuild(); });
    return true;
}

void CompoundLayer::setData(const ItemDB* /*item*/) {
    updateBag();
    updateItemDBs();
    // The errand is only read here and stays set, because synthesis needs it later to know that it
    // must lead back.
    if (const ItemDB* stone = pending_->_pendingAdvanceStone) replaceItemDB(stone->baseID);
}

void CompoundLayer::replaceItemDB(int stoneId) {
    const STSynthesis_t* recipe = recipeFor(stoneId);
    if (!recipe || isSynthesising()) return;
    synthesisStack = {{recipe, pending_->_pendingAdvanceStone ? pending_->_pendingAdvanceCount : 1}};
    updateItemDBs();
}

void CompoundLayer::pushItemDB() {
    if (synthesisStack.empty() || isSynthesising()) return;
    const STSynthesis_t* lower = recipeFor(synthesisStack.back().stSynthesis->needItemID);
    if (!lower) return;
    // The lower step starts at just what is lacking: if 6 stones are used and 4 held, it starts at
    // 2, and with 9 held at 0.
    const int shortfall = synthesisStack.back().stonesUsed() - stonesHeld(lower->synthesisItemID);
    synthesisStack.push_back({lower, std::max(shortfall, 0)});
    updateItemDBs();
}

void CompoundLayer::popItemDB(std::size_t place) {
    // The last place is already the current one. On a path of three, place 0 cuts it to one entry.
    if (place + 1 >= synthesisStack.size() || isSynthesising()) return;
    synthesisStack.resize(place + 1);
    updateItemDBs();
}

void CompoundLayer::changeCount(int change) {
    if (synthesisStack.empty() || isSynthesising()) return;
    _SynthesisData& current = synthesisStack.back();
    if (change > 0 && current.count >= makeableStones(current.stoneId())) {
        return pushText("No enough material", kColorPlain);
    }
    // The floor here is 1, but updateItemDBs then caps the count at what can be made. With nothing
    // makeable, a press on minus gives 1 and ends at 0 again.
    current.count = std::max(current.count + change, 1);
    updateItemDBs();
}

void CompoundLayer::equipBuild() {
    if (synthesisStack.empty() || isSynthesising()) return;
    if (checkUserEnoughGold(calculateStonesAndGolds(synthesisStack.back()))) quickSynthesis();
}

void CompoundLayer::quickSynthesis() {
    const _SynthesisData goal = synthesisStack.back();
    // Testing for at least one stone lets a count of 0 tell two cases apart: nothing can be made,
    // or no count has been chosen.
    if (makeableStones(goal.stoneId()) < std::max(goal.count, 1)) {
        return pushText("No enough material,failed Compound!", kColorPlain);
    }
    if (goal.count < 1) return pushText("Specify synthesis count", kColorPlain);

    synthesisQueue = planSynthesis(goal);
    // The first planned step is the goal, which already ends the path, so only the lower ones are
    // added. A plan of three steps lengthens the path by two.
    synthesisStack.insert(synthesisStack.end(), synthesisQueue.begin() + 1, synthesisQueue.end());
    strengthBtn->setEnabled(false);
    updateItemDBs();
    run(sequence(wait(kStepSeconds), call([this] { synthesis(); })));
}

void CompoundLayer::synthesis() {
    const _SynthesisData step = synthesisQueue.back();
    // The tiers above were counting on this one.
    if (!compoundStones(step)) return endRun();
    LogManager::getInstance()->pushLog(localized("Bag acquire %sx%d", itemName(step.stoneId()), step.count),
                                       kColorPlain);

    if (synthesisQueue.size() > 1) {
        // Both lists lose their last entry together, so the end of the path keeps matching the
        // next step.
        synthesisQueue.pop_back();
        synthesisStack.pop_back();
        updateItemDBs();
        return run(sequence(wait(kStepSeconds), call([this] { synthesis(); })));
    }
    synthesisStack.back().count = 0;
    endRun();
    HubView* hub = HubView::running();
    if (hub && pending_->_pendingAdvanceStone) hub->showPanel(kPanelBuild, kBuildAdvanced);
}

// Drops the lower tiers a run had added. If the first of three steps fails, 3 - (3 - 1) leaves one
// entry. The queue must be cleared after this, since its size is part of the sum.
void CompoundLayer::endRun() {
    // The path goes back to the stone the run was for.
    synthesisStack.resize(synthesisStack.size() - (synthesisQueue.size() - 1));
    synthesisQueue.clear();
    strengthBtn->setEnabled(true);
    updateBag();
    updateItemDBs();
}
