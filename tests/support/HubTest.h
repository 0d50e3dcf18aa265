/// A fixture that starts in the hub, on the stage map, with the prologue and the lessons behind it.
#pragma once

#include "GameClass/Community/Hub/MainScene.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/Panels.h"

class HubTest : public EngineTest {
protected:
    void SetUp() override {
        game.launch();
        openPanel(game, kPanelCopy);
    }

    static MainScene* hub() { return MainScene::_mainScene; }
    /// The text of the front-most shown node of that name; see `Playtest::find`.
    std::string textOf(std::string_view name) const {
        const engine::Node* node = game.find(name);
        return node ? node->caption() : "(not shown)";
    }
};
