#include "GameClass/Tools/Storage/CipherVfs.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "GameClass/Tools/Storage/FileLayer.h"

namespace {

struct CipherFile : LayeredFile<CipherFile> {
    CipherKey key;
    bool isJournal;
    int* writeError;
};

CipherFile& cipherFile(sqlite3_file* file) {
    return CipherFile::of(file);
}

/// A journal is headers, each at the start of a sector, and records of a 4-byte page number, the page and a
/// 4-byte checksum. So pages, and nothing else of their size, lie 4 bytes past a multiple of 8.
bool isJournalPage(int amount, sqlite3_int64 offset) {
    return amount == kSavePageSize && offset % 8 == 4;
}

/// A page that the file does not hold in full reads as zeros.
int readPage(sqlite3_file* file, SavePage& page, sqlite3_int64 offset) {
    const int code =
        CipherFile::passDown<&sqlite3_io_methods::xRead>(file, page.data(), kSavePageSize, offset);
    if (code == SQLITE_OK) {
        decipherPage(page, cipherFile(file).key);
    } else {
        page.fill(0);
    }
    return code;
}

/// SQLite also asks for parts of pages, such as the header's fields.
int readDatabase(sqlite3_file* file, std::uint8_t* out, int amount, sqlite3_int64 offset) {
    int result = SQLITE_OK;
    for (int done = 0; done < amount;) {
        const int skip = static_cast<int>((offset + done) % kSavePageSize);
        const int take = std::min(amount - done, kSavePageSize - skip);
        SavePage page;
        const int code = readPage(file, page, offset + done - skip);
        if (code != SQLITE_OK && code != SQLITE_IOERR_SHORT_READ) return code;
        if (code != SQLITE_OK) result = code;
        std::memcpy(out + done, page.data() + skip, take);
        done += take;
    }
    return result;
}

int readFile(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
    if (!cipherFile(file).isJournal)
        return readDatabase(file, static_cast<std::uint8_t*>(out), amount, offset);
    if (!isJournalPage(amount, offset))
        return CipherFile::passDown<&sqlite3_io_methods::xRead>(file, out, amount, offset);

    SavePage page;
    const int code = readPage(file, page, offset);
    std::memcpy(out, page.data(), page.size());
    return code;
}

/// Keeps the error number of a write that the disk refused, which tells a full disk from a size limit.
int writeBelow(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    errno = 0;
    const int code = CipherFile::passDown<&sqlite3_io_methods::xWrite>(file, data, amount, offset);
    if (code != SQLITE_OK && errno != 0) *cipherFile(file).writeError = errno;
    return code;
}

int writeFile(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (cipherFile(file).isJournal) {
        if (!isJournalPage(amount, offset)) return writeBelow(file, data, amount, offset);
    } else if (amount != kSavePageSize || offset % kSavePageSize != 0) {
        return SQLITE_IOERR_WRITE;
    }
    SavePage page;
    std::memcpy(page.data(), data, page.size());
    encipherPage(page, cipherFile(file).key);
    return writeBelow(file, page.data(), amount, offset);
}

// Version 1 has no memory mapping, which would go round the cipher.
constexpr sqlite3_io_methods kMethods{
    .iVersion = 1,
    .xClose = CipherFile::passDown<&sqlite3_io_methods::xClose>,
    .xRead = readFile,
    .xWrite = writeFile,
    .xTruncate = CipherFile::passDown<&sqlite3_io_methods::xTruncate>,
    .xSync = CipherFile::passDown<&sqlite3_io_methods::xSync>,
    .xFileSize = CipherFile::passDown<&sqlite3_io_methods::xFileSize>,
    .xLock = CipherFile::passDown<&sqlite3_io_methods::xLock>,
    .xUnlock = CipherFile::passDown<&sqlite3_io_methods::xUnlock>,
    .xCheckReservedLock = CipherFile::passDown<&sqlite3_io_methods::xCheckReservedLock>,
    .xFileControl = CipherFile::passDown<&sqlite3_io_methods::xFileControl>,
    .xSectorSize = CipherFile::passDown<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = CipherFile::passDown<&sqlite3_io_methods::xDeviceCharacteristics>,
};

}  // namespace

// Starting from a copy of the default layer keeps all its other operations.
CipherVfs::CipherVfs(const CipherKey& key)
    : sqlite3_vfs(*sqlite3_vfs_find(nullptr)), below_(sqlite3_vfs_find(nullptr)), key_(key) {
    zName = kName;
    szOsFile += sizeof(CipherFile);
    xOpen = open;
    sqlite3_vfs_register(this, /*makeDflt=*/0);
}

CipherVfs::~CipherVfs() {
    sqlite3_vfs_unregister(this);
}

int CipherVfs::open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    if (!(flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL))) return SQLITE_CANTOPEN;

    auto& self = *static_cast<CipherVfs*>(vfs);
    CipherFile& opened = cipherFile(file);
    opened.key = self.key_;
    opened.isJournal = flags & SQLITE_OPEN_MAIN_JOURNAL;
    opened.writeError = &self.writeError_;
    return opened.openBelow(self.below_, path, flags, outFlags, &kMethods);
}
