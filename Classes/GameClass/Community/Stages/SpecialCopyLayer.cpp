/*
 * Offers the copies of the special difficulty's chapter 1 on tab buttons and starts the selected
 * one. A press on a tab goes through select(), which stores the copy, marks its tab and shows its
 * description; the start button reads selected_ when pressed.
 */
#include "GameClass/Community/Stages/SpecialCopyLayer.h"

#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/Widgets/Gestures.h"

using namespace engine;

bool SpecialCopyLayer::init() {
    Chapter_t* chapter = ConfigManager::sharedInstance()->getChapterConfig(kSpecialDifficulty, 1);
    // An empty chapter is refused because select() below needs a first copy.
    if (!chapter || chapter->copies.empty() || !ZupLayer::init()) return false;

    buttons_ = taggedChildren<Button>(rootNode);
    for (Button* button : buttons_) {
        // A button's tag less kTabTagBase is a copy's ID.
        Copy_t* copy = findRecord(chapter->copies, button->tag() - kTabTagBase);
        button->setVisible(copy);
        if (!copy) continue;
        button->title()->setText(copy->name);
        onButton(button, [this, copy] { select(copy); });
    }
    select(&chapter->copies.begin()->second);

    onButton(rootNode->part<Button>("figthButton"), [this] { startCopy(selected_); });
    onButton(rootNode->part<Button>("closeButton"), [this] { closeWithSound(); });
    showModal(kDialogTag);
    addDimmer();
    return true;
}

void SpecialCopyLayer::select(Copy_t* copy) {
    selected_ = copy;
    markTabs(buttons_, copy->ID);
    rootNode->part<Label>("descText")->setText(copy->desc);
}
