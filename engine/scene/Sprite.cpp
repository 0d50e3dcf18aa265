/*
 * Shows a picture as up to nine pieces, each cut from the picture and stretched over its place in
 * the node's box. Plain drawing fills the whole box; a narrower part trims the pieces without
 * moving them. The box follows the picture's size until a size is set from outside.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// One of the three bands of a nine-slice along one axis, in the picture and in the box.
struct Band {
    float from, fromEnd, to, toEnd;

    /// What is left of it between two places in the box.
    Band within(float low, float high) const {
        // A band without length goes back as it is, since the rate would divide by zero; the
        // caller skips it.
        if (toEnd <= to) return *this;
        const float rate = (fromEnd - from) / (toEnd - to);
        const float start = std::max(to, low);
        const float end = std::min(toEnd, high);
        return {from + (start - to) * rate, from + (end - to) * rate, start, end};
    }
};

std::array<Band, 3> bands(float source, float target, float low, float high) {
    // Borders too big for the box shrink in proportion, so that they meet instead of crossing: 30
    // and 30 in a box of 40 become 20 and 20.
    const float squeeze = low + high > target && low + high > 0 ? target / (low + high) : 1;
    return {{{0, low, 0, low * squeeze},
             {low, source - high, low * squeeze, target - high * squeeze},
             {source - high, source, target - high * squeeze, target}}};
}

}  // namespace

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite* Sprite::create(Picture picture) {
    auto* sprite = make<Sprite>();
    sprite->setPicture(std::move(picture));
    return sprite;
}

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    if (sized_) return;
    setSize(picture_.size());
    // The call above has marked the size as given; taking that back lets the next picture set it
    // too.
    sized_ = false;
}

void Sprite::setSize(Size size) {
    sized_ = true;
    Node::setSize(size);
}

void Sprite::draw(DrawList& list, const Transform& toWindow, Color color) const {
    drawPicture(list, picture_, toWindow, color, box(), grey_);
}

void Sprite::drawPicture(DrawList& list, const Picture& picture, const Transform& toWindow, Color color,
                         const Rect& shown, bool grey) const {
    if (!picture || !list.sees(toWindow.bounds(box()))) return;
    const Transform mirror{
        {flipX_ ? -1 : 1, 0}, {0, flipY_ ? -1 : 1}, {flipX_ ? width() : 0, flipY_ ? height() : 0}};
    const Transform place = toWindow * mirror;
    const Rect& region = picture.region;
    // Without insets the outer bands are empty, so an unstretched picture goes out as one piece.
    const Insets insets = size() == region.size() ? Insets{} : picture.insets;

    Picture piece = picture;
    for (const Band& fullRow : bands(region.height, height(), insets.bottom, insets.top)) {
        const Band row = fullRow.within(shown.minY(), shown.maxY());
        if (row.toEnd <= row.to) continue;
        for (const Band& fullColumn : bands(region.width, width(), insets.left, insets.right)) {
            const Band column = fullColumn.within(shown.minX(), shown.maxX());
            if (column.toEnd <= column.to) continue;
            // Rows count up from the bottom, regions down from the top: in a region 100 high at 0,
            // the row 0 to 10 starts at 90.
            piece.region = {region.x + column.from, region.maxY() - row.fromEnd, column.fromEnd - column.from,
                            row.fromEnd - row.from};
            list.add(piece, {column.to, row.to, column.toEnd - column.to, row.toEnd - row.to}, place, color,
                     blend_, grey);
        }
    }
}

}  // namespace engine
