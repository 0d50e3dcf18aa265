/*
 * Shows a boss's health as a stack of bars that follows the real value gradually. setNowHP only
 * stores the new health; each update moves shownValue towards it in drain and then redraws from it
 * in showBars. When health and display have both run out, updating stops and the node removes
 * itself.
 */
#include "GameClass/BattleClass/Field/BossHead.h"

#include <algorithm>

#include "GameClass/BattleClass/Field/FloatingNumber.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

constexpr int kFullBar = 100;
constexpr int kColorCount = 7;
constexpr float kPortraitSize = 78;

}  // namespace

bool BossHead::init(int fullHP, int barCount, const std::string& name, const std::string& headImage) {
    // At least 1, because drain divides by maxHP.
    maxHP = nowHP = std::max(1, fullHP);
    hpCount = std::max(1, barCount);
    shownValue = std::max(0, barCount) * kFullBar;
    setName("bossHead");

    Node* root = add(loadLayout("zub/BattleUI/BossHead.zub"));
    root->setPosition({windowSize().width, 620});
    Sprite* portrait = root->part("headBGNode")->add(Sprite::create(headImage));
    if (portrait->width() > kPortraitSize) portrait->setScale(kPortraitSize / portrait->width());
    Label* nameText = root->part<Label>("nameText");
    nameText->setOutline(2);
    nameText->setText(name);
    for (size_t i = 0; i < bars_.size(); ++i) bars_[i] = root->part<LoadingBar>(format("hpNode/hpBar%d", i));

    Node* counter = root->part("textNode");
    countLabel = counter->add(BitmapLabel::create("", "BattleUI/num/num2.png", kDigitCell));
    countLabel->setName("countLabel");
    countLabel->setAnchor({0, 0.5f});
    countLabel->setScale(0.7f);
    Sprite* cross = counter->add(Sprite::create(sheetFrame("num_addX.png")));
    cross->setAnchor({1, 0.5f});
    cross->setScale(1.2f);

    showBars();
    setUpdating(true);
    return true;
}

void BossHead::update(float /*dt*/) {
    drain();
    showBars();
    if (shownValue > 0 || nowHP > 0) return;
    // Without this the next frame would queue the removal again.
    setUpdating(false);
    run(sequence(wait(1), removeSelf()));
}

// Works in hundredths of a bar, and in 64 bits for the product: 250 of 1000 health with 3 bars
// gives a target of 75.
void BossHead::drain() {
    // A living boss keeps a sliver, however little is left.
    const int exact = static_cast<int>(std::int64_t{nowHP} * kFullBar * hpCount / maxHP);
    const int target = nowHP > 0 ? std::max(1, exact) : 0;

    // Once the boss is dead the display empties in about the same time, whatever the number of bars.
    if (target == 0 && drainStep == 1) drainStep = std::max(2, shownValue / kFullBar);
    if (shownValue > target) {
        // For a dead boss 300 falls by 3 a frame and 1500 by 15, so both take 100 frames.
        shownValue = std::max(0, shownValue - drainStep);
    } else if (shownValue < target) {
        shownValue += drainStep;
    }
}

void BossHead::showBars() {
    // Rounds up: 250 means 3 bars, with number 3 at 50 percent in front of number 2, which is
    // full.
    const int barsLeft = (shownValue + kFullBar - 1) / kFullBar;
    countLabel->setText(std::to_string(barsLeft));
    for (LoadingBar* bar : bars_) bar->setVisible(false);

    const auto show = [this](int number, int percent, int z) {
        // Number 8 reuses the widget of number 1. Neighbouring numbers differ, so the two bars on
        // show are never the same widget.
        LoadingBar* bar = bars_[number % kColorCount];
        bar->setVisible(true);
        bar->setPercent(percent);
        if (bar->z() != z) bar->setZ(z);
    };
    if (barsLeft > 1) show(barsLeft - 1, kFullBar, 0);
    if (barsLeft > 0) show(barsLeft, shownValue - (barsLeft - 1) * kFullBar, 1);
}
