/*
 * Checks the stage list, the popup from which a stage is entered, and the special copies. Stages
 * are cleared by writing results to the mission data and then restarting, so the list is built
 * from saved progress. Tests move about by cell tags or packed sub-selections, and playing() tells
 * which copy a battle is running. Config entries are changed in place, before the list or popup
 * that shows them is opened.
 */
#include "GameClass/Community/Stages/CopyDetailLayer.h"
#include "GameClass/Community/Stages/SpecialCopyLayer.h"
#include "GameClass/Community/Stages/Unlocking.h"
#include "GameClass/Config/ConfigManager.h"
#include "GameClass/DBData/MissionDBData.h"
#include "GameManager.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Widget.h"
#include "tests/support/HubTest.h"
#include "tools/playtest/Battles.h"

using namespace engine;

namespace {

class StagesTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The chained assignment gives the first stage of both difficulties the same arena, so
        // either can be started.
        copy(1, 1, 1)->missionId = copy(2, 1, 1)->missionId = {addArena().ID};
    }

    static Copy_t* copy(int difficulty, int chapter, int number) {
        return ConfigManager::sharedInstance()->getCopy(difficulty, chapter, number);
    }
    // Asks for the current copy just while a battle exists, so null means that nothing was
    // entered.
    static Copy_t* playing() {
        const bool inBattle = GameManager::sharedInstance()->currentBattle;
        return inBattle ? ConfigManager::sharedInstance()->getCopyConfig()->getCurrentCopy_t() : nullptr;
    }
    static void clear(int chapter, int number, int stars) {
        const MissionDB result{.difficultId = 1, .chapterId = chapter, .copyId = number, .star = stars};
        MissionDBData::sharedInstance()->insertData(&result);
    }
    /// Makes a special copy of the first stage's missions.
    static Copy_t* addSpecialCopy() {
        auto& chapter = ConfigManager::sharedInstance()->getCopyConfig()->difficulties[4].chapters[1];
        // Duplicates the first stage with its missions and then changes the difficulty on the
        // duplicate alone. The returned pointer leads into the config, so tests can go on editing
        // the entry.
        Copy_t& special = chapter.copies[1] = *copy(1, 1, 1);
        special.difficultId = 4;
        return &special;
    }
    // Runs the set-up again so that the first stages have their arena in the restarted game as
    // well.
    void restart() {
        game.restart();
        SetUp();
    }
    void tapAndSettle(std::string_view name) {
        ASSERT_TRUE(game.tap(name)) << name;
        game.wait(45);
    }
    // The offset runs negative as the list moves on, so the sign is turned to give a distance.
    float scrolled() const { return -static_cast<TableView*>(game.find("stageList"))->offset().x; }
};

TEST_F(StagesTest, OnlyTheOpenStageCanBeEntered) {
    // Stage tags are built as difficulty * 10000 + chapter * 100 + number, so 10102 is the second
    // stage, still locked here.
    tapAndSettle("#10102");
    EXPECT_FALSE(game.find("figthButton"));
    tapAndSettle("confirmBtn");

    tapAndSettle("#10101");
    tapAndSettle("closeButton");
    EXPECT_FALSE(game.find("figthButton"));

    tapAndSettle("#10101");
    game.hit("Return");
    ASSERT_EQ(playing(), copy(1, 1, 1));
    EXPECT_EQ(playing()->missionIndex, 1);
    // Entering an ordinary stage leaves no record.
    EXPECT_FALSE(MissionDBData::sharedInstance()->getMissionDB(1, 1, 1));
}

TEST_F(StagesTest, AfterARestartTheStarsShowAndTheNextStageIsOpen) {
    clear(1, 1, 2);
    restart();
    EXPECT_TRUE(game.find("#10101/firePointSprite02"));
    EXPECT_FALSE(game.find("#10101/firePointSprite03"));
    EXPECT_TRUE(game.find("#10102/selectEffectSprite"));
    EXPECT_FALSE(game.find("#10103/selectEffectSprite"));
    EXPECT_EQ(g_preCopy_t->copyUid, 10102);
}

