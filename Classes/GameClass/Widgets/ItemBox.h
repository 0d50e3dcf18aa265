/// The square icon that stands for one item on every screen. It keeps its own copy of the item.
#pragma once

#include <functional>

#include "GameClass/Tools/Storage/ItemDB.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

struct Item_t;
struct ItemData_t;

inline constexpr const char* kItemTilePath = "res/Panel/MainPanel/bg_item_box.png";

class ItemBox : public engine::Node {
public:
    /// Receives the box's own copy; look the stored record up by its `id`.
    using Callback = std::function<void(ItemBox*, ItemDB*)>;

    /// An empty box, 96 square and anchored at its lower left.
    static ItemBox* create() { return engine::create<ItemBox>(); }
    bool init();

    /// Null, a negative `id` or an item that the item table lacks empties the box. The marks stay.
    void setItemDB(const ItemDB* item);
    /// Shows a reward, without its count or level.
    void setItemData_t(const ItemData_t* reward);
    /// Its `id` is -1 while the box is empty.
    ItemDB* getItemDB() { return &itemDB; }
    bool isEmpty() const { return itemDB.id < 0; }
    /// Whether goods show their count, from the next item on.
    void setEnableShowCount(bool shown) { enableShowCount = shown; }

    /// A name wider than `maxWidth` is set smaller; 0 is no limit.
    void showName(bool shown, float maxWidth = 0);
    /// The green arrow of an item that beats what is worn.
    void showArrow(bool shown);
    /// The red tick.
    void enableCheckBox(bool shown);
    void setLock(bool locked);
    bool getLock() const;

    /// Whether the box takes taps itself; a grid takes them for its boxes.
    void enableEvent(bool enabled);
    /// What a tap does: the callback, or else the item's card beside the box.
    void activate();
    /// The pressed look and its end.
    void selected();
    void unselected();

    Callback callback;

private:
    void showFigure();
    void setSparkle(bool shown);
    void showMark(engine::Sprite*& mark, const char* path, bool shown);

    ItemDB itemDB{.id = -1};
    const Item_t* itemConfig = nullptr;
    engine::Sprite* qualitySprite = nullptr;
    engine::Sprite* iconSprite = nullptr;
    engine::Label* countLabel = nullptr;
    // Made on first use.
    engine::Label* nameLabel = nullptr;
    engine::Sprite* arrowSprite = nullptr;
    engine::Sprite* effectSprite = nullptr;
    engine::Sprite* lockSprite = nullptr;
    engine::Sprite* tickSprite = nullptr;
    bool enableShowCount = true;
};
