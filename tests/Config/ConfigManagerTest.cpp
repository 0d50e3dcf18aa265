/*
 * Checks how the configuration store starts up: from the built assets, from damaged files, and
 * from files that also have a scrambled variant. The cases with edited assets prepare their folder
 * first and then start a game on it, since the tables are read from that folder. Failures are seen
 * through empty tables and reported faults, not through a crash.
 */
#include "GameClass/Config/ConfigManager.h"

#include "GameClass/Config/Base64.h"
#include "GameClass/Config/Localized.h"
#include "GameManager.h"
#include "tests/support/EditedAssets.h"
#include "tests/support/EngineTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using ConfigStore = EngineTest;

TEST_F(ConfigStore, AllSeventeenTablesLoadFromTheBuiltAssets) {
    ConfigManager& store = *ConfigManager::sharedInstance();
    ASSERT_EQ(store.tables().size(), 17u);
    for (const ConfigTable* table : store.tables()) EXPECT_EQ(table->error(), "") << table->path();

    // The combined number is built from difficulty, chapter and copy: 1 * 10000 + 1 * 100 + 2 =
    // 10102. Unknown numbers at any of these levels give null.
    EXPECT_EQ(store.getCopy(1, 1, 2)->copyUid, 10102);
    EXPECT_EQ(store.getCopy(1, 1, 99), nullptr);
    EXPECT_EQ(store.getChapterConfig(1, 99), nullptr);
    EXPECT_EQ(store.getChapterConfig(99, 1), nullptr);
    EXPECT_EQ(store.getItemConfigByID(0), nullptr);
    EXPECT_EQ(localized("Bag acquire %sx%d", "Whetstone", 3), "Gained Whetstone x3");
}

TEST(ConfigFiles, ABrokenTableStaysEmptyAndIsReportedWithItsLine) {
    EditedAssets assets;
    // The unquoted ID stands on the third line. The valid record before it must be dropped too, so
    // a table is never half filled.
    assets.write("config/ItemConfig.xml", "<Items>\n<Item ID='1'/>\n<Item ID=2/>\n</Items>");
    // A file with a comment but no root element counts as broken, just like the missing file
    // below. The faults are expected in this order.
    assets.write("config/PointConfig.xml", "<!-- nothing -->");
    assets.remove("config/DropConfig.xml");
    Playtest game({.assetFolder = assets.folder()});

    ConfigManager& store = *ConfigManager::sharedInstance();
    EXPECT_THAT(store.getItemConfig()->items, IsEmpty());
    EXPECT_NE(store.getMonsterConfigByID(1), nullptr);
    EXPECT_THAT(game.takeFaults(),
                ElementsAre(AllOf(HasSubstr("config/ItemConfig.xml"), HasSubstr("line 3")),
                            HasSubstr("config/PointConfig.xml"), HasSubstr("config/DropConfig.xml")));
}

TEST(ConfigFiles, TheScrambledVariantWinsWhileTheSwitchIsOn) {
    const unsigned char scrambled[] = "<Scrambled/>";
    EditedAssets assets;
    for (const char* name : {"plain", "both", "emptied"}) assets.write(name, "<Plain/>");
    // The terminating zero of the array is left out, otherwise it would be decoded as an extra
    // byte.
    assets.write("both.miwen", Base64::encode(scrambled, sizeof scrambled - 1));
    assets.write("emptied.miwen", "");
    Playtest game({.assetFolder = assets.folder()});

    EXPECT_EQ(Base64Help::xmlDecode("plain"), "<Plain/>");
    EXPECT_EQ(Base64Help::xmlDecode("both"), "<Scrambled/>");
    // An empty scrambled file still takes precedence: what counts is that it exists, not that it
    // has content.
    EXPECT_EQ(Base64Help::xmlDecode("emptied"), "");
    GameManager::sharedInstance()->useMiwenConfig = false;
    EXPECT_EQ(Base64Help::xmlDecode("both"), "<Plain/>");
}

}  // namespace
