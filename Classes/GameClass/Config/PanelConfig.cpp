#include "GameClass/Config/PanelConfig.h"

#include "GameClass/Config/Fields.h"

using namespace fields;

namespace {

const Fields<Panel_t> kPanelFields{
    {"ID", digits(&Panel_t::ID)},
    {"panelName", text(&Panel_t::panelName)},
    {"cssFile", text(&Panel_t::cssFile)},
    {"title", text(&Panel_t::title)},
};

const Fields<TabItem_t> kTabItemFields{
    {"ID", digits(&TabItem_t::ID)},
    {"selectIcon", text(&TabItem_t::selectIcon)},
    {"unselectIcon", text(&TabItem_t::unselectIcon)},
};

}  // namespace

void PanelConfig::readRecord(const Element& element) {
    Panel_t panel = read(element, kPanelFields);
    if (panel.ID <= 0) return;

    // Only the last group of tabs counts.
    if (const Element* group = element.LastChildElement()) {
        for (const Element* tab : children(*group)) {
            keepFirst(panel.tabs, &TabItem_t::ID, read(*tab, kTabItemFields));
        }
    }
    keepFirst(panels, &Panel_t::ID, std::move(panel));
}
