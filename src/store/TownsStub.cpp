// SPDX-License-Identifier: GPL-3.0-or-later
// stub (temporary; replaced by the real implementation)
#include <algorithm>
#include <fstream>
#include "store/Autosave.h"
#include "store/MapCodec.h"
#include "store/MapStore.h"
#include "store/MapStoreFile.h"
#include "store/TownNames.h"
#include "store/Towns.h"
namespace fs = std::filesystem;
namespace store {
// Returns nullopt when the name can be used, otherwise the sentence for the player, which
// CreateTown and RenameTown copy into their message. The empty test comes first because name[0]
// below needs at least one character.
std::optional<std::string> TownNameProblem(std::string_view name) {
    if (name.empty()) return "Type a name for the town.";
    if (name.find('/') != std::string_view::npos) return "A town's name cannot contain \"/\".";
    // TownNameFromFileName rejects file names that start with a dot, so a town named this way
    // would never be listed.
    if (name[0] == '.') return "A town's name cannot begin with \".\".";
    // size() counts bytes: 160 leaves room for 40 characters of four bytes each, the longest UTF-8
    // form.
    if (name.size() > 160) return "A town's name can have at most 40 characters.";
    return std::nullopt;
}
bool SameTownName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: std::tolower is undefined for a negative char, which bytes above 127 can
    // be.
    for (size_t i = 0; i < a.size(); ++i) if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}
