// Power cuts where those of each exchange do not reach: a new save's first exchanges, a grant that grows the
// file by many pages, and the start that rolls a cut back. docs/robustness.md has the method.
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "GameClass/Tools/Storage/DataUtil.h"
#include "GameClass/Tools/Storage/PageCipher.h"
#include "engine/core/Files.h"
#include "tests/support/PowerCut.h"
#include "tests/support/ScreenExchanges.h"
#include "tools/playtest/Pieces.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/RichSave.h"
#include "tools/playtest/TempFolder.h"

using namespace testing;

namespace {

constexpr const char* kSave = "halvenstroGame.db";
constexpr const char* kJournal = "halvenstroGame.db-journal";
/// The play clock writes the user row once a second.
constexpr int kTwoSeconds = 120;
/// Enough to grow the file by more than kGrownPages pages.
constexpr int kGrantedPieces = 400;
constexpr std::size_t kGrownPages = 20;

// Each cut is a start of the game: about 45 ms, and 130 under the sanitizers. Recording the new save takes
// 1 s, and 4 under the sanitizers. These counts say how widely the cuts range; whatever a test must see
// both ways is then topped up by `cutUntil`, which gives the chance that it still has not.
/// Only here can a cut take a file away: each picks whether the save's and the journal's names stay.
constexpr int kCutsAtTheFirstWrite = 8;
constexpr int kCutsAnywhere = 40;
/// At a commit that changed the rows, each keeps it or rolls it back at even odds.
constexpr int kCutsAtACommit = 12;
constexpr int kCutsInTheGrant = 16;
constexpr int kCutsInTheRollback = 24;

/// The tables and rows of the save in `folder` as the next start finds them before the game writes
/// anything: the save is opened (which rolls a live journal back) and read. A folder without it reads as
/// an empty save.
std::string rowsAsOpened(const std::string& folder) {
    std::string rows;
    EXPECT_TRUE(DataUtil::initDB(folder + "/" + kSave));
    if (DataUtil::isOpen()) {
        EXPECT_TRUE(DataUtil::query("select sql from sqlite_master order by name", {},
                                    [&](const SqlRow& row) { rows += row.text(0) + '\n'; }));
        rows += savedRows();
        EXPECT_TRUE(saveIsIntact());
    }
    DataUtil::closeDB();
    return rows;
}

/// Starts the game on what was left: it must open it with no fault, and find it intact.
void expectTheGameOpens(const std::string& folder) {
    Playtest game({.saveFolder = folder});
    game.launch();
    EXPECT_EQ(game.exitCode(), -1);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
    EXPECT_TRUE(saveIsIntact());
}

std::size_t pagesOf(const std::string& folder) {
    return engine::readFile(folder + "/" + kSave).value_or("").size() / kSavePageSize;
}

void make(Playtest& game, const std::string& name) {
    const ScreenExchange exchange = screenExchange(name);
    exchange.prepare(game);
    exchange.begin(game);
    game.wait(kSettleFrames);
}

/// A recorded run and what its save held at each commit.
class Recording {
public:
    explicit Recording(PowerTrace trace) : trace_(std::move(trace)), commits_(trace_.journalEnds(kJournal)) {
        for (const int write : commits()) {
            const TempFolder folder;
            trace_.copyAfter(write, folder.path());
            states_.push_back(rowsAsOpened(folder.path()));
        }
    }

    const PowerTrace& trace() const { return trace_; }
    /// Before the first write, then each write that ended a transaction.
    std::vector<int> commits() const {
        std::vector<int> points{0};
        points.insert(points.end(), commits_.begin(), commits_.end());
        return points;
    }
    const std::vector<std::string>& states() const { return states_; }
    /// The writes that ended a transaction which changed the rows.
    std::vector<int> changingCommits() const {
        std::vector<int> changing;
        for (std::size_t index = 0; index < commits_.size(); ++index) {
            if (states_[index] != states_[index + 1]) changing.push_back(commits_[index]);
        }
        return changing;
    }

