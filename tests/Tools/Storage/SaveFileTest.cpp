/*
 * Tests the enciphered save from outside: its bytes on disk, its journal, and how the game starts
 * on a save that is damaged, read-only, in use or cut short in a commit. Most tests close the
 * save, rewrite its bytes, open the stores again and then look at the faults told, the exit code
 * and the files left behind. Some decipher the save page by page, so that plain SQLite can read it
 * or the test can walk its page structure. The save must be closed before its bytes are replaced,
 * and a broken disk healed before the next start.
 */
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "GameClass/Config/Localized.h"
#include "GameClass/Economy/Economy.h"
#include "GameClass/Tools/Storage/Connection.h"
#include "engine/core/Files.h"
#include "tests/support/SaveTest.h"

using namespace testing;

namespace {

// Declared ahead because the fixture names it as a return type before it can be defined.
struct CutShort;

class SaveFile : public SaveTest {
protected:
    static constexpr const char* kMoveAway = "Move it away";

    /// Starts the game on the save as it lies, which must be closed, and expects it to give up with a message
    /// that names the cause and gives the advice, leaving the file as it was. Only a file that is of no use
    /// to the game is to be moved away.
    void expectRefused(const std::string& cause, const std::string& advice = kMoveAway) {
        const std::optional<std::string> bytes = engine::readFile(savePath());
        // Starts the count afresh, so that opens made earlier in the test do not add to the two
        // expected below.
        disk.opens = 0;
        openStores();
        game.wait(61);

        EXPECT_EQ(disk.opens, 2);
        // With the default advice this only repeats the match, but with any other it makes sure
        // that the message does not also tell the player to move the file away.
        const Matcher<std::string> toldMoving =
            advice == kMoveAway ? Matcher<std::string>(HasSubstr(kMoveAway)) : Not(HasSubstr(kMoveAway));
        EXPECT_THAT(game.takeFaults(), ElementsAre(AllOf(HasSubstr(savePath()), HasSubstr(cause),
                                                         HasSubstr(advice), toldMoving)));
        EXPECT_EQ(game.exitCode(), 1);
        closeSave();
        // Compared with == inside EXPECT_TRUE, so that a failure does not print two whole binary
        // files.
        EXPECT_TRUE(engine::readFile(savePath()) == bytes);
    }

