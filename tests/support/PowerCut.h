/// Stands between SQLite and the real files, under the cipher, and keeps apart what a power cut could take
/// back: whatever was written to a file since its last sync may have reached the disk or not, sector by
/// sector, and so may a change of its size.
#pragma once

#include <sqlite3.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

/// What the files held when recording started, and every change since, so that the power can be cut again
/// and again at any write.
class PowerTrace {
public:
    /// The unit a disk writes whole. 512 bytes is the smallest there is, and SQLite plans for it (it pads
    /// its journal's headers to 512 bytes), so every outcome of a disk with larger sectors is among these.
    static constexpr int kSectorBytes = 512;

    /// Writes recorded, truncations not counted.
    int writes() const;
    /// Puts into `folder`, under their own names, the files as a cut right after the `writes`-th recorded
    /// write could leave them: each sector changed since its file's last sync old or new, the size old or
    /// new, and a file never synced perhaps gone. A sector that was never synced reads as zeros.
    void cutAfter(int writes, std::mt19937& dice, const std::string& folder) const;

private:
    friend class PowerCut;

    struct File {
        std::string synced;
        std::string current;
        std::set<sqlite3_int64> unsyncedSectors;
        bool named = false;  ///< it has been synced, and with it its entry in the folder
    };
    struct Change {
        enum Kind { Write, Truncate, Sync, Delete };
        Kind kind;
        std::string path;
        sqlite3_int64 offset = 0;  ///< where a write starts; the new size
        std::string bytes;
    };
    using Files = std::map<std::string, File>;

    static void apply(Files& files, const Change& change);

    Files atStart_;
    std::vector<Change> changes_;
};

/// It must exist before the save is opened and until it is closed. It takes the place of the default file
/// layer, so that the cipher is built on it. There is one at a time.
class PowerCut : private sqlite3_vfs {
public:
    static constexpr const char* kName = "power-cut";

    PowerCut();
    ~PowerCut();
    PowerCut(const PowerCut&) = delete;
    PowerCut& operator=(const PowerCut&) = delete;

    /// Forgets what was recorded, and records from now on.
    void startRecording();
    const PowerTrace& trace() const { return trace_; }

private:
    static int open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags);
    static int remove(sqlite3_vfs* vfs, const char* path, int syncFolder);
    static int close(sqlite3_file* file);
    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset);
    static int truncate(sqlite3_file* file, sqlite3_int64 size);
    static int sync(sqlite3_file* file, int flags);
    static const sqlite3_io_methods kMethods;

    void happen(PowerTrace::Change change);

    sqlite3_vfs* real_;
    std::map<const sqlite3_file*, std::string> paths_;
    PowerTrace::Files files_;
    PowerTrace trace_;
    bool recording_ = false;
};
