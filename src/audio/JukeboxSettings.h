// SPDX-License-Identifier: GPL-3.0-or-later
// The jukebox's two settings, "Music" and "Volume": applied at start-up, saved when they
// change and at exit.
#pragma once

#include "audio/Jukebox.h"
#include "data/Settings.h"

namespace audio {

// Sets Music from "Music" (default on), then Volume from "Volume" (default 50).
void ApplyMusicSettings(const data::SettingsStore& settings, Jukebox& jukebox);
// Stores Music as "True" or "False" and Volume as a decimal number. False if either could
// not be saved.
bool SaveMusicSettings(data::SettingsStore& settings, const Jukebox& jukebox);
// Stores only what differs from the stored settings, so that an unchanged setting does not
// rewrite the file. False if a change could not be saved.
bool SaveChangedMusicSettings(data::SettingsStore& settings, const Jukebox& jukebox);

}  // namespace audio
