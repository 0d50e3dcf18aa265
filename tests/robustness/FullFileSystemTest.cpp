// An exchange, and a start, on a file system that is really full: a small one of its own, filled to the last
// byte.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "GameClass/Config/Localized.h"
#include "GameClass/Tools/Storage/DataUtil.h"
#include "engine/core/Files.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/ScreenExchanges.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/RichSave.h"
#include "tools/playtest/TempFolder.h"

using namespace testing;

namespace {

/// Room for a rich save and its journal several times over.
constexpr const char* kMountOptions = "size=1m";
/// What a child that cannot mount answers, after it has said why.
constexpr int kCannotMount = 77;

/// Writes `text` to a file outside the process, as `/proc/self/uid_map` wants it: in one write.
bool writeOnce(const std::string& path, const std::string& text) {
    const int file = open(path.c_str(), O_WRONLY);
    const bool written = file >= 0 && write(file, text.data(), text.size()) == ssize_t(text.size());
    if (file >= 0) close(file);
    return written;
}

/// Gives this process mounts of its own: as root, or else as root of a user namespace of its own. Empty
/// when that worked, or why not.
std::string ownMounts() {
    if (unshare(CLONE_NEWNS) != 0) {
        const std::string asRoot = std::strerror(errno);
        const uid_t user = getuid();
        const gid_t group = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return "neither unshare(CLONE_NEWNS) (" + asRoot + ") nor unshare(CLONE_NEWUSER|CLONE_NEWNS) (" +
                   std::strerror(errno) + ") is allowed here";
        }
        if (!writeOnce("/proc/self/setgroups", "deny") ||
            !writeOnce("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") ||
            !writeOnce("/proc/self/gid_map", "0 " + std::to_string(group) + " 1"))
            return std::string("a user namespace cannot map its user: ") + std::strerror(errno);
    }
    // Or the mount would be seen outside, where it would outlive the child.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("cannot make the mounts private: ") + std::strerror(errno);
    return {};
}

/// Writes to a new file in `folder` until not one byte more fits. The space that other files have taken
/// and not filled, such as the rest of the save's last page, cannot be taken from them.
void fill(const std::string& folder) {
    const int filler = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(filler, 0) << std::strerror(errno);
    std::vector<char> chunk(1 << 16, 'f');
    for (std::size_t size = chunk.size(); size > 0; size /= 2) {
        while (write(filler, chunk.data(), size) > 0) {
        }
        ASSERT_EQ(errno, ENOSPC) << std::strerror(errno);
    }
    close(filler);
    struct statvfs room {};
    ASSERT_EQ(statvfs(folder.c_str(), &room), 0);
    ASSERT_EQ(room.f_bfree, 0u);
}

/// Removes what `fill` wrote and starts the game again, which must then open the save with the rows it held
/// `before` the disk was full.
void expectFoundAfterFreeing(Playtest& game, const std::string& folder, const std::string& before) {
    ASSERT_EQ(unlink((folder + "/filler").c_str()), 0);
    game.restart();
    game.launch();
    EXPECT_EQ(game.exitCode(), -1);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
    EXPECT_TRUE(saveIsIntact());
    EXPECT_EQ(savedRows(), before);
}

/// In the child: the game on a rich save in a file system of its own, which fills up just before the
/// player makes an exchange. A clean start has no journal yet, so the exchange has to make one on the full
/// disk; selling many pieces needs more room for it than the play clock's small commits took.
void sellOnAFullDisk(const std::string& folder) {
    const ScreenExchange exchange = screenExchange("SellMany");
    Playtest game({.saveFolder = folder});
    game.launch();
    ASSERT_TRUE(makeSaveRich());
    game.restart();
    game.launch();
    exchange.prepare(game);
    const std::string before = savedRows();

    ASSERT_NO_FATAL_FAILURE(fill(folder));
    exchange.begin(game);
    const std::string warning = localized("Save failed: disk full");
    EXPECT_TRUE(game.waitUntil([&] { return game.find("=" + warning); })) << game.tree();
    game.wait(kSettleFrames);
    EXPECT_THAT(game.takeFaults(), Each(HasSubstr("save failed")));
    EXPECT_EQ(game.exitCode(), -1);

    expectFoundAfterFreeing(game, folder, before);
}

