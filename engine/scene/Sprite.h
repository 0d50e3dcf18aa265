/// A node that shows a picture. Given another size, it stretches it, or nine-slices it if it has insets.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite();
    /// Never null: a missing picture is logged and the sprite draws nothing.
    static Sprite* create(std::string_view path) { return create(loadPicture(path)); }
    static Sprite* create(Picture picture);

    const Picture& picture() const { return picture_; }
    /// The sprite takes the picture's size, unless it has been given one with `setSize`.
    void setPicture(Picture picture);
    void setPicture(std::string_view path) { setPicture(loadPicture(path)); }
    void setSize(Size size) override;

    /// Mirrors the picture, not the children.
    bool isFlippedX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isGrey() const { return grey_; }
    void setGrey(bool grey) { grey_ = grey; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(DrawList& list, const Transform& toWindow, Color color) const override;
    /// Draws any picture over the box in the sprite's manner; `shown` is the part of the box to fill.
    void drawPicture(DrawList& list, const Picture& picture, const Transform& toWindow, Color color,
                     const Rect& shown, bool grey) const;

private:
    Picture picture_;
    Blend blend_ = Blend::Normal;
    bool sized_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
    bool grey_ = false;
};

}  // namespace engine
