/// A fixture with an empty scene running, for what needs a node tree but no game.
#pragma once

#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"

class SceneTest : public EngineTest {
protected:
    SceneTest() { showNewScene(); }

    void showNewScene() {
        scene = engine::make<engine::Scene>();
        engine::director().replaceScene(scene);
        engine::director().endFrame();
    }

    engine::Scene* scene = nullptr;
};
