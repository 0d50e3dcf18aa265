/*
 * Runs the loaders on a temporary asset folder and a temporary save folder, with good, broken and
 * missing files. Bad input is expected to give an empty but usable result and a fault in the
 * game's list, which takeFaults hands over and clears. The tests therefore check both what a
 * loader returns and which faults it left behind. Settings are checked across a restart of the
 * game, and text cutting and formatting need no files at all.
 */
#include "engine/core/Files.h"

#include "engine/core/Format.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/TempFolder.h"

using namespace engine;
using namespace testing;

namespace {

class FilesTest : public Test {
protected:
    FilesTest() {
        savePng({64, 16, kRed}, assets.path() + "/red.png");
        // Sixty bytes cover the PNG signature and header but not the whole picture, so the file
        // starts out valid and breaks off. Reading it back through readAsset works because the
        // members, game included, exist before this body runs.
        assets.write("cut.png", readAsset("red.png")->substr(0, 60));
    }

    // The folders are declared before the game because it takes their paths when built, and they
    // outlive it on the way out.
    TempFolder assets;
    TempFolder save;
    Playtest game{{.saveFolder = save.path(), .assetFolder = assets.path()}};
};

TEST_F(FilesTest, ALayoutBuildsItsTree) {
    assets.write("letters.font", R"(<Sheet picture="red.png"><Frame name="é" rect="0,0,10,16"/></Sheet>)");
    assets.write("a.zub", R"(<Layout>
        <Scroll name="list" size="100,50" inner="100,200"><Button name="ok" image="red.png" pos="10,20" key="K Space"/></Scroll>
        <Digits tag="7" image="red.png" cell="8,16" text="17x"/>
        <Digits tag="8" font="letters.font" text="éé"/>
        </Layout>)");
    Node* root = loadLayout("a.zub");
    const auto* ok = root->part<ScrollView>("list")->inner()->part<Button>("ok");
    // The button is centered on (10, 20), so half its 64 by 16 comes off. The list starts at its
    // top, which puts the 200 high content at 50 - 200 = -150.
    EXPECT_EQ(ok->boxInWindow(), Rect(10 - 32, 20 - 8 - 150, 64, 16));
    EXPECT_THAT(ok->keys(), ElementsAre("K", "Space"));
    // Two digits of 8 make 16; the x has no cell and takes no room.
    EXPECT_EQ(root->child(7)->width(), 16);
    EXPECT_EQ(root->child(8)->width(), 20);
    EXPECT_THAT(game.takeFaults(), IsEmpty());

    // The name exists but belongs to a scroll view, so asking for a button gives an invisible
    // substitute instead of null.
    EXPECT_FALSE(root->part<Button>("list")->isVisible()) << "a blank stands in";
    EXPECT_THAT(game.takeFaults(), ElementsAre(StartsWith("Assert failed: ")));
}

TEST_F(FilesTest, ABadFileIsReportedOnceWithItsPath) {
    const std::vector<std::pair<std::string, std::string>> files{
        {"empty.zub", ""},
        {"cut.zub", "<Layout><Node name="},
        {"element.zub", "<Layout><Movie/></Layout>"},
        {"attribute.zub", R"(<Layout><Node text="x"/></Layout>)"},
        {"number.zub", R"(<Layout><Node pos="1,nan"/></Layout>)"},
        {"colour.zub", R"(<Layout><Node tint="#12345g"/></Layout>)"},
        {"root.plist", "<Layout/>"},
        {"rect.plist", R"(<Sheet picture="red.png"><Frame name="a" rect="1,2"/></Sheet>)"},
        {"text.png", "no picture"},
    };
    std::vector<std::string> paths{"cut.png", "missing.png", "missing.zub", "missing.plist"};
    for (const auto& [path, bytes] : files) {
        assets.write(path, bytes);
        paths.push_back(path);
    }
    for (const std::string& path : paths) {
        // The second attempt must fail quietly: the faults are taken only after both, and just one
        // is allowed.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (path.ends_with(".png")) {
                EXPECT_FALSE(loadPicture(path));
            } else {
                // A failed layout is still a node and a failed sheet still an object, so both can
                // be used without a null check.
                EXPECT_TRUE(path.ends_with(".zub") ? loadLayout(path)->children().empty()
                                                   : loadSheet(path)->empty());
            }
        }
        EXPECT_THAT(game.takeFaults(), ElementsAre(StartsWith(path + ": ")));
    }
}

TEST_F(FilesTest, AResourcePathCannotLeaveTheAssetFolder) {
    // Keeps the leading slash, so the path below leaves the folder and comes back to a file that
    // does exist. Only a check of the path itself can refuse it.
    const std::string folderName = assets.path().substr(assets.path().rfind('/'));
    EXPECT_TRUE(assetExists("red.png"));
    EXPECT_FALSE(assetExists(".." + folderName + "/red.png"));
    EXPECT_FALSE(assetExists("/red.png"));
}

TEST_F(FilesTest, OnlyPicturesThatNothingShowsAreDropped) {
    const Strong<Sprite> sprite = Sprite::create("red.png");
    // A weak pointer watches the texture without keeping it in use.
    const std::weak_ptr<Texture> texture = sprite->picture().texture;
    dropUnusedPictures();
    EXPECT_EQ(loadPicture("red.png").texture, texture.lock());
    sprite->setPicture(Picture{});
    dropUnusedPictures();
    EXPECT_TRUE(texture.expired());
}

TEST_F(FilesTest, SettingsSurviveARestartAndABrokenFileStartsAfresh) {
    // The quotes in the key must survive being written as XML and read back.
    settings::setInt("a \"key\"", -5);
    game.restart();
    EXPECT_EQ(settings::getInt("a \"key\""), -5);

    save.write("settings.xml", "<Settings><Setting key=");
    game.restart();
    EXPECT_TRUE(settings::getBool("music", true));
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr("/settings.xml")));
}

TEST_F(FilesTest, TextIsCutByCodePointAndFormattedSafely) {
    // The last two bytes begin a three-byte character that never ends, so each comes out on its
    // own.
    EXPECT_THAT(characters("aé灯🔥\xE7\x81"), ElementsAre("a", "é", "灯", "🔥", "\xE7", "\x81"));
    EXPECT_EQ(codePoint("🔥"), U'🔥');
    // 3.25 is exact in binary, and the tie rounds to the even digit, giving 3.2.
    EXPECT_EQ(format("%s %02d %+d %.1f%%", "x", 7, -3, 2.25f + 1), "x 07 -3 3.2%");
    // One argument cannot serve this pattern, so the text comes back unformatted with a single
    // fault.
    EXPECT_EQ(format("%d %s %n", 1), "%d %s %n");
    EXPECT_THAT(game.takeFaults(), SizeIs(1));
}

}  // namespace
