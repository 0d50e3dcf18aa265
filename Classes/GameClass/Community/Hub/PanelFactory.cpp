#include <map>

#include "GameClass/Community/Hub/MainPanelLayer.h"
#include "GameClass/Community/Stages/CopyPanelLayer.h"
#include "GameClass/Config/Lookup.h"

namespace {

template <class Panel>
MainPanelLayer* build(_PanelData* data) {
    return Panel::create(data);
}

const std::map<int, MainPanelLayer* (*)(_PanelData*)> kPanelClasses{
    {kPanelCopy, build<CopyPanelLayer>},
};

}  // namespace

MainPanelLayer* MainPanelLayer::createPanelLayer(_PanelData* data) {
    const auto* builder = findRecord(kPanelClasses, data->panelId);
    return builder ? (*builder)(data) : nullptr;
}
