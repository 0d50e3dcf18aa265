/// The hub's hero panel: one hero with what is worn, and beside it that hero's bag.
///
/// Sub-selection: the hero, the `KBagType`, the bag item to open from 1, and the `_ItemDetailBtnType` to
/// press on its card. Opening an item keeps the hero that is shown.
#pragma once

#include "GameClass/Community/Hub/MainPanelLayer.h"
#include "GameClass/DBData/ItemDBData.h"
#include "GameClass/Widgets/ItemDetailLayer.h"

namespace engine {
class BitmapLabel;
}

class ItemBoxLayer;
struct RoleDB;

class RolePanelLayer : public MainPanelLayer {
public:
    static RolePanelLayer* create(_PanelData* data) { return engine::create<RolePanelLayer>(data); }
    bool init(_PanelData* data) override;
    void showPanel(_PanelData* data) override;
    void selectTabarItemCallback(int roleId) override;
    void updateNeedDeal() override;

private:
    // The hero and the bag (RolePanelLayer.cpp)

    void initHero();
    void initSlots();
    void initBag();

    void setCurrentRoleDB(RoleDB* role);
    void setPersonId(int id);
    void setPetId(int id);
    void updateEquip();
    void setBagType(int kind);
    void setBagBarBtn(int kind);

    // Item cards and what their buttons do (RolePanelLayerCards.cpp)

    void openBagItem(int place, int button);
    /// Closes every item card, as one left open would act on the next hero shown.
    void closeItemCards();
    /// Opens a bag item's card, beside that of the piece it would replace.
    void selectItemCallback(ItemBox* box, ItemDB* item);
    void showItemDBDetailLayer(const ItemDB* worn);
    ItemDetailLayer* openWornCard(const ItemDB& worn);
    void onBagDetailAction(int button, const ItemDB& item);
    void equipItem(int itemId);
    void sellItem(int itemId);

    /// Null until the panel is first shown.
    RoleDB* currentRoleDB = nullptr;
    int personId = 0;
    engine::Node* personNode = nullptr;
    engine::Node* petNode = nullptr;
    engine::BitmapLabel* fightingLabel = nullptr;
    /// Weapon, armour and trousers.
    std::vector<ItemBox*> equipItemBoxs;

    int bagType = kBagEquip;
    std::vector<engine::Button*> bagBarBtns;
    ItemBoxLayer* bagItemBoxLayer = nullptr;

    engine::Weak<ItemDetailLayer> bagItemDetailLayer;
    engine::Weak<ItemDetailLayer> equipItemDetailLayer;
};
