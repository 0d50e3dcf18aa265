/*
 * Takes a battle from loading through the fade-in and the fight to its end. Until the resources
 * are in, each frame only loads; the frame that finishes builds the map, the display and the
 * heroes, and the fade-in then sets the battle running. From there each frame updates waves,
 * controls and units in a fixed order. Any of these steps may leave the battle, which clears
 * `hero`, so the frame code checks isLive again before it goes on. All ways out meet in battleOut
 * or setBattleNone.
 */
#include "GameClass/BattleClass/Scene/BattleLayer.h"

#include <utility>

#include "GameClass/BattleClass/Field/DropSprite.h"
#include "GameClass/BattleClass/Field/ExplosionEffect.h"
#include "GameClass/BattleClass/Field/Obstacles.h"
#include "GameClass/BattleClass/Scene/BattleEndPanel.h"
#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/BattleClass/Units/ArrowSprite.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/BattleClass/Units/PersonResLoader.h"
#include "GameClass/BattleClass/Units/PetSprite.h"
#include "GameClass/BattleClass/Units/TrapSprite.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameClass/DBData/RoleDBData.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/AudioResource.h"
#include "GameClass/Tools/SDKManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kSpinnerDegreesPerFrame = 30;
constexpr float kFadeInSeconds = 1;
constexpr float kVictorySeconds = 5;
constexpr int kCoverZ = 2;
constexpr int kResultZ = 3;

int startingRole(const Copy_t& copy) {
    // Values 0 and 1 both leave the player's own choice; 2 up to kRoleCount force that role, and
    // anything higher falls back to role 1.
    if (copy.recomRoleId < 2) return RoleDBData::sharedInstance()->nowBattleSelectRole;
    return copy.recomRoleId <= kRoleCount ? copy.recomRoleId : 1;
}

/// By index, because an update may add to any list; and no further once one of them has ended the battle.
template <class Unit>
void updateEach(const std::vector<Unit*>& units, float dt, const KBattleState& state) {
    for (std::size_t i = 0; i < units.size() && state != kBattleNone; ++i) units[i]->update(dt);
}

}  // namespace

BattleLayer::~BattleLayer() {
    ExplosionEffect::purgeInstance();
}

bool BattleLayer::init(int missionId) {
    mission = ConfigManager::sharedInstance()->getMissionConfigByID(missionId);
    const Copy_t* copy = currentCopy();
    if (!copy) return false;

    xuePingLimit = static_cast<int>(copy->canUseCount.x);
    lanPingLimit = static_cast<int>(copy->canUseCount.y);
    // Has to be read now, since the victory screen stores a record for a story copy.
    firstClear = !MissionDBData::sharedInstance()->getMissionDBByCopyData(copy);
    if (copy->difficultId >= kFirstStoryDifficulty && copy->difficultId <= kSpecialDifficulty) {
        SDKManager::getInstance()->staticsEvent(kStaticsCopyStart, getSDKcopyStr());
    }
    if (!mission) return false;

    PersonResLoader* loader = PersonResLoader::sharedInstance();
    loader->setCurrentMission(missionId);
    // All heroes are requested, not just the starting one, because the player can switch during
    // the fight. A role number serves as the monster ID here.
    for (int role = 1; role <= kRoleCount; ++role) loader->addNeedLoadResByMonsterID(role);
    loader->clearOldMission();
    loader->startLoadRes();

    loadingSprite = add(Sprite::create("BattleUI/readBattle.png"));
    loadingSprite->setPosition(windowSize().center());
    setUpdating(true);
    return true;
}

void BattleLayer::LoadUpdata() {
    // At 30 degrees a frame the picture turns once in 12 frames.
    loadingSprite->setRotation(kSpinnerDegreesPerFrame * static_cast<float>(loadFrames++));
    loaded = PersonResLoader::sharedInstance()->updataLoadRes();
    // `loaded` is already true inside LoadEnd, and the units get their first update in a later
    // frame.
    if (loaded) LoadEnd();
}

