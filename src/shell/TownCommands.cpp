// SPDX-License-Identifier: GPL-3.0-or-later
// The towns window's commands: opening a town or an autosave, Save As, Rename, Delete and New
// Town, each on the map store's towns, with the current town and the title following them.
#include <ctime>
#include <utility>

#include "shell/MainWindow.h"
#include "shell/MapHost.h"
#include "shell/Program.h"
#include "shell/TownRows.h"
#include "store/StoreContent.h"
#include "store/TownNames.h"

namespace shell {

namespace {

using Command = ui::TownsWindow::Command;

constexpr const char* kOpenQuestion =
    "The town has changed since it was last saved. Open the other town and lose the changes?";
// The values are the positions of the labels handed to AskQuestion, so labels and enum must be
// reordered together.
enum OpenAnswer { kOpenOpen = 0, kOpenCancel = 1 };
enum DeleteAnswer { kDeleteDelete = 0, kDeleteCancel = 1 };

// A fresh town: the empty map with the starting balance and date.
world::GameState NewTownState() {
    // LoadTown and NewTown both start from this state, so a town never saved into opens just as a
    // newly created one does.
    world::GameState state;
    state.Balance = world::kStartingBalance;
    return state;
}

}  // namespace

void MainWindow::WireTownsWindow() {
    townsWindow_.SetNameLength(static_cast<int>(store::kMaxTownNameLength));
    // A command that needs a name takes two steps: TownCommand opens the name box through AskName,
    // and TownNamed does the work when the name comes back with the same command.
    townsWindow_.onCommand = [this](Command command) { TownCommand(command); };
    townsWindow_.onName = [this](Command command, const std::string& name) {
        TownNamed(command, name);
    };
    townsWindow_.onRowDoubleClick = [this](int row) { OpenTownRow(row); };
}

void MainWindow::ShowTowns() {
    // Read again at each opening, so the list shows the towns as they are on disk now.
    RefreshTowns();
    townsWindow_.ShowWindow();
}

std::string MainWindow::TitleText() const {
    return "Tolvane - " + program_.CurrentTownName();
}

void MainWindow::ShowTownTitle() {
    window_.SetTitle(TitleText());
}

void MainWindow::RefreshTowns() {
    TownRows read = ReadTownRows(program_.Towns(), program_.MapStore());
    // Sources and rows are replaced together, because a row number in the list is used as the
    // index into townRowSources_.
    townRowSources_ = std::move(read.sources);
    townsWindow_.SetRows(std::move(read.rows));
}

void MainWindow::TownCommand(Command command) {
    // Clears what an earlier command left, so an old refusal does not seem to belong to this one.
    townsWindow_.ShowNotice("");
    const int row = townsWindow_.List().Selected();
    const bool hasRow = row >= 0 && row < static_cast<int>(townRowSources_.size());
    switch (command) {
        case Command::Open:
            if (hasRow) {
                OpenTownRow(row);
            }
            return;
        case Command::SaveAs:
            townsWindow_.AskName(command, "Save as:", program_.CurrentTownName() + " 2");
            return;
        case Command::Rename:
            if (hasRow) {
                townsWindow_.AskName(
                    command,
                    "Rename to:", townsWindow_.List().Rows()[static_cast<std::size_t>(row)].name);
            }
            return;
        case Command::Delete:
            if (hasRow) {
                DeleteTownAsked(townRowSources_[static_cast<std::size_t>(row)].store);
            }
            return;
        case Command::NewTown:
            townsWindow_.AskName(command, "New town:", "");
            return;
    }
}

void MainWindow::TownNamed(Command command, const std::string& name) {
    const int row = townsWindow_.List().Selected();
    switch (command) {
        case Command::SaveAs:
            return SaveTownAs(name);
        case Command::Rename:
            if (row >= 0 && row < static_cast<int>(townRowSources_.size())) {
                RenameTownTo(townRowSources_[static_cast<std::size_t>(row)].store, name);
            }
            return;
        case Command::NewTown:
            return NewTown(name);
        // Open and Delete never ask for a name, so there is nothing to do for them here.
        default:
            return;
    }
}

void MainWindow::OpenTownRow(int row) {
    if (row < 0 || row >= static_cast<int>(townRowSources_.size())) {
        return;
    }
    // A copy, because the load ends in RefreshTowns, which replaces townRowSources_.
    const TownRows::Source source = townRowSources_[static_cast<std::size_t>(row)];
    OpenTown(source.store, source.autosave);
}

// Without unsaved changes next runs before this returns; otherwise it runs from the answer, or not
// at all after Cancel. Callers therefore put all that depends on leaving into next and capture by
// value.
void MainWindow::LeaveTownThen(std::function<void()> next) {
    if (!mapChanged_) {
        next();
        return;
    }
    AskQuestion(
        kOpenQuestion, {"Open", "Cancel"},
        [next = std::move(next)](int answer) {
            if (answer == kOpenOpen) {
                next();
            }
        },
        kOpenCancel);
}

void MainWindow::OpenTown(const std::filesystem::path& store,
                          const std::filesystem::path& autosave) {
    LeaveTownThen([this, store, autosave] { LoadTown(store, autosave); });
}

void MainWindow::LoadTown(const std::filesystem::path& store,
                          const std::filesystem::path& autosave) {
    const bool fromAutosave = !autosave.empty();
    RunLoadCommand(fromAutosave ? autosave : store, *mapHost_,
                   [this, store, fromAutosave](const store::LoadResult& result) {
                       // Counts finished loads whatever their outcome, so it comes before the
                       // early return.
                       ++loadsDone_;
                       const bool neverSaved = result.Outcome == store::StoreOutcome::NoMap;
                       // NoMap is a normal result only for a town's own store. An autosave without
                       // a map falls through to the next branch and changes nothing.
                       if (neverSaved && !fromAutosave) {
                           // A town never saved into is the new town it began as.
                           store::AdoptLoadedMap(state_, NewTownState());
                           FollowWorld();
                           Render();
                       } else if (result.Outcome != store::StoreOutcome::Done) {
                           return;  // the town on the screen stays the current one
                       }
                       if (fromAutosave) {
                           // The autosave's town is on the screen, its store not yet: SAVE
                           // writes it there, guarded by what the store holds now.
                           if (store != program_.MapStore()) {
                               // For the current town storeSeen_ is kept: it still describes the
                               // last load or save, so SAVE can notice that another program has
                               // written the store since. For another town that record would
                               // describe the wrong store.
                               storeSeen_ = store::ReadStoreContent(store);
                           }
                           mapChanged_ = true;
                           TownChanged();
                           TownWritten();  // the autosave holds it
                       } else {
                           // Set for a never saved town as well, so that the first SAVE is
                           // compared with the store as it was found.
                           storeSeen_ = result.Seen;
                           mapChanged_ = false;
                           TownWritten();
                       }
                       // Must follow the comparison with MapStore above, which needs the town that
                       // was current before the load. It must also precede the title and the list,
                       // since both read the current town.
                       program_.SetCurrentTown(store);
                       ShowTownTitle();
                       RefreshTowns();
                   });
}

// Leaves the name box alone: only the paths that succeed call CloseNameBox, so after a refusal the
// player can correct the name.
void MainWindow::RefuseTownWork(const std::string& why) {
    townsWindow_.ShowNotice(why);
    PlaySound(std::string(kErrorSound));
}

void MainWindow::SaveTownAs(const std::string& name) {
    const store::TownResult result = store::CreateTown(program_.Towns(), name, state_);
    if (!result.ok) {
        RefuseTownWork(result.message);
        return;
    }
    ++savesDone_;
    program_.SetCurrentTown(result.store);
    // From here SAVE goes to the new store, so its guard needs that store's content and not the
    // former town's.
    storeSeen_ = store::ReadStoreContent(result.store);
    mapChanged_ = false;
    TownWritten();
    townsWindow_.CloseNameBox();
    ShowTownTitle();
    RefreshTowns();
    Tell("The town was saved as \"" + name + "\".");
}

void MainWindow::RenameTownTo(const std::filesystem::path& store, const std::string& name) {
    // Decided before the rename, while both paths still name the town by its old place.
    const bool current = store == program_.MapStore();
    const store::TownResult result = store::RenameTown(program_.Towns(), store, name);
    if (!result.ok) {
        RefuseTownWork(result.message);
        return;
    }
    // The rename may give the town another path. The current town has to follow it, or SAVE would
    // go on using the old one.
    if (current) {
        program_.SetCurrentTown(result.store);
        ShowTownTitle();
    }
    townsWindow_.CloseNameBox();
    // Kept last: store can refer to an element of townRowSources_, which this call replaces.
    RefreshTowns();
}

void MainWindow::DeleteTownAsked(const std::filesystem::path& store) {
    // SAVE and the autosaves' town both hang on the current store, so it is refused before any
    // question is asked.
    if (store == program_.MapStore()) {
        townsWindow_.ShowNotice("The town you are playing cannot be deleted.");
        return;
    }
    const std::string name = store::TownNameOf(program_.Towns(), store);
    // The handler captures store by value, as the reference passed in points into townRowSources_
    // and may not outlast the question.
    AskQuestion(
        "Delete the town \"" + name + "\" and its autosaves? This cannot be undone.",
        {"Delete", "Cancel"},
        [this, store](int answer) {
            if (answer != kDeleteDelete) {
                return;
            }
            const store::TownResult result = store::DeleteTown(program_.Towns(), store);
            if (!result.ok) {
                RefuseTownWork(result.message);
            }
            // Also runs after a failed deletion, so the list shows what is really on disk.
            RefreshTowns();
        },
        kDeleteCancel);
}

void MainWindow::NewTown(const std::string& name) {
    // A name that cannot be used is told before anything is asked.
    if (const auto problem = store::TownNameProblem(name)) {
        RefuseTownWork(*problem);
        return;
    }
    // The town is created only once the player agrees to leave the current one, so Cancel leaves
    // no empty town behind.
    LeaveTownThen([this, name] {
        const store::TownResult result = store::CreateTown(program_.Towns(), name, NewTownState());
        // Still needed after the check above, which is given only the name and knows nothing of
        // the existing towns or the disk.
        if (!result.ok) {
            RefuseTownWork(result.message);
            return;
        }
        townsWindow_.CloseNameBox();
        // Not OpenTown: mapChanged_ is still set when the player chose to lose the changes, and
        // the same question would come a second time.
        LoadTown(result.store, {});
    });
}

}  // namespace shell
