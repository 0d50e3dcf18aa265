/*
 * Builds the battle display and keeps it current: clock, combo counter, low-health glow and the
 * pointers around the hero. creatBattleUI loads the layout, finds the bars and has the controls
 * bound, so the updates of clock and glow depend on it. The counter and the pointers have creation
 * methods of their own, which must likewise precede their updates. The update methods read the
 * battle's state and change only what is shown, apart from the timers and counts they advance.
 */
#include <algorithm>
#include <cmath>

#include "GameClass/BattleClass/Field/FloatingNumber.h"
#include "GameClass/BattleClass/Field/HRocker.h"
#include "GameClass/BattleClass/Scene/BattleLayer.h"
#include "GameClass/BattleClass/Scene/CopyRun.h"
#include "GameClass/BattleClass/Units/HeroSprite.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {

constexpr int kDisplayZ = 2;
constexpr int kPointerZ = 2;
// Counted in calls of updateHitNum, not in seconds.
constexpr int kComboFrames = 120;
constexpr int kMostComboDigits = 5;
constexpr long long kLowHealthPercent = 35;
constexpr float kLabelMargin = 100;

void aim(Sprite* pointer, Vec2 from, Vec2 direction) {
    // atan2 measures counterclockwise from the right, and the minus turns that into the sense
    // setRotation expects. A direction of (0, 1), straight up, gives about -90.
    pointer->setRotation(-std::atan2(direction.y, direction.x) / 3.14f * 180);
    pointer->setPosition(from);
}

/// The first monster well off screen, but only while none is in sight.
const PersonBase* monsterToPointAt(const std::vector<PersonBase*>& monsters) {
    const Size window = windowSize();
    // In a window of 960 by 640 the near area spans x -25 to 985 and y -100 to 640, the far one x
    // -200 to 1160 and y -200 to 740. A monster in the band between them neither earns a pointer
    // nor suppresses one, so the pointer doesn't flicker at the screen's edge.
    const Rect nearArea{-25, -100, window.width + 50, window.height + 100};
    const Rect farArea{-200, -200, window.width + 400, window.height + 300};
    const PersonBase* distant = nullptr;
    for (const PersonBase* monster : monsters) {
        const Vec2 point = monster->toWindow({});
        if (nearArea.contains(point)) return nullptr;
        if (!distant && !farArea.contains(point)) distant = monster;
    }
    return distant;
}

}  // namespace

void BattleLayer::creatBattleUI() {
    const Size window = windowSize();
    uiLayer = add(Node::create(), kDisplayZ);
    uiRoot = loadLayout("zub/BattleUI/BattleUI.zub");
    timeLabel = uiRoot->part<Label>("Time");
    expBar = uiRoot->part<LoadingBar>("expBar");
    hpBarRole1 = uiRoot->part<LoadingBar>("role1/hpBarRole");
    mpBarRole1 = uiRoot->part<LoadingBar>("role1/mpBarRole");
    hpBarRole2 = uiRoot->part<LoadingBar>("role2/hpBarRole");
    mpBarRole2 = uiRoot->part<LoadingBar>("role2/mpBarRole");
    hpBarRole3 = uiRoot->part<LoadingBar>("role3/hpBarRole");
    mpBarRole3 = uiRoot->part<LoadingBar>("role3/mpBarRole");

    for (const char* centred : {"Time", "timeBG"}) uiRoot->part(centred)->setX(window.width / 2);
    for (const char* holder : {"attackBtns", "leftBtns"}) uiRoot->part(holder)->setX(window.width);
    for (const char* name : {"expBar", "expBarBG"}) {
        Node* bar = uiRoot->part(name);
        // Stretches the bar over the window: one 480 wide in a window of 960 is scaled by 2.
        bar->setScaleX(window.width / bar->width());
    }
    // Has to follow the loading of uiRoot, in which bindControls looks up its buttons.
    bindControls();
    creatHitNum();

    const Vec2 joystick = uiRoot->part("yaogan")->position();
    rocker = uiLayer->add(HRocker::create(joystick, joystick.x));
    uiLayer->add(uiRoot);

    // At -1 the glow lies beneath the joystick and the buttons. It starts hidden, which
    // updateLowHPEffect takes as its record of the last state.
    lowHPEffect = uiLayer->add(Sprite::create("BattleUI/lowHPEffect.png"), -1);
    lowHPEffect->setName("lowHPEffect");
    lowHPEffect->setSize(window);
    lowHPEffect->setPosition(window.center());
    lowHPEffect->setVisible(false);
}

void BattleLayer::changeExpBar(float percent) {
    if (expBar) expBar->setPercent(percent);
}