    CutShort cutACommitShort();
};

/// Makes a file read-only, and keeps even a test run by root from writing to it, as long as it lives.
class WriteProtection {
public:
    explicit WriteProtection(std::string path) : path_(std::move(path)) {
        // Mode bits do not stop a process that holds CAP_DAC_OVERRIDE, as root does, so that
        // capability is taken out of the effective set as well. It stays in the permitted set,
        // from which the destructor can raise it again.
        chmod(path_.c_str(), S_IRUSR | S_IRGRP | S_IROTH);
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, lowered);
    }
    ~WriteProtection() {
        // Puts back the set read by the constructor. The mode becomes 0644 whatever it was before.
        syscall(SYS_capset, &header_, saved_);
        chmod(path_.c_str(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    }
    // A copy would give the rights back when it ends, while the first object still counts on the
    // protection.
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

private:
    std::string path_;
    // Pid 0 means the calling thread, and version 3 of the interface passes two data structs,
    // hence the arrays of two.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
};

// Replaces the whole file. The stream is a temporary, so the file is closed before this returns
// and can be opened by the game at once.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Deciphers each whole page by itself, as the save is stored. Bytes after the last whole page are
// passed through as they are.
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

// Reads four bytes, the highest first, as SQLite stores its numbers: 00 00 01 02 gives 258. The
// cast keeps a byte of 0x80 or more from being sign-extended over those before it.
int bigEndian(const std::string& bytes, std::size_t at) {
    int number = 0;
    for (std::size_t index = at; index < at + 4; ++index) number = number << 8 | std::uint8_t(bytes[index]);
    return number;
}

/// The free pages that hold nothing, not even the list of others, of a plain database.
std::set<int> emptyFreePages(const std::string& plain) {
    // SQLite's file header holds the number of the first trunk page of the free list here, or 0 if
    // there is none.
    constexpr std::size_t kFirstTrunk = 32;
    std::set<int> pages;
    // A trunk page holds the number of the next trunk, then how many leaves it lists, then their
    // numbers. Only the leaves are gathered, since damage to a trunk would break the list itself.
    for (int trunk = bigEndian(plain, kFirstTrunk); trunk != 0;) {
        // Pages are numbered from 1, so page 3 starts after two whole pages.
        const std::size_t at = static_cast<std::size_t>(trunk - 1) * kSavePageSize;
        const int leaves = bigEndian(plain, at + 4);
        for (int leaf = 0; leaf < leaves; ++leaf) pages.insert(bigEndian(plain, at + 8 + 4 * leaf));
        trunk = bigEndian(plain, at);
    }
    return pages;
}

// Gives the first column of the last row, or an empty text if the query finds no row.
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
    // Slot 0 is stored in enhance1, enhance11 and enhance12 and slot 11 in enhanceC, enhanceC1 and
    // enhanceC2, which gives 123 and 456. Owner 3 and promoteLV 2 follow, then null, because the
    // marketId of 9 does not reach the table.
    EXPECT_EQ(
        answer(*plain,
               "select enhance1||enhance11||enhance12||enhanceC||enhanceC1||enhanceC2||owner||promoteLV||"
               "typeof(marketId) from item where baseID=1001"),
        "12345632null");

    const std::string shop =
        "id baseID type LV HP MP ATN DEF addHP addMP addATN addDEF addRS addTL addLL addMJ addZL owner "
        "promoteLV "
        "quality count marketId marketType";
    // The names are compared in the order of the table, so a column that is added, renamed or
    // moved fails here. Slots are named 1 to 9 and then A to C, so enhance11 is the second field
    // of slot 1 and not an eleventh slot.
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
    // Kept open to the end of the test, so that the journal is still there to read. It holds the
    // page as it was before the second update, with the telltale text in it.
    DataUtil::Transaction transaction;
    sql("update user set gold=1");

    const std::string journal = engine::readFile(savePath() + "-journal").value();
    EXPECT_THAT(journal, Not(HasSubstr("TELLTALE")));
    EXPECT_THAT(*engine::readFile(savePath()), Not(HasSubstr("TELLTALE")));
    // The journal header fills one sector of 512 bytes, and each record begins with a page number
    // of 4 bytes, so the first page image starts at byte 516.
    const std::size_t firstImage = 512 + 4;
    EXPECT_THAT(deciphered(journal.substr(firstImage, kSavePageSize)), HasSubstr("TELLTALE"));

    sqlite3_vfs* cipher = sqlite3_vfs_find(CipherVfs::kName);
    std::vector<sqlite3_file> file(cipher->szOsFile);
    // Temporary databases, statement journals and write-ahead logs would carry contents of the
    // save into further files, so the VFS must refuse to open them.
    for (const int kind : {SQLITE_OPEN_TEMP_DB, SQLITE_OPEN_SUBJOURNAL, SQLITE_OPEN_WAL}) {
        const int flags = kind | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE;
        EXPECT_EQ(cipher->xOpen(cipher, nullptr, file.data(), flags, nullptr), SQLITE_CANTOPEN);
    }
}

TEST_F(SaveFile, OneThatCannotBeOpenedIsTriedTwiceThenReportedAndLeftAlone) {
    closeSave();
    const std::string good = *engine::readFile(savePath());
    // The first three have no first page that deciphers to a database header. The last keeps its
    // two first pages of 1024 bytes, so it is known as a save, but one with its other pages
    // missing.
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
    // Stops the test if the protection did not take hold. AT_EACCESS asks about the effective
    // rights, which are the ones lowered, where a plain check would go by the real user.
    ASSERT_EQ(faccessat(AT_FDCWD, savePath().c_str(), W_OK, AT_EACCESS), -1);
    expectRefused("write-protected", "Make the file and its folder writable");
}

TEST_F(SaveFile, OneWithAnyPageDamagedIsRefusedUnlessThePageHoldsNothing) {
    constexpr int kRows = 600;
    // The 600 rows spread over many pages, and deleting the 301 in the middle empties whole pages,
    // which go to the free list.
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
        // Flips one bit in the middle of the page: with pages of 1024 bytes, page 3 is hit at byte
        // 2560.
        bytes[(page - 1) * kSavePageSize + kSavePageSize / 2] ^= 1;
        writeFile(savePath(), bytes);
        if (!empty.contains(page)) {
            expectRefused("damaged");
            continue;
        }
        // SQLite does not use the content of a free leaf page, so the game must start on this save
        // and go on running, which the exit code of -1 shows.
        openStores();
        EXPECT_EQ(game.exitCode(), -1);
        // The check gives a row for each problem it finds, so the rows are joined to keep an early
        // one from being lost.
        std::string verdict;
        EXPECT_TRUE(DataUtil::query("pragma integrity_check", {},
                                    [&](const SqlRow& row) { verdict += row.text(0); }));
        EXPECT_EQ(verdict, "ok");
        closeSave();
    }
}

/// A save whose last commit was cut short after the journal and one page of the file, closed.
struct CutShort {
    std::string save;
    std::string journal;
    int goldBefore = 0;
};

