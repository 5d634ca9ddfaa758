// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and checking a new store file, and naming it with no chance of replacing another.
#include "store/CheckedCopy.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileDescriptor.h"
#include "store/MapStoreFile.h"

namespace store {

namespace {

// Whether the file system refused the no-replace rename itself rather than the names.
bool NoReplaceUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

}  // namespace

void WriteAndCheck(const std::filesystem::path& file, const MapRecords& records) {
    WriteFreshStore(file, records);
    MapRecords readBack = ReadMapRecords(file);
    // The two counts are written for the record only; a load does not read them.
    if (readBack.Information && records.Information) {
        readBack.Information->BuildingCount = records.Information->BuildingCount;
        readBack.Information->AnimationCount = records.Information->AnimationCount;
    }
    if (!(readBack == records)) {
        throw MapStoreError(StoreFailure::Failed, "the new store does not read back as written");
    }
}

int PlaceWithoutReplacing(SaveCopy& copy, const std::filesystem::path& name) {
    if (::renameat2(AT_FDCWD, copy.Path().c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
        copy.Keep();
        return 0;
    }
    const int error = errno;
    if (!NoReplaceUnsupported(error)) {
        return error;
    }
    // link(2) never replaces either; the copy's own name is removed with the SaveCopy.
    return ::link(copy.Path().c_str(), name.c_str()) == 0 ? 0 : errno;
}

int RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    const int error = errno;
    if (!NoReplaceUnsupported(error)) {
        return error;
    }
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    if (::unlink(from.c_str()) != 0) {
        const int unlinkError = errno;
        ::unlink(to.c_str());  // the old name stays the only one
        return unlinkError;
    }
    return 0;
}

bool SyncFolder(const std::filesystem::path& folder) {
    platform::FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.Get() >= 0 && ::fsync(fd.Get()) == 0;
}

}  // namespace store