/// In the child: a rich save whose last commit was cut short, so that the next start has to copy it and its
/// live journal beside them to check the rollback first, and a disk filled before that start. The copy is
/// a new file, which needs blocks that nobody has.
void startWithALiveJournalOnAFullDisk(const std::string& folder) {
    const std::string save = folder + "/halvenstroGame.db";
    FaultyDisk disk;
    Playtest game({.saveFolder = folder});
    game.launch();
    ASSERT_TRUE(makeSaveRich());
    const std::string before = savedRows();
    {
        DataUtil::Transaction transaction;
        ASSERT_TRUE(DataUtil::updateData("update user set gold=gold+1"));
        disk.breakAfter(2, FaultyDisk::Fault::Lasting);
        ASSERT_FALSE(transaction.commit());
    }
    game.restart();
    disk.heal();
    game.takeFaults();
    ASSERT_TRUE(journalIsLive(folder));
    const std::optional<std::string> cut = engine::readFile(save);
    const std::optional<std::string> journal = engine::readFile(save + "-journal");

    ASSERT_NO_FATAL_FAILURE(fill(folder));
    game.launch();
    game.wait(kSettleFrames);
    EXPECT_TRUE(game.logged("cannot copy the save to check it")) << "the start did not come to the copy";
    EXPECT_THAT(game.takeFaults(),
                ElementsAre(AllOf(HasSubstr(save), HasSubstr("the disk is full"),
                                  HasSubstr("Free some space"), Not(HasSubstr("Move it away")))));
    EXPECT_EQ(game.exitCode(), 1);
    EXPECT_TRUE(engine::readFile(save) == cut);
    EXPECT_TRUE(engine::readFile(save + "-journal") == journal);
    EXPECT_FALSE(engine::readFile(save + "-check") || engine::readFile(save + "-check-journal"));

    // With room again, the next start rolls the cut commit back.
    expectFoundAfterFreeing(game, folder, before);
    EXPECT_FALSE(journalIsLive(folder));
}

/// Runs `play` in a forked child that has mounts of its own and a small file system of its own on the save's
/// folder, which it is given. Where no mounts of its own can be had, the test is skipped and says why.
void onAFileSystemOfItsOwn(void (*play)(const std::string& folder)) {
    const TempFolder folder;
    int reasons[2];
    ASSERT_EQ(pipe(reasons), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(reasons[0]);
        const std::string whyNot = ownMounts();
        if (!whyNot.empty()) {
            (void)!write(reasons[1], whyNot.data(), whyNot.size());
            _exit(kCannotMount);
        }
        if (mount("tmpfs", folder.path().c_str(), "tmpfs", 0, kMountOptions) == 0) {
            play(folder.path());
        } else {
            ADD_FAILURE() << "cannot mount a file system on the save's folder: " << std::strerror(errno);
        }
        // Its failures are printed already; the parent learns only whether there were any.
        _exit(Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    close(reasons[1]);
    std::string whyNot;
    char buffer[256];
    for (ssize_t got; (got = read(reasons[0], buffer, sizeof buffer)) > 0;) whyNot.append(buffer, got);
    close(reasons[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the game died of signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == kCannotMount) GTEST_SKIP() << "no file system of its own: " << whyNot;
    EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "the child's failures are above";
}

TEST(FullFileSystem, AnExchangeIsReportedAsADiskFullAndTheSaveStaysAsItWas) {
    onAFileSystemOfItsOwn(sellOnAFullDisk);
}

TEST(FullFileSystem, AStartThatCannotCopyTheSaveToCheckItIsRefusedAsADiskFullAndLeavesBothFiles) {
    onAFileSystemOfItsOwn(startWithALiveJournalOnAFullDisk);
}

}  // namespace
