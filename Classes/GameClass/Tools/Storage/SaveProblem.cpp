#include "GameClass/Tools/Storage/SaveProblem.h"

#include <sqlite3.h>

SaveProblem problemOf(int code) {
    switch (code & 0xff) {
        case SQLITE_OK: return SaveProblem::None;
        case SQLITE_FULL: return SaveProblem::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM: return SaveProblem::WriteProtected;
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:  // a table that is not as the game made it
            return SaveProblem::Damaged;
        case SQLITE_NOTADB: return SaveProblem::NotASave;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SaveProblem::InUse;
        default: return SaveProblem::DiskFailed;
    }
}

const char* openProblemText(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull: return "the disk is full";
        case SaveProblem::WriteProtected: return "the file is write-protected";
        case SaveProblem::Damaged: return "the file is damaged";
        case SaveProblem::InUse: return "another copy of the game is using it";
        // A damaged first page deciphers to no header at all, as another file or another pass phrase does.
        case SaveProblem::NotASave: return "the file is damaged, or is not a save of this game";
        default: return "the disk could not read or write it";
    }
}

const char* saveFailedKey(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::DiskFull: return "Save failed: disk full";
        case SaveProblem::WriteProtected: return "Save failed: write-protected";
        case SaveProblem::Damaged:
        case SaveProblem::NotASave: return "Save failed: damaged";
        case SaveProblem::InUse: return "Save failed: in use";
        default: return "Save failed";
    }
}
