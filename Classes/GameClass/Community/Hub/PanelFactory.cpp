/*
 * Turns a panel's id into a new panel of the matching class, through a table of builder functions.
 */
#include <map>

#include "GameClass/Community/Heroes/RolePanelLayer.h"
#include "GameClass/Community/Heroes/SkillPanelLayer.h"
#include "GameClass/Community/Hub/MainPanelLayer.h"
#include "GameClass/Community/Market/ChestPanelLayer.h"
#include "GameClass/Community/Shop/ShopPanelLayer.h"
#include "GameClass/Community/Stages/CopyPanelLayer.h"
#include "GameClass/Community/Stages/SpecialPanelLayer.h"
#include "GameClass/Community/Tasks/TaskPanelLayer.h"
#include "GameClass/Community/Workshop/BuildPanelLayer.h"
#include "GameClass/Config/Lookup.h"

namespace {

// Wraps each class's `create` in one common function type, which the table needs; the result
// converts to the base pointer on return.
template <class Panel>
MainPanelLayer* build(_PanelData* data) {
    return Panel::create(data);
}

// A new panel id needs an entry here. Without one `createPanelLayer` returns null, and
// `MainScene::showPanel` gives up after switching input back on.
const std::map<int, MainPanelLayer* (*)(_PanelData*)> kPanelClasses{
    {kPanelCopy, build<CopyPanelLayer>},   {kPanelRole, build<RolePanelLayer>},
    {kPanelSkill, build<SkillPanelLayer>}, {kPanelBuild, build<BuildPanelLayer>},
    {kPanelTask, build<TaskPanelLayer>},   {kPanelChest, build<ChestPanelLayer>},
    {kPanelShop, build<ShopPanelLayer>},   {kPanelSpecial, build<SpecialPanelLayer>},
};

}  // namespace

MainPanelLayer* MainPanelLayer::createPanelLayer(_PanelData* data) {
    const auto* builder = findRecord(kPanelClasses, data->panelId);
    return builder ? (*builder)(data) : nullptr;
}
