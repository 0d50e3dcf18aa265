/// Stands between SQLite and the real files, under the cipher, and breaks reads or writes on request.
#pragma once

#include <sqlite3.h>

#include <map>

/// It must exist before the save is opened and until it is closed. There is one at a time.
class FaultyDisk : private sqlite3_vfs {
public:
    enum class Fault {
        Once,     ///< that one write fails
        Lasting,  ///< it and all later writes fail, until `heal`
        Kill,     ///< the process is killed instead of making it
    };

    FaultyDisk();
    ~FaultyDisk();

    /// Lets `allowed` more writes through.
    void breakAfter(int allowed, Fault fault);
    void heal();
    /// Whether the write chosen by `breakAfter` has been reached.
    bool struck() const { return writes > breakAt_; }

    bool readsFail = false;
    /// What a broken write answers.
    int writeFailure = SQLITE_IOERR_WRITE;
    int opens = 0;   ///< of the database
    int writes = 0;  ///< to the database and its journal
    int bytesMoved = 0;

private:
    static int open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags);
    static int read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset);
    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset);

    struct Methods : sqlite3_io_methods {
        const sqlite3_io_methods* real;
        FaultyDisk* disk;
    };

    sqlite3_vfs* real_;
    std::map<const sqlite3_io_methods*, Methods> methods_;
    int breakAt_;
    Fault fault_ = Fault::Once;
};
