/*
 * Shows one hero's figure, pet, worn pieces and attributes next to a bag filtered by kind.
 * Choosing a hero first replaces the hero state and then refills the bag, since the bag's contents
 * depend on the hero. The same path serves as the refresh after a piece is put on or taken off,
 * while a sale only refills the bag. Refilling also recomputes the flags behind the red dots, so
 * the dots follow each such change.
 */
#include "GameClass/Community/Heroes/RolePanelLayer.h"

#include "GameClass/BattleClass/Units/PersonResLoader.h"
#include "GameClass/Community/Heroes/Gear.h"
#include "GameClass/Community/Heroes/OneKeySellLayer.h"
#include "GameClass/Community/Heroes/RoleDetailLayer.h"
#include "GameClass/Community/Hub/RedDots.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/ItemBoxLayer.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

// The order matters: `updateEquip` pairs entry 0 with the first slot box and with `kGoodsWeapon`,
// entry 1 with the next box and the next type, and so on.
constexpr std::array kSlots{&RoleDB::weaponID, &RoleDB::equipID, &RoleDB::trousersID};
/// The faint drawing in an empty slot has this tag plus the slot's `KGoodsType`.
constexpr int kSlotHintTagBase = 20000;
// A configured path with fewer characters is treated as having no figure to load.
constexpr std::size_t kShortestSkeletonPath = 6;

/// The figure swells while the button is pressed.
void onFigureButton(Widget* button, Node* figure, std::function<void()> action) {
    button->onTouch([figure, action = std::move(action)](Widget*, TouchPhase phase) {
        // Any phase other than Began restores the size, so a press that ends without a click does
        // not leave the figure swollen.
        figure->setScale(phase == TouchPhase::Began ? 1.1f : 1.0f);
        if (phase == TouchPhase::Ended) action();
    });
}

// The old figure goes in either case; a null figure just leaves the place empty.
void standOn(Node* place, Skeleton* figure) {
    place->removeChildren();
    if (figure) place->add(figure)->play("standy", true);
}

void showSlotHint(Node* root, int type, bool shown) {
    if (Node* hint = root->child(kSlotHintTagBase + type)) hint->setVisible(shown);
}

}  // namespace

bool RolePanelLayer::init(_PanelData* data) {
    // The steps below use the root node and the tab bar unchecked.
    if (!MainPanelLayer::init(data) || !rootNode || !tabar) return false;
    outlineChildTexts(rootNode);
    initHero();
    initSlots();
    initBag();
    return true;
}

void RolePanelLayer::initHero() {
    personNode = rootNode->part("personNode");
    petNode = rootNode->part("petNode");
    fightingLabel = addPowerFigure(rootNode, 0, {-290, -44});
    fightingLabel->setName("fightingLabel");
    fightingLabel->setScale(0.8f);

    onFigureButton(rootNode->part<Widget>("detailBtn"), personNode,
                   [this] { RoleDetailLayer::create(currentRoleDB); });
    onFigureButton(rootNode->part<Widget>("petButton"), petNode, [this] {
        // With no pet on, `wornItem` gives null and the card function returns at once.
        if (currentRoleDB) showItemDBDetailLayer(wornItem(*currentRoleDB, kGoodsPet));
    });
}

// Swaps each tagged placeholder of the layout for an item box with the same name and position. The
// order in which the placeholders are found decides which worn piece a box will show.
void RolePanelLayer::initSlots() {
    for (Node* place : taggedChildren(rootNode)) {
        auto* box = rootNode->add(ItemBox::create());
        box->setName(place->name());
        box->setAnchor({0.5f, 0.5f});
        box->setPosition(place->position());
        box->setEnableShowCount(false);
        box->enableEvent(true);
        box->callback = [this](ItemBox*, ItemDB* item) { showItemDBDetailLayer(item); };
        equipItemBoxs.push_back(box);
        place->remove();
    }
}

void RolePanelLayer::initBag() {
    Node* bagRootNode = rootNode->add(loadLayout("zub/Panel/BagLayer.zub"));
    bagBarBtns = taggedChildren<Button>(bagRootNode);
    // A tab's tag is its bag kind plus `kTabTagBase`.
    for (Button* tab : bagBarBtns) tab->onClick([this, tab] { setBagType(tab->tag() - kTabTagBase); });

    Node* view = bagRootNode->part("bagScrollView");
    bagItemBoxLayer = view->add(ItemBoxLayer::create());
    bagItemBoxLayer->setMaxColumn(4);
    bagItemBoxLayer->setViewSizeAndItemSize(view->size(), {102, 105});
    bagItemBoxLayer->setMinRow(4);
    bagItemBoxLayer->callback = [this](ItemBox* box, ItemDB* item) { selectItemCallback(box, item); };

    onButton(bagRootNode->part<Button>("oneKeySellBtn"), [this] {
        OneKeySellLayer::create()->callback = [this](OneKeySellLayer*, bool sold) {
            // Closing the popup without a sale leaves the bag as it is.
            if (sold) setBagType(bagType);
        };
    });
}

