/*
 * Models what a disk holds for good beside what the files hold now, and rebuilds from that the
 * states a power cut could leave. The file operations of `PowerCut` call the real layer first and
 * report each success to `happen`, which moves the live model on and, while recording, keeps the
 * change. `PowerTrace` later replays those changes from the snapshot made by `startRecording`,
 * through the same `apply`, so live model and replay follow one set of rules. The cut functions at
 * the end draw writes where a wanted choice is still open.
 */
#include "tests/support/PowerCut.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "GameClass/Tools/Storage/FileLayer.h"
#include "engine/core/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr sqlite3_int64 kSector = PowerTrace::kSectorBytes;

/// Sector `index` of `bytes`, zeros past its end.
std::string sector(const std::string& bytes, sqlite3_int64 index) {
    // `std::string::copy` stops at the end of `bytes`, so the zeros stay behind a short last
    // sector: of 700 bytes, sector 1 holds 188 and then 324 zeros. The check on `start` is needed
    // as `copy` throws when it lies past the end.
    std::string out(kSector, '\0');
    const auto start = static_cast<std::size_t>(index * kSector);
    if (start < bytes.size()) bytes.copy(out.data(), kSector, start);
    return out;
}

// Marks each sector touched from byte `from` up to, but not including, `to`: 500 to 1030 marks
// sectors 0, 1 and 2. A sector marked without need does no harm, as a cut also compares its bytes.
void markUnsynced(std::set<sqlite3_int64>& sectors, sqlite3_int64 from, sqlite3_int64 to) {
    for (sqlite3_int64 index = from / kSector; index * kSector < to; ++index) sectors.insert(index);
}

sqlite3_int64 longer(const std::string& one, const std::string& other) {
    return static_cast<sqlite3_int64>(std::max(one.size(), other.size()));
}

/// Picks the outcome as the disk last held it, or as written since, and counts the pick.
bool keepsOld(std::mt19937& dice, int& old, int& renewed) {
    const bool kept = std::bernoulli_distribution()(dice);
    ++(kept ? old : renewed);
    return kept;
}

std::string folderOf(const std::string& path) {
    return fs::path(path).parent_path().string();
}

std::string baseName(const std::string& path) {
    return fs::path(path).filename().string();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// SQLite's rollback journal opens with a magic number whose first byte is not zero, so one byte
// tells a valid header from a zeroed one.
bool isLiveJournal(const std::string& bytes) {
    return !bytes.empty() && bytes.front() != 0;
}

}  // namespace

CutChoices& CutChoices::operator+=(const CutChoices& other) {
    sectorsOld += other.sectorsOld;
    sectorsNew += other.sectorsNew;
    sizesOld += other.sizesOld;
    sizesNew += other.sizesNew;
    entriesOld += other.entriesOld;
    entriesNew += other.entriesNew;
    return *this;
}

bool CutChoices::bothWays(CutBranch branch) const {
    switch (branch) {
        case CutBranch::Sector: return sectorsOld > 0 && sectorsNew > 0;
        case CutBranch::Size: return sizesOld > 0 && sizesNew > 0;
        case CutBranch::Entry: return entriesOld > 0 && entriesNew > 0;
    }
    return false;
}

// The numbering that `replay` and `writesThatDecide` use too: only `Change::Write` moves it on.
int PowerTrace::writes() const {
    return static_cast<int>(std::ranges::count(changes_, Change::Write, &Change::kind));
}

