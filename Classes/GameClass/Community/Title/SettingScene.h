/// The switches for music and sound effects. It is pushed over the running scene and pops itself.
#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class CheckBox;
class Widget;
}  // namespace engine

class SettingScene : public engine::Scene {
public:
    static SettingScene* create() { return engine::create<SettingScene>(); }
    bool init();

private:
    void checkBoxClick(engine::CheckBox* box);
    void buttonClick(engine::Widget* sender, engine::TouchPhase phase);
    void close();
};
