/*
 * Runs the hub's menu and switches between its panels. Menu taps and calls by panel id both end in
 * the `showPanel` that takes a record: it marks the menu button, builds the layer if there is none
 * yet, slides the old panel out and the new one in, and leaves the rest to a short timer. `panels`
 * holds one record per menu button, and panel layers keep pointers into it. Input is switched off
 * at the start of a switch, so each way out of it has to switch input on again.
 */
#include "GameClass/Community/Hub/MainScene.h"

#include "GameClass/Community/Hub/RedDots.h"
#include "GameClass/Community/Tutorial/TutorialManager.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/Tools/AudioResource.h"
#include "GameClass/Tools/EffectManager.h"
#include "GameClass/Tools/Feedback.h"
#include "GameClass/Tools/SettingKeys.h"
#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/ZupLayer.h"
#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr const char* kSwitchTimer = "MainScene";
constexpr float kSlideSeconds = 0.2f;
constexpr float kRestingButtonScale = 0.95f;

const std::map<int, bool (*)()> kRedDotRules{
    {kPanelRole, refreshBagFlags},
    {kPanelSkill, refreshSkillFlags},
    {kPanelTask, refreshTaskFlags},
};

}  // namespace

MainScene* MainScene::create() {
    // Set only once the hub is built, so code that runs during `init` still finds the previous hub
    // here, or null.
    _mainScene = engine::create<MainScene>();
    return _mainScene;
}

MainScene::~MainScene() {
    // The next hub may already have been made.
    if (_mainScene == this) _mainScene = nullptr;
    // The hub may go while a switch is pending, before `finishPanelSwitch` has turned input back
    // on.
    input().setEnabled(true);
}

bool MainScene::init() {
    input().setEnabled(false);
    if (!settings::getBool(kPrologueSeen)) {
        // The prologue lends the heroes things that were never saved.
        RoleDBData::sharedInstance()->getData();
        settings::setBool(kPrologueSeen, true);
    }
    add(createBackdrop())->setPosition(windowSize().center());
    initMenuLayer();

    if (currentPanelId == 0) {
        currentPanelId = kPanelCopy;
        // The id is static and outlives the hub. It is 0 only for the first hub of a run, so the
        // reset is registered once.
        atShutdown([] { currentPanelId = 0; });
    }
    showPanel(currentPanelId, 0);
    input().setEnabled(true);
    return true;
}

void MainScene::initMenuLayer() {
    menuRoot = add(loadLayout("zub/Panel/MainMenuLayer.zub"), 100);
    menuRoot->setScale(designScale());
    for (Button* button : taggedChildren<Button>(menuRoot, kPanelCopy)) {
        button->onTouch([this](Widget* sender, TouchPhase phase) { menuBtnClick(sender, phase); });
        const int id = button->tag();
        // A button whose tag has no entry in the panel table gets no record: it still reacts to
        // touches but opens nothing.
        if (const Panel_t* config = ConfigManager::sharedInstance()->getPanelConfigByID(id)) {
            panels[id] = {.panelId = id, .panel = config, .scene = this, .menuButton = button};
        }
    }
    selectionEffect =
        menuRoot->add(EffectManager::sharedInstance()->creatEffect("main_menu_effect", false, 0.15f), 1000);
    selectionEffect->setScale(1.1f);

    // The header notes where things fly to, so the menu is still in its final place for it.
    initHeader();
    menuRoot->setPosition({0, -80});
    menuRoot->run(moveTo(1.0f, {0, 0}));
}

void MainScene::onEnter() {
    AudioResource::shareAudioResource()->playBgSound("mp3/main_background");
    for (const auto& [id, refreshFlags] : kRedDotRules) {
        if (const _PanelData* data = getPanelDataByPanelId(id)) data->setNeedDeal(refreshFlags());
    }
}

