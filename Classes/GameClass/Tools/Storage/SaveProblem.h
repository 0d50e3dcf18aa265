/// Why the save could not be opened or written, in words that tell the player what to do about it.
#pragma once

#include <string>

enum class SaveProblem {
    None,
    DiskFull,
    TooLarge,  ///< the file reached the largest size that this process may write (ulimit -f)
    WriteProtected,
    Damaged,
    InUse,        ///< by another copy of the game
    NotASave,     ///< or a save under another pass phrase, or one whose first page is damaged
    GameFault,    ///< the game's own statement failed: its tables are not as this game makes them
    NotReadBack,  ///< an earlier failure left the stores unread, so the change was not trusted
    DiskFailed,   ///< the disk refused to read or write, for no reason it gave
};

/// From SQLite's extended result code and the system's error number of the same failure. A short write
/// that SQLite calls a full disk is a file-size limit when the disk at `folder` still has room.
SaveProblem problemOf(int code, int systemError = 0, const std::string& folder = {});
/// From the error number of a file operation outside SQLite.
SaveProblem problemOfErrno(int systemError);

/// Completes "The save cannot be opened: ". The message box is not translated.
const char* openProblemText(SaveProblem problem);
/// What the player can do about a save that cannot be opened.
const char* openProblemAdvice(SaveProblem problem);
/// The string-table key of the toast that tells of a save that failed.
const char* saveFailedKey(SaveProblem problem);
