// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and writes the jukebox's settings.
#include "audio/JukeboxSettings.h"

namespace audio {

// Carries the music switch and the volume between the settings store and the jukebox, in full or
// only where they differ.
void ApplyMusicSettings(const data::SettingsStore& settings, Jukebox& jukebox) {
    jukebox.SetMusic(settings.Music());
    jukebox.SetVolume(settings.Volume());
}

bool SaveMusicSettings(data::SettingsStore& settings, const Jukebox& jukebox) {
    const bool music = settings.SaveMusic(jukebox.Music());
    // Saved before the results are combined, so a failed music save does not skip the volume.
    const bool volume = settings.SaveVolume(jukebox.Volume());
    return music && volume;
}

bool SaveChangedMusicSettings(data::SettingsStore& settings, const Jukebox& jukebox) {
    bool ok = true;
    if (settings.Music() != jukebox.Music()) {
        ok = settings.SaveMusic(jukebox.Music()) && ok;
    }
    if (settings.Volume() != jukebox.Volume()) {
        // The save stands left of && so an earlier failure cannot skip it.
        ok = settings.SaveVolume(jukebox.Volume()) && ok;
    }
    return ok;
}

}  // namespace audio
