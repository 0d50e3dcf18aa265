/// One frame as a list of textured quads in window coordinates, back to front.
#pragma once

#include <vector>

#include "engine/render/Picture.h"

namespace engine {

struct Quad {
    /// Null for plain colour.
    Texture* texture;
    /// In the texture's units, from its top left corner.
    Rect region;
    /// Maps the unit square onto the window.
    Transform place;
    Color color;
    Blend blend;
    bool grey;
    /// Index into `DrawList::clips`.
    int clip;
};

class DrawList {
public:
    /// Starts a frame of that size, which the host shows at `pixelsPerUnit`.
    void reset(Size window, float pixelsPerUnit);

    /// Draws the picture over `box`, which is in the space that `toWindow` maps. Skips what cannot be seen.
    void add(const Picture& picture, const Rect& box, const Transform& toWindow, Color color,
             Blend blend = Blend::Normal, bool grey = false);
    void fill(const Rect& box, const Transform& toWindow, Color color);

    /// Cuts what follows to a window rectangle, within the present cut, until `restoreClip` gets the result.
    int narrowClip(const Rect& rect);
    void restoreClip(int clip) { clip_ = clip; }
    /// Whether anything in that window rectangle could be seen.
    bool sees(const Rect& rect) const { return clips_[clip_].intersects(rect); }

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const std::vector<Quad>& quads() const { return quads_; }
    /// The first is the whole window.
    const std::vector<Rect>& clips() const { return clips_; }

private:
    void push(Quad quad, const Rect& box, const Transform& toWindow);

    std::vector<Quad> quads_;
    std::vector<Rect> clips_{Rect{}};
    int clip_ = 0;
    float pixelsPerUnit_ = 1;
};

}  // namespace engine
