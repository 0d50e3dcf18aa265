/// A grid of item boxes that is tapped and dragged. Put it into a node of the visible size that clips
/// (`<Node size="..." clip="true"/>`); only touches that start inside that parent count.
#pragma once

#include <unordered_map>
#include <vector>

#include "GameClass/Widgets/ItemBox.h"

class ItemBoxLayer : public engine::Node {
public:
    static ItemBoxLayer* create() { return engine::create<ItemBoxLayer>(); }
    bool init();

    // None of these lays the grid out again.
    void setMaxColumn(int columns) { maxColumn = columns; }
    void setMaxRow(int rows) { maxRow = rows; }
    void setMinRow(int rows) { minRow = rows; }
    /// Whether filling stops at `maxRow` rows.
    void setEnableMaxRow(bool enabled) { enableMaxRow = enabled; }
    /// Whether a grid taller than its view may be dragged.
    void setForceScroll(bool scrolls) { forceScroll = scrolls; }
    /// Bag mode: the empty cells beyond the bag's free room are locked.
    void setLock(bool locks) { lockMode = locks; }
    /// Also makes `minRow` the number of whole rows in view.
    void setViewSizeAndItemSize(engine::Size view, engine::Size item);

    /// Shows these items, one box for each `id`, and scrolls to the top. Boxes are reused.
    void addItemBoxs(const std::vector<ItemDB*>& items);
    /// These two leave the layout to `refresh`.
    void addItemBox(const ItemDB* item);
    void removeItemBox(const ItemDB* item);
    void refresh();

    /// The boxes that were given items, in display order and named "itemBox1" onward.
    const std::vector<engine::Strong<ItemBox>>& getItemBoxsVector() const { return itemBoxs; }
    /// An item's box or a locked empty cell; null anywhere else.
    ItemBox* getItemForTouch(const engine::Touch& touch) const;

    /// Takes the place of the tapped box's own action.
    ItemBox::Callback callback;

private:
    engine::Vec2 cellPosition(int index) const;
    void layOutEmptyCells();
    void scrollToTop();

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded();
    void onTouchCancelled();
    ItemBox* releaseBox();

    bool enableMaxRow = false;
    int maxColumn = 0;
    int maxRow = -1;
    int minRow = 0;
    engine::Size itemSize;
    engine::Size viewSize;
    bool canScroll = false;
    bool forceScroll = true;
    float scrollMinY = 0;
    float scrollMaxY = 0;
    bool lockMode = false;

    std::vector<engine::Strong<ItemBox>> itemBoxs;
    /// The empty cells first, then boxes that wait out of the tree.
    std::vector<engine::Strong<ItemBox>> spareItemBoxs;
    std::unordered_map<int, ItemBox*> boxById_;
    engine::Weak<ItemBox> touchedItemBox;
    bool touching_ = false;
};
