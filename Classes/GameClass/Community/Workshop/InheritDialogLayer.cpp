/*
 * Shows the outcome of an inheritance as a modal popup: a title, the target with its new level,
 * and one line for each rune lost. It reuses the TipsDialogLayer layout, dropping the message text
 * and hiding the cancel button. All content is built once in init, from a target that must already
 * have received its runes. The confirm button closes it with an animation, a touch outside at
 * once.
 */
#include "GameClass/Community/Workshop/InheritDialogLayer.h"

#include "GameClass/Community/Workshop/WorkshopLook.h"
#include "GameClass/Config/Localized.h"
#include "GameClass/Config/Lookup.h"

using namespace engine;

namespace {

// The anchor is the point of the text that lies on its position: with x = 1 the text ends there
// and grows to the left.
constexpr Vec2 kHangsLeft{1, 0.5f};
constexpr Vec2 kHangsRight{0, 0.5f};
constexpr float kCloseSeconds = 0.3f;

TextStyle ink(Vec2 anchor) {
    return {.size = 22, .color = kBlack, .anchor = anchor};
}

/// Pale colours need an outline on parchment.
TextStyle outlined(Vec2 anchor, Color color = kWhite) {
    return {.size = 22, .color = color, .outline = 2, .anchor = anchor};
}

}  // namespace

bool InheritDialogLayer::init(const ItemDB& target, const InheritResult& result) {
    if (!ZupLayer::init()) return false;
    rootNode->part<Label>("titleText")->setText(localized(result.success ? "Success" : "Fail"));
    rootNode->part("contentText")->remove();
    rootNode->part("cancelBtn")->setVisible(false);
    auto* confirmBtn = rootNode->part<Button>("confirmBtn");
    // Lower and flatter than usual, to clear a third line of losses.
    confirmBtn->setSize({confirmBtn->width(), 50});
    confirmBtn->setPosition({0, -88});
    onButton(confirmBtn, [this] { buttonClick(); });

    // A failure needs room for its losses: the gain moves up to 35, and three losses stand at 5,
    // -20 and -45, clear of the button at -88.
    addGain(target, result.success ? 0 : 35);
    float y = 5;
    for (const EnhanceSlot& rune : result.lost) {
        // Source and target have the same type, so the target's attribute name also fits runes
        // that came from the source.
        addLoss(rune, runeAttributeName(target), y);
        y -= 25;
    }
    showModal(kDialogTag);
    addDimmer(-1);
    return true;
}

// The level is the one after the move: if five runes were passed on and three of them lost, it
// reads +2.
void InheritDialogLayer::addGain(const ItemDB& target, float y) {
    addText(rootNode, format("%s +%d", localized("Acquire"), target.promoteLV), {-5, y}, ink(kHangsLeft));
    showItemName(addText(rootNode, "", {5, y}, outlined(kHangsRight)), &target);
}

void InheritDialogLayer::addLoss(const EnhanceSlot& rune, const std::string& attrName, float y) {
    const STStrProperty* property = findRecord(workshopTable().properties, rune.id);
    if (!property) return;
    const RuneLook& look = runeLook(property->weigthType);
    addText(rootNode, localized("lose"), {-125, y}, ink(kHangsLeft));
    addText(rootNode, localized(look.nameKey), {-45, y}, outlined(kHangsLeft, look.color));
    addText(rootNode, format("%s+%d%% %s+%d", attrName, rune.percent, attrName, rune.flat), {-30, y},
            ink(kHangsRight));
}

void InheritDialogLayer::buttonClick() {
    // A second tap during the closing animation would start another one, so it is ignored until
    // destory has run.
    if (rootNode->hasActions()) return;
    rootNode->run(sequence(together(scaleTo(kCloseSeconds, 0), moveTo(kCloseSeconds, winSize.center())),
                           call([this] { destory(); })));
}

void InheritDialogLayer::onTouchEnded(const Touch& touch) {
    if (isOutside(touch, 260, 130)) destory();
}