void PowerTrace::apply(Files& files, const Change& change) {
    File& file = files[change.path];
    std::string& bytes = file.current;
    switch (change.kind) {
        case Change::Write: {
            const auto end = static_cast<std::size_t>(change.offset) + change.bytes.size();
            // Starts at the old end if the write begins beyond it, since the gap is filled with
            // zeros and is just as unsynced. A write of 100 bytes at 2048 into a file of 600 marks
            // sectors 1 to 4.
            markUnsynced(file.unsyncedSectors, std::min<sqlite3_int64>(change.offset, bytes.size()),
                         static_cast<sqlite3_int64>(end));
            if (bytes.size() < end) bytes.resize(end);
            change.bytes.copy(bytes.data() + change.offset, change.bytes.size());
            break;
        }
        case Change::Truncate:
            // Must come before the resize, which loses the old size. Cutting 2000 bytes down to
            // 1000 marks sectors 1 to 3, so a cut can still bring back what was synced there.
            markUnsynced(file.unsyncedSectors, change.offset, static_cast<sqlite3_int64>(bytes.size()));
            bytes.resize(static_cast<std::size_t>(change.offset));
            break;
        case Change::Sync:
            // Sized first, so that each copied sector has room. Unmarked sectors need no copy, as
            // they already agree; a marked one may lie past the end after a truncation and is
            // skipped.
            file.synced.resize(bytes.size());
            for (const sqlite3_int64 index : file.unsyncedSectors) {
                const auto start = static_cast<std::size_t>(index * kSector);
                if (start < bytes.size()) bytes.copy(file.synced.data() + start, kSector, start);
            }
            file.unsyncedSectors.clear();
            // SQLite syncs the folder only at the first sync of a journal it has just opened to create.
            if (std::exchange(file.listsFolder, false)) syncFolderOf(files, change.path);
            break;
        case Change::Open:
            if (!file.exists) {
                // Made anew: nothing of it is on the disk for good, not even its name.
                file.exists = true;
                // A deletion leaves `synced` as it was, so bytes of an earlier file of this name
                // may still be in it. Marking them lets a cut show them until the new file is
                // synced.
                markUnsynced(file.unsyncedSectors, 0, static_cast<sqlite3_int64>(file.synced.size()));
            }
            // Or-ed in, so that opening the file again without the flag does not drop a folder
            // sync still owed.
            file.listsFolder |= change.withFolder;
            break;
        case Change::Appear:
            // Another hand wrote it, and nothing says that it synced any of it.
            file.exists = true;
            bytes = change.bytes;
            markUnsynced(file.unsyncedSectors, 0, longer(file.synced, bytes));
            break;
        case Change::Delete:
            file.exists = false;
            bytes.clear();
            file.unsyncedSectors.clear();
            if (change.withFolder) syncFolderOf(files, change.path);
            if (!file.listed) files.erase(change.path);
            break;
    }
}

// Settles names only: each known file in the folder becomes listed if it exists and unlisted if
// not. Its contents stay as unsynced as they were, so a new file can be there for good and still
// lose its bytes.
void PowerTrace::syncFolderOf(Files& files, const std::string& path) {
    const std::string folder = folderOf(path);
    for (auto named = files.begin(); named != files.end();) {
        File& file = named->second;
        if (folderOf(named->first) == folder) file.listed = file.exists;
        named = file.listed || file.exists ? std::next(named) : files.erase(named);
    }
}

// Stops right after the write, so a sync that follows it is not yet applied: of write, sync,
// write, `replay(1)` gives the first write unsynced and `replay(2)` gives it synced. Zero gives
// the starting state, and a number beyond the last write gives the final one.
PowerTrace::Files PowerTrace::replay(int writes) const {
    Files files = atStart_;
    for (auto change = changes_.begin(); change != changes_.end() && writes > 0; ++change) {
        apply(files, *change);
        if (change->kind == Change::Write) --writes;
    }
    return files;
}

// Files elsewhere, such as a copy in a temporary folder, are no part of what the next start finds.
bool PowerTrace::inFolder(const std::string& path) const {
    return folderOf(path) == folder_;
}