void BattleLayer::LoadEnd() {
    creatMap();
    creatBattleUI();
    if (!creatRole()) {
        showMessageBox("The heroes could not be loaded; the log names the file.", "Bad Tips");
        return goCommunity();
    }
    creatYindaoUI();
    timers().every("missionTime", 1.0f, [this] {
        // The timer keeps ticking, but a second counts only while the battle runs, so the fade-in,
        // a pause and the time after victory cost nothing.
        if (isLive() && battleState == kBattleRunning) updateMissionTime();
    });
    UserDBData::sharedInstance()->addExp(0);  // Only fills in the experience bar.

    coverLayer = add(ColorLayer::create(kBlack), kCoverZ);
    // Only starts the fade. The state stays kBattleNone until battleIn, and update returns early
    // on that state, so nothing built here moves yet.
    onStartBattle();
    roleChange(startingRole(*currentCopy()));
    creatPointers();
    std::exchange(loadingSprite, nullptr)->remove();
    if (!mission->music.empty()) AudioResource::shareAudioResource()->playBgSound(mission->music);
}

void BattleLayer::onStartBattle() {
    coverLayer->run(sequence(fadeOut(kFadeInSeconds), call([this] { battleIn(); })));
}

void BattleLayer::battleIn() {
    waveID = 1;
    battleState = kBattleRunning;
}

bool BattleLayer::isLive() const {
    return hero && GameManager::sharedInstance()->currentBattle == this;
}

void BattleLayer::update(float dt) {
    // After a switch this scene stands empty until the frame ends.
    if (GameManager::sharedInstance()->currentBattle != this) return;
    shareFrameCommit();
    if (!loaded) {
        LoadUpdata();
        return;
    }
    // Comes before the state check, so the guide is served during the fade-in and a pause too.
    updataYindao();
    if (battleState == kBattleNone || battleState == kBattlePaused) return;

    updateUnits();
    setMapAnchor(true);
    updateWave();
    // A mode may end the battle as soon as its last wave is cleared, and the code below needs
    // `hero`.
    if (!isLive()) return;
    updateButtons(dt);
    updateHitNum();
    updateField(dt);
    if (!isLive()) return;
    updateLowHPEffect();
    updatePointers();
}

void BattleLayer::updateField(float dt) {
    if (battleState != kBattleOver) {
        updateEach(monsters, dt, battleState);
        updateEach(traps, dt, battleState);
    }
    if (!isLive()) return;  // An exit door has led on to the next mission.
    updateEach(drops, dt, battleState);
    hero->update(dt);
    // Runs for all three heroes, while only the active one gets a full update.
    for (HeroSprite* member : {hero1, hero2, hero3}) member->updateCD(dt);
    updateEach(pets_, dt, battleState);
    updateEach(arrows, dt, battleState);
    updateEach(obstacles, dt, battleState);
}

void BattleLayer::onEndBattle() {
    AudioResource::shareAudioResource()->playEffect("mp3/BattleEnd");
    gameSlowly();
    // The wait outlasts the three seconds of slow motion, which leaves two more to gather loot
    // before the result.
    coverLayer->run(sequence(wait(kVictorySeconds), call([this] { battleOut(); })));
}

void BattleLayer::battleOut() {
    // An exit door and the delayed call from onEndBattle can both arrive here, and only the first
    // may act. isLive is tested first, so a call that comes when the battle is not live leaves the
    // flag unset.
    if (!isLive() || std::exchange(wentOut_, true)) return;
    shareFrameCommit();
    if (hasNextMission()) {
        // Must precede the next mission's start, since it pays out this mission's gold.
        setBattleNone();
        startNextMission();
        return;
    }
    // An exit door wins in mid-fight, and the fight must not go on behind the result.
    battleState = kBattleOver;
    retireControls();
    UserDBData* user = UserDBData::sharedInstance();
    user->addDailyTaskRecord(kDailyCopyClear, 1);
    user->addAchievementRecord(kAchieveCopyClear, 1);
    // Creating the panel also grants the rewards, so this must happen once per battle.
    uiRoot->add(BattleEndPanel::create(), kResultZ);
}

// Can be called again without harm to the payout: the gold is set to zero as it is taken, so 120
// picked up is paid once and a second call finds 0.
void BattleLayer::setBattleNone() {
    battleState = kBattleNone;
    hero = nullptr;
    setCameraNode(nullptr, true);
    ExplosionEffect::purgeInstance();
    if (const int gold = std::exchange(battleGold, 0); gold > 0) addGoldToUser(gold, false);
}