void MainScene::menuBtnClick(Widget* button, TouchPhase phase) {
    button->stopActions();
    if (phase == TouchPhase::Began) {
        return button->run(sequence(scaleTo(0.1f, 0.85f), bounceOut(scaleTo(0.1f, kRestingButtonScale))));
    }
    // After a tap the chosen button ends at 1.2, although `setCurrentMenuItem` sets it to 1.0,
    // because that method stops only the other buttons' actions. A panel opened by code leaves its
    // button at 1.0.
    button->run(bounceOut(scaleTo(0.2f, phase == TouchPhase::Cancelled ? kRestingButtonScale : 1.2f)));
    if (phase != TouchPhase::Ended) return;

    playNormalTouchSound();
    if (_PanelData* data = getPanelDataByPanelId(button->tag())) {
        // The record keeps the sub-selection of its last opening, which a plain tap must not
        // repeat.
        data->subIds = {};
        showPanel(data);
    }
}

_PanelData* MainScene::getPanelDataByPanelId(int panelId) {
    return findRecord(panels, panelId);
}

void MainScene::showPanel(int panelId, int code) {
    _PanelData* data = getPanelDataByPanelId(panelId);
    if (!data)
        return showMessageBox(format("Hi,guy,What are you want to do,panelId=%d", panelId), "Bad tips");
    data->subIds = unpackSubSelection(code);
    showPanel(data);
}

void MainScene::showPanel(_PanelData* data) {
    if (!data) return;
    // A second request within 0.1 s cancels the first one's pending finish. It then either shows
    // its panel at once or starts the timer anew, so `showPanel` does not run twice for one
    // switch.
    timers().stop(kSwitchTimer);
    input().setEnabled(false);
    setCurrentMenuItem(data->panelId);

    if (!data->layer) data->layer = add(MainPanelLayer::createPanelLayer(data));
    if (!data->layer) return input().setEnabled(true);
    if (data == currentPanel) {
        data->layer->showPanel(data);
        return input().setEnabled(true);
    }

    if (Node* stagePopup = child(kCopyDetailTag)) stagePopup->remove();
    data->layer->setPosition({0, 0});
    timers().after(kSwitchTimer, 0.1f, [this] { finishPanelSwitch(); });
    // `currentPanel` still names the panel that is leaving, so it may be replaced only after
    // `slide` has used it, and before the timer fires, since `finishPanelSwitch` reads it.
    if (currentPanel) slide(*currentPanel, *data);
    currentPanel = data;
}

// Runs 0.1 s into a slide of 0.2 s, so the panel's own `showPanel` may find its layer still
// moving.
void MainScene::finishPanelSwitch() {
    runLesson(kTutorialNext);
    currentPanel->layer->showPanel(currentPanel);
    input().setEnabled(true);
}

void MainScene::slide(const _PanelData& from, const _PanelData& to) {
    // Panels move as if laid out in order of id: going from 2 to 5, the new one enters from the
    // right and the old one leaves to the left.
    const Vec2 side{to.panelId > from.panelId ? width() : -width(), 0};
    // `setCurrentMenuItem` has just hidden this panel. It has to be visible to slide out, and
    // `hide` puts it away at the end.
    from.layer->setVisible(true);
    from.layer->stopActions();
    from.layer->run(sequence(moveTo(kSlideSeconds, -side), hide()));
    to.layer->stopActions();
    to.layer->setPosition(side);
    to.layer->run(moveTo(kSlideSeconds, {0, 0}));
}

void MainScene::setCurrentMenuItem(int panelId) {
    currentPanelId = panelId;
    for (const auto& [id, data] : panels) {
        const bool current = id == panelId;
        markTab(data.menuButton, current);
        // A button left within 0.2 s of its tap would otherwise go on growing.
        if (!current) data.menuButton->stopActions();
        data.menuButton->setScale(current ? 1.0f : kRestingButtonScale);
        if (data.layer) data.layer->setVisible(current);
        if (current) selectionEffect->setPosition(data.menuButton->position() + Vec2{0, 53});
    }
}

void MainScene::runLesson(int lesson) {
    TutorialManager::getInstance()->runTuturial(static_cast<kTutorialIdMask>(lesson));
}
