// SPDX-License-Identifier: GPL-3.0-or-later
// The SAVE and LOAD commands around StoreMap and LoadMap, talking to the main window through a
// host.
//
// Both refuse at once, with the missing-store message and the "ERROR" sound, when the store file
// is not there, leaving the timers and the world as they are. Otherwise the game is held still
// while the store is used: the watch, animation, present and scroll timers stop (the animation
// and scroll timers' states are remembered) and the map view takes no input.
//
// SAVE writes the whole world into a fresh store file, checks it and renames it over the old one,
// so the stored file is the old one byte for byte unless the save worked. The timers come back as
// they were and the view takes input again whether or not it worked; then the saved message, or
// the failure message (the store of a later version and a store that vanished meanwhile each have
// their own) with "ERROR". A save that its guard refuses because the store changed on disk
// (Changed) says nothing: the caller asks the player what to do.
//
// LOAD first shows "Loading..." and goes on only once the message is drawn (AfterMessageShown):
// RunLoadCommand returns there and done gets the result at the end. It reads and checks the whole
// stored map into a new world before touching the game, so a damaged store, one of a later
// version or a vanished file leaves the world untouched (the timers come back as SAVE brings them
// back, then the matching message and "ERROR"). A map is adopted in one step (view origin,
// balance, date, a cleared tool and a running calendar), the plain cursor comes back and the
// floating windows close as on Esc; a store holding no map changes nothing. Either way the watch,
// animation and present timers start (a drag scroll does not resume), the view takes input, a
// frame is composed and the message goes.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "store/MapStore.h"
#include "world/GameState.h"

namespace shell {

// Shown while LOAD reads the store, and played with every failure message.
inline constexpr std::string_view kMapLoadingText = "Loading...";
inline constexpr std::string_view kErrorSound = "ERROR";

// The main window's timers that SAVE and LOAD pause. The calendar's day timer keeps running.
enum class MapTimer { Watch, Animation, Present, Scroll };

// What the commands need of the main window; the shell implements it, tests use a fake.
class MapCommandHost {
public:
    virtual ~MapCommandHost() = default;

    // The world that SAVE stores and LOAD replaces, with its balance and date.
    virtual world::GameState& World() = 0;

    virtual bool TimerRunning(MapTimer timer) const = 0;
    virtual void SetTimer(MapTimer timer, bool running) = 0;
    virtual void EnableMapView(bool enabled) = 0;  // the map view's input

    virtual void ShowStoreMessage(std::string_view text) = 0;  // Message, then ShowWindow
    virtual void HideStoreMessage() = 0;
    virtual void PlaySound(std::string_view name) = 0;
    // Runs next once the message shown last has fully appeared and ms more milliseconds have
    // passed; input to the game waits meanwhile. Nothing else of the game may run inside it.
    virtual void AfterMessageShown(int ms, std::function<void()> next) = 0;
    virtual void ApplyCursor(std::string_view name) = 0;
    virtual void EscapeKey() = 0;  // the main window's Esc handling
    virtual void Render() = 0;
};

// `store` is MapStorePath(program folder). The results tell what happened (for logs and tests);
// a loaded map has already been adopted into host.World(), so the result holds none. LOAD ends
// after the host's wait; done, if given, then receives its result.
store::SaveResult RunSaveCommand(const std::filesystem::path& store, MapCommandHost& host,
                                 const store::SaveGuard& guard = {});
void RunLoadCommand(const std::filesystem::path& store, MapCommandHost& host,
                    std::function<void(store::LoadResult)> done = {});

}  // namespace shell
