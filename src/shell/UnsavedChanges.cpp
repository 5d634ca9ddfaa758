// SPDX-License-Identifier: GPL-3.0-or-later
// EXIT and LOAD with unsaved changes: the question before the town is lost, and the SAVE and
// LOAD commands that keep track of what is saved.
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

enum ExitAnswer { kExitSave = 0, kExitDontSave = 1 };
enum LoadAnswer { kLoadLoad = 0 };

}  // namespace

bool MainWindow::SaveMapCommand() {
    const store::SaveResult result = RunSaveCommand(program_.MapStore(), *mapHost_);
    ++savesDone_;
    if (result.Ok()) {
        mapChanged_ = false;
    }
    return result.Ok();
}

void MainWindow::LoadMapCommand() {
    RunLoadCommand(program_.MapStore(), *mapHost_, [this](const store::LoadResult& result) {
        ++loadsDone_;
        // An empty store loads nothing, so the changes are still only on the screen.
        if (result.Outcome == store::StoreOutcome::Done) {
            mapChanged_ = false;
        }
    });
}

void MainWindow::AskQuestion(std::string text, std::vector<std::string> labels,
                             std::function<void(int)> act) {
    questionCover_.SetVisible(true);
    questionCover_.BringToFront();
    questionWindow_.Ask(std::move(text), std::move(labels),
                        [this, act = std::move(act)](int answer) {
                            questionCover_.SetVisible(false);
                            act(answer);
                        });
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
    AskQuestion(kExitQuestion, {"Save", "Don't Save", "Cancel"}, [this](int answer) {
        if (answer == kExitSave) {
            // A save that failed has said why; the game stays so that nothing is lost.
            if (SaveMapCommand()) {
                Unload();
            }
        } else if (answer == kExitDontSave) {
            Unload();
        }
    });
}

void MainWindow::RequestLoad() {
    if (!mapChanged_) {
        LoadMapCommand();
        return;
    }
    AskQuestion(kLoadQuestion, {"Load", "Cancel"}, [this](int answer) {
        if (answer == kLoadLoad) {
            LoadMapCommand();
        }
    });
}

}  // namespace shell
