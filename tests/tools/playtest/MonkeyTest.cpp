// The monkey's two checks: each must speak up when it should, and only then.
#include "tools/playtest/monkey/Monkey.h"

#include "GameClass/Widgets/Gestures.h"
#include "GameClass/Widgets/ZupLayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tests/support/HubTest.h"
#include "tools/playtest/Battles.h"

using namespace engine;
using testing::HasSubstr;
using testing::Optional;

namespace {

// In steps, 125 seconds: the time within which the monkey must have given up on a screen that it
// cannot leave.
constexpr int kLongEnough = 125 * kStepsPerSecond;

class MonkeyTest : public HubTest {
protected:
    Monkey monkey{game};
};

class Popup : public ZupLayer {
public:
    // The popup goes up as soon as it is made, so a test need not show it.
    Popup() { showModal(kDialogTag); }

    // The button is only 20 by 20, so that finding it takes some aim.
    Button* addCloseButton() {
        Button* button = add(make<Button>());
        button->setSize({20, 20});
        onButton(button, [this] { remove(); });
        return button;
    }
};

TEST_F(MonkeyTest, ComplainsOfInputThatStaysOffForFiveSeconds) {
    input().setEnabled(false);
    // One step short of five seconds must pass in silence. The next call adds the last step, so
    // the monkey has to keep its count between calls.
    EXPECT_FALSE(monkey.play(5 * kStepsPerSecond - 1));
    EXPECT_THAT(monkey.play(1), Optional(HasSubstr("input has been off")));
}

TEST_F(MonkeyTest, ComplainsOfAPopupWhoseButtonIsDead) {
    make<Popup>()->addCloseButton()->setEnabled(false);
    EXPECT_THAT(monkey.play(kLongEnough), Optional(testing::ContainsRegex("no way out of .*Popup")));
}

TEST_F(MonkeyTest, ComplainsOfAHiddenPopupThatStillSwallowsTouches) {
    make<Popup>()->setVisible(false);
    EXPECT_THAT(monkey.play(kLongEnough), Optional(HasSubstr("no way out")));
}

TEST_F(MonkeyTest, ComplainsOfABattleThatStaysPausedWithoutAMenu) {
    ASSERT_TRUE(enterCopy(game, allCopies().at(1)));
    // The state is set directly, so no pause menu opens that could resume the fight.
    battle()->battleState = kBattlePaused;
    EXPECT_THAT(monkey.play(kLongEnough), Optional(HasSubstr("no way out of BattleLayer")));
}

TEST_F(MonkeyTest, FindsASmallCloseButton) {
    // A weak pointer does not keep the popup alive, so it turns null once the close button has
    // removed it.
    const Weak<Popup> popup = make<Popup>();
    popup->addCloseButton();
    EXPECT_FALSE(monkey.play(3 * kStepsPerSecond));
    EXPECT_FALSE(popup);
}

}  // namespace