// The map yields its paths in order, so the same dice in the same state give the same cut.
CutChoices PowerTrace::cutAfter(int writes, std::mt19937& dice, const std::string& folder) const {
    CutChoices chose;
    for (const auto& [path, file] : replay(writes)) {
        if (!inFolder(path)) continue;
        bool there = file.exists;
        // The dice are thrown only where the two outcomes differ, here and below, so that the
        // counts hold real choices. Keeping the old entry means that a new file is missing or a
        // deleted one is back.
        if (file.listed != file.exists && keepsOld(dice, chose.entriesOld, chose.entriesNew))
            there = file.listed;
        if (!there) continue;
        // A file deleted since, but still named by the folder, is back as the disk last held it.
        if (!file.exists) {
            writeFile(folder + "/" + baseName(path), file.synced);
            continue;
        }
        // Built from whole sectors over the longer of the two states, then brought to one of the
        // two sizes. A file synced at 1024 bytes and grown to 1536 can end at 1024, or at 1536
        // with its third sector still zeros, because size and sectors are drawn apart.
        std::string image;
        for (sqlite3_int64 index = 0; index * kSector < longer(file.synced, file.current); ++index) {
            const std::string old = sector(file.synced, index);
            const std::string renewed = sector(file.current, index);
            const bool differs = file.unsyncedSectors.contains(index) && old != renewed;
            image += differs && keepsOld(dice, chose.sectorsOld, chose.sectorsNew) ? old : renewed;
        }
        const bool resized = file.synced.size() != file.current.size();
        image.resize(resized && keepsOld(dice, chose.sizesOld, chose.sizesNew) ? file.synced.size()
                                                                               : file.current.size());
        writeFile(folder + "/" + baseName(path), image);
    }
    return chose;
}

void PowerTrace::copyAfter(int writes, const std::string& folder) const {
    for (const auto& [path, file] : replay(writes)) {
        if (inFolder(path) && file.exists) writeFile(folder + "/" + baseName(path), file.current);
    }
}

std::vector<int> PowerTrace::journalEnds(const std::string& name) const {
    const std::string journal = folder_ + "/" + name;
    std::vector<int> ends;
    Files files = atStart_;
    int writes = 0;
    for (const Change& change : changes_) {
        const bool wasLive = isLiveJournal(files[journal].current);
        apply(files, change);
        if (change.kind != Change::Write) continue;
        ++writes;
        if (wasLive && !isLiveJournal(files[journal].current)) ends.push_back(writes);
    }
    return ends;
}

// Repeats the conditions under which `cutAfter` throws its dice. The two must change together, or
// cuts are topped up at writes where nothing is drawn.
bool PowerTrace::decides(const File& file, CutBranch branch) {
    if (branch == CutBranch::Entry) return file.listed != file.exists;
    if (!file.listed || !file.exists) return false;
    if (branch == CutBranch::Size) return file.synced.size() != file.current.size();
    return std::ranges::any_of(file.unsyncedSectors, [&](sqlite3_int64 index) {
        return sector(file.synced, index) != sector(file.current, index);
    });
}

// Carries one model through all the changes instead of replaying from the start for each write. It
// is judged right after the write, in the state that `replay` gives for the same number.
std::vector<int> PowerTrace::writesThatDecide(CutBranch branch) const {
    std::vector<int> deciding;
    Files files = atStart_;
    int writes = 0;
    for (const Change& change : changes_) {
        apply(files, change);
        if (change.kind != Change::Write) continue;
        ++writes;
        const bool decided = std::ranges::any_of(
            files, [&](const auto& named) { return inFolder(named.first) && decides(named.second, branch); });
        if (decided) deciding.push_back(writes);
    }
    return deciding;
}

void cutUntil(const std::vector<int>& writes, std::mt19937& dice, const std::function<bool()>& done,
              const std::function<void(int write)>& cutAt) {
    // With no writes, `size() - 1` would wrap around and the draw would index past the end. The
    // function then returns with `done` unmet, so a caller that depends on the outcome has to
    // check it.
    if (writes.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, writes.size() - 1);
    for (int cut = 0; cut < kTopUpCuts && !done(); ++cut) cutAt(writes[pick(dice)]);
}

