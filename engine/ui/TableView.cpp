/*
 * Keeps live nodes just for the cells that overlap the view. `reload` asks the source for sizes
 * and turns them into running edges; every scroll then reaches `scrolled`, which retires cells
 * that left and requests those that entered. Retired cells wait in `spares_` until the source
 * takes them back.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(TableSource& source, Size viewSize, Direction direction) : source_(source) {
    setDirection(direction);
    // This already calls `scrolled`, but with the single initial edge the cell count is 0, so the
    // source is not asked anything yet.
    ScrollView::setSize(viewSize);
}

void TableView::reload() {
    const bool horizontal = direction() == Direction::Horizontal;
    // Taken before the inner size changes, since it depends on it.
    const float distance = distanceFromStart();
    while (!cells_.empty()) retire(cells_.begin()->first);

    // Cell i spans `edges_[i]` to `edges_[i + 1]`: lengths 40 and 60 give 0, 40, 100.
    edges_.assign(1, 0);
    const int count = source_.numberOfCellsInTableView(this);
    for (int index = 0; index < count; ++index) {
        const Size cell = source_.tableCellSizeForIndex(this, index);
        edges_.push_back(edges_.back() + (horizontal ? cell.width : cell.height));
    }
    // Sets the size directly, because `setInnerSize` would jump to the start and lose the
    // distance.
    inner()->setSize(horizontal ? Size{std::max(edges_.back(), width()), height()}
                                : Size{width(), std::max(edges_.back(), height())});
    setOffset(horizontal ? Vec2{-distance, 0} : Vec2{0, height() - inner()->height() + distance});
}

Node* TableView::takeSpareCell() {
    if (spares_.empty()) return nullptr;
    Node* cell = spares_.back();
    spares_.pop_back();
    return cell;
}

Node* TableView::cellAt(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

float TableView::distanceFromStart() const {
    return direction() == Direction::Horizontal ? -offset().x : offset().y + inner()->height() - height();
}

Rect TableView::cellBox(int index) {
    const float length = edges_[index + 1] - edges_[index];
    const Size cell = source_.tableCellSizeForIndex(this, index);
    if (direction() == Direction::Horizontal) return {edges_[index], 0, length, cell.height};
    // Edges count down from the top while y points up: in 500 of content, a cell from 40 to 100
    // sits at y 400.
    return {0, inner()->height() - edges_[index + 1], cell.width, length};
}

void TableView::retire(int index) {
    // Must come first, while `cellAt` can still find the cell to unhighlight.
    if (pressedIndex_ == index) released(false);
    const auto cell = cells_.extract(index);
    cell.mapped()->detach();
    spares_.push_back(cell.mapped());
}

void TableView::scrolled() {
    const float start = distanceFromStart();
    const float end = start + (direction() == Direction::Horizontal ? width() : height());
    // A cell that merely touches the border is out of view.
    const auto inView = [&](int index) { return edges_[index + 1] > start && edges_[index] < end; };
    // Retiring before adding lets the second loop reuse these cells at once.
    for (int index = 0; index < cellCount(); ++index) {
        if (!inView(index) && cells_.contains(index)) retire(index);
    }
    for (int index = 0; index < cellCount(); ++index) {
        if (!inView(index) || cells_.contains(index)) continue;
        Node* cell = source_.tableCellAtIndex(this, index);
        if (!cell) continue;
        const Rect box = cellBox(index);
        cell->setAnchor({});
        cell->setPosition(box.origin());
        cell->setSize(box.size());
        cells_[index] = inner()->add(cell);
    }
}

void TableView::pressed(Vec2 location) {
    for (const auto& [index, cell] : cells_) {
        if (!cell->covers(location)) continue;
        pressedIndex_ = index;
        source_.tableCellHighlight(this, cell);
        return;
    }
}

void TableView::released(bool tap) {
    // Cleared before the source is called, so a callback that retires this cell does not release
    // it twice.
    const auto index = std::exchange(pressedIndex_, std::nullopt);
    if (!index) return;
    Node* cell = cellAt(*index);
    source_.tableCellUnhighlight(this, cell);
    if (tap) source_.tableCellTouched(this, cell, *index);
}

}  // namespace engine
