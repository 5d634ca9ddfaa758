// SPDX-License-Identifier: GPL-3.0-or-later
// EXIT and LOAD with unsaved changes: the question before the town is lost, and the SAVE and
// LOAD commands that keep track of what is saved and of what the store held when last used.
#include <utility>

#include "shell/MainWindow.h"
#include "shell/MapCommands.h"
#include "shell/MapHost.h"
#include "shell/Program.h"
#include "store/MapStore.h"

namespace shell {

namespace {

constexpr const char* kExitQuestion =
    "The town has changed since it was last saved. Save it before you leave?";
constexpr const char* kLoadQuestion =
    "The town has changed since it was last saved. Load the saved map and lose the changes?";
constexpr const char* kStoreChangedQuestion =
    "The saved map was changed by another program since this game loaded or saved it. "
    "Save over it anyway?";

// Enter takes the answer that loses nothing: the town is saved before leaving, and neither the
// town on the screen nor a store written by another program is replaced unasked.
enum ExitAnswer { kExitSave = 0, kExitDontSave = 1 };
enum LoadAnswer { kLoadLoad = 0, kLoadCancel = 1 };
enum StoreChangedAnswer { kSaveAnyway = 0, kSaveCancel = 1 };

}  // namespace

void MainWindow::SaveMapCommand(std::function<void(bool saved)> done) {
    store::SaveGuard guard;
    guard.onlyIfUnchanged = true;
    guard.seen = storeSeen_;
    const store::SaveResult result = RunSaveCommand(program_.MapStore(), *mapHost_, guard);
    if (result.Outcome != store::StoreOutcome::Changed) {
        SaveDone(result, std::move(done));
        return;
    }
    AskQuestion(
        kStoreChangedQuestion, {"Save Anyway", "Cancel"},
        [this, done = std::move(done)](int answer) mutable {
            if (answer != kSaveAnyway) {
                ++savesDone_;
                if (done) {
                    done(false);
                }
                return;
            }
            SaveDone(RunSaveCommand(program_.MapStore(), *mapHost_), std::move(done));
        },
        kSaveCancel);
}

void MainWindow::SaveDone(const store::SaveResult& result, std::function<void(bool)> done) {
    ++savesDone_;
    if (result.Ok()) {
        mapChanged_ = false;
        storeSeen_ = result.Saved;
        TownWritten();
    }
    if (done) {
        done(result.Ok());
    }
}

void MainWindow::LoadMapCommand() {
    RunLoadCommand(program_.MapStore(), *mapHost_, [this](const store::LoadResult& result) {
        ++loadsDone_;
        NoteStoreRead(result);
        // An empty store loads nothing, so the changes are still only on the screen.
        if (result.Outcome == store::StoreOutcome::Done) {
            mapChanged_ = false;
            TownWritten();
        }
    });
}

void MainWindow::NoteStoreRead(const store::LoadResult& result) {
    if (result.Outcome == store::StoreOutcome::Done ||
        result.Outcome == store::StoreOutcome::NoMap) {
        storeSeen_ = result.Seen;
    }
}

void MainWindow::AskQuestion(std::string text, std::vector<std::string> labels,
                             std::function<void(int)> act, int defaultIndex) {
    questionCover_.SetVisible(true);
    questionCover_.BringToFront();
    questionWindow_.Ask(
        std::move(text), std::move(labels),
        [this, act = std::move(act)](int answer) {
            questionCover_.SetVisible(false);
            act(answer);
        },
        defaultIndex);
    // In the middle of the map view.
    questionWindow_.Move((kViewWidth - questionWindow_.Width()) / 2,
                         kToolbarHeight + (kViewHeight - questionWindow_.Height()) / 2);
}

void MainWindow::RequestExit() {
    if (unloading_) {
        return;
    }
    if (!mapChanged_) {
        Unload();
        return;
    }
    AskQuestion(
        kExitQuestion, {"Save", "Don't Save", "Cancel"},
        [this](int answer) {
            if (answer == kExitSave) {
                // A save that failed has said why, and one the player called off leaves the
                // game as it was: the game stays so that nothing is lost.
                SaveMapCommand([this](bool saved) {
                    if (saved) {
                        Unload();
                    }
                });
            } else if (answer == kExitDontSave) {
                Unload();
            }
        },
        kExitSave);
}

void MainWindow::RequestLoad() {
    if (!mapChanged_) {
        LoadMapCommand();
        return;
    }
    AskQuestion(
        kLoadQuestion, {"Load", "Cancel"},
        [this](int answer) {
            if (answer == kLoadLoad) {
                LoadMapCommand();
            }
        },
        kLoadCancel);
}

}  // namespace shell
