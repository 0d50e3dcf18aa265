/*
 * Sends fingers and keys through the real input path and records which listener or control heard
 * them. Buttons and bare listeners add short marks to a shared list, so its order shows who was
 * asked first, who claimed the touch and how a press ended. Keys act as fingers on the buttons
 * that carry them, so they obey the same rules of order, visibility and swallowing. The later
 * tests put scroll views, tables and text fields on top of this and check how they take a touch or
 * a key away from others.
 */
#include "engine/core/Format.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Widget.h"
#include "tests/support/SceneTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TouchTest : public SceneTest {
protected:
    /// A 100 by 100 button that notes every phase but moves: "name+" began, "name!" ended, "name-" cancelled.
    Button* button(Node* parent, const std::string& name, Vec2 center) {
        Button* made = parent->add(make<Button>());
        made->setSize({100, 100});
        made->setPosition(center);
        made->onTouch([this, name](Widget*, TouchPhase phase) {
            // The phase picks a character by its number, which relies on the order began, moved,
            // ended, cancelled. The blank at 1 belongs to moves and is not used.
            if (phase != TouchPhase::Moved) notes.push_back(name + "+ !-"[static_cast<int>(phase)]);
        });
        return made;
    }

    void spy(const std::string& name, int z, int priority, bool swallows) {
        // The comma makes the listener return true after noting, so it claims each touch; whether
        // others still hear it depends only on swallows.
        const auto began = [this, name](const Touch&) { return notes.push_back(name), true; };
        scene->add(Node::create(), z)->listen({.began = began, .swallows = swallows, .priority = priority});
    }

    std::vector<std::string> notes;
};

TEST_F(TouchTest, FixedPrioritiesComeFirstThenFrontToBackUntilSwallowed) {
    spy("behind", -1, 0, true);
    spy("swallower", 1, 0, true);
    spy("added later", 1, 0, false);
    spy("front", 2, 0, false);
    // The negative priority puts it ahead of the scene order although it lies furthest back.
    spy("fixed", -5, -1, false);
    game.tap({5, 5});
    // With equal z the one added later comes first, so it is heard before the swallower, which
    // then keeps the touch from the one behind.
    EXPECT_THAT(notes, ElementsAre("fixed", "front", "added later", "swallower"));
}

TEST_F(TouchTest, EachFingerStaysWithWhatClaimedIt) {
    button(scene, "under", {100, 100});
    button(scene, "a", {100, 100});
    button(scene, "b", {300, 100});
    game.down(0, {150, 150});
    game.down(1, {300, 100});
    // The finger that began on b moves over to a, but a never hears of it, and lifting it outside
    // b cancels b instead of ending it.
    game.move(1, {100, 100});
    game.up(1);
    game.up(0);
    EXPECT_THAT(notes, ElementsAre("a+", "b+", "b-", "a!"));
}

TEST_F(TouchTest, AWidgetOutOfReachTakesNoTouch) {
    const std::vector<std::function<void(Button*)>> obstacles{
        [](Button* b) { b->setEnabled(false); },
        [](Button* b) { b->setVisible(false); },
        [](Button* b) { b->parent()->setVisible(false); },
        [](Button* b) { b->parent()->setClips(true); },
        [](Button* b) { b->setScale(0); },
        [](Button* b) { b->setPaused(true); },
    };
    // Each button gets a parent of its own, so an obstacle set on the parent affects no other
    // button. The clipping parent was given no size, which leaves nothing of its button to hit.
    for (const auto& obstacle : obstacles) obstacle(button(scene->add(Node::create()), "b", {100, 100}));
    game.tap({100, 100});
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TouchTest, NoControlStaysStuck) {
    const std::vector<std::function<void(Button*)>> interruptions{
        [](Button* b) { b->setPaused(true); },
        [](Button* b) { b->remove(); },
        [](Button*) { input().cancelAll(); },
        [](Button*) { input().setEnabled(false); },
    };
    // Switching input off comes last because nothing in the loop switches it on again.
    for (const auto& interrupt : interruptions) {
        notes.clear();
        Button* held = button(scene, "b", {100, 100});
        game.down(0, {100, 100});
        interrupt(held);
        // The button must be free as soon as it is interrupted, and the finger lifted afterwards
        // must add no second ending.
        EXPECT_FALSE(held->isPressed());
        game.up(0);
        EXPECT_THAT(notes, ElementsAre("b+", "b-"));
    }
}

