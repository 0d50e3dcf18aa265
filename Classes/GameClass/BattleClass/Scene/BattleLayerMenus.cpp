#include <utility>

#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/AudioResource.h"
#include "GameClass/Tools/HubView.h"
#include "GameClass/Tools/SDKManager.h"
#include "GameClass/Widgets/Gestures.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr int kModalZ = 99;
constexpr int kReviveEffectZ = 12;
constexpr int kRevivePotions = 2;
constexpr Shake_t kReviveShake{3, 2, 10, 2};

/// The defeat layer's ways to grow stronger: a button, and the hub panel and page it opens.
struct Advice {
    const char* button;
    int panelId;
    int code;
};
constexpr Advice kAdvice[] = {{"jinjieBtn", 4, 2}, {"qianghuaBtn", 4, 1}, {"skillUPBtn", 3, 1}};

void grantRevivePotions() {
    const Item_t* config = ConfigManager::sharedInstance()->getItemConfigByID(kItemIdHpPotion);
    if (!config) return;
    const ItemDB potion{.baseID = config->ID, .type = config->type, .quality = config->quality};
    addItemToBag(&potion, kRevivePotions, true);
}

}  // namespace

void BattleLayer::openModal(const char* layout) {
    if (modalLayer) {
        modalLayer->remove();
    } else {
        stateBeforeModal_ = std::exchange(battleState, kBattlePaused);
        pauseBattle(this);
        coverLayer->setVisible(false);  // During the fade-in it would black the menu out.
        hideGuideUnderMenu();
    }
    modalLayer = uiRoot->add(loadLayout(layout), kModalZ);
    modalLayer->setPosition(windowSize().center());
}

void BattleLayer::onModalButton(const char* name, std::function<void()> action) {
    onButton(modalLayer->part<Button>(name), std::move(action));
}

void BattleLayer::continueGame() {
    std::exchange(modalLayer, nullptr)->remove();
    resumeBattle(this);
    coverLayer->setVisible(true);
    showGuideAgain();
    battleState = stateBeforeModal_;
}

void BattleLayer::stopGame() {
    // A finger that was already on the button can be lifted after a hint has stopped the battle.
    if (battleState == kBattlePaused) return;
    openModal("zub/BattleUI/PauseLayer.zub");
    onModalButton("continueBtn", [this] { continueGame(); });
    onModalButton("returnBtn", [this] { goCommunity(); });
}

void BattleLayer::HeroDie() {
    if (battleState != kBattleRunning) return;
    openModal("zub/BattleUI/DieFuHuoLayer.zub");
    onModalButton("fuhuoBtn", [this] { fuhuoStart(); });
    onModalButton("closeBtn", [this] { showDieLayer(); });
    UserDBData::sharedInstance()->addAchievementRecord(kAchieveHeroDie, 1);
    SDKManager::getInstance()->staticsEvent(kStaticsHeroDie, getSDKcopyStr());
}

void BattleLayer::showDieLayer() {
    openModal("zub/BattleUI/DieLayer.zub");
    onModalButton("continueBtn", [this] { restartGame(); });
    onModalButton("returnBtn", [this] { goCommunity(); });
    onModalButton("fuhuoBtn", [this] { fuhuoStart(); });
    for (const Advice& advice : kAdvice) {
        onModalButton(advice.button, [this, advice] { gotoPanel(advice.panelId, advice.code); });
    }
    // A special copy has only so many entries a day.
    modalLayer->part("continueBtn")->setVisible(currentCopy()->difficultId <= kLastStoryDifficulty);
}

void BattleLayer::goCommunity() {
    setBattleNone();
    GameManager::sharedInstance()->replaceScene(kSceneMain, 1);
}

void BattleLayer::gotoPanel(int panelId, int code) {
    goCommunity();
    if (HubView* hub = GameManager::sharedInstance()->hubView) hub->showPanel(panelId, code);
}

void BattleLayer::restartGame() {
    battleGold = 0;  // Starting over forfeits it.
    setBattleNone();
    startCopy(currentCopy(), sceneType());
}

void BattleLayer::fuhuoStart() {
    shareFrameCommit();
    grantRevivePotions();
    UserDBData::sharedInstance()->addAchievementRecord(kAchieveRevive, 1);
    continueGame();

    // The hero stands, but counts as dead and so cannot be hit until the effect has played. After a time-out
    // the hero may be in mid-blow, and the end of that animation would read as a death.
    hero->cleanAttack();
    hero->forcedActionStandy();
    hero->actionType = kActionDie;

    if (!fuhuoEffect) {
        fuhuoEffect = Skeleton::create("effect/fuhuo/fuhuo.json", "effect/fuhuo/fuhuo.atlas");
        if (fuhuoEffect) landNode->add(fuhuoEffect, kReviveEffectZ);
    }
    AudioResource::shareAudioResource()->playEffect("mp3/fuhuo");
    if (fuhuoEffect) {
        fuhuoEffect->setPosition(hero->position());
        fuhuoEffect->onComplete([this] { fuhuoEnd(); });
        fuhuoEffect->play("effect", false);
    }
    if (!fuhuoEffect || !fuhuoEffect->isPlaying()) fuhuoEnd();
}

void BattleLayer::fuhuoEnd() {
    if (!isLive()) return;
    hero->actionType = kActionStandy;
    hero->changeHP(hero->maxHP, false);
    hero->changeMP(hero->maxMP);
    for (PersonBase* monster : monsters) monster->beHitFly();
    cfSceneShake(kReviveShake);
}
