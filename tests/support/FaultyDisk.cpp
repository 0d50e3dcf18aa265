/*
 * Registers itself as SQLite's default file layer and passes calls on to the real one. Files
 * opened through it get a method table whose read and write count the traffic and fail on request;
 * the other methods stay the real ones. The destructor makes the real layer the default again.
 */
#include "tests/support/FaultyDisk.h"

#include <csignal>
#include <limits>

FaultyDisk::FaultyDisk() : sqlite3_vfs(*sqlite3_vfs_find(nullptr)), real_(sqlite3_vfs_find(nullptr)) {
    zName = "faulty-disk";
    xOpen = open;
    heal();
    sqlite3_vfs_register(this, /*makeDflt=*/1);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(this);
    sqlite3_vfs_register(real_, /*makeDflt=*/1);
}

void FaultyDisk::breakAfter(int allowed, Fault fault) {
    // Writes are numbered from 0: after 5 writes, allowing 2 lets numbers 5 and 6 through and
    // breaks number 7.
    breakAt_ = writes + allowed;
    fault_ = fault;
}

void FaultyDisk::heal() {
    breakAt_ = std::numeric_limits<int>::max();
    readsFail = false;
    writeFailure = SQLITE_IOERR_WRITE;
}

int FaultyDisk::open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags) {
    auto* disk = static_cast<FaultyDisk*>(vfs);
    if (flags & SQLITE_OPEN_MAIN_DB) ++disk->opens;
    const int code = disk->real_->xOpen(disk->real_, path, file, flags, outFlags);
    if (!file->pMethods) return code;

    // Files with the same real table share one copy. SQLite keeps the pointer to it, which holds
    // because map entries stay in place when others are added.
    Methods& methods = disk->methods_[file->pMethods];
    methods = {*file->pMethods, file->pMethods, disk};
    methods.xRead = read;
    methods.xWrite = write;
    file->pMethods = &methods;
    return code;
}

int FaultyDisk::read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
    const auto& methods = *static_cast<const Methods*>(file->pMethods);
    methods.disk->bytesMoved += amount;
    return methods.disk->readsFail ? SQLITE_IOERR_READ : methods.real->xRead(file, out, amount, offset);
}

int FaultyDisk::write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    const auto& methods = *static_cast<const Methods*>(file->pMethods);
    FaultyDisk& disk = *methods.disk;
    const int index = disk.writes++;
    const bool breaks = disk.fault_ == Fault::Once ? index == disk.breakAt_ : index >= disk.breakAt_;
    // Raised before the real write, so nothing of this one reaches the file.
    if (breaks && disk.fault_ == Fault::Kill) std::raise(SIGKILL);
    disk.bytesMoved += amount;
    return breaks ? disk.writeFailure : methods.real->xWrite(file, data, amount, offset);
}
