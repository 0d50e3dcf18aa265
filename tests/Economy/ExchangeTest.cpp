/*
 * Checks that runExchange saves all of its steps or none, on disk as well as in memory. One trade
 * touching every store is run over and over while the disk fails, or the process dies, at a later
 * write each time; its outcome is reduced to ten numbers that must equal either the state before
 * or the state after. Further tests cover exchanges inside exchanges, commits shared by a frame
 * and the wording of the warnings. After a failure the stores are read back, and until that
 * succeeds no further trade is accepted.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "GameClass/Config/Localized.h"
#include "GameClass/Economy/Economy.h"
#include "engine/scene/Director.h"
#include "tests/support/SaveTest.h"

using namespace testing;

namespace {

class Exchange : public SaveTest {
protected:
    /// Gold, experience, potions, pets, swords, the good's stock, a skill, a result's stars, kills, an
    /// achievement.
    using State = std::array<int, 10>;
    static constexpr State kNothing{100, 0, 0, 0, 1, 5, 0, 0, 0, 0};
    // 60 is the 100 less the price of 40. The good's 5 pieces have moved from the stock to the bag
    // as potions.
    static constexpr State kEverything{60, 150, 5, 1, 0, 0, 1, 3, 1, 1};

    void SetUp() override {
        SaveTest::SetUp();
        addGoldToUser(100, false);
        addCommonItem({kSword, 1}, false);
    }

    /// Touches every store, and checks no result: a failure must be noticed all the same.
    static bool trade() {
        return runExchange([] {
            removeGoldFromUser(40);
            removeItemFromBag(items()->getItemByBaseID(kSword));
            // A copy: first it goes into the bag with its full count, then, set to 0, it is
            // written as the emptied shop row.
            ItemDB good = *items()->shopItems[2][0];
            addItemToBag(&good, good.count, false);
            good.count = 0;
            items()->updateDataShop(&good);
            addCommonItem({kPet, 1, 5}, false);
            user()->addExp(150);
            roles()->role1->skill2 = 1;
            roles()->update(roles()->role1);
            const MissionDB result{.difficultId = 1, .chapterId = 1, .copyId = 1, .star = 3};
            missions()->insertData(&result);
            records()->updataRecordDBByType(kRecordMonsterKill);
            // True whatever happened above, so a failed write can only be noticed by runExchange
            // itself.
            return true;
        });
    }

    static State state() {
        // Null as long as the result has not been saved, or once it has been undone.
        const MissionDB* result = missions()->getMissionDB(1, 1, 1);
        return {gold(),
                user()->userDB->exp,
                countOf(kItemIdHpPotion),
                items()->getItemByBaseID(kPet) != nullptr,
                items()->getItemByBaseID(kSword) != nullptr,
                items()->shopItems[2].at(0)->count,
                roles()->role1->skill2,
                result ? result->star : 0,
                records()->getRecordDBByType(kRecordMonsterKill) != nullptr,
                user()->achievementRecords.contains(kAchievePet)};
    }

    /// Breaks the first write of the trade, then the second, and so on until it gets through.
    void breakEachWrite(FaultyDisk::Fault fault, const std::function<void()>& afterFailure) {
        int allowed = 0;
        for (;; ++allowed) {
            SCOPED_TRACE(allowed);
            disk.breakAfter(allowed, fault);
            const bool done = trade();
            // The trade may succeed only if the fault was never reached, and must fail whenever it
            // was.
            ASSERT_EQ(done, !disk.struck());
            disk.heal();
            if (done) break;

            EXPECT_THAT(takeToasts(), ElementsAre(localized("Save failed")));
            EXPECT_THAT(game.takeFaults(), Each(HasSubstr("save failed")));
            // Runs on a healed disk and before the comparison, so whatever it triggers must not
            // bring back part of the trade.
            afterFailure();
            ASSERT_EQ(state(), kNothing);
        }
        // Guards the test itself: a trade with few writes would end the loop early and prove
        // little.
        EXPECT_GT(allowed, 20);
        // Shows that the finished trade is on disk and not only in memory.
        restart();
        EXPECT_EQ(state(), kEverything);
    }
};

TEST_F(Exchange, AnyFailedWriteUndoesAllAndRecordsKeepTheirAddresses) {
    // The pointers are copied, so a rollback that created new records, even with equal contents,
    // would be noticed.
    const std::vector<ItemDB*> bag = items()->itemDBs;
    const auto market = items()->shopItems;
    breakEachWrite(FaultyDisk::Fault::Once, [&] {
        EXPECT_EQ(items()->itemDBs, bag);
        EXPECT_EQ(items()->shopItems, market);
    });
}

TEST_F(Exchange, HalfATradeIsNeverSavedAfterTheDiskRecovers) {
    breakEachWrite(FaultyDisk::Fault::Lasting, [&] {
        // Long enough for the play clock to save again. The restart then reads from disk what that
        // save left there.
        game.wait(121);
        EXPECT_EQ(state(), kNothing);
        restart();
    });
}

TEST_F(Exchange, GameKilledAtAnyWriteIsRolledBackAtTheNextStart) {
    int allowed = 0;
    for (;; ++allowed) {
        // An SQLite connection must not be carried across a fork, so parent and child each open
        // their own.
        closeSave();
        const pid_t child = fork();
        if (child == 0) {
            openStores();
            // Set after opening, so that only the trade's writes are counted.
            disk.breakAfter(allowed, FaultyDisk::Fault::Kill);
            // Leaves without running the parent's exit handlers or the rest of the tests in the
            // child.
            _exit(trade() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        openStores();
        // A child that was not killed has finished its trade. If that trade failed, the state
        // below is not kEverything and the test fails.
        if (!WIFSIGNALED(status)) break;
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
        ASSERT_EQ(state(), kNothing) << allowed;
    }
    EXPECT_GT(allowed, 20);
    EXPECT_EQ(state(), kEverything);
}

TEST_F(Exchange, RefusalUndoesOnlyItsOwnStepsAndTellsNobody) {
    const ItemDB* good = items()->shopItems[1][0];
    const auto refused = [] {
        // Set without update, so undoing the rows alone would not be enough; the record in memory
        // has to be restored as well.
        roles()->role1->skill3 = 1;
        // Pays 10 and restocks before the price of 1000 proves too high, which leaves two finished
        // steps to undo.
        return removeGoldFromUser(10) && items()->refreshAllShop() && removeGoldFromUser(1000);
    };
    EXPECT_TRUE(
        runExchange([&] { return removeGoldFromUser(1) && !runExchange(refused) && removeGoldFromUser(2); }));
    EXPECT_THAT(takeToasts(), IsEmpty());
    EXPECT_EQ(roles()->role1->skill3, 0);
    EXPECT_THAT(items()->shopItems[1], ElementsAre(good));
    restart();
    // 100 - 1 - 2: the payments around the refused exchange stay, and its 10 comes back.
    EXPECT_EQ(gold(), 97);
}

TEST_F(Exchange, FrameSharesOneCommitAndAnIdleOneWritesNothing) {
    auto* scene = engine::make<engine::Scene>();
    engine::director().replaceScene(scene);
    game.wait(1);
    const auto writesOfFrame = [&](int kills) {
        scene->timers().after("frame", 0, [kills] {
            // Called before the first change, so that all gains of this frame go into one commit.
            shareFrameCommit();
            for (int i = 0; i < kills; ++i) addGoldToUser(1, true);
        });
        const int before = disk.writes;
        game.wait(1);
        EXPECT_FALSE(DataUtil::inTransaction());
        return disk.writes - before;
    };
    EXPECT_EQ(writesOfFrame(0), 0);
    const int ofOne = writesOfFrame(1);
    // 30 gains cost as many writes as one, since the same pages are written once.
    EXPECT_EQ(writesOfFrame(30), ofOne);

    takeToasts();
    // Lets one write through and fails the next, so the shared commit breaks partway.
    disk.breakAfter(1, FaultyDisk::Fault::Once);
    writesOfFrame(5);
    EXPECT_THAT(takeToasts(), ElementsAre(localized("Save failed")));
    restart();
    // 100 + 1 + 30. The five gains of the failed frame are lost together, with one warning for all
    // of them.
    EXPECT_EQ(gold(), 131);
}

TEST_F(Exchange, TheWarningSaysWhyTheSaveFailed) {
    const std::pair<int, std::string> causes[] = {
        {SQLITE_IOERR_WRITE, "Save failed"},
        {SQLITE_FULL, "Save failed: disk full"},
        {SQLITE_READONLY, "Save failed: write-protected"},
        {SQLITE_CORRUPT, "Save failed: damaged"},
    };
    std::set<std::string> warnings;
    for (const auto& [code, key] : causes) {
        SCOPED_TRACE(key);
        disk.breakAfter(0, FaultyDisk::Fault::Once);
        disk.writeFailure = code;
        EXPECT_FALSE(trade());
        disk.heal();
        EXPECT_THAT(takeToasts(), ElementsAre(localized(key)));
        EXPECT_THAT(game.takeFaults(), Each(HasSubstr("save failed")));
        // Differs from its key only if a translation exists; the set then shows that no two causes
        // share a text.
        EXPECT_NE(localized(key), key);
        warnings.insert(localized(key));
    }
    EXPECT_EQ(warnings.size(), std::size(causes));
}

TEST_F(Exchange, TheWarningNamesTheCauseOfThisFailureAndNoOther) {
    // The disk is full, and after it the stores cannot be read back either.
    sql("pragma shrink_memory");
    disk.writeFailure = SQLITE_FULL;
    disk.breakAfter(0, FaultyDisk::Fault::Once);
    EXPECT_FALSE(runExchange([&] {
        // Evaluated before reads start to fail, so the full disk is the first cause and the failed
        // read-back only follows it.
        const bool paid = DataUtil::updateData("update user set gold=gold-1");
        disk.readsFail = true;
        return paid;
    }));
    EXPECT_THAT(takeToasts(), ElementsAre(localized("Save failed: disk full")));

    // Until they are read again no change is trusted, and the warning says so, not what went before.
    disk.heal();
    // This trade is refused, but the stores are read back in the course of it, which is why the
    // next one succeeds.
    EXPECT_FALSE(trade());
    EXPECT_THAT(takeToasts(), ElementsAre(localized("Save failed: not read back")));
    EXPECT_TRUE(trade());
    EXPECT_THAT(takeToasts(), IsEmpty());

    // A statement that the save cannot run is the game's fault, not damage.
    EXPECT_FALSE(runExchange([] { return DataUtil::updateData("update user set noSuchColumn=1"); }));
    EXPECT_THAT(takeToasts(), ElementsAre(localized("Save failed: game fault")));
    game.takeFaults();
}

}  // namespace
