// SPDX-License-Identifier: GPL-3.0-or-later
// The music folder listing, playlist order, and the playlist file's safe creation.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/MusicFolder.h"
#include "audio/Playlist.h"
#include "audio/PrivateFolder.h"
#include "support/TestFiles.h"

namespace audio {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

// Builds small folders and files in a TempDir and compares what the audio code lists, writes or
// makes with exact expectations. The playlist tests follow the data: names are sorted, a random
// number picks a start position, the entries are rotated to it, and the list is written to a file
// and read back. The folder tests check when a given runtime folder is used and when a new one is
// made. ModeOf uses lstat, so a symbolic link shows its own type and mode, not its target's; the
// link tests depend on that.
mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    lstat(p.c_str(), &st);
    return st.st_mode;
}

// The order ignores case: plain byte order would put "B.WAV" before "a.wav". Names that differ
// early are settled there, so "b.ogg" comes before "B.WAV" on the "o" against the "w".
TEST(MusicFolder, ListsVisibleFilesInNameOrder) {
    TempDir dir;
    for (const char* name : {"b.ogg", "A.mp3", ".hidden.wav", "c.flac", "a.wav", "B.WAV"})
        dir.Write(fs::path("music") / name, "x");
    // A folder with a music extension: the listing has to look at the type of an entry, not just
    // at its name.
    fs::create_directory(dir.Path() / "music" / "folder.wav");
    EXPECT_EQ(ListMusicFiles(dir.Path() / "music"),
              (std::vector<std::string>{"A.mp3", "a.wav", "b.ogg", "B.WAV", "c.flac"}));
    EXPECT_TRUE(ListMusicFiles(dir.Path() / "no-such-folder").empty());
}

TEST(MusicFolder, SeveralFoldersMakeOneListInNameOrder) {
    TempDir dir;
    // The names are merged across folders and not listed folder by folder: "a.wav" from the second
    // folder comes before "b.ogg" from the first. The missing third folder adds nothing and does
    // not spoil the rest.
    const fs::path own = dir.Path() / "own", shipped = dir.Path() / "shipped";
    for (const char* name : {"b.ogg", "Same.wav"})
        dir.Write(fs::path("own") / name, "x");
    for (const char* name : {"a.wav", "c.mp3", "Same.wav"})
        dir.Write(fs::path("shipped") / name, "x");
    // A file of the same name in both folders comes twice, the first folder's first.
    EXPECT_EQ(ListMusicPaths({own, shipped, dir.Path() / "missing"}),
              (std::vector<std::string>{(shipped / "a.wav").string(), (own / "b.ogg").string(),
                                        (shipped / "c.mp3").string(), (own / "Same.wav").string(),
                                        (shipped / "Same.wav").string()}));
}

TEST(Playlist, StartPositionStaysInsideTheList) {
    struct Case {
        double random;
        std::size_t count, start;
    };
    // In range, the results fit random x count rounded down: 0.34 x 3 = 1.02 gives 1, and
    // 0.9999999999 x 3 stays just below 3 and gives 2. A random number of 1.0 would give 3, one
    // past the end, so it falls back to 0, as a negative one does. An empty list also gives 0,
    // which is no valid index there.
    for (const Case& c : std::vector<Case>{{0.0, 3, 0},
                                           {0.34, 3, 1},
                                           {0.6667, 3, 2},
                                           {0.9999999999, 3, 2},
                                           {1.0, 3, 0},
                                           {-0.5, 3, 0},
                                           {0.5, 1, 0},
                                           {0.5, 0, 0}})
        EXPECT_EQ(StartPosition(c.random, c.count), c.start) << c.random << " of " << c.count;
}

TEST(Playlist, EntriesAreRotatedToTheStart) {
    const std::vector<std::string> names{"A.wav", "B.wav", "C.wav"};
    // Starting at 1, the list runs to its end and wraps round, so A.wav comes last and no entry is
    // lost.
    EXPECT_EQ(
        RotatedEntries(names, "/game/music", 1),
        (std::vector<std::string>{"/game/music/B.wav", "/game/music/C.wav", "/game/music/A.wav"}));
    EXPECT_EQ(RotatedEntries(names, "/game/music", 0).front(), "/game/music/A.wav");
    // StartPosition gives 0 for an empty list, so this pair of arguments has to work.
    EXPECT_TRUE(RotatedEntries({}, "/game/music", 0).empty());
}

