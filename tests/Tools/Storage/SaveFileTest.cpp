#include <cstring>
#include <fstream>

#include "GameClass/Tools/Storage/Connection.h"
#include "engine/core/Files.h"
#include "tests/support/SaveTest.h"

using namespace testing;

namespace {

using SaveFile = SaveTest;

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string deciphered(std::string bytes) {
    const std::optional<CipherKey> key = DeriveKey(kSaveDbPassPhrase);
    for (std::size_t at = 0; at + kSavePageSize <= bytes.size(); at += kSavePageSize) {
        SavePage page;
        std::memcpy(page.data(), &bytes[at], page.size());
        decipherPage(page, *key);
        std::memcpy(&bytes[at], page.data(), page.size());
    }
    return bytes;
}

std::string answer(Connection& database, const std::string& query) {
    std::string text;
    EXPECT_TRUE(database.run(query, {}, [&](const SqlRow& row) { text = row.text(0); }));
    return text;
}

TEST_F(SaveFile, DecipheredPageByPageIsAnOrdinaryDatabase) {
    ItemDB piece{.baseID = kSword, .promoteLV = 2, .owner = 3, .marketId = 9};
    piece.enhance[0] = {1, 2, 3};
    piece.enhance[11] = {4, 5, 6};
    own(piece);
    closeSave();
    writeFile(savePath() + ".plain", deciphered(*engine::readFile(savePath())));
    const auto plain = Connection::open(savePath() + ".plain", "");
    ASSERT_TRUE(plain);

    EXPECT_EQ(answer(*plain, "pragma integrity_check"), "ok");
    EXPECT_EQ(answer(*plain, "pragma page_size"), "1024");
    EXPECT_EQ(
        answer(*plain,
               "select enhance1||enhance11||enhance12||enhanceC||enhanceC1||enhanceC2||owner||promoteLV||"
               "typeof(marketId) from item where baseID=1001"),
        "12345632null");

    const std::string shop =
        "id baseID type LV HP MP ATN DEF addHP addMP addATN addDEF addRS addTL addLL addMJ addZL owner "
        "promoteLV "
        "quality count marketId marketType";
    const std::pair<std::string, std::string> tables[] = {
        {"user",
         "id gold exp level bottleHP bottleMP stone checkpoint plot backVolume effectsVolume signIn shopTime "
         "daily "
         "achievement bagCount runTime firstRunTime"},
        {"role",
         "id weaponID equipID petID leftPoint tili liliang minjie zhili trousersID skill1 skill2 skill3"},
        {"mission", "id difficultId chapterId copyId missionID star timestamp"},
        {"record", "id type num state"},
        {"itemShop", shop},
        {"item",
         shop + " enhance1 enhance2 enhance3 enhance4 enhance5 enhance6 enhance7 enhance8 enhance9 enhanceA "
                "enhanceB enhanceC enhance11 enhance21 enhance31 enhance41 enhance51 enhance61 enhance71 "
                "enhance81 enhance91 enhanceA1 enhanceB1 enhanceC1 enhance12 enhance22 enhance32 enhance42 "
                "enhance52 enhance62 enhance72 enhance82 enhance92 enhanceA2 enhanceB2 enhanceC2"},
    };
    for (const auto& [table, columns] : tables) {
        EXPECT_EQ(answer(*plain, "select group_concat(name,' ') from pragma_table_info('" + table + "')"),
                  columns);
    }
}

TEST_F(SaveFile, JournalHoldsOnlyEncipheredPagesAndNoOtherFileIsWritten) {
    sql("update user set signIn='TELLTALE'");
    DataUtil::Transaction transaction;
    sql("update user set gold=1");

    const std::string journal = engine::readFile(savePath() + "-journal").value();
    EXPECT_THAT(journal, Not(HasSubstr("TELLTALE")));
    EXPECT_THAT(*engine::readFile(savePath()), Not(HasSubstr("TELLTALE")));
    const std::size_t firstImage = 512 + 4;
    EXPECT_THAT(deciphered(journal.substr(firstImage, kSavePageSize)), HasSubstr("TELLTALE"));

    sqlite3_vfs* cipher = sqlite3_vfs_find(CipherVfs::kName);
    std::vector<sqlite3_file> file(cipher->szOsFile);
    for (const int kind : {SQLITE_OPEN_TEMP_DB, SQLITE_OPEN_SUBJOURNAL, SQLITE_OPEN_WAL}) {
        const int flags = kind | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE;
        EXPECT_EQ(cipher->xOpen(cipher, nullptr, file.data(), flags, nullptr), SQLITE_CANTOPEN);
    }
}

TEST_F(SaveFile, OneThatCannotBeOpenedIsTriedTwiceThenReportedAndLeftAlone) {
    closeSave();
    const std::string good = *engine::readFile(savePath());
    const std::string damaged[] = {"not a save", std::string(5000, 'x'), deciphered(good),
                                   good.substr(0, 2048)};
    for (const std::string& bytes : damaged) {
        writeFile(savePath(), bytes);
        disk.opens = 0;
        openStores();
        game.wait(61);

        EXPECT_EQ(disk.opens, 2);
        EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr(savePath())));
        EXPECT_EQ(game.exitCode(), 1);
        closeSave();
        EXPECT_TRUE(engine::readFile(savePath()) == bytes);
    }
}

TEST_F(SaveFile, UnreadableTableIsNotTakenForAnEmptyOne) {
    sql("alter table role drop column skill3");
    sql("delete from role");
    restart();
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr(savePath())));
    EXPECT_EQ(game.exitCode(), 1);
}

TEST_F(SaveFile, SecondGameCannotOpenIt) {
    EXPECT_EQ(Connection::open(savePath(), ""), nullptr);
    EXPECT_TRUE(game.logged("database is locked"));
}

}  // namespace
