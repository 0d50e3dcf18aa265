/*
 * Builds small scenes, has the game draw them and checks the result as pixels, draw calls or label
 * sizes. Most scenes are made of 40 by 40 squares placed by their centers, and expectPixels then
 * takes one picture of the window and looks up chosen points in it. Points are given with y up, as
 * nodes are placed, so a test can work out the expected color from the positions alone.
 */
#include "engine/core/Format.h"
#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"
#include "tests/support/SceneTest.h"

using namespace engine;

namespace {

Picture pictureOf(const Bitmap& bitmap, Insets insets = {}) {
    // The bitmap is captured by value, since callers pass temporaries that are gone by the time
    // the texture may ask for its pixels.
    return {std::make_shared<Texture>("test", 1.0f, [bitmap] { return bitmap; }),
            {0, 0, bitmap.width, bitmap.height},
            insets};
}

class DrawingTest : public SceneTest {
protected:
    template <class T = Sprite>
    T* square(Node* parent, Color color, Vec2 center, int z = 0) {
        // The center is in the parent's coordinates, which start at its lower left corner: a child
        // at (0, 20) of a square centered on (50, 50) is centered on (30, 50).
        T* sprite = parent->add(make<T>(), z);
        sprite->setPicture(pictureOf({40, 40, color}));
        sprite->setPosition(center);
        return sprite;
    }

    /// Compares pixels at window points, allowing for rounding.
    void expectPixels(const std::vector<std::pair<Vec2, Color>>& expected) {
        // Bitmap rows run from the top down, so y is turned over for the lookup.
        const Bitmap frame = game.picture();
        for (const auto& [point, color] : expected) {
            const Color seen =
                frame.at(static_cast<int>(point.x), frame.height - 1 - static_cast<int>(point.y));
            const int error = std::max(
                {std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)});
            EXPECT_LE(error, 2) << format("at %.0f,%.0f: %d,%d,%d", point.x, point.y, seen.r, seen.g, seen.b);
        }
    }
};

TEST_F(DrawingTest, OrderTintOpacityClipGreyAndBlend) {
    Sprite* parent = square(scene, kRed, {50, 50});
    // Spans x 10 to 50 behind the parent's 30 to 70, so it shows at 20 but is covered at 40.
    square(parent, kGreen, {0, 20}, -1);
    square(parent, kYellow, {50, 20});

    // Tint and opacity are set on the parent and must reach the child: white becomes (255, 0,
    // 255), then half of that over black.
    Node* tinted = scene->add(Node::create());
    tinted->setTint({255, 0, 255});
    tinted->setOpacity(128);
    square(tinted, kWhite, {200, 50});

    Node* window = scene->add(Node::create());
    window->setPosition({300, 30});
    window->setSize({20, 40});
    // The child spans x 300 to 340 but the window ends at 320, so 315 is white and 325 stays
    // black.
    window->setClips(true);
    square(window, kWhite, {20, 20});

    square(scene, kGreen, {400, 50})->setGrey(true);
    square(scene, kRed, {500, 50});
    square(scene, kGreen, {500, 50})->setBlend(Blend::Additive);
    // A quarter of 40 is 10, so the bar fills x 580 to 590 only.
    square<LoadingBar>(scene, kWhite, {600, 50})->setPercent(25);

    expectPixels({{{20, 50}, kGreen},
                  {{40, 50}, kRed},
                  {{65, 50}, kYellow},
                  {{200, 50}, {128, 0, 128}},
                  {{315, 50}, kWhite},
                  {{325, 50}, kBlack},
                  {{400, 50}, {182, 182, 182}},
                  {{500, 50}, kYellow},
                  {{585, 50}, kWhite},
                  {{595, 50}, kBlack}});
}

TEST_F(DrawingTest, NineSliceKeepsItsCornersAndRotationIsClockwise) {
    Bitmap marked(30, 30, kWhite);
    for (int i = 0; i < 100; ++i) marked.at(i % 10, i / 10) = kRed;  // The top left corner.
    // Stretched whole, the red corner would be 100 wide and reach (30, 195); sliced, it stays 10
    // by 10 at the top left.
    Sprite* frame = scene->add(Sprite::create(pictureOf(marked, {10, 10, 10, 10})));
    frame->setAnchor({});
    frame->setSize({300, 200});
    Sprite* turned = scene->add(Sprite::create(pictureOf(marked)));
    turned->setPosition({500, 100});
    // The red corner moves from the top left to the top right of the square, from around (490,
    // 110) to (510, 110).
    turned->setRotation(90);
    expectPixels({{{5, 195}, kRed},
                  {{30, 195}, kWhite},
                  {{5, 170}, kWhite},
                  {{510, 110}, kRed},
                  {{490, 110}, kWhite}});
}

TEST_F(DrawingTest, ManyPicturesAndTextsAreOneDrawCall) {
    // Each square brings a texture of its own and each label has outlined text, so a single call
    // means they were all batched together.
    for (int i = 0; i < 50; ++i) {
        square(scene, kRed, {i * 20, 300})->add(Label::create(format("%d", i), 20))->setOutline(2);
    }
    EXPECT_EQ(game.draw(), 1);
}

TEST_F(DrawingTest, TextWrapsAtSpacesOrShrinksToFit) {
    Label* label = Label::create("Lantern läntern lantern", 20);
    const Size oneLine = label->size();
    // Half the line has room for one of the three similar words but not for two, which gives three
    // lines.
    label->setWrapWidth(oneLine.width * 0.5f);
    EXPECT_FLOAT_EQ(label->height(), 3 * oneLine.height);
    label->setWrapWidth(0);
    label->setFitWidth(100);
    EXPECT_FLOAT_EQ(label->width(), 100);
}

}  // namespace
