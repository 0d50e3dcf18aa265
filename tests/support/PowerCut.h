/// Stands between SQLite and the real files, under the cipher, and keeps apart what a power cut could take
/// back: whatever was written to a file since its last sync may have reached the disk or not, sector by
/// sector, and so may a change of its size; a file made or deleted since its folder was last synced may be
/// there or not.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

/// What a cut decides at even odds, file by file.
enum class CutBranch {
    Sector,  ///< an unsynced sector whose bytes changed: as synced, or as written since
    Size,    ///< a file whose size changed since its sync: the synced size, or the new one
    Entry,   ///< a file made or deleted since its folder was synced: as the folder was, or as now
};

/// How often a cut took each outcome, counted only where the two differ, so that a test can show that
/// every branch of the model ran.
struct CutChoices {
    int sectorsOld = 0;  ///< an unsynced sector whose bytes changed, kept as synced
    int sectorsNew = 0;
    int sizesOld = 0;  ///< a file whose size changed since its sync, kept at the synced size
    int sizesNew = 0;
    int entriesOld = 0;  ///< a file made or deleted since its folder was synced, left as the folder was
    int entriesNew = 0;

    CutChoices& operator+=(const CutChoices& other);
    /// Whether cuts have taken `branch` both ways.
    bool bothWays(CutBranch branch) const;
};

/// What the files held when recording started, and every change since, so that the power can be cut again
/// and again at any write.
class PowerTrace {
public:
    /// The unit a disk writes whole. 512 bytes is the smallest there is, and SQLite plans for it (it pads
    /// its journal's headers to 512 bytes), so every outcome of a disk with larger sectors is among these.
    static constexpr int kSectorBytes = 512;

    /// Writes recorded, truncations not counted.
    int writes() const;
    /// Puts into `folder`, under their own names, the files of the recorded folder as a cut right after the
    /// `writes`-th recorded write could leave them: each sector changed since its file's last sync old or
    /// new, the size old or new, and a file made or deleted since its folder's last sync there or not. A
    /// sector that was never synced reads as zeros.
    CutChoices cutAfter(int writes, std::mt19937& dice, const std::string& folder) const;
    /// The same files exactly as they were right after that write, as a killed process leaves them.
    void copyAfter(int writes, const std::string& folder) const;
    /// The writes, counted from 1, after which the file of that name in the recorded folder stopped being a
    /// live journal: its first byte turned to zero, or it was emptied or deleted.
    std::vector<int> journalEnds(const std::string& name) const;
    /// The writes, counted from 1, after which a cut decides `branch` at least once. A sector or a size is
    /// counted only in a file whose name the folder holds for good, as the cut could otherwise leave the file
    /// out and decide nothing of it.
    std::vector<int> writesThatDecide(CutBranch branch) const;

private:
    friend class PowerCut;

    struct File {
        std::string synced;  ///< as the disk holds it for good
        std::string current;
        std::set<sqlite3_int64> unsyncedSectors;
        bool exists = false;
        bool listed = false;       ///< by its folder as the disk holds that for good
        bool listsFolder = false;  ///< its next sync also syncs its folder
    };
    struct Change {
        enum Kind {
            Write,
            Truncate,
            Sync,
            Open,    ///< by SQLite, which makes the file if it is not there
            Appear,  ///< found made since by another hand, with `bytes`
            Delete,
        };
        Kind kind;
        std::string path;
        sqlite3_int64 offset = 0;  ///< where a write starts; the new size
        std::string bytes;
        bool withFolder = false;  ///< an opened file lists its folder at its next sync; a deletion syncs it
    };
    using Files = std::map<std::string, File>;

    static void apply(Files& files, const Change& change);
    static bool decides(const File& file, CutBranch branch);
    static void syncFolderOf(Files& files, const std::string& path);
    /// The files right after that write.
    Files replay(int writes) const;
    bool inFolder(const std::string& path) const;

    std::string folder_;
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

    /// Forgets what was recorded, and records from now on what happens to the files in `folder`. The files
    /// there that this layer has not seen are taken to be on the disk for good.
    void startRecording(const std::string& folder);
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
    /// Files made or deleted by another hand, such as a plain copy, are seen when SQLite next opens one.
    void noticeOthers(const std::string& opening);
    void takeAsDurable(const std::string& path);

    sqlite3_vfs* real_;
    std::map<const sqlite3_file*, std::string> paths_;
    PowerTrace::Files files_;
    PowerTrace trace_;
    bool recording_ = false;
};

/// The most cuts that `cutUntil` makes. Where each of them decides what is still missing at even odds, all
/// of them miss it with a chance of at most 2^-24, below 6e-8.
inline constexpr int kTopUpCuts = 24;

/// Few cuts fall where some outcomes can be drawn at all, so a test's cuts are topped up there: `cutAt`
/// cuts after writes drawn from `writes`, until `done` or kTopUpCuts cuts.
void cutUntil(const std::vector<int>& writes, std::mt19937& dice, const std::function<bool()>& done,
              const std::function<void(int write)>& cutAt);
/// Tops up the cuts after writes `first` to `last` of `trace` where each of `branches` is decided, until
/// `chose` has seen it both ways.
void cutUntilBothWays(const PowerTrace& trace, int first, int last, std::initializer_list<CutBranch> branches,
                      const CutChoices& chose, std::mt19937& dice,
                      const std::function<void(int write)>& cutAt);