// `chose` is read again before each cut, so `cutAt` must add its result to that same object;
// otherwise each branch uses up all its cuts. Each branch has its own allowance of `kTopUpCuts`.
void cutUntilBothWays(const PowerTrace& trace, int first, int last, std::initializer_list<CutBranch> branches,
                      const CutChoices& chose, std::mt19937& dice,
                      const std::function<void(int write)>& cutAt) {
    for (const CutBranch branch : branches) {
        std::vector<int> deciding;
        std::ranges::copy_if(trace.writesThatDecide(branch), std::back_inserter(deciding),
                             [&](int write) { return write >= first && write <= last; });
        cutUntil(
            deciding, dice, [&] { return chose.bothWays(branch); }, cutAt);
    }
}

namespace {

// SQLite passes the file operations nothing but the file, so each open file carries the way back
// to its layer.
struct PowerFile : LayeredFile<PowerFile> {
    PowerCut* layer;
};

PowerFile& powerFile(sqlite3_file* file) {
    return PowerFile::of(file);
}

}  // namespace

// Version 1 is all that the cipher above uses.
const sqlite3_io_methods PowerCut::kMethods{
    .iVersion = 1,
    .xClose = close,
    .xRead = PowerFile::passDown<&sqlite3_io_methods::xRead>,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = PowerFile::passDown<&sqlite3_io_methods::xFileSize>,
    .xLock = PowerFile::passDown<&sqlite3_io_methods::xLock>,
    .xUnlock = PowerFile::passDown<&sqlite3_io_methods::xUnlock>,
    .xCheckReservedLock = PowerFile::passDown<&sqlite3_io_methods::xCheckReservedLock>,
    .xFileControl = PowerFile::passDown<&sqlite3_io_methods::xFileControl>,
    .xSectorSize = PowerFile::passDown<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = PowerFile::passDown<&sqlite3_io_methods::xDeviceCharacteristics>,
};

// Both lookups run before this layer is registered, while the default is still the real one.
// Operations not replaced here stay those copied from it. SQLite allocates `szOsFile` bytes per
// open file, so that size has to grow by this layer's own part.
PowerCut::PowerCut() : sqlite3_vfs(*sqlite3_vfs_find(nullptr)), real_(sqlite3_vfs_find(nullptr)) {
    zName = kName;
    szOsFile += sizeof(PowerFile);
    xOpen = open;
    xDelete = remove;
    sqlite3_vfs_register(this, /*makeDflt=*/1);
}

// SQLite picks another default by itself when the default is unregistered, so the real layer is
// registered again to be sure that it is chosen.
PowerCut::~PowerCut() {
    sqlite3_vfs_unregister(this);
    sqlite3_vfs_register(real_, /*makeDflt=*/1);
}

void PowerCut::startRecording(const std::string& folder) {
    trace_ = PowerTrace();
    // `inFolder` compares folders as text, so the resolved form is kept.
    trace_.folder_ = fs::weakly_canonical(folder).string();
    noticeOthers("");
    for (const fs::directory_entry& entry : fs::directory_iterator(trace_.folder_)) {
        const std::string path = entry.path().string();
        // A file the model already knows keeps its unsynced sectors, so a cut can still take back
        // what was written to it before recording.
        if (entry.is_regular_file() && !files_[path].exists) takeAsDurable(path);
    }
    trace_.atStart_ = files_;
    recording_ = true;
}

void PowerCut::happen(PowerTrace::Change change) {
    // Applied first, as the next line moves the change away.
    PowerTrace::apply(files_, change);
    if (recording_) trace_.changes_.push_back(std::move(change));
}

void PowerCut::noticeOthers(const std::string& opening) {
    // The paths are gathered first because `happen` can erase entries of the map being walked.
    // These deletions carry no folder sync, so a cut may bring back a file that its folder still
    // lists.
    std::vector<std::string> gone;
    for (const auto& [path, file] : files_) {
        if (file.exists && path != opening && access(path.c_str(), F_OK) != 0) gone.push_back(path);
    }
    for (std::string& path : gone) happen({.kind = PowerTrace::Change::Delete, .path = std::move(path)});
}

