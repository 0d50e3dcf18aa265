/// The scene that plays one mission: it builds the map, the display and the heroes, drives every unit once a
/// frame, opens the waves, and ends in the next mission, the result panel or a defeat. The prologue and the
/// special modes derive from it.
///
/// The node tree owns every unit; the lists here only point into it. The code is split by topic over the
/// BattleLayer*.cpp files that the sections below name.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameClass/Config/MissionConfig.h"
#include "GameClass/Config/PersonConfig.h"
#include "GameClass/Tools/BattleView.h"
#include "GameManager.h"
#include "engine/scene/Scene.h"

namespace engine {
class BitmapLabel;
class Button;
class Label;
class LoadingBar;
class Skeleton;
class Sprite;
}  // namespace engine

class ArrowSprite;
class DropSprite;
class HeroSprite;
class HRocker;
class Obstacles;
class PersonBase;
class PetSprite;
class TrapSprite;

enum KBattleState {
    kBattleNone,  ///< loading, fading in, or left
    kBattleRunning,
    kBattlePaused,
    kBattleOver,  ///< won: the heroes may still gather the loot, but no enemy stirs
};

/// The stored setting that says the health potion has been taught.
inline constexpr const char* kPotionHintSeen = "useXuePing";

class BattleLayer : public engine::Scene, public BattleView {
public:
    static constexpr float mapScale = 0.8f;

    // Life cycle (BattleLayer.cpp)

    /// Null for an unknown mission. The current copy must be set.
    static BattleLayer* create(int missionId) { return engine::create<BattleLayer>(missionId); }
    ~BattleLayer() override;
    bool init(int missionId);
    void update(float dt) override;
    /// Goes on to the copy's next mission or shows the result. Acts once in a battle.
    void battleOut();
    /// Stops the battle for good and pays out its gold. Call it before leaving the scene.
    void setBattleNone();

    // Units and waves (BattleLayerWaves.cpp)

    /// Asks for one of the mission's summonable monsters; it comes with the next wave step.
    void addMonster(int bornID, engine::Vec2 pos);
    void addArrowSprite(ArrowSprite* arrow);
    void clearMonster();
    engine::Rect getWaveRect() const { return waveRect; }
    const Wave_t* getWaveByWaveID(int id) const;

    // Terrain and camera (BattleLayerMap.cpp)

    /// Corrects the lower-left corner of a moved body against the terrain and tells the mover what it
    /// touched.
    engine::Vec2 getCollision(const engine::Rect& body, engine::Vec2 newFoot, PersonBase* unit);
    engine::Vec2 getCollision(const engine::Rect& body, engine::Vec2 newFoot, DropSprite* drop);

    // Heroes (BattleLayerHeroes.cpp)

    /// Refused, with a message, unless the active hero stands or runs.
    void roleChange(int roleId);
    HeroSprite* heroOf(int roleId) const;

    // The display (BattleLayerHud.cpp, BattleLayerControls.cpp)

    void addHitNum(int n);
    /// A short message that rises from the middle of the screen.
    void showLabel(const std::string& text);
    void changeExpBar(float percent) override;
    void changeXuePingNum(int change) override;
    void changeLanPingNum(int change) override;

    // Spectacle (BattleLayerEffects.cpp)

    /// Three seconds of slow motion, in which every monster dies.
    void gameSlowly();
    void brokenScene();
    void bossComing();
    void cfSceneShake(const Shake_t& shake);
    /// Zooms in on the hero; the times are seconds.
    void cfScaleAction(float zoomIn, float zoomOut, float hold);

    // Pause, death and defeat (BattleLayerMenus.cpp)

    /// The active hero's death has played out: offers the revive, unless the battle is already won.
    void HeroDie();
    /// Leaves the battle for the hub.
    void goCommunity();

    Mission_t* mission = nullptr;
    KBattleState battleState = kBattleNone;
    bool loaded = false;
    bool firstClear = true;  ///< the copy had no result when the battle began
    float timeScale = 1.0f;  ///< what every unit multiplies its motion by
    int waveID = 0;          ///< the next wave to open
    int battleGold = 0;      ///< picked up, and paid when the battle is left
    int xuePingUseNum = 0;   ///< health potions drunk in this mission
    int hitNum = 0;
    int missionTime = 0;  ///< whole seconds
    int roleTime1 = 0;
    int roleTime2 = 0;
    int roleTime3 = 0;

