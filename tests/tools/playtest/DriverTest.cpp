// The driver's touches by name: one meant for a node that is not shown fails the test that made it, unless
// the test says that the node may be missing.
#include "engine/ui/Widget.h"
#include "tests/support/SceneTest.h"
#include "tools/playtest/bot/Thumbs.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class DriverTest : public SceneTest {
protected:
    DriverTest() {
        for (const char* name : {"shown", "hidden"}) {
            Button* button = scene->add(make<Button>());
            button->setName(name);
            button->setSize({100, 100});
            button->setPosition({300, 300});
            button->onClick([this, name] { taps.emplace_back(name); });
        }
        scene->part("hidden")->setVisible(false);
    }

    std::vector<std::string> taps;
};

TEST_F(DriverTest, ATouchThatFindsNoTargetIsAFault) {
    EXPECT_TRUE(game.tap("shown"));
    EXPECT_THAT(game.takeFaults(), IsEmpty());
    EXPECT_FALSE(game.tap("missing"));
    EXPECT_FALSE(game.tap("hidden"));
    Thumbs(game, Thumbs::kFingers).tap("jump", "K");
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr("missing"), HasSubstr("hidden"), HasSubstr("jump")));
    EXPECT_THAT(taps, ElementsAre("shown"));
}

TEST_F(DriverTest, ANodeThatMayBeMissingIsTappedOnlyIfShown) {
    EXPECT_FALSE(game.tapIfShown("missing"));
    EXPECT_TRUE(game.tapIfShown("shown"));
    EXPECT_THAT(taps, ElementsAre("shown"));
}

}  // namespace
