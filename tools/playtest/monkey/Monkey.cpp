#include "tools/playtest/monkey/Monkey.h"

#include <algorithm>

#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "GameClass/Community/Hub/MainPanelLayer.h"
#include "GameClass/DBData/UserDBData.h"
#include "GameClass/Tools/HubView.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "tools/playtest/Battles.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/monkey/Screen.h"

using namespace engine;

namespace {

constexpr int kLongestInputPause = 5 * kStepsPerSecond;
constexpr int kLongestOverlay = 120 * kStepsPerSecond;
constexpr int kShortestStay = 3 * kStepsPerSecond;
constexpr int kLongestStay = 20 * kStepsPerSecond;
constexpr int kFramesPerLook = 10;
constexpr int kFramesPerPicture = 500;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr int kTimeJumps[] = {kHour, 11 * kHour, kDay, kDay, 40 * kDay, 400 * kDay, -kHour, -2 * kDay};

/// Drops the hero onto the next wave, or a monkey would never see a boss or a victory.
void hurryOn(BattleLayer& fight) {
    if (const Wave_t* wave = fight.getWaveByWaveID(fight.waveID)) {
        fight.hero->setPosition({wave->startRect.x, wave->startRect.y + wave->startRect.height / 2});
    }
}

}  // namespace

Monkey::Monkey(Playtest& game)
    : game_(game), dice_(game.options().seed), hands_(game, dice_), nextJump_(kLongestStay) {}

std::optional<std::string> Monkey::play(int frames) {
    for (const int end = frame_ + frames; frame_ < end;) {
        hands_.step();
        disturb();
        game_.wait(1);
        ++frame_;
        if (auto complaint = watch()) return complaint;
        // Only from where a player is free to leave: a jump out of an overlay would hide a dead end.
        if (frame_ >= nextJump_ && freeAt_ == frame_ && inputOnAt_ == frame_) jump();
        if (frame_ % kFramesPerPicture == 0) game_.draw();
    }
    noteProgress();
    return std::nullopt;
}

std::optional<std::string> Monkey::watch() {
    if (input().isEnabled()) inputOnAt_ = frame_;
    if (frame_ - inputOnAt_ >= kLongestInputPause) return "input has been off for five seconds";
    if (frame_ % kFramesPerLook != 0) return std::nullopt;

    noteProgress();
    const std::string overlay = overlayName();
    if (overlay.empty()) freeAt_ = frame_;
    if (frame_ - freeAt_ >= kLongestOverlay) return "found no way out of " + overlay;
    return std::nullopt;
}

void Monkey::noteProgress() {
    for (std::string& path : loadedLayouts()) layouts_.insert(std::move(path));
    if (battle() && battle()->loaded) missions_.insert(battle()->mission->ID);
}

/// What chance alone would seldom bring about, at any moment at all.
void Monkey::disturb() {
    const auto onceIn = [this](int frames) { return dice_.between(1, frames) == 1; };
    if (onceIn(2000)) hands_.dropAll();
    if (onceIn(3000)) jumpInTime();
    if (onceIn(5000)) UserDBData::sharedInstance()->updateShopTime(kRestockSeconds);
    if (!battle() || battle()->battleState != kBattleRunning) return;
    if (currentCopy()->difficultId == kPrologueDifficulty) return;
    if (onceIn(100)) battle()->clearMonster();
    if (onceIn(20) && battle()->monsters.empty()) hurryOn(*battle());
    if (onceIn(2000)) battle()->hero->changeHP(-battle()->hero->maxHP, false);
}

void Monkey::jump() {
    nextJump_ = frame_ + dice_.between(kShortestStay, kLongestStay);
    if (dice_.percent(3)) return restart();
    if (!battle()) return dice_.percent(40) ? jumpToStage() : jumpToPanel();
    if (dice_.percent(20)) battle()->goCommunity();  // The other fights go on, and may reach their end.
}

void Monkey::jumpToPanel() {
    HubView::running()->showPanel(dice_.between(kPanelCopy, kPanelSpecial), 0);
}

void Monkey::jumpToStage() {
    // Each special copy is a mode of its own, so they get a share of their own.
    const bool special = dice_.percent(20);
    std::vector<Copy_t*> copies = allCopies();
    std::erase_if(copies, [special](const Copy_t* copy) {
        return copy->difficultId == kPrologueDifficulty ||
               (copy->difficultId == kSpecialDifficulty) != special;
    });
    startCopy(dice_.oneOf(copies));
}

void Monkey::jumpInTime() {
    latestTime_ = std::max(latestTime_, now());
    setClock(localTime(now() + dice_.oneOf(kTimeJumps)));
}

void Monkey::restart() {
    hands_.dropAll();
    // A start on an earlier day than the save knows is rightly met with a message box.
    setClock(localTime(std::max(latestTime_, now())));
    game_.restart();
    game_.launch();
}
