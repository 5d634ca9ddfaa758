// SPDX-License-Identifier: GPL-3.0-or-later
// Autosaves: the interval's timer, the worker's outcome told once, the autosave before the
// system ends the game, and the offer to continue from an autosave at the start.
#include <algorithm>
#include <ctime>
#include <iostream>

#include "shell/MainWindow.h"
#include "shell/Program.h"
#include "shell/TownRows.h"

namespace shell {

namespace {

constexpr std::uint32_t kMinuteMs = 60 * 1000;
constexpr const char* kAutosaveFailedLine =
    "The town could not be autosaved (is the disk full or the folder read-only?). Play goes "
    "on; SAVE still works.";
enum RecoveryAnswer { kRecoverContinue = 0, kRecoverSaved = 1 };

}  // namespace

void MainWindow::ArmAutosaveTimer() {
    const int minutes = program_.Settings().AutosaveMinutes();
    autosaves_.SetKeep(program_.Settings().AutosaveKeep());
    if (minutes <= 0) {
        autosaveTimer_.SetEnabled(false);
        return;
    }
    autosaveTimer_.SetInterval(static_cast<std::uint32_t>(minutes) * kMinuteMs);
    autosaveTimer_.SetEnabled(true);
}

void MainWindow::AutosaveTick() {
    if (unloading_ || !UnwrittenChanges() || autosaves_.Busy()) {
        return;  // a write still under way takes the next interval's turn
    }
    autosaveRevision_ = townRevision_;
    if (!autosaves_.Start(state_, program_.MapStore(), program_.WallTime())) {
        return;
    }
    if (program_.Options().clock != nullptr) {
        // A run on a virtual clock has no real time for the worker to use: the write ends
        // within the tick, so that every replay finds the same files.
        autosaves_.Wait();
        WatchAutosave();
        return;
    }
    autosaveWatch_.SetEnabled(true);
}

void MainWindow::WatchAutosave() {
    if (const auto outcome = autosaves_.TakeFinished()) {
        autosaveWatch_.SetEnabled(false);
        AutosaveFinished(*outcome);
    }
}

void MainWindow::AutosaveFinished(const store::AutosaveOutcome& outcome) {
    if (!outcome.ok) {
        std::cerr << "autosave failed: " << outcome.detail << '\n';
        if (!autosaveFailureTold_) {
            autosaveFailureTold_ = true;
            Tell(kAutosaveFailedLine);
        }
        return;
    }
    autosaveFailureTold_ = false;
    writtenRevision_ = std::max(writtenRevision_, autosaveRevision_);
    if (townsWindow_.Visible()) {
        RefreshTowns();
    }
}

void MainWindow::AutosaveBeforeQuit() {
    if (!program_.Started() || !state_.Clock.Running) {
        return;  // no town has been opened yet
    }
    autosaves_.Wait();
    WatchAutosave();
    if (!UnwrittenChanges()) {
        return;
    }
    autosaveRevision_ = townRevision_;
    if (autosaves_.Start(state_, program_.MapStore(), program_.WallTime())) {
        autosaves_.Wait();
        WatchAutosave();
    }
}

void MainWindow::OfferRecovery() {
    const std::filesystem::path town = program_.MapStore();
    const auto autosave = store::RecoverableAutosave(program_.Towns(), town);
    if (!autosave) {
        return;
    }
    AskQuestion(
        RecoveryQuestion(autosave->written, autosave->date), {"Continue", "Open the saved town"},
        [this, town, path = autosave->path](int answer) {
            if (answer == kRecoverContinue) {
                LoadTown(town, path);
            }
        },
        kRecoverContinue);
}

}  // namespace shell
