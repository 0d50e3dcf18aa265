#include "GameClass/Tools/Storage/SaveProblem.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

namespace {

struct Telling {
    SaveProblem problem;
    const char* cause;   ///< at the start
    const char* advice;  ///< at the start
    const char* toastKey;
};

constexpr const char* kMoveAway = "Move it away, with its journal if there is one, to start afresh.";

// The first row is also what is said of a problem that has none of its own.
constexpr Telling kTellings[] = {
    {SaveProblem::DiskFailed, "the disk could not read or write it",
     "Check the disk, then start the game again.", "Save failed"},
    {SaveProblem::DiskFull, "the disk is full", "Free some space on the disk, then start the game again.",
     "Save failed: disk full"},
    {SaveProblem::TooLarge, "the file has reached the largest size this system allows it (ulimit -f)",
     "Raise that limit, then start the game again.", "Save failed: size limit"},
    {SaveProblem::WriteProtected, "the file is write-protected",
     "Make the file and its folder writable, then start the game again.", "Save failed: write-protected"},
    {SaveProblem::Damaged, "the file is damaged", kMoveAway, "Save failed: damaged"},
    {SaveProblem::InUse, "another copy of the game is using it",
     "Close the other copy of the game, then start this one again.", "Save failed: in use"},
    // A damaged first page deciphers to no header at all, as another file or another pass phrase does.
    {SaveProblem::NotASave, "the file is damaged, or is not a save of this game", kMoveAway,
     "Save failed: damaged"},
    {SaveProblem::GameFault, "its tables are not as this version of the game makes them",
     "Play it with the version of the game that made it, or move it away, with its journal if there is "
     "one, to start afresh.",
     "Save failed: game fault"},
    {SaveProblem::NotReadBack, "the game could not read it back after a failed save", "Start the game again.",
     "Save failed: not read back"},
};

const Telling& tellingOf(SaveProblem problem) {
    const auto found = std::ranges::find(kTellings, problem, &Telling::problem);
    return found == std::end(kTellings) ? kTellings[0] : *found;
}

/// SQLite calls any short write a full disk, but a file-size limit cuts writes short too.
bool roomOnDisk(const std::string& folder) {
    rlimit limit{};
    struct statvfs disk {};
    const bool limited = getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
    return limited && !folder.empty() && statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail > 0;
}

}  // namespace

SaveProblem problemOf(int code, int systemError, const std::string& folder) {
    switch (code & 0xff) {
        case SQLITE_OK: return SaveProblem::None;
        case SQLITE_FULL: return roomOnDisk(folder) ? SaveProblem::TooLarge : SaveProblem::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM: return SaveProblem::WriteProtected;
        case SQLITE_CORRUPT: return SaveProblem::Damaged;
        // A statement that SQLite cannot prepare or run names a table or column the file does not have.
        case SQLITE_ERROR: return SaveProblem::GameFault;
        case SQLITE_NOTADB: return SaveProblem::NotASave;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SaveProblem::InUse;
        default: return problemOfErrno(systemError);
    }
}

SaveProblem problemOfErrno(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT: return SaveProblem::DiskFull;
        case EFBIG: return SaveProblem::TooLarge;
        case EACCES:
        case EPERM:
        case EROFS: return SaveProblem::WriteProtected;
        default: return SaveProblem::DiskFailed;
    }
}

const char* openProblemText(SaveProblem problem) {
    return tellingOf(problem).cause;
}

const char* openProblemAdvice(SaveProblem problem) {
    return tellingOf(problem).advice;
}

const char* saveFailedKey(SaveProblem problem) {
    return tellingOf(problem).toastKey;
}