CutShort SaveFile::cutACommitShort() {
    // These rows make the file long enough for its last page to hold items and not the user row
    // that the commit changes.
    sql("with recursive n(i) as (select 1 union all select i+1 from n where i<300) "
        "insert into item(baseID, count) select 60, i from n");
    CutShort cut{.goldBefore = gold()};
    const std::string grown = *engine::readFile(savePath());
    {
        DataUtil::Transaction transaction;
        sql("update user set gold=gold+1");
        // The fault comes after the journal and one page have been written. It lasts, because a
        // disk that worked again would let SQLite roll back at once and remove the journal that
        // the tests need.
        disk.breakAfter(2, FaultyDisk::Fault::Lasting);
        EXPECT_FALSE(transaction.commit());
    }
    // Closed while the disk still fails, since healing it first could let the rollback go through.
    // The faults told so far are then dropped, so that later checks see only their own.
    closeSave();
    disk.heal();
    game.takeFaults();
    cut.save = *engine::readFile(savePath());
    // At least one page of the failed commit must have reached the file, or there would be nothing
    // to roll back.
    EXPECT_TRUE(cut.save != grown);
    cut.journal = engine::readFile(savePath() + "-journal").value_or("");
    EXPECT_THAT(cut.journal, Not(IsEmpty()));
    // SQLite ends a journal by deleting it, cutting it to nothing or zeroing its header, so a
    // first byte other than 0 shows that this one still counts.
    EXPECT_NE(cut.journal.front(), 0) << "the journal is live";
    return cut;
}

/// The last page holds items, which the commit did not touch.
std::string damageLastPage(std::string save) {
    // This is the middle of the last page: in a file of 10240 bytes with pages of 1024, byte 9728.
    save[save.size() - kSavePageSize / 2] ^= 1;
    return save;
}

