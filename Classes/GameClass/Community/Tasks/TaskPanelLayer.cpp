/*
 * Switches between three pages and keeps the red dots on their tabs up to date. A tab button or
 * `showPanel` leads to `selectTabarItemCallback`, which hides the old page, fetches the new one
 * through `pageOf` and hands it this panel as owner. The pages call `updateNeedDeal` on that owner
 * after a reward.
 */
#include "GameClass/Community/Tasks/TaskPanelLayer.h"

#include <algorithm>

#include "GameClass/Community/Hub/RedDots.h"
#include "GameClass/Community/Tasks/AchieveLayer.h"
#include "GameClass/Community/Tasks/DailyTaskLayer.h"
#include "GameClass/Community/Tasks/SignInLayer.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Widgets/Gestures.h"

using namespace engine;

namespace {

template <class Page>
TaskSubPanelLayer* pageIn(Node* parent, TaskSubPanelLayer*& kept) {
    // `kept` is the panel's own member, taken by reference, so a later call returns the same page
    // with its rows or cells.
    if (!kept) kept = parent->add(Page::create());
    return kept;
}

}  // namespace

bool TaskPanelLayer::init(_PanelData* data) {
    if (!MainPanelLayer::init(data) || !rootNode) return false;
    contentNode = rootNode->part("contentNode");
    tabButtons = taggedChildren<Button>(rootNode);
    for (Button* button : tabButtons) {
        outlineTexts(button, {"buttonText"});
        button->onClick([this, tab = button->tag() - kTabTagBase] {
            playNormalTouchSound();
            selectTabarItemCallback(tab);
        });
    }
    markTabs(tabButtons, kTaskTabSignIn);
    return true;
}

void TaskPanelLayer::showPanel(_PanelData* data) {
    const SubSelection chosen = data->subIds;
    selectTabarItemCallback(chosen[0] != 0 ? chosen[0] : currentTabId);
    // Comes after the tab switch, because `curSubLayer` is by then the page that the entry belongs
    // to.
    if (chosen[1] >= 1 && curSubLayer) curSubLayer->selectIndex(chosen[1]);
}

TaskSubPanelLayer* TaskPanelLayer::pageOf(int tab) {
    if (tab == kTaskTabDaily) return pageIn<DailyTaskLayer>(contentNode, dailyTaskLayer);
    if (tab == kTaskTabAchieve) return pageIn<AchieveLayer>(contentNode, achieveLayer);
    return pageIn<SignInLayer>(contentNode, signInLayer);
}

void TaskPanelLayer::selectTabarItemCallback(int tab) {
    if (tab < 0 || tab > kTaskTabAchieve) return;
    // Tab 0 passes the range check and counts as sign-in, while -1 and 4 change nothing.
    currentTabId = std::max<int>(tab, kTaskTabSignIn);
    markTabs(tabButtons, currentTabId);

    if (curSubLayer) curSubLayer->setVisible(false);
    curSubLayer = pageOf(currentTabId);
    curSubLayer->setVisible(true);
    curSubLayer->setData(this);
    updateNeedDeal();
}

void TaskPanelLayer::updateNeedDeal() {
    // Must run before the flags are read below. Button i takes flag `kDealSignIn` + i, so the
    // buttons have to stand in the order of the flags.
    needDeal = refreshTaskFlags();
    const auto& flags = UserDBData::sharedInstance()->needDealFlags;
    for (std::size_t i = 0; i < tabButtons.size(); ++i)
        setRedDot(tabButtons[i], flags[kDealSignIn + i], {230, 50});
    MainPanelLayer::updateNeedDeal();
}
