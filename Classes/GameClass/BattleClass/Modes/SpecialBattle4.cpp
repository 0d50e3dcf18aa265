#include "GameClass/BattleClass/Modes/SpecialBattle4.h"

#include <algorithm>

#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

/// The strip along the window's left edge in which a hero is lost.
constexpr float kGloomWidth = 200;
constexpr int kGloomDamage = 9999;

}  // namespace

void SpecialBattle4::LoadEnd() {
    SpecialBattle::LoadEnd();
    uiLayer->add(loadLayout("zub/BattleUI/SpecialBattle4UI.zub"), -1)->setScale(2.5f);
}

void SpecialBattle4::update(float dt) {
    SpecialBattle::update(dt);
    if (!isLive() || battleState != kBattleRunning) return;

    if (hero->isDead()) {
        // The view waits for a fallen hero, who would otherwise be revived inside the gloom.
        waveRect.x = std::max(0.0f, hero->x() - windowSize().width / 2);
    } else if (hero->toWindow({}).x < kGloomWidth) {
        hero->changeHP(-kGloomDamage, true);
    }
}

void SpecialBattle4::setMapAnchor(bool smooth) {
    if (battleState == kBattleRunning) {
        const float lastView = mission->mapRect.maxX() - windowSize().width / mapScale;
        waveRect.x = std::min(waveRect.x + mission->specialNum, lastView);
        waveRect.width = windowSize().width;
    }
    SpecialBattle::setMapAnchor(smooth);
}
