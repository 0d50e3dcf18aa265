/*
 * Proves that checkContent names a fault in the game's data and keeps quiet about sound data.
 * Faults are planted in three places: in edited copies of the asset files, in the config tables
 * that a running game has loaded, and in made-up source files that ask for resources. Edited
 * assets must be written before the Playtest that reads them is made, while the tables can be
 * changed only once a game is there. Where the whole list is compared, an extra complaint fails
 * the test as surely as a lost one.
 */
#include "tools/playtest/check/ContentCheck.h"

#include "GameClass/Config/ConfigManager.h"
#include "tests/support/EditedAssets.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/TempFolder.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The game here lives only until the return, so the caller can then start games of its own on
// other asset folders. The paths are copied into strings and do not depend on it.
std::vector<std::string> tablePaths() {
    Playtest game;
    std::vector<std::string> paths;
    for (const ConfigTable* table : ConfigManager::sharedInstance()->tables())
        paths.emplace_back(table->path());
    return paths;
}

// Each table is broken alone and must give exactly one complaint that begins with its path. A
// second complaint that merely follows from the first would fail the test.
TEST(ContentCheck, NamesATableThatWasCutInHalf) {
    EditedAssets assets;
    for (const std::string& path : tablePaths()) {
        const std::string whole = EditedAssets::original(path);
        // A table of 1001 bytes keeps its first 500.
        assets.write(path, whole.substr(0, whole.size() / 2));
        {
            // The inner block ends this game before the table is mended and the next one cut.
            Playtest game({.assetFolder = assets.folder()});
            EXPECT_THAT(checkContent(), ElementsAre(StartsWith(path)));
        }
        // Without this the tables cut earlier would stay broken, and the next round would get more
        // than one complaint.
        assets.write(path, whole);
    }
}

TEST(ContentCheck, NamesABlowThatLetsTheHeroRunOnToItsEnd) {
    const std::string path = "heroes/Swordsman.json";
    const std::string closing = "\"moveEnd\"";
    std::string bones = EditedAssets::original(path);
    // The swordsman's first window is that of his first attack.
    const size_t close = bones.find(closing);
    // If the data no longer has the event, the test stops here, because replacing at npos would
    // throw.
    ASSERT_NE(close, std::string::npos);
    EditedAssets assets;
    // Only the first closing event is renamed, so one "move" is left without its end and the other
    // attacks still pair up.
    assets.write(path, bones.replace(close, closing.size(), "\"moveOff\""));

    Playtest game({.assetFolder = assets.folder()});
    EXPECT_THAT(
        checkContent(),
        ElementsAre(HasSubstr("person 1: attack 1: its \"move\" and \"moveEnd\" events do not pair up")));
}

// One way to break the loaded tables, with a part of the complaint that it must cause. The
// function is a plain pointer, so its lambda cannot capture anything and reaches the tables
// through its argument.
struct Sabotage {
    const char* fault;
    void (*apply)(ConfigManager&);
};

// The arguments of getCopy are difficulty, chapter and stage, so this is the first mission of
// difficulty 0. The reference leads into the table itself, and a change through it is what the
// check sees.
Mission_t& prologue(ConfigManager& store) {
    return *store.getMissionConfigByID(store.getCopy(0, 1, 1)->missionId[0]);
}

// The lookup goes by the present ID. One entry below renumbers blow 2 to 8, so an entry after it
// could no longer find blow 2.
Attack_t& swordsmansBlow(ConfigManager& store, int id) {
    return *findByID(findByID(store.getPersonConfig()->persons, 1)->attacks, id);
}

