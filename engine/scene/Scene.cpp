/*
 * Sizes a screen's root to the window and draws a sheet of colour as one fill of its box, tinted
 * by the colour handed down.
 */
#include "engine/scene/Scene.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    Node::setSize(windowSize());
    setAnchor({0.5f, 0.5f});
    setIgnoresAnchor(true);
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    ColorLayer* layer = create(color);
    layer->setSize(size);
    return layer;
}

void ColorLayer::draw(DrawList& list, const Transform& toWindow, Color color) const {
    list.fill(box(), toWindow, color_ * color);
}

}  // namespace engine
