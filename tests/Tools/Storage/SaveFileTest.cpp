#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <set>

#include "GameClass/Tools/Storage/Connection.h"
#include "engine/core/Files.h"
#include "tests/support/SaveTest.h"

using namespace testing;

namespace {

class SaveFile : public SaveTest {
protected:
    /// Starts the game on the save as it lies, which must be closed, and expects it to give up with a message
    /// that names the cause, leaving the file as it was.
    void expectRefused(const std::string& cause) {
        const std::optional<std::string> bytes = engine::readFile(savePath());
        disk.opens = 0;
        openStores();
        game.wait(61);

        EXPECT_EQ(disk.opens, 2);
        EXPECT_THAT(game.takeFaults(), ElementsAre(AllOf(HasSubstr(savePath()), HasSubstr(cause))));
        EXPECT_EQ(game.exitCode(), 1);
        closeSave();
        EXPECT_TRUE(engine::readFile(savePath()) == bytes);
    }
};

/// Makes a file read-only, and keeps even a test run by root from writing to it, as long as it lives.
class WriteProtection {
public:
    explicit WriteProtection(std::string path) : path_(std::move(path)) {
        chmod(path_.c_str(), S_IRUSR | S_IRGRP | S_IROTH);
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, lowered);
    }
    ~WriteProtection() {
        syscall(SYS_capset, &header_, saved_);
        chmod(path_.c_str(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    }
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

private:
    std::string path_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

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

int bigEndian(const std::string& bytes, std::size_t at) {
    int number = 0;
    for (std::size_t index = at; index < at + 4; ++index) number = number << 8 | std::uint8_t(bytes[index]);
    return number;
}

/// The free pages that hold nothing, not even the list of others, of a plain database.
std::set<int> emptyFreePages(const std::string& plain) {
    constexpr std::size_t kFirstTrunk = 32;
    std::set<int> pages;
    for (int trunk = bigEndian(plain, kFirstTrunk); trunk != 0;) {
        const std::size_t at = static_cast<std::size_t>(trunk - 1) * kSavePageSize;
        const int leaves = bigEndian(plain, at + 4);
        for (int leaf = 0; leaf < leaves; ++leaf) pages.insert(bigEndian(plain, at + 8 + 4 * leaf));
        trunk = bigEndian(plain, at);
    }
    return pages;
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
    const std::pair<std::string, const char*> damaged[] = {
        {"not a save", "not a save"},
        {std::string(5000, 'x'), "not a save"},
        {deciphered(good), "not a save"},
        {good.substr(0, 2048), "damaged"},
    };
    for (const auto& [bytes, cause] : damaged) {
        SCOPED_TRACE(cause);
        writeFile(savePath(), bytes);
        expectRefused(cause);
    }
}

TEST_F(SaveFile, OneThatIsWriteProtectedIsRefused) {
    closeSave();
    const WriteProtection protection(savePath());
    ASSERT_EQ(faccessat(AT_FDCWD, savePath().c_str(), W_OK, AT_EACCESS), -1);
    expectRefused("write-protected");
}

TEST_F(SaveFile, OneWithAnyPageDamagedIsRefusedUnlessThePageHoldsNothing) {
    constexpr int kRows = 600;
    sql("with recursive n(i) as (select 1 union all select i+1 from n where i<" + std::to_string(kRows) +
        ") insert into item(baseID, count) select 60, i from n");
    sql("delete from item where count between 100 and 400");
    closeSave();
    const std::string good = *engine::readFile(savePath());
    const std::set<int> empty = emptyFreePages(deciphered(good));
    ASSERT_FALSE(empty.empty());

    const int pages = static_cast<int>(good.size() / kSavePageSize);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(Message() << "page " << page << " of " << pages);
        std::string bytes = good;
        bytes[(page - 1) * kSavePageSize + kSavePageSize / 2] ^= 1;
        writeFile(savePath(), bytes);
        if (!empty.contains(page)) {
            expectRefused("damaged");
            continue;
        }
        openStores();
        EXPECT_EQ(game.exitCode(), -1);
        std::string verdict;
        EXPECT_TRUE(DataUtil::query("pragma integrity_check", {},
                                    [&](const SqlRow& row) { verdict += row.text(0); }));
        EXPECT_EQ(verdict, "ok");
        closeSave();
    }
}

TEST_F(SaveFile, ALiveJournalIsRolledBackOnlyIntoASaveWithNoPageDamaged) {
    sql("with recursive n(i) as (select 1 union all select i+1 from n where i<300) "
        "insert into item(baseID, count) select 60, i from n");
    const int goldBefore = gold();
    const std::string grown = *engine::readFile(savePath());
    {
        // Cut short after the journal and one page of the file, the commit leaves the journal live.
        DataUtil::Transaction transaction;
        sql("update user set gold=gold+1");
        disk.breakAfter(2, FaultyDisk::Fault::Lasting);
        EXPECT_FALSE(transaction.commit());
    }
    closeSave();
    disk.heal();
    game.takeFaults();
    const std::string cutShort = *engine::readFile(savePath());
    ASSERT_TRUE(cutShort != grown);
    const std::string journal = engine::readFile(savePath() + "-journal").value_or("");
    ASSERT_THAT(journal, Not(IsEmpty()));
    ASSERT_NE(journal.front(), 0);

    // The last page holds items, which the commit did not touch.
    std::string damaged = cutShort;
    damaged[damaged.size() - kSavePageSize / 2] ^= 1;
    writeFile(savePath(), damaged);
    expectRefused("damaged");
    EXPECT_TRUE(engine::readFile(savePath() + "-journal") == journal);

    writeFile(savePath(), cutShort);
    openStores();
    EXPECT_EQ(game.exitCode(), -1);
    EXPECT_EQ(gold(), goldBefore);
}

TEST_F(SaveFile, UnreadableTableIsNotTakenForAnEmptyOne) {
    sql("alter table role drop column skill3");
    sql("delete from role");
    restart();
    EXPECT_THAT(game.takeFaults(), ElementsAre(HasSubstr(savePath())));
    EXPECT_EQ(game.exitCode(), 1);
}

TEST_F(SaveFile, SecondGameCannotOpenIt) {
    SaveProblem problem = SaveProblem::None;
    EXPECT_EQ(Connection::open(savePath(), "", &problem), nullptr);
    EXPECT_TRUE(game.logged("database is locked"));
    EXPECT_EQ(problem, SaveProblem::InUse);
    EXPECT_THAT(openProblemText(problem), HasSubstr("another copy of the game"));
}

}  // namespace
