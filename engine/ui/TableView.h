/// A scrolling list that keeps only the cells in view and reuses the others.
#pragma once

#include <map>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

/// A cell is any node; the table places its lower-left corner and gives it its size.
class TableSource {
public:
    virtual ~TableSource() = default;
    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    /// A new cell, or one from `TableView::takeSpareCell`, filled for that index.
    virtual Node* tableCellAtIndex(TableView* table, int index) = 0;

    virtual void tableCellTouched(TableView* /*table*/, Node* /*cell*/, int /*index*/) {}
    virtual void tableCellHighlight(TableView* /*table*/, Node* /*cell*/) {}
    virtual void tableCellUnhighlight(TableView* /*table*/, Node* /*cell*/) {}
};

/// Cells run left to right, or top to bottom. It is empty until `reload`.
class TableView : public ScrollView {
public:
    /// The source must outlive the table, as an ancestor does.
    TableView(TableSource& source, Size viewSize, Direction direction);

    /// Asks the source for everything again, and keeps its distance from the start as far as it can.
    void reload();
    /// A cell that has scrolled out of view, or null. Its actions are kept.
    Node* takeSpareCell();
    /// Null unless that cell is in view.
    Node* cellAt(int index) const;

protected:
    void scrolled() override;
    void pressed(Vec2 location) override;
    void released(bool tap) override;

private:
    int cellCount() const { return static_cast<int>(edges_.size()) - 1; }
    float distanceFromStart() const;
    Rect cellBox(int index);
    void retire(int index);

    TableSource& source_;
    std::vector<float> edges_{0};
    std::map<int, Strong<Node>> cells_;
    std::vector<Strong<Node>> spares_;
    std::optional<int> pressedIndex_;
};

}  // namespace engine
