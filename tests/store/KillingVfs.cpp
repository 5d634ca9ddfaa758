// SPDX-License-Identifier: GPL-3.0-or-later
// The counting and killing SQLite VFS of the crash tests.
#include "KillingVfs.h"

#include <signal.h>
#include <sqlite3.h>

namespace storetest {

namespace {

// Wraps SQLite's default VFS so that writes, truncates, syncs and deletes are counted before they
// reach the real one. Open hands SQLite a shim file with kMethods; those functions look up the
// real file behind the shim and pass on the call and its result unchanged. The count and the kill
// point are shared by the whole process and set by InstallKillingVfs, which has to run before the
// files to be counted are opened.
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_vfs;
long g_count = 0;
long g_killAt = 0;

// Runs before the real call, so the operation that hits the kill point does not reach the file:
// with g_killAt 3, two operations go through and the third ends the process. With 0 nothing is
// killed, as the count is already 1 at the first comparison.
void Count() {
    if (++g_count == g_killAt) {
        raise(SIGKILL);
    }
}

struct ShimFile {
    // Must stay the first member: SQLite holds a sqlite3_file pointer, and the casts in Real and
    // Open need both addresses to be the same.
    sqlite3_file base;
    sqlite3_file* real;  // the real file's storage follows this struct
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<ShimFile*>(f)->real;
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
    return Real(f)->pMethods->xRead(Real(f), buf, n, off);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    Count();
    return Real(f)->pMethods->xWrite(Real(f), buf, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    Count();
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    Count();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}

// Version 1: no shared memory and no memory mapping, which the map store does not use.
const sqlite3_io_methods kMethods = {1,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr,
                                     nullptr};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so the shim follows
    // the real file here: closable if that one is, otherwise left alone.
    file->pMethods = shim->real->pMethods != nullptr ? &kMethods : nullptr;
    return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    Count();
    return g_real->xDelete(g_real, name, syncDir);
}

}  // namespace

void InstallKillingVfs(long killAt) {
    g_killAt = killAt;
    g_count = 0;
    if (g_real == nullptr) {
        // Looked up once: after the registration below the default is g_vfs, and finding that here
        // would make the shim call itself.
        g_real = sqlite3_vfs_find(nullptr);
        g_vfs = *g_real;
        g_vfs.zName = "tolvane-killing";
        // SQLite allocates szOsFile bytes per file, which must hold the shim and the real file
        // that Open places right behind it.
        g_vfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_real->szOsFile;
        g_vfs.xOpen = Open;
        g_vfs.xDelete = Delete;
        g_vfs.pNext = nullptr;
        sqlite3_vfs_register(&g_vfs, 1);
    }
}

long CountedFileOperations() {
    return g_count;
}

}  // namespace storetest
