// SPDX-License-Identifier: GPL-3.0-or-later
// Writing, rotating and listing a town's autosaves, and the worker that writes them off the
// game's thread.
#include "store/Autosave.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <system_error>
#include <utility>

#include "store/CheckedCopy.h"
#include "store/FolderLock.h"
#include "store/MapCodec.h"
#include "store/MapStoreFile.h"
#include "store/SaveCopy.h"
#include "store/TownNames.h"

namespace store {

namespace {

namespace fs = std::filesystem;

// Writes a town's world to a new time-stamped file, thins out the older ones and finds the
// autosave worth offering back. AutosaveWriter::Start encodes the state on the caller's thread and
// hands a job to the worker, which runs WriteAutosave and leaves the outcome for TakeFinished. The
// writer takes one job at a time; the job, outcome and flags are shared under mutex_, and changed_
// signals both new work and finished work. The file name carries time and sequence, so listing
// needs no index.
constexpr std::chrono::milliseconds kLockPatience{5000};
// Autosaves of one second beyond this many are refused (the clock must be stuck).
constexpr int kMaxSequence = 99;
// "2026-12-18T04-30-05Z"
constexpr std::size_t kStampLength = 20;

// One autosave file found in a folder, before its content is read.
struct Found {
    fs::path path;
    std::time_t written = 0;
    // 1 is also the sequence of a name without a number.
    int sequence = 1;
};

// Newest first; of one second, the later written (higher sequence) first.
bool Newer(const Found& a, const Found& b) {
    return a.written != b.written ? a.written > b.written : a.sequence > b.sequence;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The time and sequence an autosave's file name holds; nothing unless the name is exactly what
// AutosaveFileName makes.
std::optional<std::pair<std::time_t, int>> ParseAutosaveName(std::string_view name) {
    // The length is checked first, so the subtractions below cannot wrap round.
    if (name.size() < kStampLength + kStoreSuffix.size() ||
        name.substr(name.size() - kStoreSuffix.size()) != kStoreSuffix) {
        return std::nullopt;
    }
    const std::string_view stamp = name.substr(0, kStampLength);
    std::string_view rest =
        name.substr(kStampLength, name.size() - kStampLength - kStoreSuffix.size());
    int sequence = 1;
    if (!rest.empty()) {
        // A dash and at most two digits, enough for kMaxSequence and always within what stoi can
        // hold.
        if (rest.size() > 3 || rest[0] != '-' || !AllDigits(rest.substr(1))) {
            return std::nullopt;
        }
        sequence = std::stoi(std::string(rest.substr(1)));
    }
    std::tm tm{};
    const std::string text(stamp);
    int consumed = 0;
    // Six numbers can be read even when the closing Z is missing, but %n is then not reached and
    // consumed stays 0. Asking for the full length also refuses shorter numbers, which %4d and %2d
    // would accept.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d-%2d-%2dZ%n", &tm.tm_year, &tm.tm_mon,
                    &tm.tm_mday, &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &consumed) != 6 ||
        consumed != static_cast<int>(kStampLength)) {
        return std::nullopt;
    }
    // std::tm counts years from 1900 and months from 0.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // timegm reads the fields as UTC and rolls impossible dates over: 2026-02-31 becomes 3 March,
    // so the name built again from the result no longer matches.
    const std::time_t written = ::timegm(&tm);
    // Only the one spelling: no "-1", no "-02", no 31 February.
    if (written == static_cast<std::time_t>(-1) || AutosaveFileName(written, sequence) != name) {
        return std::nullopt;
    }
    return std::make_pair(written, sequence);
}

// The autosave files in `folder`, newest first.
std::vector<Found> FindAutosaves(const fs::path& folder) {
    std::vector<Found> found;
    std::error_code ec;
    // A folder that is missing or cannot be read gives the end iterator, and so an empty list.
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so that one entry that cannot be examined is skipped without ending
        // the scan.
        std::error_code statError;
        const auto parsed = ParseAutosaveName(it->path().filename().string());
        if (parsed && it->is_regular_file(statError)) {
            found.push_back({it->path(), parsed->first, parsed->second});
        }
    }
    std::sort(found.begin(), found.end(), Newer);
    return found;
}

