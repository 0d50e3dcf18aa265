/// SQLite's default file layer with the page cipher on top: pages are plain in memory and enciphered on disk,
/// in the database and in its rollback journal. Any other kind of file is refused, so no plain page leaks.
#pragma once

#include <sqlite3.h>

#include "GameClass/Tools/Storage/PageCipher.h"

/// Registered for as long as it lives, which must be longer than any connection that uses it.
class CipherVfs : private sqlite3_vfs {
public:
    static constexpr const char* kName = "halvenstro-cipher";

    explicit CipherVfs(const CipherKey& key);
    ~CipherVfs();
    CipherVfs(const CipherVfs&) = delete;
    CipherVfs& operator=(const CipherVfs&) = delete;

    /// The system's error number of the last write that failed since `forgetWriteError`, 0 if none did.
    /// SQLite's own, read when it reports the failure, may by then belong to a later call of its rollback.
    int writeError() const { return writeError_; }
    void forgetWriteError() { writeError_ = 0; }

private:
    static int open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags);

    sqlite3_vfs* below_;
    CipherKey key_;
    int writeError_ = 0;
};
