/// The hub's main panels: layout file and tabs.
#pragma once

#include <map>
#include <string>

#include "GameClass/Config/ConfigTable.h"

struct TabItem_t {
    int ID = -1;
    std::string selectIcon;
    std::string unselectIcon;
};

struct Panel_t {
    int ID = -1;
    std::string panelName;
    std::string cssFile;  ///< The layout; may be empty.
    std::string title;
    std::map<int, TabItem_t> tabs;
};

class PanelConfig : public ConfigTable {
public:
    PanelConfig() : ConfigTable("config/PanelConfig.xml") {}

    std::map<int, Panel_t> panels;

private:
    void readRecord(const Element& element) override;
};
