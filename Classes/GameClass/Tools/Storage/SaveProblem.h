/// Why the save could not be opened or written, in words that tell the player what to do about it.
#pragma once

enum class SaveProblem {
    None,
    DiskFull,
    WriteProtected,
    Damaged,
    InUse,       ///< by another copy of the game
    NotASave,    ///< or a save under another pass phrase, or one whose first page is damaged
    DiskFailed,  ///< the disk refused to read or write, for no reason it gave
};

/// From SQLite's extended result code.
SaveProblem problemOf(int code);
/// Completes "The save cannot be opened: ". The message box is not translated.
const char* openProblemText(SaveProblem problem);
/// The string-table key of the toast that tells of a save that failed.
const char* saveFailedKey(SaveProblem problem);
