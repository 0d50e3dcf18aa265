/// The game as its host sees it: what happens at launch, and on leaving and regaining the screen.
#pragma once

#include "engine/host/Runtime.h"

class GameApp : public engine::Application {
public:
    /// False when the save cannot be opened.
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};
