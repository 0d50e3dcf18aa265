/*
 * Tests the dialog that asks for a yes or no, and its variant that names an item. The fixture's
 * callback gathers the answers in order, so the tests can tell a single answer from a repeated one
 * and from none.
 */
#include "GameClass/Widgets/TipsDialogLayer.h"

#include "GameClass/Tools/Storage/ItemDB.h"
#include "GameClass/Widgets/ItemDialogLayer.h"
#include "engine/scene/Director.h"
#include "tests/support/HubTest.h"

using namespace engine;
using testing::ElementsAre;

class TipsDialogTest : public HubTest {
protected:
    TipsDialogLayer* open() {
        auto* dialog = TipsDialogLayer::create();
        dialog->callback = [this](TipsDialogLayer*, bool confirmed) { answers.push_back(confirmed); };
        return dialog;
    }
    static bool isOpen() { return hub()->child(kDialogTag); }

    std::vector<bool> answers;
};

TEST_F(TipsDialogTest, EachButtonAnswersAndCloses) {
    for (const char* button : {"confirmBtn", "cancelBtn"}) {
        open();
        game.tap(button);
        EXPECT_FALSE(isOpen());
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(TipsDialogTest, AnswersOnceHoweverOftenItIsTappedWhileClosing) {
    open()->startAction(windowSize().center());
    game.wait(30);
    // Closing takes some frames, so each tap still finds its button, but only the first may
    // answer.
    for (const char* button : {"confirmBtn", "confirmBtn", "cancelBtn"}) ASSERT_TRUE(game.tap(button));
    EXPECT_TRUE(isOpen());
    game.wait(20);
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(TipsDialogTest, ATouchOutsideClosesItUnansweredAndGoesNoFurther) {
    open();
    // This point is off the buttons but still on the dialog, so it stays open.
    game.tap(windowSize().center() + Vec2{260, 0});
    EXPECT_TRUE(isOpen());
    // The button lies behind the dialog, so the touch closes the dialog and must not change the
    // panel.
    game.tap("heroesButton");
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(MainScene::currentPanelId, kPanelCopy);
}

TEST_F(TipsDialogTest, WithoutACallbackItsButtonsDoNothing) {
    TipsDialogLayer::create();
    game.tap("confirmBtn");
    EXPECT_TRUE(isOpen());
}

TEST_F(TipsDialogTest, TheItemDialogNamesItsItemUntilConfirmed) {
    const ItemDB potion{.baseID = 50};
    ItemDialogLayer::create(&potion);
    EXPECT_EQ(textOf("nameText"), "Health Potion");
    // No callback is set here, yet confirming closes this dialog, unlike the plain one above.
    game.tap("confirmBtn");
    EXPECT_FALSE(isOpen());
}