std::string TownFileName(std::string_view name) { return std::string(name) + ".mdb"; }
// Undoes TownFileName: "Oak.mdb" has 7 bytes, and dropping the last 4 leaves "Oak". ListTowns also
// uses the nullopt result to pass over files that are not towns.
std::optional<std::string> TownNameFromFileName(std::string_view f) {
    if (!f.ends_with(".mdb") || f.size() <= 4 || f[0] == '.') return std::nullopt;
    return std::string(f.substr(0, f.size() - 4));
}
TownPlaces TownPlacesBeside(const fs::path& first) {
    TownPlaces p{first, first.parent_path() / "towns", first.parent_path() / "towns" / "autosave"};
    return p;
}
std::string TownNameOf(const TownPlaces& places, const fs::path& store) {
    if (store == places.firstStore) return std::string(kFirstTownDefaultName);
    return TownNameFromFileName(store.filename().string()).value_or(store.filename().string());
}
static TownSummary Summary(const TownPlaces& places, const fs::path& p) {
    TownSummary t;
    t.name = TownNameOf(places, p);
    t.store = p;
    LoadResult r = LoadMap(p);
    // Without a map the defaults stay (holdsMap false, empty date), and the town is still listed
    // under its name.
    if (r.Map) {
        t.holdsMap = true;
        t.date = r.Map->CurrentDate.ToIso();
        t.balance = r.Map->Balance;
        t.buildings = (int)r.Map->Buildings.Count();
        // An entry may hold no value, so it is tested before being copied. The copies let the
        // summary outlive the loaded map.
        for (const auto& b : r.Map->Buildings) if (b.Value) t.objects.push_back(*b.Value);
    }
    return t;
}
std::vector<TownSummary> ListTowns(const TownPlaces& places) {
    std::vector<TownSummary> out;
    std::error_code ec;
    if (fs::exists(places.firstStore, ec)) out.push_back(Summary(places, places.firstStore));
    std::vector<fs::path> others;
    // When the folder cannot be opened, ec makes this the end iterator and the loop does not run.
    for (auto& e : fs::directory_iterator(places.townsFolder, ec))
        if (e.is_regular_file() && TownNameFromFileName(e.path().filename().string())) others.push_back(e.path());
    std::sort(others.begin(), others.end());
    for (auto& p : others) out.push_back(Summary(places, p));
    return out;
}
TownResult CreateTown(const TownPlaces& places, std::string_view name, const world::GameState& state) {
    TownResult r;
    if (auto problem = TownNameProblem(name)) { r.message = *problem; return r; }
    for (auto& t : ListTowns(places)) if (SameTownName(t.name, name)) { r.message = "There is a town of that name already."; return r; }
    std::error_code ec;
    fs::create_directories(places.townsFolder, ec);
    r.store = places.townsFolder / TownFileName(name);
    { std::ofstream(r.store); }
    SaveResult s = StoreMap(r.store, state);
    r.ok = s.Ok();
    // A leftover file would be listed as a town, since ListTowns goes by file name and not by
    // content.
    if (!r.ok) { r.message = std::string(s.Message); fs::remove(r.store, ec); }
    return r;
}
TownResult RenameTown(const TownPlaces& places, const fs::path& store, std::string_view newName) {
    TownResult r;
    if (auto problem = TownNameProblem(newName)) { r.message = *problem; return r; }
    if (store == places.firstStore) { r.ok = true; r.store = store; return r; }
    r.store = places.townsFolder / TownFileName(newName);
    std::error_code ec;
    fs::rename(store, r.store, ec);
    r.ok = !ec;
    if (ec) r.message = ec.message();
    return r;
}
TownResult DeleteTown(const TownPlaces&, const fs::path& store) {
    // remove returns false both on an error and when no file was there, so ok means that something
    // was really deleted.
    TownResult r; std::error_code ec; r.ok = fs::remove(store, ec); return r;
}
fs::path AutosaveFolderOf(const TownPlaces& places, const fs::path& townStore) {
    // "Oak.mdb" keeps its autosaves in "Oak". The dot in ".first" keeps that folder apart from
    // other towns', whose names cannot begin with one.
    return places.autosaveFolder / (townStore == places.firstStore ? std::string(".first") : townStore.stem().string());
}
std::vector<AutosaveInfo> ListAutosaves(const TownPlaces& places, const fs::path& townStore) {
    std::vector<AutosaveInfo> out; std::error_code ec;
    for (auto& e : fs::directory_iterator(AutosaveFolderOf(places, townStore), ec)) {
        AutosaveInfo a; a.town = townStore; a.path = e.path();
        a.written = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(e.last_write_time()));
        LoadResult r = LoadMap(e.path()); if (r.Map) a.date = r.Map->CurrentDate.ToIso();
        out.push_back(a);
    }
    // WriteAutosave's names run from year to second at fixed width, so descending path order puts
    // the newest first. RecoverableAutosave and the pruning rely on this.
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.path > b.path; });
    return out;
}
std::optional<AutosaveInfo> RecoverableAutosave(const TownPlaces& places, const fs::path& townStore) {
    auto all = ListAutosaves(places, townStore);
    if (all.empty()) return std::nullopt;
    std::error_code ec;
    auto storeTime = fs::last_write_time(townStore, ec);
    // An autosave exactly as old as the store is not offered. If the store's own time cannot be
    // read, the newest autosave is returned unconditionally.
    if (!ec && fs::last_write_time(all.front().path, ec) <= storeTime) return std::nullopt;
    return all.front();
}
AutosaveOutcome WriteAutosave(const TownPlaces& places, const fs::path& townStore, const MapRecords& records, std::time_t now, int keep) {
    AutosaveOutcome o; std::error_code ec;
    fs::path folder = AutosaveFolderOf(places, townStore);
    fs::create_directories(folder, ec);
    // The name is in UTC; a now of 0 gives "1970-01-01T00-00-00Z.mdb". Two autosaves of one town
    // within the same second get the same path.
    char name[64]; std::tm tm{}; gmtime_r(&now, &tm); std::strftime(name, sizeof name, "%Y-%m-%dT%H-%M-%SZ.mdb", &tm);
    o.path = folder / name;
    try { WriteFreshStore(o.path, records); o.ok = true; } catch (const std::exception& e) { o.detail = e.what(); fs::remove(o.path, ec); }
    auto all = ListAutosaves(places, townStore);
    // With keep 3 and five files, indexes 3 and 4, the oldest, are removed. A keep of 0 removes
    // the one just written too.
    for (size_t i = (size_t)keep; i < all.size(); ++i) fs::remove(all[i].path, ec);
    return o;
}
AutosaveWriter::AutosaveWriter(TownPlaces places, int keep) : places_(std::move(places)), keep_(keep) {}
AutosaveWriter::~AutosaveWriter() = default;
void AutosaveWriter::SetKeep(int keep) { keep_ = keep; }
// The write runs to its end on the calling thread, so the outcome is ready on return, Busy is
// false and Wait has nothing to wait for. An outcome not yet taken is overwritten.
bool AutosaveWriter::Start(const world::GameState& state, const fs::path& townStore, std::time_t now) {
    finished_ = WriteAutosave(places_, townStore, EncodeMap(state), now, keep_);
    return true;
}
bool AutosaveWriter::Busy() const { return false; }
// Hands each outcome over once: the copy is returned and the stored one cleared, so a second call
// gives nullopt.
std::optional<AutosaveOutcome> AutosaveWriter::TakeFinished() { auto f = finished_; finished_.reset(); return f; }
void AutosaveWriter::Wait() {}
}
