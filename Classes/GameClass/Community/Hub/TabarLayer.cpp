/*
 * Builds the hero tabs and keeps one of them marked as chosen. A tap marks the tab first and then
 * tells the delegate, so the delegate already finds the new `currentTag`.
 */
#include "GameClass/Community/Hub/TabarLayer.h"

#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Widgets/Gestures.h"
#include "engine/core/Format.h"

using namespace engine;

namespace {

void addPortrait(Button* tab, int roleId) {
    constexpr float kMiddle = 94;
    addSprite(tab, format("BattleUI/head/role%d.png", roleId), {kMiddle, 74})->setScale(0.8f);
    if (const Monster_t* hero = ConfigManager::sharedInstance()->getMonsterConfigByID(roleId)) {
        auto* name = addText(tab, hero->name, {kMiddle, 24}, {.outline = 2});
        name->setName("buttonText");
        name->setFitWidth(112);
    }
}

}  // namespace

void TabarLayer::appendTabItem(const TabItem_t* tab) {
    // Tags come from the order of adding, so tabs must be added in order of hero id. The third
    // gets tag 3 and stands at y = 65 - 300 = -235.
    const int tag = static_cast<int>(items.size()) + 1;
    auto* item = add(Button::create(tab->unselectIcon, tab->selectIcon), tag);
    item->setName(format("heroTab%d", tag));
    item->setTag(tag);
    item->setAnchor({1, 1});
    item->setPosition({35, 65 - 150 * (tag - 1)});
    item->onClick([this, tag] { menuCallback(tag); });
    addPortrait(item, tag);
    items.push_back(item);
}

void TabarLayer::updateItemToggle(int tag) {
    for (Button* item : items) markTab(item, item->tag() == tag);
    // Stored even if no tab has this tag, in which case none is marked.
    currentTag = tag;
}

void TabarLayer::setNeedDeal(int tag, bool needDeal) {
    if (Node* item = child(tag)) setRedDot(item, needDeal, {160, 85});
}

void TabarLayer::menuCallback(int tag) {
    updateItemToggle(tag);
    if (delegate) delegate->selectTabarItemCallback(tag);
    playNormalTouchSound();
}
