/*
 * Copies a hero's computed attributes into the labels of a popup. The four main figures go through
 * a function that other panels can use on their own layouts, and the rest are filled in here.
 */
#include "GameClass/Community/Heroes/RoleDetailLayer.h"

#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/Widgets/Gestures.h"

using namespace engine;

namespace {

// The names must belong to labels in the layout, as the parts found are used unchecked.
void showFigures(Node* layout, std::initializer_list<std::pair<const char*, int>> figures) {
    for (const auto& [name, value] : figures) layout->part<Label>(name)->setText(std::to_string(value));
}

}  // namespace

void showMainAttributes(Node* layout, const RoleAttr& sheet) {
    showFigures(
        layout,
        {{"hpText", sheet.HP}, {"mpText", sheet.MP}, {"attackText", sheet.ATN}, {"defendText", sheet.DEF}});
}

bool RoleDetailLayer::init(const RoleDB* role) {
    // The hero is tested first, so the base setup does not run without one.
    if (!role || !ZupLayer::init()) return false;
    showModal(kDialogTag);
    addDimmer(-100, kDeepDimmerColor);

    const RoleAttr sheet = RoleDBData::sharedInstance()->getRoleAttr(role->id);
    showMainAttributes(rootNode, sheet);
    // The cast cuts off a fraction: 12.7 shows as 12.
    showFigures(rootNode, {{"critText", static_cast<int>(sheet.RS)},
                           {"addMPText", sheet.mpRegen},
                           {"addHPText", sheet.hpRegen},
                           {"strengthText", sheet.liliang},
                           {"agilityText", sheet.minjie},
                           {"intellectText", sheet.zhili},
                           {"powerText", sheet.tili}});
    onButton(rootNode->part<Button>("closeButton"), [this] { closeWithSound(); });
    return true;
}