TEST(Playlist, FileHasOneCrLfLinePerEntryAndReadsBack) {
    TempDir dir;
    const fs::path file = dir.Path() / kPlaylistName;
    ASSERT_EQ(WritePlaylistFile(file, {"/m/B.wav", "/m/C d.ogg", "/m/A.mp3"}), "");
    // The last entry ends in CR LF too, and the space in "C d.ogg" is written without quoting.
    EXPECT_EQ(test_support::ReadFile(file), "/m/B.wav\r\n/m/C d.ogg\r\n/m/A.mp3\r\n");
    // The mask drops the file type bits; what is left must be read and write for the owner and
    // nothing for others.
    EXPECT_EQ(ModeOf(file) & 0777, 0600u);
    std::string error;
    EXPECT_EQ(ReadPlaylistFile(file, error),
              (std::vector<std::string>{"/m/B.wav", "/m/C d.ogg", "/m/A.mp3"}));
    EXPECT_EQ(error, "");

    // A list in another style: the # line and the blank line are skipped, LF and CR LF endings may
    // be mixed, and a relative entry is resolved against the playlist's own folder.
    dir.Write("other.m3u", "#EXTM3U\n\nsong.ogg\r\n/abs/x.wav\n");
    EXPECT_EQ(ReadPlaylistFile(dir.Path() / "other.m3u", error),
              (std::vector<std::string>{(dir.Path() / "song.ogg").string(), "/abs/x.wav"}));
    EXPECT_TRUE(ReadPlaylistFile(dir.Path() / "missing.m3u", error).empty());
    // The error text is what tells an unreadable playlist from one with no entries.
    EXPECT_NE(error, "");
}

TEST(Playlist, RewritingReplacesAPlantedLinkInsteadOfWritingThroughIt) {
    TempDir dir;
    const fs::path victim = dir.Write("victim.txt", "precious");
    const fs::path file = dir.Path() / kPlaylistName;
    // The link sits where the playlist goes, so a plain open for writing would follow it and
    // overwrite victim.txt.
    fs::create_symlink(victim, file);
    ASSERT_EQ(WritePlaylistFile(file, {"/m/A.wav"}), "");
    EXPECT_EQ(test_support::ReadFile(victim), "precious");
    // Reading the file back would follow a link as well; the lstat mode is what proves that the
    // link itself was replaced.
    EXPECT_TRUE(S_ISREG(ModeOf(file)));
    EXPECT_EQ(test_support::ReadFile(file), "/m/A.wav\r\n");

    // An older playlist of ours is simply replaced.
    ASSERT_EQ(WritePlaylistFile(file, {"/m/B.wav"}), "");
    EXPECT_EQ(test_support::ReadFile(file), "/m/B.wav\r\n");

    // A folder in the way is reported, not removed.
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_NE(WritePlaylistFile(file, {"/m/A.wav"}), "");
    EXPECT_TRUE(fs::is_directory(file));
}

TEST(PrivateFolder, UsesThePrivateRuntimeFolder) {
    TempDir dir;
    // Mode 0700 on a real folder with an absolute path is what lets Acquire take it as it is.
    fs::permissions(dir.Path(), fs::perms::owner_all);
    auto folder = PrivateFolder::Acquire(dir.Path().string());
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->Path(), dir.Path());
    EXPECT_FALSE(folder->Owned());
}

TEST(PrivateFolder, MakesItsOwnFolderWhenTheRuntimeFolderIsUnsafe) {
    TempDir dir;
    const fs::path open = dir.Path() / "open";
    fs::create_directory(open);
    fs::permissions(open, fs::perms::all);  // anyone may write here
    // The target of this link is private in itself, so a refusal must come from the link.
    const fs::path link = dir.Path() / "link";
    fs::create_directory(dir.Path() / "mine");
    fs::permissions(dir.Path() / "mine", fs::perms::owner_all);
    fs::create_directory_symlink(dir.Path() / "mine", link);

    for (const std::string& runtime : {open.string(), link.string(), std::string("relative"),
                                       std::string(), (dir.Path() / "missing").string()}) {
        // Declared outside the inner block, so the path is still known once the PrivateFolder
        // object is gone.
        fs::path made;
        {
            auto folder = PrivateFolder::Acquire(runtime);
            ASSERT_TRUE(folder) << runtime;
            EXPECT_TRUE(folder->Owned()) << runtime;
            made = folder->Path();
            EXPECT_NE(made, fs::path(runtime));
            EXPECT_EQ(ModeOf(made) & 0777, 0700u);
            EXPECT_TRUE(PrivateFolder::IsPrivate(made));
        }
        // An owned folder is removed when its object is destroyed at the end of the block above.
        EXPECT_FALSE(fs::exists(made)) << "left behind: " << made;
    }
}

}  // namespace
}  // namespace audio
