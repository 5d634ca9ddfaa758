// SPDX-License-Identifier: GPL-3.0-or-later
// The towns and their autosaves as the towns list shows them, and how times and game dates
// are worded for the player.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "store/Towns.h"
#include "ui/TownList.h"

namespace shell {

// A moment of the player's clock: "2026-12-18 04:30".
std::string LocalTimeText(std::time_t t);
// A stored game date ("2005-03-03") as the status bar words it ("March 3, 2005"); a text that
// is no date is given back as it is.
std::string GameDateText(const std::string& iso);
// The question at the start when the current town's autosave is newer than its store.
std::string RecoveryQuestion(std::time_t written, const std::string& gameDate);

// The list's rows, each town followed by its autosaves, and what each row stands for.
struct TownRows {
    struct Source {
        std::filesystem::path store;
        std::filesystem::path autosave;  // empty for the town's own row
    };
    std::vector<ui::TownRow> rows;
    std::vector<Source> sources;  // one a row
};
TownRows ReadTownRows(const store::TownPlaces& places, const std::filesystem::path& current);

}  // namespace shell
