/// The first scene: the logo, then the title, from which a new player enters the prologue and others the hub.
#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class Widget;
}

class LoadScene : public engine::Scene {
public:
    static LoadScene* create() { return engine::create<LoadScene>(); }
    bool init();

private:
    void onEnter() override;
    void showLoGoEnd();
    void showPanelEnd();
    void buttonClick(engine::Widget* sender, engine::TouchPhase phase);
    void enterGame();

    engine::Widget* enterBtn = nullptr;
    bool entered = false;
};
