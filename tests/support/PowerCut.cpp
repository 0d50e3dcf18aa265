#include "tests/support/PowerCut.h"

#include <algorithm>
#include <fstream>

#include "GameClass/Tools/Storage/FileLayer.h"
#include "engine/core/Files.h"

namespace {

constexpr sqlite3_int64 kSector = PowerTrace::kSectorBytes;

/// Sector `index` of `bytes`, zeros past its end.
std::string sector(const std::string& bytes, sqlite3_int64 index) {
    std::string out(kSector, '\0');
    const auto start = static_cast<std::size_t>(index * kSector);
    if (start < bytes.size()) bytes.copy(out.data(), kSector, start);
    return out;
}

void markUnsynced(std::set<sqlite3_int64>& sectors, sqlite3_int64 from, sqlite3_int64 to) {
    for (sqlite3_int64 index = from / kSector; index * kSector < to; ++index) sectors.insert(index);
}

bool coin(std::mt19937& dice) {
    return std::bernoulli_distribution()(dice);
}

std::string baseName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace

int PowerTrace::writes() const {
    return static_cast<int>(std::ranges::count(changes_, Change::Write, &Change::kind));
}

void PowerTrace::apply(Files& files, const Change& change) {
    File& file = files[change.path];
    std::string& bytes = file.current;
    switch (change.kind) {
        case Change::Write: {
            const auto end = static_cast<std::size_t>(change.offset) + change.bytes.size();
            markUnsynced(file.unsyncedSectors, std::min<sqlite3_int64>(change.offset, bytes.size()),
                         static_cast<sqlite3_int64>(end));
            if (bytes.size() < end) bytes.resize(end);
            change.bytes.copy(bytes.data() + change.offset, change.bytes.size());
            break;
        }
        case Change::Truncate:
            markUnsynced(file.unsyncedSectors, change.offset, static_cast<sqlite3_int64>(bytes.size()));
            bytes.resize(static_cast<std::size_t>(change.offset));
            break;
        case Change::Sync:
            file.synced.resize(bytes.size());
            for (const sqlite3_int64 index : file.unsyncedSectors) {
                const auto start = static_cast<std::size_t>(index * kSector);
                if (start < bytes.size()) bytes.copy(file.synced.data() + start, kSector, start);
            }
            file.unsyncedSectors.clear();
            file.named = true;
            break;
        case Change::Delete:
            // SQLite removes the journal only when the game closes, so the removal counts as certain.
            files.erase(change.path);
            break;
    }
}

void PowerTrace::cutAfter(int writes, std::mt19937& dice, const std::string& folder) const {
    Files files = atStart_;
    for (auto change = changes_.begin(); change != changes_.end() && writes > 0; ++change) {
        apply(files, *change);
        if (change->kind == Change::Write) --writes;
    }
    for (const auto& [path, file] : files) {
        if (!file.named && coin(dice)) continue;
        const std::size_t longest = std::max(file.synced.size(), file.current.size());
        std::string image;
        for (sqlite3_int64 index = 0; index * kSector < static_cast<sqlite3_int64>(longest); ++index) {
            const bool lost = file.unsyncedSectors.contains(index) && coin(dice);
            image += sector(lost ? file.synced : file.current, index);
        }
        image.resize(coin(dice) ? file.synced.size() : file.current.size());
        std::ofstream(folder + "/" + baseName(path), std::ios::binary) << image;
    }
}

namespace {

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

PowerCut::PowerCut() : sqlite3_vfs(*sqlite3_vfs_find(nullptr)), real_(sqlite3_vfs_find(nullptr)) {
    zName = kName;
    szOsFile += sizeof(PowerFile);
    xOpen = open;
    xDelete = remove;
    sqlite3_vfs_register(this, /*makeDflt=*/1);
}

PowerCut::~PowerCut() {
    sqlite3_vfs_unregister(this);
    sqlite3_vfs_register(real_, /*makeDflt=*/1);
}

void PowerCut::startRecording() {
    trace_ = PowerTrace();
    trace_.atStart_ = files_;
    recording_ = true;
}

void PowerCut::happen(PowerTrace::Change change) {
    PowerTrace::apply(files_, change);
    if (recording_) trace_.changes_.push_back(std::move(change));
}

int PowerCut::open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags) {
    auto* layer = static_cast<PowerCut*>(vfs);
    PowerFile& opened = powerFile(file);
    opened.layer = layer;
    const int code = opened.openBelow(layer->real_, path, flags, outFlags, &kMethods);
    if (code != SQLITE_OK || !path) return code;

    // A file from before this layer is taken to be on the disk for good.
    layer->paths_[file] = path;
    if (!layer->files_.contains(path)) {
        PowerTrace::File& known = layer->files_[path];
        known.current = known.synced = engine::readFile(path).value_or("");
        known.named = !known.current.empty();
    }
    return code;
}

// The cipher copies this layer's operations, so `vfs` may be the cipher's.
int PowerCut::remove(sqlite3_vfs*, const char* path, int syncFolder) {
    auto* layer = static_cast<PowerCut*>(sqlite3_vfs_find(kName));
    const int code = layer->real_->xDelete(layer->real_, path, syncFolder);
    if (code == SQLITE_OK) layer->happen({.kind = PowerTrace::Change::Delete, .path = path});
    return code;
}

int PowerCut::close(sqlite3_file* file) {
    powerFile(file).layer->paths_.erase(file);
    return PowerFile::passDown<&sqlite3_io_methods::xClose>(file);
}

int PowerCut::write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    const int code = PowerFile::passDown<&sqlite3_io_methods::xWrite>(file, data, amount, offset);
    PowerCut& layer = *powerFile(file).layer;
    if (code == SQLITE_OK) {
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
    if (code == SQLITE_OK) layer.happen({.kind = PowerTrace::Change::Sync, .path = layer.paths_.at(file)});
    return code;
}
