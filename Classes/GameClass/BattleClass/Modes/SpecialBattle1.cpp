/*
 * Swaps the wave monsters for gold bags and keeps a running gold figure at the top of the screen.
 * The figure is only counted and shown here; nothing in this class pays it out.
 */
#include "GameClass/BattleClass/Modes/SpecialBattle1.h"

#include "GameClass/BattleClass/Field/FloatingNumber.h"
#include "GameClass/BattleClass/Units/SpecialMonster1.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

using namespace engine;

void SpecialBattle1::LoadEnd() {
    CountdownBattle::LoadEnd();
    const Vec2 seam{windowSize().width / 2 - 20, 550};
    Sprite* plate = add(Sprite::create("kit/plate.png"));  // Sets the figure off from the flying coins.
    plate->setSize({216, 46});
    plate->setPosition({seam.x + 36, seam.y});
    goldLabel = add(BitmapLabel::create("0", "BattleUI/num/goldNum.png", kDigitCell));
    goldLabel->setName("goldLabel");
    goldLabel->setAnchor({0, 0.5f});
    // The label is anchored at its left edge and the coin at its right edge on the same point, so
    // a longer number grows away from the coin.
    goldLabel->setPosition(seam);
    Sprite* coin = add(Sprite::create(sheetFrame("num_addGold.png")));
    coin->setAnchor({1, 0.5f});
    coin->setPosition(seam);
}

PersonBase* SpecialBattle1::makeWaveMonster(const MonsterBorn_t& born) {
    return SpecialMonster1::create(&born);
}

void SpecialBattle1::addAttackNum(int gold) {
    attackNum += gold;
    goldLabel->setText(format("%d", attackNum));
}