TEST_F(TouchTest, AKeyIsAFingerOnTheFrontMostCarrier) {
    button(scene, "back", {100, 100})->setKeys({"K", "Space"});
    Button* front = button(scene, "front", {300, 100});
    front->setKeys({"K"});
    game.hit("K");
    front->setVisible(false);
    game.hit("K");
    // The overlay has no keys, but a key press is sent as a touch where the button is, so whatever
    // covers the button takes it.
    spy("overlay", 9, 0, true);
    game.hit("Space");
    EXPECT_THAT(notes, ElementsAre("front+", "front!", "back+", "back!", "overlay"));
}

TEST_F(TouchTest, TheLastDirectionKeyWinsAndOutlastsAPause) {
    button(scene, "left", {100, 100})->setKeys({"A"});
    button(scene, "right", {300, 100})->setKeys({"D"});
    game.press("A");
    game.press("D");
    game.release("D");
    // Pressing D ends the hold on left, and releasing D gives it back because A is still down. The
    // exchange also empties the list for the second half.
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("left+", "left!", "right+", "right!", "left+"));
    scene->setDescendantsPaused(true);
    game.wait(5);
    scene->setDescendantsPaused(false);
    game.wait(5);
    game.release("A");
    // The pause cancels the press, and since A stays down the whole time, it is pressed again when
    // the pause ends.
    EXPECT_THAT(notes, ElementsAre("left-", "left+", "left!"));
}

TEST_F(TouchTest, DraggingAListCancelsThePressInsideItAndAFlickRunsOn) {
    auto* list = scene->add(make<ScrollView>());
    list->setSize({200, 300});
    list->setInnerSize({200, 3000});
    // The content starts with its top in view, at offset 300 - 3000 = -2700, so inner height 2800
    // appears at 100 in the window.
    button(list->inner(), "b", {100, 2800});
    game.tap({100, 100});
    game.drag({100, 60}, {100, 140});
    EXPECT_THAT(notes, ElementsAre("b+", "b!", "b+", "b-"));
    game.wait(60);
    // The list follows the finger by 80 and has not drifted on a second later.
    EXPECT_NEAR(list->offset().y, -2700 + 80, 0.1);

    game.down(0, {10, 10});
    game.move(0, {10, 110});
    game.wait(1);
    game.up(0);
    game.wait(120);
    // The drags account for only 80 + 100 = 180, so passing 400 proves that the list ran on after
    // the finger was lifted.
    EXPECT_GT(list->offset().y, -2700 + 400);
}

TEST_F(TouchTest, ATableReusesItsCellsAndReportsTheOneTapped) {
    struct Rows : TableSource {
        int numberOfCellsInTableView(TableView*) override { return 1000; }
        Size tableCellSizeForIndex(TableView*, int) override { return {200, 50}; }
        Node* tableCellAtIndex(TableView* table, int) override {
            // Without a spare cell this gives null, and only then is a new one made and counted.
            Node* spare = table->takeSpareCell();
            made += spare ? 0 : 1;
            return spare ? spare : Node::create();
        }
        void tableCellTouched(TableView*, Node*, int index) override { tapped.push_back(index); }
        int made = 0;
        std::vector<int> tapped;
    } rows;
    TableView* table = scene->add(make<TableView>(rows, Size{200, 300}, Direction::Vertical));
    table->reload();
    game.tap({100, 290});
    // Five drags of 200 scroll by 1000, which is 20 rows of 50, so row 20 is at the top for the
    // second tap. The reload in between must keep that position.
    for (int page = 0; page < 5; ++page) game.drag({100, 20}, {100, 220});
    table->reload();
    game.tap({100, 275});
    EXPECT_THAT(rows.tapped, ElementsAre(0, 20));
    // Six rows fill the height of 300 and a seventh can be partly in view, so cells beyond 7 would
    // mean that old ones are not reused.
    EXPECT_LE(rows.made, 7);
}

TEST_F(TouchTest, ATextFieldKeepsTheKeyboardUntilReturn) {
    button(scene, "ok", {300, 100})->setKeys({"Return"});
    auto* field = scene->add(make<TextField>());
    field->setSize({100, 40});
    field->setPosition({100, 100});
    field->setMaxLength(2);
    field->onEvent([&](TextField::Event event) {
        if (event == TextField::Event::Detached) notes.push_back(field->text());
    });
    game.tap(*field);
    // With room for two characters the 3 is refused, Backspace leaves 1, and 7 makes 17. The first
    // Return closes the field, and only the second reaches the button.
    for (const char* key : {"1", "2", "3", "Backspace", "7", "Return", "Return"}) game.hit(key);
    EXPECT_THAT(notes, ElementsAre("17", "ok+", "ok!"));
}

}  // namespace
