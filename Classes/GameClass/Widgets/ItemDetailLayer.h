/// The card that describes one item. It only shows and reports: what its buttons do is up to the opener.
/// Its origin is the card's top left corner.
#pragma once

#include <functional>

#include "GameClass/Tools/Storage/ItemDB.h"
#include "engine/scene/Node.h"

namespace engine {
class Button;
}

class ItemBox;
struct Item_t;

/// A set of bits. The right button shows one action: equip, else use, else unequip.
enum _ItemDetailBtnType : int {
    kItemDetailBtnSell = 1,
    kItemDetailBtnUse = 2,
    kItemDetailBtnEquip = 4,
    kItemDetailBtnUnequip = 8,
};

class ItemDetailLayer : public engine::Node {
public:
    /// The card joins the running scene under `kItemDetailTag`, with buttons if the item has
    /// `showDetailBtns`. Null for no item, a negative `id`, or an item that the item table lacks.
    static ItemDetailLayer* create(const ItemDB* item) { return engine::create<ItemDetailLayer>(item); }
    static ItemDetailLayer* create(ItemBox* box) { return engine::create<ItemDetailLayer>(box); }
    bool init(const ItemDB* item);
    bool init(ItemBox* box);

    /// `buttons` is a set of `_ItemDetailBtnType`.
    void setItemDetailBtnType(int buttons);
    /// Presses a button: reports it and closes the card.
    void setItemCallback(int button);
    /// While on, the card is modal and a touch outside closes it.
    void setEnableEvent(bool enabled);
    bool isUnder(const engine::Touch& touch) const;

    /// Beside the box it was opened for.
    void setAutoPosition();
    /// The two places of a pair that is compared.
    void setLeftPosition();
    void setRightPosition();
    /// Darkens the window behind the card.
    void setEnableBlackBg();

    /// The item is the card's own copy.
    std::function<void(_ItemDetailBtnType, ItemDB*)> callback;

private:
    void showHead(const Item_t& config);
    void showGearFigures();
    /// Hangs that part of the layout from the card's present lower edge; hides it and gives null if unneeded.
    engine::Node* stackSection(const char* name, bool needed);
    void grow(float by) { setSize({width(), height() + by}); }
    void showAttributes();
    void showDescription(const std::string& desc);
    void showPrice(engine::Node* section);
    engine::Button* addButton(const char* name);

    engine::Weak<engine::Node> sourceBox;
    ItemDB itemDB;
    engine::Node* container = nullptr;
    engine::Button* leftButton = nullptr;
    engine::Button* rightButton = nullptr;
    engine::Node* dimmer_ = nullptr;
    bool autoPosition = false;
};
