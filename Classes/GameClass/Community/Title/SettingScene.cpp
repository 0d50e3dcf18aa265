/*
 * Connects two check boxes and a close button to the audio settings. `init` copies the present
 * settings into the boxes, and `checkBoxClick` writes a change straight back, so there is nothing
 * to confirm on closing.
 */
#include "GameClass/Community/Title/SettingScene.h"

#include "GameClass/Tools/AudioResource.h"
#include "GameClass/Tools/Feedback.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

using namespace engine;

bool SettingScene::init() {
    const Vec2 center = size().center();
    add(ColorLayer::create(kBlack));
    add(Sprite::create("res/Panel/MainPanel/main_panel_bg.jpg"))->setPosition(center);
    Node* panel = add(loadLayout("zub/Panel/SettingPanelLayer.zub"));
    panel->setPosition(center);

    auto* closeBtn = panel->part<Button>("closeBtn");
    closeBtn->onTouch([this](Widget* sender, TouchPhase phase) { buttonClick(sender, phase); });
    // Measured from the panel's middle, this is the top right corner, 60 in from both edges.
    closeBtn->setPosition(center - Vec2{60, 60});

    const auto bind = [&](const char* name, bool on) {
        auto* box = panel->part<CheckBox>(name);
        box->onChange([this](CheckBox* sender) { checkBoxClick(sender); });
        box->setSelected(on);
    };
    bind("bgCheckBox", AudioResource::shareAudioResource()->getIsBgMusicOpen());
    bind("effectCheckBox", AudioResource::shareAudioResource()->getIsSoundEffectOpen());
    return true;
}

void SettingScene::checkBoxClick(CheckBox* box) {
    AudioResource* audio = AudioResource::shareAudioResource();
    // The boxes share one handler and are told apart by name, so these names must match those
    // bound in `init`.
    if (box->name() == "bgCheckBox") audio->setIsBgMusicOpen(box->isSelected());
    if (box->name() == "effectCheckBox") audio->setIsSoundEffectOpen(box->isSelected());
}

void SettingScene::buttonClick(Widget* sender, TouchPhase phase) {
    // Acts on release: the button makes a half turn, and the scene closes when that ends.
    if (phase == TouchPhase::Ended) sender->run(sequence(rotateBy(0.5f, 180), call([this] { close(); })));
}

void SettingScene::close() {
    playCloseOrReturnSound();
    removeChildren();
    // Uncovers the scene that was running before this one was pushed.
    director().popScene();
}
