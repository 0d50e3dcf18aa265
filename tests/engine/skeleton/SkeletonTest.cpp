/*
 * Plays a tiny hand-written skeleton and checks its events, slot boxes and drawn quads against
 * values that can be worked out from the JSON. The fixture writes the skeleton and its atlas to a
 * temporary folder, loads them as a node in the running scene and collects event names and
 * completions in one list. Time moves either by waiting frames, as in the game, or by calling
 * update with a chosen step, which allows one step to span many frames. Broken variants are made
 * by replacing one piece of the good text. The last test plays a built character instead and
 * checks its feet and weapon.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/TempFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const std::string kAtlas = R"({"image": "imp.png", "pictures": {"club": [0, 0, 4, 2]}})";
// At rest the arm is at (10, 50), so the club's box is (10, 45, 40, 10), the starting point for
// the numbers in the tests. The reach shape has no picture: it gives a box but draws nothing.
const std::string kImp = R"({
  "bones": [{"name": "root", "at": [0, 0]}, {"name": "arm", "parent": "root", "at": [10, 50]}],
  "shapes": [{"name": "club", "rect": [0, -5, 40, 10], "picture": "club"}, {"name": "reach", "rect": [0, 0, 30, 20]}],
  "slots": [{"name": "hand", "bone": "arm", "shape": "club"}, {"name": "blow", "bone": "arm"},
            {"name": "shine", "bone": "root", "additive": true}],
  "animations": {
    "idle": {"frames": 4, "events": [[0, "in"], [4, "out"]]},
    "swing": {"frames": 10, "events": [[2, "open"], [2, "shout"], [7, "close"]],
              "bones": {"arm": {"turn": [[5, 0], [10, 90]], "x": [[0, 0], [4, 16, "in"]]}},
              "slots": {"blow": {"shape": [[4, "reach"], [8, null]]},
                        "shine": {"shape": [[1, "club"]], "alpha": [[0, 1], [10, 0]]}}}}})";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Changes the first match only. The piece must occur in the text, or replace throws
    // out_of_range, so a variant cannot silently equal the original.
    return text.replace(text.find(from), from.size(), to);
}

MATCHER_P4(IsBox, x, y, width, height, "") {
    const auto near = [](float value, float wanted) { return std::abs(value - wanted) < 0.01f; };
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.width << ' ' << arg.height;
    return near(arg.x, x) && near(arg.y, y) && near(arg.width, width) && near(arg.height, height);
}

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        savePng(Bitmap(4, 4, kWhite), assets.path() + "/imp.png");
        // A scene change takes effect when the frame ends, so the frame is ended here and playing
        // finds a running scene to add to.
        director().replaceScene(make<Scene>());
        director().endFrame();
    }

    Skeleton* load(const std::string& name, const std::string& json, const std::string& atlas) {
        assets.write(name + ".json", json);
        assets.write(name + ".atlas", atlas);
        return Skeleton::create(name + ".json", name + ".atlas");
    }

    Skeleton* playing(const char* animation, bool loop) {
        Skeleton* imp = director().runningScene()->add(load("imp", kImp, kAtlas));
        // The handlers are in place before play, so that an event on frame 0 cannot be missed.
        imp->onEvent([this](const std::string& name) { heard.push_back(name); });
        imp->onComplete([this] { heard.push_back("done"); });
        imp->play(animation, loop);
        return imp;
    }

    TempFolder assets;
    Playtest game{{.assetFolder = assets.path()}};
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, EventsComeOnTheirFrameAtAnyTimeScale) {
    // The close event is on frame 7, which takes 7 steps at full speed, 28 at a quarter and 70 at
    // a tenth. One step earlier it must not have come, even with the rounding of 70 small
    // additions.
    for (const auto& [scale, steps] : {std::pair{1.0f, 7}, {0.25f, 28}, {0.1f, 70}}) {
        Skeleton* imp = playing("swing", false);
        imp->setTimeScale(scale);
        heard.clear();
        game.wait(steps - 1);
        EXPECT_THAT(heard, ElementsAre("open", "shout")) << scale;
        game.wait(1);
        EXPECT_THAT(heard, ElementsAre("open", "shout", "close")) << scale;
        imp->remove();
    }
}

TEST_F(SkeletonTest, ALongStepDeliversEachEventOnceAndInOrder) {
    Skeleton* imp = playing("swing", false);
    // Five seconds is 300 frames, far past the 10 of the animation, so this step delivers
    // everything and the next one nothing.
    imp->update(5);
    imp->update(5);
    EXPECT_THAT(heard, ElementsAre("open", "shout", "close", "done"));

    heard.clear();
    imp->play("idle", true);
    // Nine frames of a four-frame loop are two full rounds and the start of a third, hence the
    // extra in at the end.
    imp->update(9 / 60.0f);
    EXPECT_THAT(heard, ElementsAre("in", "out", "done", "in", "out", "done", "in"));
    EXPECT_TRUE(imp->isPlaying());
}

TEST_F(SkeletonTest, HandlersMayStartAnotherAnimationOrRemoveTheNode) {
    Skeleton* imp = playing("swing", false);
    imp->onEvent([&](const std::string& name) {
        // The handler replaces itself and then goes on using its captures and the name, so both
        // must stay valid until it returns.
        imp->onEvent([this](const std::string& next) { heard.push_back(next); });
        heard.push_back(name);
        imp->play("idle", false);
    });
    imp->update(5);
    // Starting another animation drops the rest of the old one, even shout on the same frame, and
    // the rest of the long step is not spent on the new one.
    EXPECT_THAT(heard, ElementsAre("open"));

    const Weak<Skeleton> alive = imp;
    // Takes the place of the handler that notes done, which is why the list ends with out.
    imp->onComplete([imp] { imp->remove(); });
    game.wait(4);
    EXPECT_THAT(heard, ElementsAre("open", "in", "out"));
    EXPECT_FALSE(alive);
}

TEST_F(SkeletonTest, HoldsItsLastPoseUntilAnotherAnimationResetsIt) {
    Skeleton* imp = playing("swing", false);
    game.wait(2);
    // Frame 2 is half of the 4 up to the key; squared that is a quarter, and a quarter of 16 moves
    // the arm from 10 to 14.
    EXPECT_THAT(imp->slotBox("hand"), IsBox(14, 45, 40, 10));  // a quarter of the way, easing in
    game.wait(30);
    EXPECT_FALSE(imp->isPlaying());
    // The arm ends at (26, 50). A quarter turn makes the club's 40 of length point down to y 10,
    // and its 10 of thickness span x 21 to 31.
    EXPECT_THAT(imp->slotBox("hand"), IsBox(21, 10, 10, 40));  // turned clockwise, so hanging

    // There is no such animation: nothing plays and the name is logged, but the pose still goes
    // back to rest.
    imp->play("dance", true);
    EXPECT_FALSE(imp->isPlaying());
    EXPECT_TRUE(game.logged("dance"));
    EXPECT_THAT(imp->slotBox("hand"), IsBox(10, 45, 40, 10));
}

TEST_F(SkeletonTest, SlotBoxesFollowTheNodeWhenItIsFlippedScaledAndMoved) {
    Skeleton* imp = playing("swing", false);
    imp->setScale(-2, 2);
    imp->setPosition({100, 7});
    game.wait(3);
    EXPECT_EQ(imp->slotBox("blow"), Rect{});
    game.wait(1);
    // Unscaled the box is (26, 50, 30, 20). Times -2 and plus 100, x runs from -12 to 48; times 2
    // and plus 7, y runs from 107 to 147.
    EXPECT_THAT(imp->slotBox("blow"), IsBox(-12, 107, 60, 40));
    // An unknown slot gives an empty box, just like one that shows nothing.
    EXPECT_EQ(imp->slotBox("tail"), Rect{});
    game.wait(4);
    EXPECT_EQ(imp->slotBox("blow"), Rect{});
}

TEST_F(SkeletonTest, DrawsPicturesInSlotOrderWithTheNodesTint) {
    Skeleton* imp = playing("swing", false);
    imp->setTint(kRed);
    game.wait(5);
    DrawList list;
    list.reset({200, 200}, 1);
    imp->drawTree(list, {}, kWhite);

    // The slot between the two holds only the shape without a picture, so it adds no quad. The
    // assert also guards the indexing below.
    ASSERT_EQ(list.quads().size(), 2u);
    // The arm's shift keeps its last value of 16 after frame 4, so x is 10 + 16 and y is 50 - 5.
    EXPECT_EQ(list.quads()[0].place.origin, Vec2(26, 45));
    EXPECT_EQ(list.quads()[0].color, kRed);
    // On frame 5 of 10 the alpha is half, and 127.5 is cut to 127.
    EXPECT_EQ(list.quads()[1].color, kRed.withAlpha(127));
    EXPECT_EQ(list.quads()[1].blend, Blend::Additive);
}

TEST_F(SkeletonTest, TakesOnlyItsShareOfATintButFadesInFull) {
    Skeleton* imp = load("pale", replaced(kImp, "{", R"({"tint": 0.25,)"), kAtlas);
    imp->setTint({255, 55, 155});
    imp->setOpacity(100);
    DrawList list;
    list.reset({200, 200}, 1);
    imp->drawTree(list, {}, kWhite);

    ASSERT_EQ(list.quads().size(), 1u);
    // Each channel goes a quarter of the way from white to the tint: 255 - 200 / 4 = 205 and 255 -
    // 100 / 4 = 230. The opacity of 100 is taken whole.
    EXPECT_EQ(list.quads()[0].color, (Color{255, 205, 230, 100}));
}

TEST_F(SkeletonTest, NodesShareDataButNotTime) {
    Skeleton* first = playing("swing", false);
    game.wait(4);
    Skeleton* second = playing("swing", false);
    // Both come from the same file and use one copy of its data, while the first is four frames
    // further on.
    EXPECT_EQ(&first->data(), &second->data());
    EXPECT_NE(first->slotBox("hand"), second->slotBox("hand"));
}

TEST_F(SkeletonTest, ABadFileIsReportedWithItsPath) {
    // Each text breaks one rule, such as a bone that is its own parent, two bones with one name, a
    // number too large for a float, keys out of order or an event after the last frame. Each must
    // give null and exactly one fault.
    const std::vector<std::string> skeletons{
        "",
        "[]",
        kImp.substr(0, kImp.size() / 2),
        replaced(kImp, R"("parent": "root")", R"("parent": "arm")"),
        replaced(kImp, R"("name": "arm")", R"("name": "root")"),
        replaced(kImp, R"("picture": "club")", R"("picture": "axe")"),
        replaced(kImp, R"({"arm": {)", R"({"leg": {)"),
        replaced(kImp, R"([4, "reach"])", R"([4, "nothing"])"),
        replaced(kImp, R"("frames": 4, "events": [[0, "in"], [4, "out"]])", R"("frames": 0)"),
        replaced(kImp, "[10, 50]", "[10]"),
        replaced(kImp, "[10, 50]", "[10, 1e300]"),
        replaced(kImp, "[10, 90]", "[3, 90]"),
        replaced(kImp, R"(16, "in")", R"(16, "wobbly")"),
        replaced(kImp, R"([7, "close"])", R"([11, "close"])"),
    };
    for (size_t index = 0; index < skeletons.size(); ++index) {
        const std::string name = "bones" + std::to_string(index);
        EXPECT_EQ(load(name, skeletons[index], kAtlas), nullptr) << name;
        EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr(name + ".json")));
    }

    // The last variant asks for 9 pixels of width from a picture that has 4.
    const std::vector<std::string> atlases{"{", replaced(kAtlas, "imp.png", "gone.png"),
                                           replaced(kAtlas, "4, 2", "9, 2")};
    for (size_t index = 0; index < atlases.size(); ++index) {
        const std::string name = "atlas" + std::to_string(index);
        EXPECT_EQ(load(name, kImp, atlases[index]), nullptr) << name;
        // Contains allows further faults beside the one that names the atlas.
        EXPECT_THAT(game.takeFaults(), testing::Contains(HasSubstr(name + ".atlas")));
    }

    EXPECT_EQ(Skeleton::create("gone.json", "gone.atlas"), nullptr);
    // Both files are absent, yet only the skeleton is reported.
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr("gone.json")));
}

using BuiltRigTest = EngineTest;

// The builder works with y down and solves the legs itself; this holds it to what the engine then shows.
TEST_F(BuiltRigTest, TheSwordsmanKeepsHisFeetDownAndHisBladeInsideTheBlow) {
    const Strong<Skeleton> hero = Skeleton::create("heroes/Swordsman.json", "heroes/Swordsman.atlas");
    ASSERT_TRUE(hero);
    hero->play("attack1", false);
    int strikingFrames = 0;
    while (hero->isPlaying()) {
        hero->update(1 / 60.0f);
        // The hero stands at the origin, so the ground is y 0 and a sole may be off by at most 3.
        EXPECT_NEAR(hero->slotBox("foot").minY(), 0, 3);
        EXPECT_NEAR(hero->slotBox("foot2").minY(), 0, 3);
        // The blow has a box only while it can strike, so the blade is checked in just those
        // frames.
        if (const Rect blow = hero->slotBox("gongjikuang"); blow != Rect{}) {
            ++strikingFrames;
            EXPECT_TRUE(blow.contains(hero->slotBox("weapon").center()));
        }
    }
    // Without this, an animation that never strikes would pass with nothing checked.
    EXPECT_GT(strikingFrames, 0);
}

}  // namespace