    /// The states that a cut right after that write may leave, from the order in which SQLite makes a
    /// transaction with synchronous=full and a journal kept in place (locking_mode=exclusive):
    ///  1. the old images of the pages to the journal, whose header has no magic yet, so it is not live;
    ///  2. a sync, then the header with its magic, then a sync: now the journal is live for good;
    ///  3. the new pages to the file, and a sync;
    ///  4. the journal's header zeroed, which commits, and a sync.
    /// A sync comes before every next write. So a cut after any write of 1 to 3 finds the file untouched or
    /// the journal live, which rolls it back: the state before. Only a cut right after 4, before its sync,
    /// may find either, the state before first; after that sync the new state is there for good.
    std::vector<std::string> possibleAfter(int write) const {
        const auto done = std::ranges::lower_bound(commits_, write);
        const auto before = static_cast<std::size_t>(done - commits_.begin());
        if (done != commits_.end() && *done == write) return {states_[before], states_[before + 1]};
        return {states_[before]};
    }

private:
    PowerTrace trace_;
    std::vector<int> commits_;
    std::vector<std::string> states_;
};

/// A new player's first minutes, from an empty folder: the launch makes the tables and the first rows, the
/// play clock writes, a first sign-in, the rich save's many small commits, a grant of many pieces that
/// grows the file by many pages, and two exchanges.
PowerTrace recordANewSave() {
    const TempFolder folder;
    PowerCut power;
    power.startRecording(folder.path());
    {
        Playtest game({.saveFolder = folder.path()});
        game.launch();
        game.wait(kTwoSeconds);
        make(game, "SignIn");
        EXPECT_TRUE(makeSaveRich());
        EXPECT_TRUE(fillBag(kGrantedPieces));
        make(game, "Wear");
        make(game, "Sell");
        EXPECT_THAT(game.takeFaults(), IsEmpty());
    }
    return power.trace();
}

/// Every branch of the model that could differ must have been taken, or the cuts prove less than they say.
void expectBothWays(int old, int renewed, const char* what) {
    EXPECT_GT(old, 0) << what << " never kept as synced";
    EXPECT_GT(renewed, 0) << what << " never kept as written since";
}

class PowerCutOnANewSave : public Test {
protected:
    static void SetUpTestSuite() { recording_ = std::make_unique<Recording>(recordANewSave()); }
    static void TearDownTestSuite() { recording_.reset(); }

    static const Recording& recording() { return *recording_; }

    /// Cuts the power after that write of `cut` into `folder`, and checks what the next start finds: one of
    /// the states that a cut there may leave, and a save that the game opens whole.
    void cutAndReopen(const Recording& cut, int write, const TempFolder& folder) {
        SCOPED_TRACE(Message() << "cut after write " << write << " of " << cut.trace().writes());
        ++cuts;
        chose += cut.trace().cutAfter(write, dice, folder.path());
        const std::vector<std::string> possible = cut.possibleAfter(write);
        const std::string found = rowsAsOpened(folder.path());
        EXPECT_TRUE(std::ranges::find(possible, found) != possible.end()) << "found\n" << found;
        if (possible.size() == 2 && possible.front() != possible.back()) {
            if (found == possible.front()) ++commitsRolledBack;
            if (found == possible.back()) ++commitsKept;
        }
        expectTheGameOpens(folder.path());
    }

    void cutAndReopen(const Recording& cut, int write) {
        const TempFolder folder;
        cutAndReopen(cut, write, folder);
    }

    int randomWrite(int first, int last) { return std::uniform_int_distribution(first, last)(dice); }

    int randomOf(const std::vector<int>& writes) {
        return writes.at(static_cast<std::size_t>(randomWrite(0, static_cast<int>(writes.size()) - 1)));
    }

    /// Cuts more after writes `first` to `last` of `cut` where each of `branches` is decided, until it has
    /// gone both ways.
    void topUp(const Recording& cut, int first, int last, std::initializer_list<CutBranch> branches) {
        cutUntilBothWays(cut.trace(), first, last, branches, chose, dice,
                         [&](int write) { cutAndReopen(cut, write); });
    }

    /// The grant's commit: the one that wrote the most.
    std::pair<int, int> grantsWrites() const {
        const std::vector<int> commits = recording().commits();
        std::size_t longest = 1;
        for (std::size_t index = 1; index < commits.size(); ++index) {
            if (commits[index] - commits[index - 1] > commits[longest] - commits[longest - 1])
                longest = index;
        }
        return {commits[longest - 1] + 1, commits[longest]};
    }

