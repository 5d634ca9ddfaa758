// SPDX-License-Identifier: GPL-3.0-or-later
// The SAVE and LOAD command sequences around the map store.
#include "shell/MapCommands.h"

#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "store/StoreFolder.h"

namespace shell {

using store::LoadResult;
using store::SaveResult;
using store::StoreOutcome;

namespace {

bool StoreExists(const std::filesystem::path& store) {
    std::error_code ec;
    return std::filesystem::exists(store, ec);
}

// A store that is missing because its folder could not be made says so, with the folder and
// the system's reason: reinstalling the game would not help there.
void ReportMissing(const std::filesystem::path& store, MapCommandHost& host) {
    const std::optional<std::string> folder = store::StoreFolderProblem(store);
    host.ShowStoreMessage(folder
                              ? std::string_view(*folder)
                              : store::StoreMessage(store::StoreWork::Save, StoreOutcome::Missing));
    host.PlaySound(kErrorSound);
}

// The timers' state while the store works, and how to bring them back.
class PausedGame {
public:
    explicit PausedGame(MapCommandHost& host) : host_(host) {
        host.SetTimer(MapTimer::Watch, false);
        animation_ = host.TimerRunning(MapTimer::Animation);
        host.SetTimer(MapTimer::Animation, false);
        host.SetTimer(MapTimer::Present, false);
        scroll_ = host.TimerRunning(MapTimer::Scroll);
        host.SetTimer(MapTimer::Scroll, false);
        host.EnableMapView(false);
    }

    // Every timer as it was.
    void Restore() {
        host_.SetTimer(MapTimer::Watch, true);
        host_.SetTimer(MapTimer::Animation, animation_);
        host_.SetTimer(MapTimer::Present, true);
        host_.SetTimer(MapTimer::Scroll, scroll_);
        host_.EnableMapView(true);
    }

    // After a load: the animation timer runs (it stops itself when nothing animates); a drag
    // scroll is over.
    void RestartAfterLoad() {
        host_.SetTimer(MapTimer::Watch, true);
        host_.SetTimer(MapTimer::Animation, true);
        host_.SetTimer(MapTimer::Present, true);
        host_.EnableMapView(true);
    }

private:
    MapCommandHost& host_;
    bool animation_ = false;
    bool scroll_ = false;
};

}  // namespace

SaveResult RunSaveCommand(const std::filesystem::path& store, MapCommandHost& host,
                          const store::SaveGuard& guard) {
    if (!StoreExists(store)) {
        ReportMissing(store, host);
        SaveResult result;
        result.Outcome = StoreOutcome::Missing;
        result.Message = store::StoreMessage(store::StoreWork::Save, result.Outcome);
        return result;
    }
    PausedGame paused(host);
    SaveResult result = store::StoreMap(store, host.World(), guard);
    paused.Restore();
    if (result.Outcome == StoreOutcome::Changed) {
        return result;  // the caller asks whether to save anyway
    }
    if (result.Ok()) {
        host.ShowStoreMessage(result.Message);
    } else {
        // A folder the player cannot write is named, with the system's reason.
        const std::optional<std::string> folder = result.Outcome == StoreOutcome::Failed
                                                      ? store::UnwritableStoreFolder(store)
                                                      : std::nullopt;
        host.ShowStoreMessage(folder ? std::string_view(*folder) : result.Message);
        host.PlaySound(kErrorSound);
    }
    return result;
}

namespace {

// LOAD once the "Loading..." message shows.
LoadResult FinishLoad(const std::filesystem::path& store, MapCommandHost& host,
                      PausedGame& paused) {
    LoadResult result = store::LoadMap(store);
    if (result.Outcome != StoreOutcome::Done && result.Outcome != StoreOutcome::NoMap) {
        paused.Restore();
        host.ShowStoreMessage(result.Message);
        host.PlaySound(kErrorSound);
        return result;
    }
    if (result.Map) {
        store::AdoptLoadedMap(host.World(), std::move(*result.Map));
        result.Map.reset();
        host.ApplyCursor("");
        host.EscapeKey();
    }
    paused.RestartAfterLoad();
    host.Render();
    host.HideStoreMessage();
    return result;
}

}  // namespace

void RunLoadCommand(const std::filesystem::path& store, MapCommandHost& host,
                    std::function<void(LoadResult)> done) {
    if (!StoreExists(store)) {
        ReportMissing(store, host);
        LoadResult result;
        result.Outcome = StoreOutcome::Missing;
        result.Message = store::StoreMessage(store::StoreWork::Load, result.Outcome);
        if (done) {
            done(std::move(result));
        }
        return;
    }
    PausedGame paused(host);
    host.ShowStoreMessage(kMapLoadingText);
    host.AfterMessageShown(10, [store, &host, paused, done = std::move(done)]() mutable {
        LoadResult result = FinishLoad(store, host, paused);
        if (done) {
            done(std::move(result));
        }
    });
}

}  // namespace shell
