/// A file of a file layer that sits on SQLite's own: the file of the layer below follows it in the same
/// allocation, with methods of its own, so that a layer changes only the calls it must.
#pragma once

#include <sqlite3.h>

template <class Self>
struct LayeredFile : sqlite3_file {
    sqlite3_file* below() { return reinterpret_cast<sqlite3_file*>(static_cast<Self*>(this) + 1); }

    static Self& of(sqlite3_file* file) { return *static_cast<Self*>(file); }

    /// Hands the call to the file below unchanged.
    template <auto method, class... Arguments>
    static int passDown(sqlite3_file* file, Arguments... arguments) {
        sqlite3_file* lower = of(file).below();
        return (lower->pMethods->*method)(lower, arguments...);
    }

    /// Opens the file below, and gives this one `methods` if that worked far enough to need closing.
    int openBelow(sqlite3_vfs* lower, const char* path, int flags, int* outFlags,
                  const sqlite3_io_methods* methods) {
        pMethods = nullptr;
        below()->pMethods = nullptr;
        const int code = lower->xOpen(lower, path, below(), flags, outFlags);
        // SQLite closes whatever has methods, even after a failed open.
        if (below()->pMethods) pMethods = methods;
        return code;
    }
};
