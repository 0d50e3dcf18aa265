/*
 * Collects a frame's quads, dropping those that are fully transparent or outside the present cut.
 * Call `reset` first for each frame; cuts are only appended after that, so the indices stored in
 * earlier quads stay valid.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::reset(Size window, float pixelsPerUnit) {
    quads_.clear();
    clips_.assign(1, {Vec2{}, window});
    clip_ = 0;
    pixelsPerUnit_ = pixelsPerUnit;
}

void DrawList::add(const Picture& picture, const Rect& box, const Transform& toWindow, Color color,
                   Blend blend, bool grey) {
    if (picture) push({picture.texture.get(), picture.region, {}, color, blend, grey, clip_}, box, toWindow);
}

void DrawList::fill(const Rect& box, const Transform& toWindow, Color color) {
    // A frame starts black, and most scenes begin by painting it black again.
    if (quads_.empty() && color.withAlpha(kBlack.a) == kBlack) return;
    push({nullptr, {}, {}, color, Blend::Normal, false, clip_}, box, toWindow);
}

void DrawList::push(Quad quad, const Rect& box, const Transform& toWindow) {
    if (quad.color.a == 0 || !sees(toWindow.bounds(box))) return;
    // Width and height become the axes: a 30 by 40 box at (10, 20) sends the unit corner (1, 1) to
    // (40, 60) before `toWindow`.
    quad.place = toWindow * Transform{{box.width, 0}, {0, box.height}, box.origin()};
    quads_.push_back(quad);
}

int DrawList::narrowClip(const Rect& rect) {
    const int outer = clip_;
    clip_ = static_cast<int>(clips_.size());
    clips_.push_back(clips_[outer].intersection(rect));
    return outer;
}

}  // namespace engine