TEST_F(StagesTest, SubSelectionsOpenAndEnterAStageThatTheNextHubShowsAgain) {
    // Clearing the six stages of the first difficulty's chapter opens the second difficulty, which
    // the sub-selections below ask for.
    for (int number = 1; number <= 6; ++number) clear(1, number, 3);
    restart();
    // Read from the right: difficulty 2, chapter 1, stage 1, then the action. Action 1 opens the
    // popup and 2 enters from it, so 2 on its own does nothing.
    openPanel(game, kPanelCopy, 2'01'01'02);
    EXPECT_FALSE(playing()) << "there is no popup to enter from";
    openPanel(game, kPanelCopy, 1'01'01'02);
    hub()->showPanel(kPanelCopy, 2'01'01'02);
    game.wait(1);
    EXPECT_EQ(playing(), copy(2, 1, 1));

    openPanel(game, kPanelCopy);
    EXPECT_TRUE(game.find("#20101"));
}

TEST_F(StagesTest, ChapterButtonsScrollTheListAndFollowIt) {
    auto& chapters = ConfigManager::sharedInstance()->getDiffiCultConfigByID(1)->chapters;
    // The list in braces copies the chapter twice before the old content is replaced, so reading
    // from the container being assigned is sound.
    chapters = {{1, chapters[1]}, {2, chapters[1]}};
    openPanel(game, kPanelCopy, 1);
    EXPECT_FALSE(game.find("chapter3"));

    tapAndSettle("chapter2");
    // The second chapter begins after 80 + 6 * 150 = 980. Opening the panel again without a
    // sub-selection must keep this place.
    EXPECT_EQ(scrolled(), 80 + 6 * 150);
    EXPECT_TRUE(static_cast<Button*>(game.find("chapter2"))->isHighlighted());
    openPanel(game, kPanelCopy);
    EXPECT_EQ(scrolled(), 80 + 6 * 150);

    // Pulls the list 700 to the right, back from 980 towards 280, which lies within the first
    // chapter.
    game.drag({200, 350}, {900, 350});
    EXPECT_TRUE(static_cast<Button*>(game.find("chapter1"))->isHighlighted());
}

TEST_F(StagesTest, ANameIsCutByCharacter) {
    // The characters differ in their length in UTF-8, so cutting by bytes would split them. The
    // cells are tagged from 20001 by character, which puts the flame at 20003.
    copy(1, 1, 1)->name = "é火🔥ab";
    // The last byte opens a three-byte character that never follows. It must not lead to a third
    // cell or to reading past the end.
    copy(1, 1, 2)->name = "A\xE7";
    openPanel(game, kPanelCopy, 1);
    EXPECT_EQ(textOf("#10101/#20001"), "é");
    EXPECT_EQ(textOf("#10101/#20003"), "🔥");
    EXPECT_EQ(textOf("#10101/#20004"), "a");
    EXPECT_FALSE(game.find("#10102/#20003"));
}

TEST_F(StagesTest, AReusedTextCellShowsItsOwnText) {
    // Both difficulties get a lone closing text, so switching between them shows whether a cell
    // kept the text of its former use.
    for (const int id : {1, 2}) {
        Chapter_t closing{.ID = 7, .copies = {{1, {.ID = 1, .desc = "End " + std::to_string(id)}}}};
        ConfigManager::sharedInstance()->getDiffiCultConfigByID(id)->chapters = {{7, closing}};
    }
    openPanel(game, kPanelCopy, 1);
    EXPECT_TRUE(game.find("=End 1"));
    tapAndSettle("difficulty2");
    EXPECT_TRUE(game.find("=End 2"));
}

TEST_F(StagesTest, EachEntryOfASpecialCopyIsCounted) {
    Copy_t* special = addSpecialCopy();
    for (const int used : {1, 2}) {
        openPanel(game, kPanelCopy);
        // The popup is opened directly, and tag 0 replaces the one it was created with.
        CopyDetailLayer::create(special)->setTag(0);
        game.tap("figthButton");
        EXPECT_EQ(playing(), special);
        // For a special copy the star field holds the number of entries, so it grows from 1 to 2
        // without a battle being won.
        EXPECT_EQ(MissionDBData::sharedInstance()->getMissionDB(4, 1, 1)->star, used);
        EXPECT_FALSE(g_preCopy_t);
    }
    EXPECT_TRUE(game.logged("mj_1"));
}

TEST_F(StagesTest, ThePlainPickerStartsASpecialCopyUncounted) {
    Copy_t* special = addSpecialCopy();
    SpecialCopyLayer::create();
    EXPECT_EQ(textOf("descText"), special->desc);
    game.tap("figthButton");
    EXPECT_EQ(playing(), special);
    // This picker leaves no record, unlike the detail popup, which counts the entry of the same
    // copy.
    EXPECT_FALSE(MissionDBData::sharedInstance()->getMissionDB(4, 1, 1));
}

TEST_F(StagesTest, AnUnknownConditionIsLeftBlankAndACopyWithoutMissionsIsRefused) {
    Copy_t* broken = addSpecialCopy();
    // The first condition is known and gets its line at 10011. The unknown one leaves 10012 out
    // and is logged, and the popup still opens.
    broken->conditionId = {1, 98765};
    broken->missionId.clear();
    CopyDetailLayer::create(broken)->setTag(0);
    EXPECT_TRUE(game.find("#0/#10011"));
    EXPECT_FALSE(game.find("#0/#10012"));
    EXPECT_TRUE(game.logged("no condition 98765"));

    game.tap("figthButton");
    EXPECT_FALSE(playing());
    EXPECT_TRUE(game.logged("no mission"));
    // The refusal has to come before the counting, or a copy that cannot start would use up an
    // entry.
    EXPECT_FALSE(MissionDBData::sharedInstance()->getMissionDB(4, 1, 1));
}

}  // namespace
