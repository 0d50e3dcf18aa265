/*
 * Picks the folder for the save and guards it with a flock on the folder itself, so no lock file
 * is left behind. The constructor does not throw on a refusal but puts it into error_, and the
 * lock lasts as long as the descriptor is open.
 */
#include "platform/desktop/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

std::string defaultSaveFolder() {
    // A relative data folder would follow the folder the game was started from, so it counts as unset.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/') return std::string(data) + "/halvenstro";
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.local/share/halvenstro" : "";
}

SaveFolderLock::SaveFolderLock(const std::string& folder) {
    if (folder.empty()) {
        error_ = "HOME is not set, so there is no save folder; choose one with --save DIR";
        return;
    }
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // O_CLOEXEC keeps a program started from the game from inheriting the descriptor, and the lock
    // with it.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0 || access(folder.c_str(), W_OK) != 0) {
        error_ = "cannot use the save folder \"" + folder +
                 "\": " + (failure ? failure.message() : std::strerror(errno)) +
                 "; choose another with --save DIR";
    } else if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Only EWOULDBLOCK means that the lock is held elsewhere; a file system that has no flock
        // does not stop the game.
        error_ = "another Halvenstro is already using the save folder " + folder +
                 "; close it first, or choose another folder with --save DIR";
    }
}

SaveFolderLock::~SaveFolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}
