/// Nodes the size of the window: the root of a screen, and a plain sheet of colour.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
};

class ColorLayer : public Scene {
public:
    /// The colour's alpha is the layer's own; the node's opacity fades it further.
    explicit ColorLayer(Color color = kBlack) : color_(color) {}
    static ColorLayer* create(Color color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color color, Size size);

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

protected:
    void draw(DrawList& list, const Transform& toWindow, Color color) const override;

private:
    Color color_;
};

}  // namespace engine