    HeroSprite* hero = nullptr;  ///< the active one; null before loading ends and after `setBattleNone`
    HeroSprite* hero1 = nullptr;
    HeroSprite* hero2 = nullptr;
    HeroSprite* hero3 = nullptr;
    std::vector<PersonBase*> monsters;  ///< also those that have yet to appear, and the dying
    std::vector<TrapSprite*> traps;
    std::vector<ArrowSprite*> arrows;
    std::vector<DropSprite*> drops;
    std::vector<Obstacles*> obstacles;  ///< boxes and moving platforms
    std::vector<Obstacles*> trapObstacles;
    std::vector<Obstacles*> slopeObstacles;

    engine::Node* landNode = nullptr;    ///< the map layer that holds every unit, drop and effect
    engine::Node* uiRoot = nullptr;      ///< the display's layout
    engine::Node* modalLayer = nullptr;  ///< the pause menu, revive offer or defeat layer now shown
    engine::LoadingBar* hpBarRole1 = nullptr;
    engine::LoadingBar* mpBarRole1 = nullptr;
    engine::LoadingBar* hpBarRole2 = nullptr;
    engine::LoadingBar* mpBarRole2 = nullptr;
    engine::LoadingBar* hpBarRole3 = nullptr;
    engine::LoadingBar* mpBarRole3 = nullptr;

protected:
    // What the prologue and the modes change.

    /// Builds the mission once its skeletons are loaded.
    virtual void LoadEnd();
    /// The last wave is cleared.
    virtual void onEndBattle();
    virtual void updateWave();
    /// Spawns the wave `waveID` and moves on to the next.
    virtual void creatWave();
    /// Null for a placement that cannot be built.
    virtual PersonBase* makeWaveMonster(const MonsterBorn_t& born);
    virtual void setMapAnchor(bool smooth);
    /// Every second of a running battle.
    virtual void updateMissionTime();
    /// Starts the potion hint when it is due.
    virtual void updataYindao();
    /// Sees every touch first; true swallows it.
    virtual bool onTDTouchBegan(const engine::Touch& touch);
    /// The kind of scene in which trying again replays the copy.
    virtual KSceneType sceneType() const { return kSceneBattle; }

    // What they build on.

    /// Loaded, not yet left, and still the battle that the units know.
    bool isLive() const;
    /// Rolls each placement of the wave and puts the monsters on the map.
    void spawnWave(const Wave_t& wave);
    void showDoor(const Wave_t& wave, float secondsPerTurn);
    void openWaveIfReached(const Wave_t& wave);
    /// Stops or restarts everything below `node`.
    static void pauseBattle(engine::Node* node) { node->setDescendantsPaused(true); }
    static void resumeBattle(engine::Node* node) { node->setDescendantsPaused(false); }
    /// Stops the map alone, so that the display can teach one of its buttons.
    void holdMap();
    void releaseMap();
    /// Darkens the window around `hole`.
    void showGrayLayer(float seconds, const engine::Rect& hole);
    void hideGrayLayer();
    void showDieLayer();

    engine::Rect waveRect;
    std::vector<MonsterAdd_t> monsterAddList;
    engine::Node* uiLayer = nullptr;
    engine::Label* timeLabel = nullptr;
    HRocker* rocker = nullptr;
    engine::Button* jumpBtn = nullptr;
    engine::Button* attackBtn = nullptr;
    engine::Button* skillBtn1 = nullptr;
    engine::Button* skillBtn2 = nullptr;
    engine::Button* skillBtn3 = nullptr;
    engine::Button* xuepingBtn = nullptr;
    engine::Button* lanpingBtn = nullptr;
    engine::Button* changeRoleBtn = nullptr;
    engine::Node* gestureNode = nullptr;
    engine::Node* tipNode = nullptr;
    engine::Label* tipStr = nullptr;
    bool grayShown = false;

private:
    // BattleLayer.cpp
    void LoadUpdata();
    void onStartBattle();
    void battleIn();
    void updateField(float dt);