// All entries are applied to the same tables, in this order, before a single check. A new one must
// therefore not remove a record that a later one looks up, nor hide the fault of another. That is
// why the stage that loses its missions is not the prologue, whose waves and obstacles are changed
// further down.
const Sabotage kSabotages[] = {
    {"ItemConfig.xml: item 1101: needs exactly one main attribute",
     [](ConfigManager& store) {
         findByID(store.getItemConfig()->items, 1101)->HP = {5, 1};
     }},
    {"item 1102: needs nine extra attributes",
     [](ConfigManager& store) {
         findByID(store.getItemConfig()->items, 1102)->addRS = {1, 0};
     }},
    {"item 50: its stack has quality 1",
     [](ConfigManager& store) { findByID(store.getItemConfig()->items, 50)->quality = 2; }},
    {"item 51: icon/lost.png does not exist",
     [](ConfigManager& store) { findByID(store.getItemConfig()->items, 51)->icon = "icon/lost.png"; }},
    {"DropConfig.xml: group 11: there is no item 777",
     [](ConfigManager& store) { store.getDropConfig()->groups[11][0].itemID = 777; }},
    {"BlackMarket.xml: slot 4: has nothing for level 11",
     [](ConfigManager& store) {
         // The complaint names level 11 though the entry taken out says 15, because an entry also
         // serves levels below its own.
         std::erase_if(store.getBlackMarketConfig()->slots[4], [](auto& entry) { return entry.level == 15; });
     }},
    {"skill 1101: level 2 is missing",
     [](ConfigManager& store) { store.getSkillConfigByRoleID(1)[0]->levels.resize(1); }},
    {"Strengthening.xml: STAdvanced 3 is missing",
     [](ConfigManager& store) { store.getStrengtheningConfig()->advanced.erase(3); }},
    {"GambleConfig.xml: Sign 31 is missing",
     [](ConfigManager& store) { store.getGambleConfig()->signs.erase(31); }},
    {"Daily 4 must cover every level",
     [](ConfigManager& store) { store.getGambleConfig()->dailies[4].toLv = 9; }},
    {"its level spread must be at least 1",
     [](ConfigManager& store) { store.getGambleConfig()->couponPools[1][0].items[0].level = 0; }},
    {"StringConfig.xml: \"%d cats\"",
     [](ConfigManager& store) {
         // The key takes a number where the value takes a string, so the two placeholders
         // disagree.
         store.getStringConfig()->loadFromText("<A><S key='%d cats' value='%s'/></A>");
     }},
    {"TutorialConfig.xml: lesson 1: step 2 is missing",
     [](ConfigManager& store) {
         // Steps 1 and 3 leave a gap at 2.
         store.getTutorialConfig()->tutorials[1].steps = {{1, {}}, {3, {}}};
     }},
    {"MonsterConfig.xml: monster 101: monsterType 0",
     [](ConfigManager& store) { findByID(store.getMonsterConfig()->monsters, 101)->monsterType = 0; }},
    {"PersonConfig.xml: person 1: attack 1: 4 hit phases, but 1 attack events",
     [](ConfigManager& store) { swordsmansBlow(store, 1).actions.resize(4); }},
    {"person 2: attack 1: hit phase 1 has no attack box",
     [](ConfigManager& store) {
         // Without its arrow the phase would have to strike with a box, and it has none.
         findByID(store.getPersonConfig()->persons, 2)->attacks[0].actions[0].arrowID = 0;
     }},
    {"has no animation attack8", [](ConfigManager& store) { swordsmansBlow(store, 2).ID = 8; }},
    {"attack 3: mp3/lost.mp3 does not exist",
     [](ConfigManager& store) { swordsmansBlow(store, 3).startMusic = "mp3/lost"; }},
    {"CopyConfig.xml: difficulty 1: chapter 1: stage 1: has no mission",
     [](ConfigManager& store) { store.getCopy(1, 1, 1)->missionId.clear(); }},
    {"stage 2: the stage map shows four letters",
     [](ConfigManager& store) { store.getCopy(1, 1, 2)->name = "THORN"; }},
    {"wave 2 is missing", [](ConfigManager& store) { prologue(store).waves[1].ID = 9; }},
    {"wave 1: waveRect is smaller than the view",
     [](ConfigManager& store) { prologue(store).waves[0].waveRect.width = 1000; }},
    {"nothing to jump at x 3060", [](ConfigManager& store) { prologue(store).obstacles.clear(); }},
    {"there is no drop group 999",
     [](ConfigManager& store) { prologue(store).waves.back().monsters.at(0).dropID = {"999:500"}; }},
};

// The tables are checked once before and once after all the changes, which saves a check of the
// whole content for each entry.
TEST(ContentCheck, NamesTheRecordThatBreaksARule) {
    Playtest game;
    const std::vector<std::string> before = checkContent();
    for (const Sabotage& sabotage : kSabotages) sabotage.apply(*ConfigManager::sharedInstance());
    const std::vector<std::string> after = checkContent();

    for (const Sabotage& sabotage : kSabotages) {
        // A complaint that was there from the start would prove nothing about the change.
        EXPECT_THAT(before, testing::Not(Contains(HasSubstr(sabotage.fault))));
        EXPECT_THAT(after, Contains(HasSubstr(sabotage.fault)));
    }
}

TEST(ContentCheck, NamesWhatTheSourcesAskForInVain) {
    TempFolder sources;
    // Nothing in this file may be reported: the include and the remark are not requests, the bare
    // suffix, the folder and the bare patterns name no single file, and the rest exists. The quote
    // character and the escaped quote would throw off a scanner that merely paired up quotes.
    sources.write("Whole.cpp", R"(#include "kit/NotAResource.h"
        // loadPicture("kit/remark.png");
        use('"', "a \"b", "%d/%d", "buttons/attack", ".atlas", "%s_%d.atlas", "zub/DeadEffect/");
        use("kit/plate.png", "mp3/getgold2", "BattleUI/head/role%d.png", "num_addHit.png", "effect_gold");
        playSound("levelup");)");
    sources.write("deep/Lost.h", R"(use('"', "lost/plate.png", "mp3/getgold", "BattleUI/head/lost%02d.png");
        use("a \"b", "num_lost.png", "effect_lost");
        playSound(
            "lost");
        Lost() : ZupLayer("LostLayer") {})");

    Playtest game;
    std::vector<std::string> faults = checkContent(sources.path());
    // The check with sources also reports on the content itself, so those complaints are taken out
    // and only the ones about the sources remain.
    for (const std::string& fault : checkContent()) std::erase(faults, fault);
    EXPECT_THAT(faults, ElementsAre("deep/Lost.h: line 1: lost/plate.png does not exist",
                                    HasSubstr("mp3/getgold does"), HasSubstr("lost%02d.png does"),
                                    HasSubstr("line 2: no sheet has the frame num_lost.png"),
                                    HasSubstr("effect/effect_lost.plist"), HasSubstr("line 4: lost.mp3"),
                                    HasSubstr("zub/Panel/LostLayer.zub")));
    // A wrong folder must be a fault, or a mistyped path would look like sources without any.
    EXPECT_THAT(checkContent(sources.path() + "/none"), Contains(HasSubstr("sources are not there")));
}

}  // namespace