void RolePanelLayer::showPanel(_PanelData* data) {
    const auto [hero, kind, place, button] = data->subIds;
    // A kind outside this range keeps the bag kind chosen before and opens no item.
    const bool namesBag = kind >= kBagEquip && kind <= kBagGoods;
    if (namesBag) bagType = kind;

    // The hero is shown afresh even for an item: this may be the first opening, or the bag may have changed.
    currentTabId = place >= 1 ? tabar->currentTag : tabar->tagOrCurrent(hero);
    tabar->updateItemToggle(currentTabId);
    // Fills the bag, so it must come before `openBagItem` picks a box by its place.
    selectTabarItemCallback(currentTabId);
    if (namesBag && place >= 1) openBagItem(place, button);
}

void RolePanelLayer::selectTabarItemCallback(int roleId) {
    setCurrentRoleDB(RoleDBData::sharedInstance()->getRole(roleId));
    // Comes after the hero is set, because the bag is read for `currentRoleDB`. If the hero was
    // not found, this refreshes the bag of the one already shown.
    setBagType(bagType);
}

void RolePanelLayer::setCurrentRoleDB(RoleDB* role) {
    if (!role) return;
    // Refreshing the same hero leaves open cards alone.
    if (role != currentRoleDB) closeItemCards();
    currentRoleDB = role;
    if (const Monster_t* hero = ConfigManager::sharedInstance()->getMonsterConfigByID(role->id)) {
        rootNode->part<Label>("roleNameText")->setText(hero->name);
        setPersonId(hero->personID);
    }
    setPetId(role->petID);
    // Settled before the figures are read, since it may zero slots in this same row.
    updateEquip();

    RoleDBData* roles = RoleDBData::sharedInstance();
    showMainAttributes(rootNode, roles->getRoleAttr(role->id));
    fightingLabel->setText(std::to_string(roles->getRoleFighting(role)));
}

void RolePanelLayer::setPersonId(int id) {
    // The same id keeps the present figure, so a refresh does not restart its animation.
    if (std::exchange(personId, id) == id) return;
    standOn(personNode, id >= 1 ? PersonResLoader::sharedInstance()->createSkeletonAnimation(id) : nullptr);
}

void RolePanelLayer::setPetId(int id) {
    const ItemDB* pet = ItemDBData::sharedInstance()->getItemByID(id);
    const Item_t* base = pet ? ConfigManager::sharedInstance()->getItemConfigByID(pet->baseID) : nullptr;
    // The figure and the hint are judged separately: a pet whose path is too short shows no
    // figure, yet its slot still counts as filled.
    const bool hasBody = base && base->path.size() >= kShortestSkeletonPath;
    standOn(petNode, hasBody ? Skeleton::create(base->path + ".json", base->path + ".atlas") : nullptr);
    showSlotHint(rootNode, kGoodsPet, !pet);
}

void RolePanelLayer::updateEquip() {
    // The smaller count rules, so a layout with fewer boxes than slots is not overrun.
    for (std::size_t i = 0; i < std::min(kSlots.size(), equipItemBoxs.size()); ++i) {
        int& slot = currentRoleDB->*kSlots[i];
        const ItemDB* piece = ItemDBData::sharedInstance()->getItemByID(slot);
        // A slot's id alone is not enough: the item must still exist and name this hero as its
        // owner. Otherwise the slot is zeroed in the row and shown empty.
        const bool fits = piece && piece->owner == currentRoleDB->id;
        if (!fits) slot = 0;
        equipItemBoxs[i]->setItemDB(fits ? piece : nullptr);
        showSlotHint(rootNode, kGoodsWeapon + static_cast<int>(i), !fits);
    }
}

void RolePanelLayer::setBagType(int kind) {
    bagType = kind;
    // The tab is marked even before a hero is known; the rest has to wait for one.
    setBagBarBtn(kind);
    if (!currentRoleDB) return;

    // All the flags, since a pet put on or a bulk sale also changes what the other heroes could wear.
    refreshBagFlags();
    // Reads the flags that were just refreshed.
    updateNeedDeal();

    bagItemBoxLayer->addItemBoxs(
        ItemDBData::sharedInstance()->getOrderItemDBsByRoleId(currentRoleDB->id, kind));
    for (ItemBox* box : bagItemBoxLayer->getItemBoxsVector()) {
        // Stops at the first item without a positive `marketId`, so arrows rely on the list's
        // order: ids 5, 3, 0, 4 give arrows to the first two boxes only.
        if (box->getItemDB()->marketId <= 0) break;
        box->showArrow(true);
    }
}

void RolePanelLayer::setBagBarBtn(int kind) {
    markPaleTabs(bagBarBtns, kind);
}

// Sets dots at three levels: on the bag tabs for the current hero, on the hero tabs, and through
// `needDeal` on the panel as a whole.
void RolePanelLayer::updateNeedDeal() {
    const auto holdsBetter = [](int roleId, int kind) {
        // Goods are ruled out before the flag index is computed.
        return kind != kBagGoods && UserDBData::sharedInstance()->needDealFlags[bagDealFlag(roleId, kind)];
    };
    for (Button* tab : bagBarBtns) {
        setRedDot(tab, holdsBetter(tabar->currentTag, tab->tag() - kTabTagBase), {70, 20});
    }

    needDeal = false;
    for (int roleId = 1; roleId <= kRoleCount; ++roleId) {
        const bool dot = holdsBetter(roleId, kBagEquip) || holdsBetter(roleId, kBagPet);
        tabar->setNeedDeal(roleId, dot);
        needDeal |= dot;
    }
    // Called last, when `needDeal` has its final value.
    MainPanelLayer::updateNeedDeal();
}