    // BattleLayerWaves.cpp
    void updateUnits();
    void creatMonster();
    const MonsterBorn_t* getBornByBornID(int id) const;

    // BattleLayerMap.cpp
    void creatMap();
    void placeDrop(const MissionDrops_t& placement);
    void placeTrap(const Trap_t& placement);
    void setCameraNode(engine::Node* node, bool smooth);
    engine::Vec2 getOtherNodePostion(engine::Vec2 land, engine::Size layer) const;

    // BattleLayerHeroes.cpp
    /// False when a hero's files are missing or broken.
    bool creatRole();
    /// Switches to the next hero in turn.
    void roleChangeClick();
    void arrangePortraits();
    void changeSkillButton();

    // BattleLayerHud.cpp
    void creatBattleUI();
    void creatHitNum();
    void creatPointers();
    void updateHitNum();
    void updateLowHPEffect();
    void updatePointers();

    // BattleLayerControls.cpp
    void bindControls();
    /// Lets go of the controls for good, so that their keys no longer touch what is laid over them.
    void retireControls();
    enum class Press { Plain, Dims };
    /// The action follows the first touch of the finger, and only once play has begun.
    engine::Button* bindButton(const std::string& path, Press look, std::function<void()> action);
    void updateSkillButtons();
    void updateButtons(float dt);
    void roleAttack();
    void roleJump();
    void roleAddHP();
    void roleAddMP();

    // BattleLayerEffects.cpp
    void setTimeScale(float scale);
    void gameSlowlyEnd();
    engine::Action getScaleAction(float zoomIn, float zoomOut, float hold) const;

    // BattleLayerGuide.cpp
    void creatYindaoUI();
    /// A lesson's tip, gesture and shades lie above the display, so a menu puts them away until play goes on.
    void hideGuideUnderMenu();
    void showGuideAgain();

    // BattleLayerMenus.cpp
    void openModal(const char* layout);
    void onModalButton(const char* name, std::function<void()> action);
    void continueGame();
    void stopGame();
    void gotoPanel(int panelId, int code);
    void restartGame();
    void fuhuoStart();
    void fuhuoEnd();

    int loadFrames = 0;
    engine::Sprite* loadingSprite = nullptr;
    /// Black until the fade-in. It also carries the delayed steps, so that a pause holds them up.
    engine::ColorLayer* coverLayer = nullptr;
    KBattleState stateBeforeModal_ = kBattleNone;
    bool wentOut_ = false;

    engine::Node* mapRoot = nullptr;  ///< what shakes
    engine::Node* mapNode = nullptr;  ///< what zooms
    engine::Node* beijinNode = nullptr;
    engine::Node* yuanjinNode = nullptr;
    engine::Node* zhongjinNode = nullptr;
    engine::Node* dibiaoNode = nullptr;
    engine::Node* qianjinNode = nullptr;
    engine::Node* cameraNode = nullptr;
    engine::Node* doorNode = nullptr;
    engine::Sprite* doorPointer = nullptr;
    engine::Sprite* monsterPointer = nullptr;
    std::vector<PetSprite*> pets_;
    engine::Skeleton* fuhuoEffect = nullptr;
    engine::Sprite* battleEndEffect = nullptr;

    engine::LoadingBar* expBar = nullptr;
    engine::Sprite* lowHPEffect = nullptr;
    int hitNumTime = 0;  ///< frames until the combo ends
    engine::Node* hitNumNode = nullptr;
    engine::BitmapLabel* hitNumLabel = nullptr;
    engine::Sprite* hitNumSprite = nullptr;
    int xuePingLimit = 3;
    int lanPingLimit = 3;
    float attackHoldTime = 0;

    engine::ColorLayer* grayLeft = nullptr;
    engine::ColorLayer* grayRight = nullptr;
    engine::ColorLayer* grayTop = nullptr;
    engine::ColorLayer* grayBottom = nullptr;
    std::vector<std::pair<engine::Node*, bool>> guideUnderMenu_;  ///< each node and whether it was shown
};
