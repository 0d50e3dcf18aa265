/*
 * Gives touches, item sparkles and power changes their look and sound. Button and sound helpers
 * act at once through scene actions and `AudioResource`. The banner drives itself by two action
 * chains started in its constructor, one for its movement and one for the counting, and removes
 * itself when the count arrives.
 */
#include "GameClass/Tools/Feedback.h"

#include <algorithm>
#include <cmath>

#include "GameClass/Tools/AudioResource.h"
#include "GameClass/Tools/EffectManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

/// "Power" and a number that counts to its new value in twenty ticks; then the banner goes.
class FightingBanner : public Node {
public:
    // The step is a double because small changes must still move: 100 to 107 gives 0.35, where
    // whole numbers would give 0 and the count would never arrive. It is worked out from the
    // members, so they must stay declared before `stepValue`.
    FightingBanner(int from, int to) : fromValue(from), toValue(to), stepValue((toValue - fromValue) / 20) {
        constexpr float kWordScale = 1.3f;
        numberLabel =
            add(BitmapLabel::create(format("%d", from), "res/Panel/MainPanel/img_number.png", {29, 40}));
        numberLabel->setAnchor({0, 0.5f});
        Sprite* word = add(Sprite::create("res/Panel/MainPanel/text_label_fighting.png"));
        word->setAnchor({0, 0.5f});
        word->setScale(kWordScale);
        const float span = std::trunc(numberLabel->width() + word->width() * kWordScale);
        word->setX(-span * kWordScale / 2);
        numberLabel->setX(std::trunc(-span / 2) + word->width());

        const Vec2 center = windowSize().center();
        setName("fightingBanner");
        setPosition({center.x, 0});
        setScale(0.8f);
        // Fading starts at 1.3 seconds, about when the count, begun at 0.3 seconds with a tick
        // every 0.05, reaches its value.
        run(sequence(moveTo(0.2f, center + Vec2{0, 50}), scaleTo(0.1f, 1), wait(1), fadeOut(0.2f)));
        run(sequence(wait(0.3f), call([this] { onStart(); })));
    }

private:
    void onStart() {
        Label* difference = add(Label::create(format("%+d", std::llround(toValue - fromValue)), 38));
        difference->setOutline(4);
        difference->setPosition({0, 50});
        difference->run(sequence(wait(0.5f), fadeOut(0.5f), removeSelf()));
        run(forever(sequence(wait(0.05f), call([this] { onTick(); }))));
    }

    void onTick() {
        // Exact comparison of doubles works here because the clamp below ends on `toValue` itself,
        // whatever rounding the steps have gathered.
        if (fromValue == toValue) return remove();
        fromValue = stepValue > 0 ? std::min(fromValue + stepValue, toValue)
                                  : std::max(fromValue + stepValue, toValue);
        numberLabel->setText(format("%d", static_cast<int>(fromValue)));
    }

    double fromValue;
    double toValue;
    double stepValue;
    BitmapLabel* numberLabel;
};

void playSound(std::string_view name) {
    AudioResource::shareAudioResource()->playEffect(name);
}

}  // namespace

Color qualityColor(int index) {
    // `kColorWarning` is the table's last index, so a colour added after it needs a new upper
    // bound here.
    return _qualityColor[std::clamp(index, 0, kColorWarning)];
}

void showButtonPress(Node* sender, TouchPhase phase) {
    // A quick release would otherwise compete with the shrinking still under way. This ends every
    // other action on the button as well.
    sender->stopActions();
    // Any phase but `Began` returns the button to scale 1, whatever scale it had before.
    sender->run(bounceOut(phase == TouchPhase::Began ? scaleTo(0.1f, 0.9f) : scaleTo(0.2f, 1)));
}

void setButtonEffect(Node* sender, TouchPhase phase) {
    if (!sender) return;
    showButtonPress(sender, phase);
    if (phase == TouchPhase::Began) playNormalTouchSound();
}

void playNormalTouchSound() {
    playSound("mp3/normal_touch_effect");
}

void playCloseOrReturnSound() {
    playSound("mp3/close_return_effect");
}

void playEnterBattleSound() {
    playSound("mp3/battle_start_effect");
}

void playGetItemSound() {
    playSound("mp3/getgold2");
}

int dateInteger(const DateTime& date) {
    // 9 March 2024 becomes 20240309, so later dates compare as larger numbers.
    return date.year * 10000 + date.month * 100 + date.day;
}

int getTodayInteger() {
    return dateInteger(localTime());
}

Sprite* createItemEffect() {
    Sprite* sparkle = EffectManager::sharedInstance()->creatEffect("item_box_effect", false, 0.15f);
    sparkle->setName("effectSprite");
    return sparkle;
}

void showFightingChangeEffect(int oldValue, int newValue) {
    constexpr int kBannerZ = 60000;
    Scene* scene = director().runningScene();
    if (scene && oldValue != newValue) scene->add(make<FightingBanner>(oldValue, newValue), kBannerZ);
}
