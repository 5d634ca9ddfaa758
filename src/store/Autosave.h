// SPDX-License-Identifier: GPL-3.0-or-later
// Autosaves: copies of a town written now and then into towns/autosave/<town>/, the newest few
// kept, never over the town's own store; and the one to offer after a crash.
#pragma once

#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "store/MapRecords.h"
#include "store/Towns.h"
#include "world/GameState.h"

namespace store {

// The folder name of the first town's autosaves: no town's file name can begin with ".".
inline constexpr std::string_view kFirstTownAutosaveKey = ".first";

struct AutosaveInfo {
    std::filesystem::path town;  // the town's store
    std::filesystem::path path;  // the autosave file
    std::time_t written = 0;     // from the file name (UTC)
    std::string date;            // the game date it holds "YYYY-MM-DD" (empty if unreadable)
};

// towns/autosave/<key>: key ".first" for the first town, else the store's file name without
// ".mdb".
std::filesystem::path AutosaveFolderOf(const TownPlaces& places,
                                       const std::filesystem::path& townStore);

// The name of an autosave written at `written` (UTC): "2026-12-18T04-30-05Z.mdb", and with
// "-2", "-3" ... before ".mdb" for the second, third one of the same second (`sequence`).
std::string AutosaveFileName(std::time_t written, int sequence = 1);

// A town's autosaves, newest first; only files that exist and are named as autosaves.
std::vector<AutosaveInfo> ListAutosaves(const TownPlaces& places,
                                        const std::filesystem::path& townStore);

// The newest autosave that can be read when it is newer than the town's store (file time) and
// holds another town than the store (records compared, not bytes); else nothing. A store
// without a map, or one that cannot be read, differs from any autosave.
std::optional<AutosaveInfo> RecoverableAutosave(const TownPlaces& places,
                                                const std::filesystem::path& townStore);

struct AutosaveOutcome {
    bool ok = false;
    std::filesystem::path path;  // the new autosave when ok
    std::string detail;          // why it failed
};

// Writes records as a new autosave of the town: fresh unique temp file in the town's autosave
// folder (SaveCopy), written, read back and compared, synced, renamed to its final name without
// replacing anything, the folder synced; then only the newest `keep` autosaves of the town stay
// (at least the new one). Records that would not load back are refused. A failure (disk full,
// read-only folder) removes only its own temp file: the town's store and older autosaves are
// never touched. Never throws.
AutosaveOutcome WriteAutosave(const TownPlaces& places, const std::filesystem::path& townStore,
                              const MapRecords& records, std::time_t now, int keep);

// Writes autosaves on a worker thread so that play never waits for the disk.
class AutosaveWriter {
public:
    AutosaveWriter(TownPlaces places, int keep);
    ~AutosaveWriter();  // waits for a write under way
    AutosaveWriter(const AutosaveWriter&) = delete;
    AutosaveWriter& operator=(const AutosaveWriter&) = delete;

    // How many autosaves per town the next writes keep.
    void SetKeep(int keep);
    // The part on the caller's thread: EncodeMap(state) into plain records; the rest (checking,
    // SQLite, fsync, rotation) runs on the worker. False (nothing started) while an earlier
    // autosave is still being written.
    bool Start(const world::GameState& state, const std::filesystem::path& townStore,
               std::time_t now);
    bool Busy() const;
    // The outcome of a finished autosave, once; nothing while none finished since the last call.
    std::optional<AutosaveOutcome> TakeFinished();
    // Until no autosave is being written.
    void Wait();

private:
    struct Job {
        MapRecords records;
        std::filesystem::path town;
        std::time_t now = 0;
    };
    void Work();

    const TownPlaces places_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int keep_;
    bool busy_ = false;  // from Start until the worker has the outcome
    bool stopping_ = false;
    std::optional<Job> job_;  // handed over, not yet taken by the worker
    std::optional<AutosaveOutcome> finished_;
    std::thread worker_;  // last: it starts once everything above exists
};

}  // namespace store
