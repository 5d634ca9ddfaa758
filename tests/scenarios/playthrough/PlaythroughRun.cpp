// Runs the scenario runner as a separate program, the way CTest and a developer run it.
#include "PlaythroughRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Surface.h"

namespace playthrough {

namespace {

std::string Quoted(const std::filesystem::path& p) {
    std::string out = "'";
    for (char c : p.string()) {
        if (c == '\'') {
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

shell::TempFolder NewRoot() {
    auto root = shell::TempFolder::Create("tolvane-playthrough-");
    if (!root) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return std::move(*root);
}

}  // namespace

RunFolders::RunFolders() : root_(NewRoot()) {
    std::filesystem::create_directories(Game());
    std::filesystem::create_directories(Config());
    std::filesystem::create_directories(Out());
    if (!shell::CopyGameFolder(TOLVANE_GAME_DIR, Game())) {
        throw std::runtime_error("cannot copy the game folder " + std::string(TOLVANE_GAME_DIR));
    }
}

std::filesystem::path RunFolders::SettingsFile() const {
    return Config() / "Quenmar Tolvane" / "settings.ini";
}

std::filesystem::path SourceFile(std::string_view name) {
    return std::filesystem::path(TOLVANE_SOURCE_DIR) / "tests" / "scenarios" / "playthrough" / name;
}

int Play(const RunFolders& folders, const std::filesystem::path& script) {
    const auto log = folders.Out() / (script.stem().string() + ".log");
    const std::string command = "cd " + Quoted(folders.Out()) + " && " +
                                Quoted(TOLVANE_SCENARIO_RUNNER) + " " + Quoted(script) +
                                " --game-dir " + Quoted(folders.Game()) + " --config-dir " +
                                Quoted(folders.Config()) + " >" + Quoted(log) + " 2>&1";
    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<shell::Json> ReadState(const RunFolders& folders, std::string_view name) {
    const auto text = ReadFile(folders.Out() / (std::string(name) + ".json"));
    if (!text) {
        return std::nullopt;
    }
    return shell::Json::Parse(*text);
}

std::optional<std::string> PictureDifference(const std::filesystem::path& actual,
                                             const std::filesystem::path& expected) {
    const auto a = platform::Surface::LoadFile(actual.string());
    const auto e = platform::Surface::LoadFile(expected.string());
    if (!a || !e) {
        return "cannot read " + (a ? expected : actual).string();
    }
    if (a->Width() != e->Width() || a->Height() != e->Height()) {
        return "size " + std::to_string(a->Width()) + " x " + std::to_string(a->Height()) +
               ", expected " + std::to_string(e->Width()) + " x " + std::to_string(e->Height());
    }
    int differing = 0;
    std::string first;
    for (int y = 0; y < a->Height(); ++y) {
        for (int x = 0; x < a->Width(); ++x) {
            if (a->GetPixel(x, y) != e->GetPixel(x, y)) {
                if (differing++ == 0) {
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
    }
    if (differing == 0) {
        return std::nullopt;
    }
    return std::to_string(differing) + " pixels differ, the first at " + first;
}

const shell::Json& At(const shell::Json& object, std::string_view key) {
    static const shell::Json null;
    const shell::Json* member = object.Find(key);
    return member ? *member : null;
}

const shell::Json& At(const shell::Json& array, std::size_t index) {
    static const shell::Json null;
    return array.IsArray() && index < array.AsArray().size() ? array.AsArray()[index] : null;
}

}  // namespace playthrough
