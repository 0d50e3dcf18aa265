// The gallery's title screens and its pose sheets.
#include <algorithm>

#include "GameClass/Community/Title/SettingScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "tools/playtest/Gallery.h"

using namespace engine;

namespace {

constexpr int kPoses = 8;
constexpr int kRowsAWindow = 4;
constexpr Color kBackdrop{84, 88, 122};
constexpr Color kGround{143, 208, 138};

/// The figure at evenly spaced moments of an animation, standing still.
std::vector<Skeleton*> posesOf(const std::shared_ptr<const SkeletonData>& data,
                               const std::string& animation) {
    std::vector<Skeleton*> poses;
    for (int pose = 0; pose < kPoses; ++pose) {
        Skeleton* figure = poses.emplace_back(Skeleton::create(data));
        figure->play(animation, false);
        // The division by the number of poses leaves out the very end. An animation of 40 frames
        // is shown at frames 0, 5, 10 and so on up to 35.
        figure->update(data->animations.at(animation).frames * kStepSeconds * static_cast<float>(pose) /
                       kPoses);
    }
    return poses;
}

/// How far from the foot point any of the poses draws.
Rect reachOf(const std::vector<Skeleton*>& poses) {
    constexpr float kRoom = 4000;
    DrawList list;
    // The figures are drawn at the middle of an 8000 by 8000 canvas, so parts to the left of the
    // foot point or below it still have positive coordinates. The shift is taken off again for
    // each box.
    list.reset({2 * kRoom, 2 * kRoom}, 1);
    for (const Skeleton* pose : poses) pose->drawTree(list, {.origin = {kRoom, kRoom}}, kWhite);
    // Starting from a box of 2 by 2 around the foot point keeps the width and height above zero
    // even if nothing is drawn; `addRow` divides by both.
    Vec2 low{-1, -1};
    Vec2 high{1, 1};
    for (const Quad& quad : list.quads()) {
        const Rect box = quad.place.bounds({0, 0, 1, 1}).movedBy({-kRoom, -kRoom});
        low = {std::min(low.x, box.minX()), std::min(low.y, box.minY())};
        high = {std::max(high.x, box.maxX()), std::max(high.y, box.maxY())};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void addRow(Node& page, int row, const std::string& name, const std::vector<Skeleton*>& poses) {
    const Size cell{page.width() / kPoses, page.height() / kRowsAWindow};
    const Rect reach = reachOf(poses);
    // One scale serves the whole row, so the poses stay comparable, and it never enlarges. A reach
    // of 240 by 160 in a cell of 120 by 160 gives min(1, 0.5, 1) = 0.5.
    const float scale = std::min({1.0f, cell.width / reach.width, cell.height / reach.height});
    // Heights count upwards from the bottom of the page, so row 0 gets the topmost cell.
    Vec2 corner{0, page.height() - cell.height * static_cast<float>(row + 1)};

    Label* caption = page.add(Label::create(name, 15), 1);
    caption->setAnchor({0, 1});
    caption->setPosition(corner + Vec2{4, cell.height});
    ColorLayer* ground = page.add(ColorLayer::create(kGround, {page.width(), 1}));
    // The same sum that places the poses vertically, so the line runs through their foot points.
    ground->setPosition({0, corner.y + cell.center().y - reach.center().y * scale});
    for (Skeleton* pose : poses) {
        page.add(pose)->setScale(scale);
        pose->setPosition(corner + cell.center() - reach.center() * scale);
        corner.x += cell.width;
    }
}

/// A row for each animation, drawn a window at a time.
Bitmap poseSheet(Playtest& game, const std::shared_ptr<const SkeletonData>& data) {
    Bitmap sheet;
    // The loop head has no step, because the inner loop moves the iterator on. Each pass takes up
    // to four animations and goes on where the last one stopped.
    for (auto animation = data->animations.begin(); animation != data->animations.end();) {
        ColorLayer* page = ColorLayer::create(kBackdrop);
        int rows = 0;
        for (; rows < kRowsAWindow && animation != data->animations.end(); ++rows, ++animation) {
            addRow(*page, rows, animation->first, posesOf(data, animation->first));
        }
        director().replaceScene(page);
        // The new scene must be put in place before the picture is taken.
        director().endFrame();

        const Bitmap window = game.picture();
        // A last page that is not full is cut below its rows: 2 rows in a window 640 high keep the
        // upper 320. Pixels are stored line by line from the top, so appending them puts each
        // window beneath the one before.
        const int height = window.height * rows / kRowsAWindow;
        sheet.pixels.insert(sheet.pixels.end(), window.pixels.begin(),
                            window.pixels.begin() + std::ptrdiff_t{height} * window.width);
        sheet.width = window.width;
        sheet.height += height;
    }
    return sheet;
}

}  // namespace

// Relies on the game being freshly launched, since the first picture is of the logo and no tap
// leads there.
void showTitleScreens(Gallery& gallery) {
    gallery.shot("title_logo");
    gallery.game.wait(5 * kStepsPerSecond);
    gallery.shot("title");
    director().pushScene(SettingScene::create());
    gallery.game.wait(1);
    gallery.shot("title_settings");
}

void showPoseSheets(Gallery& gallery) {
    for (const std::string& json : listAssets(".json")) {
        std::string name = json.substr(0, json.rfind('.'));
        // Only a JSON file with an atlas of the same base name counts as a skeleton; others are
        // passed over without failing the command.
        if (!assetExists(name + ".atlas")) continue;
        const auto data = loadSkeletonData(json, name + ".atlas");
        // The name becomes part of a file name, and a slash would point into a folder that does
        // not exist. It is replaced only after the atlas has been found by the real path.
        std::ranges::replace(name, '/', '_');
        if (data) gallery.save("pose_" + name, poseSheet(gallery.game, data));
    }
}