// Turns a failed read into an empty result, so that one bad file does not stop a walk through the
// others.
std::optional<MapRecords> TryReadRecords(const fs::path& store) {
    try {
        return ReadMapRecords(store);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The town's own date, or an empty string when the records lack one or it does not parse.
std::string DateOf(const std::optional<MapRecords>& records) {
    if (!records || !records->Information ||
        !world::Date::FromIso(records->Information->CurrentDate)) {
        return {};
    }
    return records->Information->CurrentDate;
}

// A file's modification time in nanoseconds; nothing when it cannot be read.
std::optional<std::int64_t> ModifiedNs(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

// Removes all but the newest `keep` autosaves; the one just written always stays, even when a
// clock set back makes it look older than the others.
void KeepNewest(const fs::path& folder, int keep, const fs::path& written) {
    std::vector<Found> found = FindAutosaves(folder);
    // With keep = 3 and five older files, the new one and the two newest others stay and three go.
    // A keep of 1 or less leaves just the new one.
    int kept = 1;  // the new one
    bool removed = false;
    for (const Found& autosave : found) {
        if (autosave.path == written) {
            continue;
        }
        if (kept < keep) {
            ++kept;
            continue;
        }
        std::error_code ec;
        // The call stands before the ||; the other way round, the first success would keep the
        // rest from being removed.
        removed = fs::remove(autosave.path, ec) || removed;
    }
    if (removed) {
        SyncFolder(folder);
    }
}

// Expected failures come back in outcome.detail with ok left unset; anything thrown is left to
// WriteAutosave. The file is written under a temporary copy's path and gets its autosave name
// last, so a failure on the way leaves no half-written autosave in the list.
AutosaveOutcome WriteAutosaveOrThrow(const TownPlaces& places, const fs::path& townStore,
                                     const MapRecords& records, std::time_t now, int keep) {
    AutosaveOutcome outcome;
    // A world that could not be loaded back is no town to come back to.
    try {
        // Only the check matters here, so the decoded world is thrown away.
        DecodeMap(records);
    } catch (const MapStoreError& e) {
        outcome.detail = std::string("the world cannot be stored: ") + e.what();
        return outcome;
    }
    const fs::path folder = AutosaveFolderOf(places, townStore);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        outcome.detail = "cannot make " + folder.string() + ": " + ec.message();
        return outcome;
    }
    // Taken before leftovers are cleared, as another process's unfinished copy could pass for one,
    // and held through naming and thinning until the function returns.
    FolderLock lock(folder, kLockPatience);
    RemoveLeftoverCopies(folder);
    SaveCopy copy(folder);
    WriteAndCheck(copy.Path(), records);
    // The content is synced before it gets its name and the folder after it, so the name should
    // not reach the disk ahead of the data.
    if (!copy.Sync()) {
        outcome.detail = "cannot sync the new autosave";
        return outcome;
    }
    // A taken name moves on to the next sequence: a second autosave in the same second ends in
    // "-2" before the suffix. The limit must stay within the two digits ParseAutosaveName accepts.
    for (int sequence = 1; sequence <= kMaxSequence; ++sequence) {
        const fs::path target = folder / AutosaveFileName(now, sequence);
        const int error = PlaceWithoutReplacing(copy, target);
        if (error == EEXIST) {
            continue;
        }
        if (error != 0) {
            outcome.detail =
                "cannot name the autosave " + target.string() + ": " + std::strerror(error);
            return outcome;
        }
        SyncFolder(folder);
        outcome.ok = true;
        outcome.path = target;
        // Thinning comes only once the new file is in place. An old file that cannot be removed
        // does not make the autosave a failure.
        KeepNewest(folder, keep, target);
        return outcome;
    }
    outcome.detail = "too many autosaves in one second in " + folder.string();
    return outcome;
}

}  // namespace

fs::path AutosaveFolderOf(const TownPlaces& places, const fs::path& townStore) {
    if (IsFirstTown(places, townStore)) {
        return places.autosaveFolder / kFirstTownAutosaveKey;
    }
    std::string key = townStore.filename().string();
    // A file name that is nothing but the suffix is kept whole; an empty key would point at the
    // folder all towns share.
    if (key.size() > kStoreSuffix.size() &&
        key.compare(key.size() - kStoreSuffix.size(), kStoreSuffix.size(), kStoreSuffix) == 0) {
        key.resize(key.size() - kStoreSuffix.size());
    }
    return places.autosaveFolder / key;
}

// Written in UTC, so a change of local time does not disturb the order. ParseAutosaveName compares
// names with this result, so a change of format makes existing autosaves invisible.
std::string AutosaveFileName(std::time_t written, int sequence) {
    std::tm tm{};
    ::gmtime_r(&written, &tm);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H-%M-%SZ", &tm);
    std::string name = stamp;
    if (sequence > 1) {
        name += "-" + std::to_string(sequence);
    }
    return name + std::string(kStoreSuffix);
}

std::vector<AutosaveInfo> ListAutosaves(const TownPlaces& places, const fs::path& townStore) {
    std::vector<AutosaveInfo> list;
    for (const Found& found : FindAutosaves(AutosaveFolderOf(places, townStore))) {
        AutosaveInfo info;
        info.town = townStore;
        info.path = found.path;
        info.written = found.written;
        // A file that cannot be read is still listed, with an empty date.
        info.date = DateOf(TryReadRecords(found.path));
        list.push_back(std::move(info));
    }
    return list;
}

// Goes from the newest name to the oldest but judges age against the store by modification time.
// When the store does not exist, the first readable autosave is offered.
std::optional<AutosaveInfo> RecoverableAutosave(const TownPlaces& places,
                                                const fs::path& townStore) {
    const std::optional<std::int64_t> storeTime = ModifiedNs(townStore);
    for (const Found& found : FindAutosaves(AutosaveFolderOf(places, townStore))) {
        const std::optional<std::int64_t> autosaveTime = ModifiedNs(found.path);
        if (!autosaveTime) {
            continue;
        }
        if (storeTime && *autosaveTime <= *storeTime) {
            return std::nullopt;  // saved since: the store is the player's latest word
        }
        const std::optional<MapRecords> autosave = TryReadRecords(found.path);
        if (!autosave || !autosave->Information) {
            continue;  // nothing to come back to in this one; an older one may do
        }
        const std::optional<MapRecords> stored = TryReadRecords(townStore);
        // The same content means nothing was lost, and older autosaves are not tried. A store that
        // cannot be read does not count as equal, so the autosave is offered.
        if (stored && *stored == *autosave) {
            return std::nullopt;
        }
        AutosaveInfo info;
        info.town = townStore;
        info.path = found.path;
        info.written = found.written;
        info.date = DateOf(autosave);
        return info;
    }
    return std::nullopt;
}

AutosaveOutcome WriteAutosave(const TownPlaces& places, const fs::path& townStore,
                              const MapRecords& records, std::time_t now, int keep) {
    // Nothing may escape: on the worker's thread an uncaught exception would end the program.
    try {
        return WriteAutosaveOrThrow(places, townStore, records, now, keep);
    } catch (const std::exception& e) {
        AutosaveOutcome outcome;
        outcome.detail = e.what();
        return outcome;
    } catch (...) {
        AutosaveOutcome outcome;
        outcome.detail = "the autosave failed";
        return outcome;
    }
}

// The thread may run before the constructor is done, so every member Work uses must be declared
// ahead of worker_ in the class.
AutosaveWriter::AutosaveWriter(TownPlaces places, int keep)
    : places_(std::move(places)), keep_(keep), worker_([this] { Work(); }) {}

AutosaveWriter::~AutosaveWriter() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep. A job already handed over is still written, and join waits for it.
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void AutosaveWriter::SetKeep(int keep) {
    std::lock_guard lock(mutex_);
    keep_ = keep;
}

// Returns false when a job is still running or the state cannot be encoded. True means only that
// the job was handed over; how it went comes from TakeFinished.
bool AutosaveWriter::Start(const world::GameState& state, const fs::path& townStore,
                           std::time_t now) {
    {
        std::lock_guard lock(mutex_);
        if (busy_) {
            return false;
        }
        // Claims the writer first, so that the encoding can run without the mutex while a second
        // Start is turned away.
        busy_ = true;
    }
    Job job;
    try {
        job.records = EncodeMap(state);
        job.town = townStore;
        job.now = now;
    } catch (const std::exception&) {  // out of memory: no autosave this time
        std::lock_guard lock(mutex_);
        // Gives the claim back; otherwise every later Start would be refused.
        busy_ = false;
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        job_.emplace(std::move(job));
    }
    changed_.notify_all();
    return true;
}

bool AutosaveWriter::Busy() const {
    std::lock_guard lock(mutex_);
    return busy_;
}

// Hands out an outcome once. One that is not fetched is replaced when the next job ends.
std::optional<AutosaveOutcome> AutosaveWriter::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, std::nullopt);
}

void AutosaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
}

void AutosaveWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return job_.has_value() || stopping_; });
        // The job is looked at before stopping_, so work still pending at shutdown gets done.
        if (!job_) {
            return;  // stopping, with nothing left to write
        }
        Job job = std::move(*job_);
        // A moved-from optional still counts as holding a value, so without this the loop would
        // take the same job again.
        job_.reset();
        const int keep = keep_;
        // Released during the disk work, so Busy, SetKeep and TakeFinished do not wait for it. A
        // new keep applies from the next job on.
        lock.unlock();
        AutosaveOutcome outcome = WriteAutosave(places_, job.town, job.records, job.now, keep);
        lock.lock();
        // The outcome and busy_ change under one lock, so whoever sees the writer idle also finds
        // the outcome.
        finished_ = std::move(outcome);
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace store