    std::mt19937 dice{static_cast<std::uint32_t>(UnitTest::GetInstance()->random_seed())};
    CutChoices chose;
    int cuts = 0;
    /// Cuts right after a commit that changed the rows, which found the state after it, or the one before.
    int commitsKept = 0;
    int commitsRolledBack = 0;

private:
    static inline std::unique_ptr<Recording> recording_;
};

TEST_F(PowerCutOnANewSave, LeavesOneOfTheStatesItPassedThrough) {
    SCOPED_TRACE(Message() << "--gtest_random_seed=" << UnitTest::GetInstance()->random_seed());
    const int writes = recording().trace().writes();
    // Only right after the first write is nothing synced, not even the names of the save and its journal,
    // so only there can a cut take a file away. (The folder is synced with the journal's first sync; the
    // save is already in it then, empty. A save that is gone starts afresh: it counts as none.)
    for (int cut = 0; cut < kCutsAtTheFirstWrite; ++cut) cutAndReopen(recording(), 1);
    for (int cut = 0; cut < kCutsAnywhere; ++cut) cutAndReopen(recording(), randomWrite(1, writes));
    const std::vector<int> changing = recording().changingCommits();
    ASSERT_THAT(changing, Not(IsEmpty()));
    for (int cut = 0; cut < kCutsAtACommit; ++cut) cutAndReopen(recording(), randomOf(changing));
    // Four top-ups, so one way only of anything comes with a chance of at most 4 * 2^-24, below 2.4e-7.
    cutUntil(
        changing, dice, [&] { return commitsKept > 0 && commitsRolledBack > 0; },
        [&](int write) { cutAndReopen(recording(), write); });
    topUp(recording(), 1, writes, {CutBranch::Sector, CutBranch::Size, CutBranch::Entry});
    expectBothWays(chose.sectorsOld, chose.sectorsNew, "a sector");
    expectBothWays(chose.sizesOld, chose.sizesNew, "a size");
    expectBothWays(chose.entriesOld, chose.entriesNew, "a file's name");
    EXPECT_GT(commitsKept, 0) << "no cut at a commit kept it";
    EXPECT_GT(commitsRolledBack, 0) << "no cut at a commit rolled it back";
    std::cout << cuts << " power cuts in " << writes << " writes and " << recording().commits().size() - 1
              << " commits, " << changing.size() << " of which changed the rows; " << commitsKept << " of "
              << commitsKept + commitsRolledBack << " cuts at those kept it\n";
}

TEST_F(PowerCutOnANewSave, InAGrantThatGrowsTheFileLeavesItWholeOrAbsent) {
    SCOPED_TRACE(Message() << "--gtest_random_seed=" << UnitTest::GetInstance()->random_seed());
    const auto [first, last] = grantsWrites();
    std::size_t pagesBefore = 0;
    std::size_t pagesAfter = 0;
    {
        const TempFolder before;
        const TempFolder after;
        recording().trace().copyAfter(first - 1, before.path());
        recording().trace().copyAfter(last, after.path());
        pagesBefore = pagesOf(before.path());
        pagesAfter = pagesOf(after.path());
        ASSERT_GE(pagesAfter, pagesBefore + kGrownPages);
    }
    for (int cut = 0; cut < kCutsInTheGrant; ++cut) cutAndReopen(recording(), randomWrite(first, last));
    // One way only of either comes with a chance of at most 2 * 2^-24, below 1.2e-7.
    topUp(recording(), first, last, {CutBranch::Sector, CutBranch::Size});
    expectBothWays(chose.sectorsOld, chose.sectorsNew, "a sector");
    expectBothWays(chose.sizesOld, chose.sizesNew, "a size");
    std::cout << cuts << " power cuts in the grant's " << last - first + 1
              << " writes, which grow the file from " << pagesBefore << " to " << pagesAfter << " pages\n";
}

TEST_F(PowerCutOnANewSave, DuringTheRollbackOfACutKeepsTheGrantAbsent) {
    SCOPED_TRACE(Message() << "--gtest_random_seed=" << UnitTest::GetInstance()->random_seed());
    const auto [first, last] = grantsWrites();
    const std::string beforeTheGrant = recording().possibleAfter(first).front();
    std::size_t pagesBefore = 0;
    {
        const TempFolder before;
        recording().trace().copyAfter(first - 1, before.path());
        pagesBefore = pagesOf(before.path());
    }

    // A cut in the grant that leaves its journal live and the file grown, so that the next start must roll
    // it back and cut the file short. The file grows only once the journal's header is on the disk for
    // good, so a cut after such a write keeps all that is needed when it keeps the new size: at even odds,
    // and cutUntil fails to with a chance below 6e-8.
    std::vector<int> grown;
    for (int write = first; write < last; ++write) {
        const TempFolder folder;
        recording().trace().copyAfter(write, folder.path());
        if (journalIsLive(folder.path()) && pagesOf(folder.path()) > pagesBefore) grown.push_back(write);
    }
    const TempFolder firstCut;
    const auto mustRollBack = [&] {
        return journalIsLive(firstCut.path()) && pagesOf(firstCut.path()) > pagesBefore;
    };
    cutUntil(grown, dice, mustRollBack,
             [&](int write) { recording().trace().cutAfter(write, dice, firstCut.path()); });
    ASSERT_TRUE(mustRollBack()) << grown.size() << " writes of the grant leave the file grown";

    std::optional<Recording> rollback;
    {
        PowerCut power;
        power.startRecording(firstCut.path());
        expectTheGameOpens(firstCut.path());
        rollback.emplace(power.trace());
    }
    ASSERT_GT(rollback->trace().writes(), 0);
    EXPECT_THAT(rollback->states(), Each(beforeTheGrant));
    for (int cut = 0; cut < kCutsInTheRollback; ++cut) {
        const TempFolder folder;
        cutAndReopen(*rollback, randomWrite(1, rollback->trace().writes()), folder);
        EXPECT_EQ(rowsAsOpened(folder.path()), beforeTheGrant);
    }
    // Three top-ups: one way only of anything comes with a chance below 1.8e-7.
    topUp(*rollback, 1, rollback->trace().writes(), {CutBranch::Sector, CutBranch::Size, CutBranch::Entry});
    expectBothWays(chose.sectorsOld, chose.sectorsNew, "a sector");
    expectBothWays(chose.sizesOld, chose.sizesNew, "a size");
    // The start copies the save and its journal beside it to check them, unsynced, and removes the copy: a
    // cut may leave it or not, and the start after must cope with either.
    expectBothWays(chose.entriesOld, chose.entriesNew, "a file's name");
    std::cout << cuts << " power cuts in the rollback's " << rollback->trace().writes() << " writes\n";
}

}  // namespace