void BattleLayer::updateMissionTime() {
    timeLabel->setText(clockText(++missionTime));
    // The comparison adds 1 for the hero in play and 0 for the others, so each call credits one
    // unit to a single hero.
    roleTime1 += hero == hero1;
    roleTime2 += hero == hero2;
    roleTime3 += hero == hero3;
}

/// Made before the first hit, because a sheet that nothing shows is dropped just after a change of scene.
void BattleLayer::creatHitNum() {
    hitNumNode = add(Node::create());
    hitNumNode->setName("combo");
    hitNumNode->setPosition({windowSize().width - 50, 400});
    hitNumLabel = hitNumNode->add(BitmapLabel::create("", "BattleUI/num/num.png", kDigitCell));
    // Anchored at its right end, so the number grows to the left and stays inside the window.
    hitNumLabel->setAnchor({1, 0});
    hitNumSprite = hitNumNode->add(Sprite::create(sheetFrame("num_addHit.png")));
    hitNumSprite->setAnchor({0.5f, 0});  // The word fills the left half of its picture.
    hitNumSprite->setScale(0.8f);
    hitNumNode->setVisible(false);
}

void BattleLayer::addHitNum(int n) {
    hitNum += n;
    hitNumTime = kComboFrames;
    hitNumLabel->setText(format("%d", hitNum));
    const int digits = std::min(static_cast<int>(hitNumLabel->text().size()), kMostComboDigits);
    // Puts the word to the left of the number: three digits shift it by three cells plus 5. From
    // the sixth digit on it stays where it is.
    hitNumSprite->setX(-(kDigitCell.width * static_cast<float>(digits) + 5));

    hitNumNode->setVisible(true);
    // A hit may land while the last pulse is still running; scale and actions are reset so that
    // pulses don't pile up.
    hitNumNode->setScale(1.0f);
    hitNumNode->stopActions();
    hitNumNode->run(sequence(scaleTo(0.1f, 1.5f), scaleTo(0.3f, 1.0f)));
}

void BattleLayer::updateHitNum() {
    // Zero means that no combo is showing. Each hit sets the count back to 120, so the 120th call
    // without one hides the number and clears the sum.
    if (hitNumTime == 0 || --hitNumTime > 0) return;
    hitNumNode->setVisible(false);
    hitNum = 0;
}

void BattleLayer::showLabel(const std::string& text) {
    Node* holder = add(Node::create());
    holder->setPosition(windowSize().center() + Vec2{0, 100});
    Sprite* ground = holder->add(Sprite::create("BattleUI/labelBG.png"));
    Label* label = holder->add(Label::create(text, 20));
    label->setOutline(1);
    ground->setOpacity(128);
    ground->setScaleY(0.7f);
    // A text 250 wide gets a ground of 350, while one of 100 or less gets 300.
    ground->setSize({label->width() > kLabelMargin ? label->width() + kLabelMargin : 300, ground->height()});
    holder->run(sequence(moveBy(0.5f, {0, 100}), wait(1.0f), removeSelf()));
}

void BattleLayer::updateLowHPEffect() {
    // Compares without division, and 100LL keeps the product from overflowing an int. With a
    // maximum of 200, health of 70 counts as low and 71 doesn't.
    const bool low = hero->HP * 100LL <= hero->maxHP * kLowHealthPercent;
    // Goes on only when the state flips; restarting the fade on each call would keep the glow from
    // ever pulsing.
    if (low == lowHPEffect->isVisible()) return;
    lowHPEffect->setVisible(low);
    lowHPEffect->stopActions();
    if (low) lowHPEffect->run(forever(sequence(fadeIn(0.5f), fadeOut(0.5f))));
}

void BattleLayer::creatPointers() {
    const auto makePointer = [this](const char* name) {
        Sprite* pointer = landNode->add(Sprite::create("BattleUI/monsterPoint.png"), kPointerZ);
        pointer->setName(name);
        pointer->setAnchor({-1, 0.5f});  // It circles the hero at a distance of its own width.
        pointer->setVisible(false);
        return pointer;
    };
    monsterPointer = makePointer("monsterPointer");
    doorPointer = makePointer("doorPointer");
}

void BattleLayer::updatePointers() {
    const Vec2 chest = hero->getBodyRect().center();
    const PersonBase* distant = monsterToPointAt(monsters);
    monsterPointer->setVisible(distant != nullptr);
    if (distant) aim(monsterPointer, chest, distant->position() - hero->position());

    // The door is pointed out only once no monster is left, so the two pointers never show
    // together.
    const bool doorAwaits = doorNode && monsters.empty();
    doorPointer->setVisible(doorAwaits);
    if (doorAwaits) aim(doorPointer, chest, doorNode->position() - chest);
}