void PowerCut::takeAsDurable(const std::string& path) {
    PowerTrace::File& file = files_[path];
    file = {.exists = true, .listed = true};
    file.current = file.synced = engine::readFile(path).value_or("");
}

int PowerCut::open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags) {
    auto* layer = static_cast<PowerCut*>(vfs);
    PowerFile& opened = powerFile(file);
    opened.layer = layer;
    // Asked before the open, which may itself create the file.
    const bool there = path && access(path, F_OK) == 0;
    const int code = opened.openBelow(layer->real_, path, flags, outFlags, &kMethods);
    if (code != SQLITE_OK || !path) return code;

    layer->paths_[file] = path;
    layer->noticeOthers(path);
    if (there && !layer->files_[path].exists) {
        // Before recording, a file that this layer has not seen made is taken to be on the disk for good.
        if (layer->recording_) {
            layer->happen({.kind = PowerTrace::Change::Appear,
                           .path = path,
                           .bytes = engine::readFile(path).value_or("")});
        } else {
            layer->takeAsDurable(path);
        }
    }
    // As SQLite's own layer does, a journal opened to be created syncs its folder at its first sync.
    const bool newJournal = (flags & SQLITE_OPEN_MAIN_JOURNAL) && (flags & SQLITE_OPEN_CREATE);
    // Comes after the file is known to exist, or `apply` would take a file found on the disk for
    // one made anew.
    layer->happen({.kind = PowerTrace::Change::Open, .path = path, .withFolder = newJournal});
    return code;
}

// The cipher copies this layer's operations, so `vfs` may be the cipher's.
int PowerCut::remove(sqlite3_vfs*, const char* path, int syncFolder) {
    auto* layer = static_cast<PowerCut*>(sqlite3_vfs_find(kName));
    const int code = layer->real_->xDelete(layer->real_, path, syncFolder);
    if (code == SQLITE_OK)
        layer->happen({.kind = PowerTrace::Change::Delete, .path = path, .withFolder = syncFolder != 0});
    return code;
}

int PowerCut::close(sqlite3_file* file) {
    // The map is keyed by address, which SQLite may use again for another file. Closing records no
    // change, so unsynced sectors stay unsynced.
    powerFile(file).layer->paths_.erase(file);
    return PowerFile::passDown<&sqlite3_io_methods::xClose>(file);
}

int PowerCut::write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    const int code = PowerFile::passDown<&sqlite3_io_methods::xWrite>(file, data, amount, offset);
    PowerCut& layer = *powerFile(file).layer;
    if (code == SQLITE_OK) {
        // The bytes are copied, as SQLite's buffer is only good for the length of the call.
        layer.happen({.kind = PowerTrace::Change::Write,
                      .path = layer.paths_.at(file),
                      .offset = offset,
                      .bytes = std::string(static_cast<const char*>(data), amount)});
    }
    return code;
}

int PowerCut::truncate(sqlite3_file* file, sqlite3_int64 size) {
    const int code = PowerFile::passDown<&sqlite3_io_methods::xTruncate>(file, size);
    PowerCut& layer = *powerFile(file).layer;
    if (code == SQLITE_OK)
        layer.happen({.kind = PowerTrace::Change::Truncate, .path = layer.paths_.at(file), .offset = size});
    return code;
}

int PowerCut::sync(sqlite3_file* file, int flags) {
    const int code = PowerFile::passDown<&sqlite3_io_methods::xSync>(file, flags);
    PowerCut& layer = *powerFile(file).layer;
    // A failed sync leaves its sectors marked, so a cut can still take them back.
    if (code == SQLITE_OK) layer.happen({.kind = PowerTrace::Change::Sync, .path = layer.paths_.at(file)});
    return code;
}