/// For as long as it lives, the temporary folder is missing, or one that cannot be written.
class NoTemporaryFolder {
public:
    explicit NoTemporaryFolder(const std::string& tmpdir) {
        const char* old = std::getenv("TMPDIR");
        // The text is copied before setenv, which may make the pointer from getenv invalid.
        if (old) old_ = old;
        setenv("TMPDIR", tmpdir.c_str(), 1);
    }
    ~NoTemporaryFolder() {
        // A variable that was not set before is removed again, because an empty one is not the
        // same as none.
        if (old_) {
            setenv("TMPDIR", old_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    NoTemporaryFolder(const NoTemporaryFolder&) = delete;
    NoTemporaryFolder& operator=(const NoTemporaryFolder&) = delete;

private:
    std::optional<std::string> old_;
};

bool checkCopyIsLeft() {
    const std::string save = engine::writablePath("halvenstroGame.db");
    return engine::readFile(save + "-check") || engine::readFile(save + "-check-journal");
}

TEST_F(SaveFile, ALiveJournalIsRolledBackOnlyIntoASaveWithNoPageDamaged) {
    const CutShort cut = cutACommitShort();
    writeFile(savePath(), damageLastPage(cut.save));
    expectRefused("damaged");
    // A rollback would have written to the damaged save and used up its journal, so the damage
    // must be found before it begins.
    EXPECT_TRUE(engine::readFile(savePath() + "-journal") == cut.journal);

    // Only the save is put back, as the journal is still in place. The rollback then takes away
    // the one gold that the broken commit added.
    writeFile(savePath(), cut.save);
    openStores();
    EXPECT_EQ(game.exitCode(), -1);
    EXPECT_EQ(gold(), cut.goldBefore);
    EXPECT_FALSE(checkCopyIsLeft());
}

// The copy that is checked lies beside the save, so no temporary folder is needed for it.
TEST_F(SaveFile, ALiveJournalIsCheckedWithoutATemporaryFolder) {
    const CutShort cut = cutACommitShort();
    const std::string readOnly = engine::writablePath("read-only");
    std::filesystem::create_directory(readOnly);
    const WriteProtection protection(readOnly);
    for (const std::string& tmpdir : {engine::writablePath("missing"), readOnly}) {
        SCOPED_TRACE(tmpdir);
        const NoTemporaryFolder none(tmpdir);
        writeFile(savePath(), damageLastPage(cut.save));
        // Written anew in each round, because the good start that ends a round uses the journal
        // up.
        writeFile(savePath() + "-journal", cut.journal);
        expectRefused("damaged");
        EXPECT_TRUE(engine::readFile(savePath() + "-journal") == cut.journal) << "the journal is kept";
        EXPECT_FALSE(checkCopyIsLeft());

        writeFile(savePath(), cut.save);
        openStores();
        EXPECT_EQ(game.exitCode(), -1);
        EXPECT_EQ(gold(), cut.goldBefore);
        EXPECT_FALSE(checkCopyIsLeft());
        closeSave();
    }
}

TEST_F(SaveFile, ACheckCopyLeftByAKilledStartIsRemoved) {
    closeSave();
    // Neither text is a database, so a start that tried to go on from these leftovers would fail.
    writeFile(savePath() + "-check", "left by a start that was killed");
    writeFile(savePath() + "-check-journal", "its journal");
    openStores();
    EXPECT_EQ(game.exitCode(), -1);
    EXPECT_FALSE(checkCopyIsLeft());
}

/// With the signal that the kernel sends at the limit as a new process has it.
[[noreturn]] void playLimited(rlim_t bytes, const std::function<bool()>& play) {
    // By default this signal kills the process at the first write past the limit, so the child can
    // end with success only if the game itself deals with the signal.
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    // Leaves without running the exit handlers and static destructors, which the child has from
    // the test program.
    std::_Exit(play() ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// Runs `play` in a child under a file-size limit of `bytes`, and expects it to end by itself with success.
void underFileSizeLimit(rlim_t bytes, const std::function<bool()>& play) {
    // The limit and the changes in memory end with the child, but what it writes to disk stays.
    // That is why each `play` below starts the game again from the files.
    EXPECT_EXIT(playLimited(bytes, play), ExitedWithCode(EXIT_SUCCESS), "");
}

TEST_F(SaveFile, AFileSizeLimitIsToldAtTheCheckAndInPlay) {
    const CutShort cut = cutACommitShort();
    // The check's copy crosses the limit, and the start says so, leaving both files as they were.
    underFileSizeLimit(cut.save.size() / 2, [&] {
        game.restart();
        openStores();
        game.wait(61);
        // A failed EXPECT in the child would not count in the parent, so the findings are gathered
        // into one result, which becomes the exit code.
        const std::vector<std::string> faults = game.takeFaults();
        const bool told = faults.size() == 1 && faults[0].find("largest size") != std::string::npos &&
                          faults[0].find("Raise that limit") != std::string::npos;
        const bool leftAlone = engine::readFile(savePath()) == cut.save &&
                               engine::readFile(savePath() + "-journal") == cut.journal;
        return told && game.exitCode() == 1 && leftAlone && !checkCopyIsLeft();
    });

    // In play, a limit that no write may pass, and one that the file reaches as it grows.
    openStores();
    ASSERT_EQ(game.exitCode(), -1);
    // The start above has rolled the journal back, so this is the number of items that a failed
    // save must leave.
    const std::size_t before = items()->itemDBs.size();
    closeSave();
    // A limit of 0 stops the first write. The other leaves room for one more page, which the 300
    // new swords outgrow.
    for (const rlim_t limit : {rlim_t{0}, static_cast<rlim_t>(cut.save.size() + kSavePageSize)}) {
        SCOPED_TRACE(limit);
        underFileSizeLimit(limit, [&] {
            game.restart();
            openStores();
            addCommonItems(RewardList(300, {kSword, 1}), true);
            const bool told = takeToasts() == std::vector{localized("Save failed: size limit")};
            game.takeFaults();
            // The items must also be gone from memory, or the player would see a reward that was
            // not saved.
            return told && items()->itemDBs.size() == before;
        });
    }
}

TEST_F(SaveFile, UnreadableTableIsNotTakenForAnEmptyOne) {
    // The table loses a column and then its rows as well, so a start that took the failed read for
    // an empty table would go on instead of giving up.
    sql("alter table role drop column skill3");
    sql("delete from role");
    restart();
    EXPECT_THAT(game.takeFaults(),
                ElementsAre(AllOf(HasSubstr(savePath()), HasSubstr("its tables are not as this version"),
                                  HasSubstr("Play it with the version of the game that made it"))));
    EXPECT_EQ(game.exitCode(), 1);
}

TEST_F(SaveFile, SecondGameCannotOpenIt) {
    SaveProblem problem = SaveProblem::None;
    // The fixture's own game still has the save open and locked, so this connection plays the part
    // of the second game.
    EXPECT_EQ(Connection::open(savePath(), "", &problem), nullptr);
    EXPECT_TRUE(game.logged("database is locked"));
    EXPECT_EQ(problem, SaveProblem::InUse);
    EXPECT_THAT(openProblemText(problem), HasSubstr("another copy of the game"));
    EXPECT_THAT(openProblemAdvice(problem),
                AllOf(HasSubstr("Close the other copy"), Not(HasSubstr(kMoveAway))));
}

}  // namespace
