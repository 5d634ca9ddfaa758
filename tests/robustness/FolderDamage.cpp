// SPDX-License-Identifier: GPL-3.0-or-later
// The table of broken game folders: data files, sound effects, music and the map store.
#include "FolderDamage.h"

#include <fstream>
#include <random>
#include <string_view>

#include "store/MapSchema.h"
#include "store/MapTexts.h"
#include "store/SqliteDb.h"

namespace robustness {

namespace fs = std::filesystem;

namespace {

// Builds the table of damages to a game folder, each row pairing a function that breaks the folder
// in place with what the start-up must then do. The functions are put together from small helpers
// that overwrite, cut, remove or swap files, and from two that build an SQLite store. Nothing is
// undone afterwards, so each row needs an intact folder to start from. Write replaces a file's
// whole content and creates a missing file, but not a missing parent folder.
void Write(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Reproducible binary junk: every byte value, NULs and line breaks included.
std::string Junk(std::size_t size, unsigned seed) {
    // The standard fixes the generator's sequence for a seed but not the distribution's, so the
    // bytes repeat with the same standard library, not across different ones.
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s(size, '\0');
    for (char& c : s) {
        c = static_cast<char>(byte(gen));
    }
    return s;
}

// Adds a section with the one line at the end of a data file.
void Append(const fs::path& file, std::string_view line) {
    // The leading line break ends a last line that has none, so that [Extra] starts a line of its
    // own.
    std::ofstream(file, std::ios::binary | std::ios::app) << "\n[Extra]\n" << line << "\n";
}

// Returns the first `size` bytes, or fewer when the file is shorter: a 40-byte file asked for 60
// gives 40, a missing one an empty string. gcount tells how many arrived.
std::string Head(const fs::path& file, std::size_t size) {
    std::ifstream in(file, std::ios::binary);
    std::string s(size, '\0');
    in.read(s.data(), static_cast<std::streamsize>(size));
    s.resize(static_cast<std::size_t>(in.gcount()));
    return s;
}

// Takes files and whole folders alike, and a path that does not exist is no error.
void Remove(const fs::path& p) {
    fs::remove_all(p);
}

// Replaces a file or folder by a folder or a file of that name.
void MakeFolder(const fs::path& p) {
    // The old entry must go first, since a folder cannot be created over a file of the same name.
    fs::remove_all(p);
    fs::create_directory(p);
}
void MakeFile(const fs::path& p) {
    fs::remove_all(p);
    Write(p, "not a folder\n");
}

// Visits every entry of the folder whatever its extension, in no fixed order. The callbacks below
// only rewrite existing files, so the iteration meets no new entries.
void ForEachWave(const fs::path& game, const std::function<void(const fs::path&)>& f) {
    for (const auto& entry : fs::directory_iterator(game / "Sounds")) {
        f(entry.path());
    }
}

// A store of the right shape whose one building names pictures the program does not have.
void StoreWithUnknownPictures(const fs::path& game) {
    const fs::path file = game / "map.mdb";
    // Without this the tables would be created in the old store, beside what it already holds.
    fs::remove(file);
    store::SqliteDb db = store::SqliteDb::Open(file, true);
    store::CreateMapStoreSchema(db);
    // Built by count because a "\0" literal appended as a C string would add nothing. The picture
    // text below thus becomes 15 + 1 + 12 = 28 characters with the NUL inside.
    const std::string nul(1, '\0');
    {
        // The first value, 1234, is the balance that the row MapStoreNamesUnknownPictures expects
        // after LOAD; the bound text carries the key b7 of the building inserted next.
        auto info = db.Prepare(
            "INSERT INTO [Information] VALUES (1234, '2006-02-03', 64, 32, 7, 1, 1, '0256,0192', "
            "?)");
        info.BindText(1, "b7" + nul);
        info.Step();
        auto building = db.Prepare(
            "INSERT INTO [Buildings] VALUES ('b7', 'Unknown', 'House', '', 100, 10, 5, "
            "'2006-01-01', ?, 'True', '2006-01-01', 2, 1, 2, 192, 256)");
        building.BindText(1, "NO_SUCH_PICTURE" + nul + "ALSO_MISSING");
        building.Step();
    }
    // Both statements went out of scope with the block above; SQLite keeps a connection open while
    // statements on it are unfinalized.
    db.Close();
}

// A database file without the game's tables.
void StoreWithoutTables(const fs::path& game) {
    const fs::path file = game / "map.mdb";
    fs::remove(file);
    store::SqliteDb db = store::SqliteDb::Open(file, true);
    // One unrelated table makes this a real database file, which sets the case apart from the
    // zero-byte store of EmptyMapStore.
    db.Exec("CREATE TABLE Other (a INTEGER)");
}

// Values at and beyond the limits: 2147483647 and -2147483648 are the ends of the 32-bit range,
// the Offices count does not fit even 64 bits, and the name is not valid UTF-8. The game must
// still start with them.
constexpr std::string_view kHostileCatalogue =
    "[Buildings]\nParks=2147483647\nHouses=-5\nOffices=99999999999999999999\n"
    "[Park1]\nName="
    "\xff\xfe\x01"
    "\nBuildCost=-2147483648\nPhases=2147483647\n"
    "PhaseDays=-3\nClearCost=abc\n";
constexpr std::string_view kHostileObjects =
    "[Road]\nTexCount=2147483647\nCost=-1\nClearCost=99999999999\n[Blast]\nCost=-2147483648\n";

}  // namespace

std::vector<FolderDamage> AllFolderDamages() {
    using enum Outcome;
    // These come from the store's own constants, so the rows follow any change of wording. Junk in
    // the store, for example, expects the damaged text after LOAD and the save-failed text after
    // SAVE.
    const std::string missing(store::kMapMissingText);
    const std::string saveFailed(store::kMapSaveFailedText);
    const std::string damaged(store::kMapDamagedText);
    const std::string loadFailed(store::kMapLoadFailedText);
    // Designated initializers must keep the member order of FolderDamage. A member left out keeps
    // its default, so a row without .outcome expects the game to play.
    return {
        {.name = "Intact", .apply = [](const fs::path&) {}},

        // The two data files.
        {.name = "NoDataFolder",
         .apply = [](const fs::path& g) { Remove(g / "data"); },
         .outcome = Refuses,
         .named = "buildings.ini"},
        {.name = "DataIsAFile",
         .apply = [](const fs::path& g) { MakeFile(g / "data"); },
         .outcome = Refuses,
         .named = "buildings.ini"},
        {.name = "NoBuildingsIni",
         .apply = [](const fs::path& g) { Remove(g / "data/buildings.ini"); },
         .outcome = Refuses,
         .named = "buildings.ini"},
        {.name = "NoObjectsIni",
         .apply = [](const fs::path& g) { Remove(g / "data/objects.ini"); },
         .outcome = Refuses,
         .named = "objects.ini"},
        {.name = "BuildingsIniIsAFolder",
         .apply = [](const fs::path& g) { MakeFolder(g / "data/buildings.ini"); },
         .outcome = Refuses,
         .named = "buildings.ini"},
        {.name = "EmptyIniFiles",
         .apply =
             [](const fs::path& g) {
                 // Unlike missing data files, empty ones must not stop the start-up.
                 Write(g / "data/buildings.ini", "");
                 Write(g / "data/objects.ini", "");
             }},
        {.name = "JunkIniFiles",
         .apply =
             [](const fs::path& g) {
                 Write(g / "data/buildings.ini", Junk(64 * 1024, 1));
                 Write(g / "data/objects.ini", Junk(64 * 1024, 2));
             }},
        {.name = "HostileIniValues",
         .apply =
             [](const fs::path& g) {
                 Write(g / "data/buildings.ini", kHostileCatalogue);
                 Write(g / "data/objects.ini", kHostileObjects);
             }},
        {.name = "UnknownTexture",
         .apply =
             [](const fs::path& g) { Append(g / "data/objects.ini", "Texture1=NO_SUCH_PICTURE"); },
         .outcome = Refuses,
         .named = "NO_SUCH_PICTURE"},
        {.name = "EmptyTextureName",
         .apply = [](const fs::path& g) { Append(g / "data/buildings.ini", "Texture1="); },
         .outcome = Refuses,
         .named = "\"\""},

        // The sound effects.
        {.name = "NoSoundsFolder", .apply = [](const fs::path& g) { Remove(g / "Sounds"); }},
        {.name = "SoundsIsAFile", .apply = [](const fs::path& g) { MakeFile(g / "Sounds"); }},
        {.name = "SomeWavesMissing",
         .apply =
             [](const fs::path& g) {
                 Remove(g / "Sounds/Beep.wav");
                 Remove(g / "Sounds/Error.wav");
             }},
        {.name = "JunkWaves",
         .apply =
             [](const fs::path& g) {
                 unsigned seed = 10;
                 // The seed is captured by reference and counts up from 10, so each wave gets
                 // different junk.
                 ForEachWave(g, [&](const fs::path& f) { Write(f, Junk(4096, seed++)); });
             }},
        {.name = "TruncatedWaves",
         .apply =
             [](const fs::path& g) {
                 // Head has read and closed the file before Write truncates it. In a plain PCM
                 // wave the header takes 44 bytes, so 16 bytes of sound remain while the header
                 // announces more.
                 ForEachWave(g, [](const fs::path& f) { Write(f, Head(f, 60)); });
             }},
        {.name = "EmptyWaves",
         .apply =
             [](const fs::path& g) { ForEachWave(g, [](const fs::path& f) { Write(f, ""); }); }},
        {.name = "WaveIsAFolder",
         .apply = [](const fs::path& g) { MakeFolder(g / "Sounds/Beep.wav"); }},

        // The music folder (the settings switch music on for every case).
        {.name = "NoMusicFolder", .apply = [](const fs::path& g) { Remove(g / "music"); }},
        {.name = "MusicIsAFile", .apply = [](const fs::path& g) { MakeFile(g / "music"); }},
        {.name = "JunkMusic",
         .apply =
             [](const fs::path& g) {
                 Write(g / "music/song.mp3", Junk(8192, 20));
                 Write(g / "music/tune.ogg", Junk(8192, 21));
                 Write(g / "music/empty.wav", "");
                 Write(g / "music/cut.wav", Head(g / "Sounds/Beep.wav", 60));
                 Write(g / "music/notes.txt", "not music\n");
                 // A folder with a music file's name, which a choice by extension alone would take
                 // for a song.
                 fs::create_directory(g / "music/folder.mp3");
             }},

        // The map store, then LOAD and SAVE.
        {.name = "NoMapStore",
         .apply = [](const fs::path& g) { Remove(g / "map.mdb"); },
         .afterLoad = missing,
         .afterSave = missing},
        {.name = "MapStoreIsAFolder",
         .apply = [](const fs::path& g) { MakeFolder(g / "map.mdb"); },
         .afterLoad = loadFailed,
         .afterSave = saveFailed},
        {.name = "JunkMapStore",
         .apply = [](const fs::path& g) { Write(g / "map.mdb", Junk(32 * 1024, 30)); },
         .afterLoad = damaged,
         .afterSave = saveFailed},
        {.name = "EmptyMapStore",
         .apply = [](const fs::path& g) { Write(g / "map.mdb", ""); },
         .afterLoad = damaged,
         .saveRepairs = true},
        {.name = "MapStoreWithoutTables",
         .apply = StoreWithoutTables,
         .afterLoad = damaged,
         .afterSave = saveFailed},
        {.name = "MapStoreNamesUnknownPictures",
         .apply = StoreWithUnknownPictures,
         .loadedBalance = 1234},
    };
}

}  // namespace robustness
