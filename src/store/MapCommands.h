// The SAVE and LOAD commands: the ordered steps around SaveMap and LoadMap, through a host.
//
// SAVE (RunSaveCommand):
//   1. Store file missing: ShowStoreMessage(kMapMissingText), PlaySound("ERROR"); stop. Timers
//      and world untouched.
//   2. Stop the watch timer; remember the animation timer and stop it; stop the present timer;
//   remember the scroll timer and
//      stop it; EnableMapView(false).
//   3. StoreMap: the whole world into a fresh store file, checked, then renamed over the old.
//   4. Start the watch timer; the animation timer as remembered; start the present timer; the
//   scroll timer as remembered;
//      EnableMapView(true). (Whether or not the save worked.)
//   5. Saved: ShowStoreMessage(kMapSavedText).
//      Not saved: ShowStoreMessage(kMapSaveFailedText, kMapSaveTooNewText for a store of a later
//      version, or kMapMissingText when the file vanished meanwhile), PlaySound("ERROR"). The
//      stored file is the old one, byte for byte.
//
// LOAD (RunLoadCommand):
//   1. Store file missing: as for SAVE; stop.
//   2. Stop the watch timer, the animation timer, the present timer and the scroll timer
//   (remembering the animation timer and
//      the scroll timer); EnableMapView(false).
//   3. ShowStoreMessage(kMapLoadingText); the rest runs through AfterMessageShown(10, ...), once
//      the message is drawn: RunLoadCommand returns here and done gets the result at the end.
//   4. LoadMap: read and check the whole stored map into a new world.
//   5. A map: AdoptLoadedMap (the world in one step, with the view origin, the balance and the
//      date, a cleared tool and the calendar running), ApplyCursor(""), then EscapeKey (hides
//      the floating windows, releases the toggles, redraws).
//      No map in the store: nothing changes.
//   6. A map or none: start the watch timer, the animation timer and the present timer (the scroll
//   timer stays stopped);
//      EnableMapView(true); Render(); HideStoreMessage().
//   7. Damaged or unreadable store, one of a later version, or the file vanished: the world is
//      untouched; restore the timers as in SAVE step 4; ShowStoreMessage(kMapDamagedText,
//      kMapTooNewText, kMapLoadFailedText or kMapMissingText); PlaySound("ERROR").
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "store/MapStore.h"
#include "world/Date.h"
#include "world/GameState.h"

namespace store {

// The main window's timers that the map store pauses. The calendar's day timer keeps running.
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
SaveResult RunSaveCommand(const std::filesystem::path& store, MapCommandHost& host);
void RunLoadCommand(const std::filesystem::path& store, MapCommandHost& host,
                    std::function<void(LoadResult)> done = {});

}  // namespace store
