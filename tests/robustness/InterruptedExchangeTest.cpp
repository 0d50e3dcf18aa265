// Each exchange of the screens, cut short by SIGKILL, a power cut or a file-size limit. docs/robustness.md
// has the method.
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <random>
#include <set>

#include "GameClass/Config/Localized.h"
#include "GameClass/Tools/Storage/DataUtil.h"
#include "engine/core/Files.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/PowerCut.h"
#include "tests/support/ScreenExchanges.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/RichSave.h"
#include "tools/playtest/TempFolder.h"

using namespace testing;
using Clock = std::chrono::steady_clock;
using Micros = std::chrono::duration<double, std::micro>;

namespace {

/// Each is a start of the game on a rich save: about 80 ms, and 110 under the sanitizers. Every write of
/// every exchange leaves a changed sector unsynced, which each cut keeps old or new at even odds, so the 40
/// see only one way with a chance of 2^-39; cutUntilBothWays then tops them up.
constexpr int kPowerCuts = 40;
/// Without syncing, 23 of a hundred cuts spoil a stone purchase and 25 a sale (of 6,000 cuts of each), so
/// this many find none with a chance of 0.77^80, below 1e-9; even at five standard errors below, 0.795^80
/// is about 1e-8.
constexpr int kUnsyncedPowerCuts = 80;

/// While it lives the kernel refuses every write to a file, as past the largest size it lets a file have
/// (ulimit -f). (A real full disk is in FullFileSystemTest.cpp.)
class FileSizeLimit {
public:
    FileSizeLimit() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        const rlimit nothing{0, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    void (*oldHandler_)(int);
    rlimit oldLimit_{};
};

/// By the kernel's timer: a parent that slept and then struck would come too late.
void killSelfAfter(Micros delay) {
    constexpr long kNanosPerSecond = 1'000'000'000;
    const long nanos = 1 + std::chrono::duration_cast<std::chrono::nanoseconds>(delay).count();
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec when{.it_value = {nanos / kNanosPerSecond, nanos % kNanosPerSecond}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        _exit(EXIT_FAILURE);
}

/// A game on a rich save of its own, a moment before the exchange. Each is the same as the last.
class ReadyGame : public Playtest {
public:
    ReadyGame(const ScreenExchange& exchange, const TempFolder& folder)
        : Playtest({.saveFolder = folder.path()}) {
        launch();
        EXPECT_TRUE(makeSaveRich());
        exchange.prepare(*this);
    }
};

class InterruptedExchange : public TestWithParam<ScreenExchange> {
protected:
    /// Makes the exchange undisturbed, to learn what the save may hold and when to strike. `atTheTouch` runs
    /// just before it, with the save's folder.
    void rehearse(const std::function<void(const std::string&)>& atTheTouch = {}) {
        const TempFolder folder;
        ReadyGame game(GetParam(), folder);
        before = after = savedRows();
        const int earlierWrites = disk.writes;
        Micros elapsed{};
        if (atTheTouch) atTheTouch(folder.path());
        for (int frame = 0; frame <= kSettleFrames; ++frame) {
            const auto start = Clock::now();
            frame == 0 ? GetParam().begin(game) : game.wait(1);
            elapsed += Clock::now() - start;
            const std::string rows = savedRows();
            if (std::exchange(after, rows) == rows) continue;
            duration = elapsed;
            writes = disk.writes - earlierWrites;
        }
        ASSERT_NE(after, before) << "nothing was exchanged in\n" << game.tree();
        ASSERT_THAT(game.takeFaults(), IsEmpty());
    }

    /// The writes take so little of the time that a timer seldom hits them, so every other victim dies at a
    /// write chosen at random. `when` is the share of the exchange, 0 to 1, that it lives to see.
    [[noreturn]] void playVictim(const TempFolder& folder, bool atWrite, double when) {
        ReadyGame game(GetParam(), folder);
        if (atWrite) {
            disk.breakAfter(static_cast<int>(writes * when), FaultyDisk::Fault::Kill);
        } else {
            killSelfAfter(duration * when);
        }
        GetParam().begin(game);
        game.wait(kSettleFrames);
        if (atWrite) _exit(EXIT_FAILURE);
        for (;;) pause();
    }

    void killVictim(const TempFolder& folder, bool atWrite) {
        const double when = std::uniform_real_distribution()(dice);
        const pid_t victim = fork();
        ASSERT_GE(victim, 0);
        if (victim == 0) playVictim(folder, atWrite, when);
        int status = 0;
        ASSERT_EQ(waitpid(victim, &status, 0), victim);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    }

    /// Rehearses the exchange on a disk that keeps apart what was not synced, to cut the power after any
    /// of its writes.
    PowerTrace recordForPowerCuts(const std::function<void()>& atTheTouch = {}) {
        PowerCut power;
        rehearse([&](const std::string& saveFolder) {
            if (atTheTouch) atTheTouch();
            power.startRecording(saveFolder);
        });
        return power.trace();
    }

    int randomWrite() { return std::uniform_int_distribution(1, writes)(dice); }

    /// After a cut right after that write of the exchange, the folder as the power left it.
    void cutThePower(const PowerTrace& trace, int at, const TempFolder& folder) {
        chose += trace.cutAfter(at, dice, folder.path());
    }

    /// Starts the game on what was left, and gives the rows it found.
    static std::string reopen(const TempFolder& folder) {
        Playtest game({.saveFolder = folder.path()});
        game.launch();
        EXPECT_EQ(game.exitCode(), -1);
        EXPECT_THAT(game.takeFaults(), IsEmpty());
        EXPECT_TRUE(saveIsIntact());
        return savedRows();
    }

    FaultyDisk disk;
    std::mt19937 dice{UnitTest::GetInstance()->random_seed() + std::hash<std::string>()(GetParam().name)};
    std::string before;
    std::string after;
    CutChoices chose;
    // From the first touch to the last change of the save.
    int writes = 0;
    Micros duration{};
};

TEST_P(InterruptedExchange, AKilledGameKeepsItWholeOrNotAtAll) {
    SCOPED_TRACE(Message() << "--gtest_random_seed=" << UnitTest::GetInstance()->random_seed());
    ASSERT_NO_FATAL_FAILURE(rehearse());
    for (const bool atWrite : {true, false}) {
        const TempFolder folder;
        ASSERT_NO_FATAL_FAILURE(killVictim(folder, atWrite));
        const bool midCommit = journalIsLive(folder.path());
        const std::string found = reopen(folder);
        if (found != before) {
            EXPECT_EQ(found, after);
        }
        std::cout << "killed " << (atWrite ? "at a write" : "by the timer")
                  << (midCommit ? ", in mid-commit: " : ": ")
                  << (found == before ? "not at all\n" : "whole\n");
    }
}

TEST_P(InterruptedExchange, APowerCutKeepsItWholeOrNotAtAll) {
    SCOPED_TRACE(Message() << "--gtest_random_seed=" << UnitTest::GetInstance()->random_seed());
    PowerTrace trace;
    ASSERT_NO_FATAL_FAILURE(trace = recordForPowerCuts());
    int cuts = 0;
    int whole = 0;
    const auto cutAndReopen = [&](int at) {
        SCOPED_TRACE(Message() << "cut after write " << at << " of " << writes);
        const TempFolder folder;
        cutThePower(trace, at, folder);
        ++cuts;
        const std::string found = reopen(folder);
        if (found != before) {
            EXPECT_EQ(found, after);
            ++whole;
        }
    };
    for (int cut = 0; cut < kPowerCuts; ++cut) cutAndReopen(randomWrite());
    // Every exchange rewrites sectors; sizes and names seldom change in one, so the new save's cuts show
    // those.
    cutUntilBothWays(trace, 1, writes, {CutBranch::Sector}, chose, dice, cutAndReopen);
    EXPECT_GT(chose.sectorsOld, 0);
    EXPECT_GT(chose.sectorsNew, 0);
    std::cout << cuts << " power cuts in " << writes << " writes: " << whole << " whole\n";
}

/// The same cuts on a few exchanges without syncing must spoil some, or the test above proves nothing.
class UnsyncedExchange : public InterruptedExchange {
protected:
    /// Starts the game on what was left. False when it refuses the save or finds it damaged, half made
    /// or changed otherwise.
    bool fine(const TempFolder& folder) {
        Playtest game({.saveFolder = folder.path()});
        game.launch();
        const bool opened = game.exitCode() == -1 && game.takeFaults().empty();
        if (!opened || !saveIsIntact()) return false;
        const std::string found = savedRows();
        return found == before || found == after;
    }
};

TEST_P(UnsyncedExchange, APowerCutSpoilsSomeWithoutSyncing) {
    SCOPED_TRACE(Message() << "--gtest_random_seed=" << UnitTest::GetInstance()->random_seed());
    PowerTrace trace;
    ASSERT_NO_FATAL_FAILURE(
        trace = recordForPowerCuts([] { ASSERT_TRUE(DataUtil::updateData("pragma synchronous=off")); }));
    int spoilt = 0;
    for (int cut = 0; cut < kUnsyncedPowerCuts; ++cut) {
        const TempFolder folder;
        cutThePower(trace, randomWrite(), folder);
        if (!fine(folder)) ++spoilt;
    }
    EXPECT_GT(spoilt, 0);
    std::cout << kUnsyncedPowerCuts << " power cuts in " << writes << " unsynced writes: " << spoilt
              << " spoilt\n";
}

TEST_P(InterruptedExchange, AFileSizeLimitIsReportedAndLeavesTheSaveAsItWas) {
    const TempFolder folder;
    {
        ReadyGame game(GetParam(), folder);
        before = savedRows();
        bool told = false;
        {
            const FileSizeLimit limit;
            GetParam().begin(game);
            const std::string warning = localized("Save failed: size limit");
            told = game.waitUntil([&] { return game.find("=" + warning); });
            game.wait(kSettleFrames);
        }
        EXPECT_EQ(told, GetParam().byThePlayer);
        EXPECT_THAT(game.takeFaults(), Each(HasSubstr("save failed")));
        // With room again, the play clock must not write what memory has kept of the exchange. (A restock
        // that is due it rightly tries again.)
        if (GetParam().byThePlayer) game.wait(kSettleFrames);
    }
    EXPECT_EQ(reopen(folder), before);
}

INSTANTIATE_TEST_SUITE_P(Screens, InterruptedExchange, ValuesIn(screenExchanges()), PrintToStringParamName());

std::vector<ScreenExchange> someHubExchanges() {
    std::vector<ScreenExchange> some;
    for (const ScreenExchange& exchange : screenExchanges()) {
        if (std::set<std::string>{"BuyStones", "Sell"}.contains(exchange.name)) some.push_back(exchange);
    }
    return some;
}

INSTANTIATE_TEST_SUITE_P(Screens, UnsyncedExchange, ValuesIn(someHubExchanges()), PrintToStringParamName());

}  // namespace
