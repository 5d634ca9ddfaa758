// SPDX-License-Identifier: GPL-3.0-or-later
// Listing, making, renaming and deleting towns; each change happens without replacing a file.
#include "store/Towns.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <optional>
#include <system_error>

#include "platform/FileDescriptor.h"
#include "store/Autosave.h"
#include "store/CheckedCopy.h"
#include "store/FolderLock.h"
#include "store/MapCodec.h"
#include "store/MapStoreFile.h"
#include "store/SaveCopy.h"
#include "store/TownNames.h"

namespace store {

namespace {

namespace fs = std::filesystem;

// How long a change waits for another game's save into the same folder to end.
constexpr std::chrono::milliseconds kLockPatience{5000};
// More than any name the game writes; a larger map.name is no name of ours.
constexpr std::size_t kMaxNameFileSize = 4096;

// A town's decoded name with the path it came from, gathered without opening the store, so that
// name checks and sorting need no reading of maps.
struct TownFile {
    std::string name;
    fs::path store;
};

// The towns in towns/: regular files (or links to them) whose names decode to a town's name.
std::vector<TownFile> TownFiles(const TownPlaces& places) {
    std::vector<TownFile> towns;
    std::error_code ec;
    // A missing towns folder sets `ec`, which skips the loop and gives an empty list instead of an
    // exception.
    fs::directory_iterator it(places.townsFolder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::optional<std::string> name = TownNameFromFileName(it->path().filename().string());
        // Kept apart from `ec`, so that one entry that cannot be examined is passed over and does
        // not end the listing.
        std::error_code statError;
        if (name && it->is_regular_file(statError)) {
            towns.push_back({std::move(*name), it->path()});
        }
    }
    return towns;
}

// Falls back to the default name whenever map.name is missing, no regular file, larger than
// kMaxNameFileSize or holds a name TownNameProblem refuses, so callers get a name in every case.
std::string FirstTownName(const TownPlaces& places) {
    // O_NONBLOCK keeps the open from waiting on a FIFO, which the S_ISREG test then turns away.
    platform::FileDescriptor file(
        ::open(FirstTownNameFile(places).c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st {};
    if (file.Get() < 0 || ::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::size_t>(st.st_size) > kMaxNameFileSize) {
        return std::string(kFirstTownDefaultName);
    }
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    const ssize_t n = ::read(file.Get(), text.data(), text.size());
    // A failed read leaves an empty text, which TownNameProblem refuses below, so that case ends
    // in the default name too.
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    // A player who edits the file by hand may leave a line break after the name.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return TownNameProblem(text) ? std::string(kFirstTownDefaultName) : text;
}

// `message` is what the player is told and `detail` the technical cause; without a cause of its
// own the detail repeats the message.
TownResult Refused(std::string message, std::string detail = {}) {
    TownResult result;
    result.message = std::move(message);
    result.detail = detail.empty() ? result.message : std::move(detail);
    return result;
}

std::string TakenText(const std::string& existing) {
    return "There is already a town called \"" + existing + "\".";
}

// The name of a town other than `except` (none: every town counts) that is the same as `name`;
// nothing when the name is free.
std::optional<std::string> TakenBy(const TownPlaces& places, std::string_view name,
                                   const fs::path* except) {
    // The first town's store is not in towns/, so when it is the exception its own name is skipped
    // and every file in towns/ still counts, even one with the same file name as the first store.
    const bool exceptFirst = except != nullptr && IsFirstTown(places, *except);
    // The first town's name is in use only while its store exists; map.name alone reserves
    // nothing.
    if (!exceptFirst && StoreFileExists(places.firstStore)) {
        const std::string first = FirstTownName(places);
        if (SameTownName(first, name)) {
            return first;
        }
    }
    for (const TownFile& town : TownFiles(places)) {
        // File names suffice here, because RenameTown has already made sure through NameOfTownFile
        // that the store lies in towns/.
        const bool itself =
            except != nullptr && !exceptFirst && town.store.filename() == except->filename();
        if (!itself && SameTownName(town.name, name)) {
            return town.name;
        }
    }
    return std::nullopt;
}

// The town's own name when `store` is a town's store in towns/ (never any other path).
std::optional<std::string> NameOfTownFile(const TownPlaces& places, const fs::path& store) {
    std::error_code ec;
    // Compares the folders themselves, not their spelling, so a relative or linked path to towns/
    // passes. RenameTown and DeleteTown rely on this test to leave files elsewhere alone; a folder
    // that cannot be examined counts as not matching.
    if (!fs::equivalent(store.parent_path(), places.townsFolder, ec) || ec) {
        return std::nullopt;
    }
    return TownNameFromFileName(store.filename().string());
}

std::string SystemError(int error) {
    return std::strerror(error);
}

// New towns get the first town's permission bits (the player's choice for his stores).
void TakeFirstStoreMode(const TownPlaces& places, const fs::path& file) {
    struct stat first {};
    // Only read and write bits are taken over: 0755 & 0666 gives 0644. Without a first store the
    // new file keeps the mode it has.
    if (::stat(places.firstStore.c_str(), &first) == 0) {
        ::chmod(file.c_str(), first.st_mode & 0666);
    }
}

// Reads the whole store for one entry of the towns list. A failure to read becomes the entry's
// `problem` text instead of an exception, so one bad store does not hide the other towns.
TownSummary Summarize(std::string name, const fs::path& store) {
    TownSummary town;
    town.name = std::move(name);
    town.store = store;
    struct stat st {};
    if (::stat(store.c_str(), &st) == 0) {
        town.saved = st.st_mtime;
    }
    try {
        MapRecords records = ReadMapRecords(store);
        if (records.Information) {
            // Tested before any figure is filled in; the throw lands in the handler below, so a
            // store with a bad date is shown as damaged and without a half-filled summary.
            if (!world::Date::FromIso(records.Information->CurrentDate)) {
                throw MapStoreError(StoreFailure::Damaged, "the stored date is no date");
            }
            town.holdsMap = true;
            town.date = records.Information->CurrentDate;
            town.balance = records.Information->Balance;
            // Must come before the move below, which takes the buildings out of `records`.
            // Non-catalogue entries are left out of the count but stay in `objects`.
            town.buildings = static_cast<int>(
                std::count_if(records.Buildings.begin(), records.Buildings.end(),
                              [](const world::Building& b) { return !world::IsNonCatalogue(b); }));
            town.objects = std::move(records.Buildings);
        }
    } catch (const MapStoreError& e) {
        switch (e.failure()) {
            case StoreFailure::TooNew:
                town.problem = "This town comes from a newer version of the game.";
                break;
            case StoreFailure::Damaged:
                town.problem = "This town's store is damaged.";
                break;
            default:
                town.problem = "This town's store cannot be read.";
                break;
        }
    } catch (const std::exception&) {
        town.problem = "This town's store cannot be read.";
    }
    return town;
}

// Writes map.name as a whole new file renamed over the old one, so that a crash leaves the old
// name or the new one, never a part. Returns the failure, empty on success.
std::string WriteFirstTownName(const TownPlaces& places, std::string_view name) {
    const fs::path target = FirstTownNameFile(places);
    // A crash may have left a file of this name, and O_EXCL would refuse to create over it, hence
    // the unlink that follows.
    const fs::path fresh = target.string() + ".new";
    ::unlink(fresh.c_str());
    platform::FileDescriptor file(
        ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        return "cannot create " + fresh.string() + ": " + SystemError(errno);
    }
    // Each step runs only when the one before it succeeded. The sync comes before the rename, so
    // that map.name cannot come to stand for bytes that never reached the disk.
    std::string why;
    if (!platform::WriteAll(file.Get(), name.data(), name.size())) {
        why = "cannot write " + fresh.string() + ": " + SystemError(errno);
    } else if (::fsync(file.Get()) != 0) {
        why = "cannot sync " + fresh.string() + ": " + SystemError(errno);
    } else if (file.Close() != 0) {
        why = "cannot close " + fresh.string() + ": " + SystemError(errno);
    } else if (::rename(fresh.c_str(), target.c_str()) != 0) {
        why = "cannot rename " + fresh.string() + ": " + SystemError(errno);
    }
    if (!why.empty()) {
        ::unlink(fresh.c_str());
        return why;
    }
    SyncFolder(target.parent_path());
    return {};
}

// Only map.name changes. The store keeps its path, so its autosaves stay where they are and the
// result returns the same store.
TownResult RenameFirstTown(const TownPlaces& places, std::string_view newName) {
    if (std::optional<std::string> taken = TakenBy(places, newName, &places.firstStore)) {
        return Refused(TakenText(*taken));
    }
    // WriteFirstTownName uses one fixed temporary name, so two games writing at once would get in
    // each other's way without the lock.
    FolderLock lock(places.firstStore.parent_path(), kLockPatience);
    const std::string failure = WriteFirstTownName(places, newName);
    if (!failure.empty()) {
        return Refused(std::string(kTownNotRenamedText), failure);
    }
    TownResult result;
    result.ok = true;
    result.store = places.firstStore;
    return result;
}

// Moves the town's autosaves to the folder of its new file name. What was in that folder
// belonged to no town (no file had the new name) and is dropped.
std::string MoveAutosaves(const TownPlaces& places, const fs::path& from, const fs::path& to) {
    const fs::path oldFolder = AutosaveFolderOf(places, from);
    const fs::path newFolder = AutosaveFolderOf(places, to);
    std::error_code ec;
    if (!fs::exists(oldFolder, ec)) {
        return {};
    }
    // Failures are returned as text and not thrown: the store already has its new name, and an
    // exception would make RenameTown report the whole rename as failed.
    try {
        // An autosave being written into the folder ends first.
        FolderLock lock(oldFolder, kLockPatience);
        // The move below refuses an existing target, so the stale folder goes first. If part of it
        // cannot be removed, that move fails and reports it.
        fs::remove_all(newFolder, ec);
        if (const int error = RenameWithoutReplacing(oldFolder, newFolder); error != 0) {
            return "the autosaves stay in " + oldFolder.string() + ": " + SystemError(error);
        }
    } catch (const std::exception& e) {
        return "the autosaves stay in " + oldFolder.string() + ": " + e.what();
    }
    SyncFolder(places.autosaveFolder);
    return {};
}

}  // namespace

// Only computes paths and creates nothing: "/saves/map.mdb" gives "/saves/towns" and
// "/saves/towns/autosave", with the first town's name in "/saves/map.name".
TownPlaces TownPlacesBeside(const fs::path& firstStore) {
    TownPlaces places;
    places.firstStore = firstStore;
    places.townsFolder = firstStore.parent_path() / "towns";
    places.autosaveFolder = places.townsFolder / "autosave";
    return places;
}

fs::path FirstTownNameFile(const TownPlaces& places) {
    return places.firstStore.parent_path() / "map.name";
}

bool IsFirstTown(const TownPlaces& places, const fs::path& store) {
    // The comparison of spellings also works while the store does not exist; "/saves/./map.mdb"
    // and "/saves/map.mdb" match here. The check further down needs both files and catches links
    // to the same one.
    if (store.lexically_normal() == places.firstStore.lexically_normal()) {
        return true;
    }
    std::error_code ec;
    return fs::equivalent(store, places.firstStore, ec) && !ec;
}

// The first town leads the list whatever its name, and the rest follow in TownNameBefore's order.
// Each store is read in full, so the cost grows with the number and size of the towns.
std::vector<TownSummary> ListTowns(const TownPlaces& places) {
    std::vector<TownSummary> towns;
    std::error_code ec;
    if (fs::is_regular_file(places.firstStore, ec)) {
        towns.push_back(Summarize(FirstTownName(places), places.firstStore));
    }
    std::vector<TownFile> others = TownFiles(places);
    std::sort(others.begin(), others.end(),
              [](const TownFile& a, const TownFile& b) { return TownNameBefore(a.name, b.name); });
    for (TownFile& town : others) {
        towns.push_back(Summarize(std::move(town.name), town.store));
    }
    return towns;
}

std::string TownNameOf(const TownPlaces& places, const fs::path& store) {
    if (IsFirstTown(places, store)) {
        return FirstTownName(places);
    }
    // A file name that decodes to no town's name is returned as it is, so the caller still has
    // something to show.
    return TownNameFromFileName(store.filename().string()).value_or(store.filename().string());
}

// Builds the store in a SaveCopy and gives it the town's name only once it is written, checked and
// synced, so a failure on the way leaves no half-made town. Exceptions inside the try become a
// refusal with their text as detail.
TownResult CreateTown(const TownPlaces& places, std::string_view name,
                      const world::GameState& state) {
    if (std::optional<std::string> problem = TownNameProblem(name)) {
        return Refused(*problem);
    }
    try {
        std::error_code ec;
        fs::create_directories(places.townsFolder, ec);
        // `ec` decides and not the return value, which is false as well when the folder already
        // exists.
        if (ec) {
            return Refused(std::string(kTownNotMadeText),
                           "cannot make " + places.townsFolder.string() + ": " + ec.message());
        }
        // Under the lock no other game makes a town of the same name in a different case.
        FolderLock lock(places.townsFolder, kLockPatience);
        const fs::path target = places.townsFolder / TownFileName(name);
        // The file name alone would not reveal a clash: "Åby" and "åby" give different files but
        // are one town to SameTownName.
        if (std::optional<std::string> taken = TakenBy(places, name, nullptr)) {
            return Refused(TakenText(*taken));
        }
        MapRecords records = EncodeMap(state);
        // A world that could not be loaded back must not become a town.
        try {
            // The decoded world is dropped; only whether decoding throws matters.
            DecodeMap(records);
        } catch (const MapStoreError& e) {
            return Refused(std::string(kTownNotMadeText),
                           std::string("the world cannot be stored: ") + e.what());
        }
        RemoveLeftoverCopies(places.townsFolder);
        // Made in the folder of the target, so taking the final name needs no copying between file
        // systems. Any return or exception before the file is kept lets the destructor remove it.
        SaveCopy copy(places.townsFolder);
        WriteAndCheck(copy.Path(), records);
        TakeFirstStoreMode(places, copy.Path());
        if (!copy.Sync()) {
            return Refused(std::string(kTownNotMadeText), "cannot sync the new town's store");
        }
        if (const int error = PlaceWithoutReplacing(copy, target); error != 0) {
            // Still possible after TakenBy, which overlooks entries that are no regular files,
            // such as a folder with the target's name.
            if (error == EEXIST) {
                return Refused(TakenText(std::string(name)));
            }
            return Refused(
                std::string(kTownNotMadeText),
                "cannot name the new store " + target.string() + ": " + SystemError(error));
        }
        SyncFolder(places.townsFolder);
        TownResult result;
        result.ok = true;
        result.store = target;
        // Autosaves under this file name stem from an earlier town and must not appear as the new
        // one's. This waits until the town exists, and a failure does not undo its success.
        fs::remove_all(AutosaveFolderOf(places, target), ec);
        return result;
    } catch (const std::exception& e) {
        return Refused(std::string(kTownNotMadeText), e.what());
    }
}

// The first town is renamed in map.name, any other by renaming its store file and then its
// autosave folder. Without a store in towns/ behind the given path, nothing is touched.
TownResult RenameTown(const TownPlaces& places, const fs::path& store, std::string_view newName) {
    if (std::optional<std::string> problem = TownNameProblem(newName)) {
        return Refused(*problem);
    }
    try {
        if (IsFirstTown(places, store)) {
            return RenameFirstTown(places, newName);
        }
        const std::optional<std::string> oldName = NameOfTownFile(places, store);
        if (!oldName || !StoreFileExists(store)) {
            return Refused(std::string(kNoSuchTownText), "no town's store: " + store.string());
        }
        FolderLock lock(places.townsFolder, kLockPatience);
        // The town itself is exempt, so changing only the case, from "åby" to "Åby", is not
        // refused as a clash.
        if (std::optional<std::string> taken = TakenBy(places, newName, &store)) {
            return Refused(TakenText(*taken));
        }
        const fs::path target = places.townsFolder / TownFileName(newName);
        TownResult result;
        result.store = target;
        // The name is unchanged to the byte. Going on would find the town's own file in the way
        // and report the name as taken.
        if (target.filename() == store.filename()) {
            result.ok = true;
            return result;
        }
        int error = RenameWithoutReplacing(store, target);
        std::error_code ec;
        // A file system that ignores letter case finds the new name taken by the town itself.
        if (error == EEXIST && SameTownName(*oldName, newName) &&
            fs::equivalent(store, target, ec) && !ec) {
            // Replacing is harmless in this one case, as the test above has shown that both names
            // lead to the same file.
            error = ::rename(store.c_str(), target.c_str()) == 0 ? 0 : errno;
        }
        if (error == EEXIST) {
            return Refused(TakenText(std::string(newName)));
        }
        if (error != 0) {
            return Refused(std::string(kTownNotRenamedText),
                           "cannot rename " + store.string() + ": " + SystemError(error));
        }
        SyncFolder(places.townsFolder);
        result.ok = true;
        // The rename counts as done even when the autosaves could not follow; `detail` then says
        // why while `ok` stays true.
        result.detail = MoveAutosaves(places, store, target);
        return result;
    } catch (const std::exception& e) {
        return Refused(std::string(kTownNotRenamedText), e.what());
    }
}

// Removes the store first and the autosaves second, so an interruption in between leaves only
// autosaves without a town, not a town stripped of them. The first town is refused before anything
// is touched.
TownResult DeleteTown(const TownPlaces& places, const fs::path& store) {
    if (IsFirstTown(places, store)) {
        return Refused(std::string(kFirstTownKeptText));
    }
    try {
        if (!NameOfTownFile(places, store) || !StoreFileExists(store)) {
            return Refused(std::string(kNoSuchTownText), "no town's store: " + store.string());
        }
        FolderLock lock(places.townsFolder, kLockPatience);
        // From here on the town is gone, so later trouble with the autosaves goes into `detail`
        // and the result stays ok.
        if (::unlink(store.c_str()) != 0) {
            return Refused(std::string(kTownNotDeletedText),
                           "cannot remove " + store.string() + ": " + SystemError(errno));
        }
        SyncFolder(places.townsFolder);
        TownResult result;
        result.ok = true;
        // Autosaves left behind belong to no town; a town made later under this name drops them.
        const fs::path autosaves = AutosaveFolderOf(places, store);
        std::error_code ec;
        if (fs::exists(autosaves, ec)) {
            try {
                // An autosave being written into the folder ends first.
                FolderLock autosaveLock(autosaves, kLockPatience);
                fs::remove_all(autosaves, ec);
            } catch (const std::exception& e) {
                result.detail = std::string("the autosaves stay: ") + e.what();
            }
            // remove_all reports through `ec` and does not throw, so what it could not remove is
            // told here; a lock that could not be had is told by the handler above.
            if (ec) {
                result.detail = "the autosaves could not all be removed: " + ec.message();
            }
        }
        return result;
    } catch (const std::exception& e) {
        return Refused(std::string(kTownNotDeletedText), e.what());
    }
}

}  // namespace store
