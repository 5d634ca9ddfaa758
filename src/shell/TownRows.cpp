// SPDX-License-Identifier: GPL-3.0-or-later
// The towns list's rows read from the towns on disk, in the player's words.
#include "shell/TownRows.h"

#include "store/Autosave.h"
#include "world/Date.h"
#include "world/Money.h"

namespace shell {

namespace {

// The figures under a town's name, short enough for the list's width: "Jan 11, 2005, Rs.
// 200,000, 3 objects, saved Dec 18 05:54".
std::string TownDetail(const store::TownSummary& town) {
    // A problem is told first and a missing map second; the figures below are put together only
    // for a town that has neither.
    if (!town.problem.empty()) {
        return town.problem;
    }
    if (!town.holdsMap) {
        return "not saved yet";
    }
    // The fallback: a stored text that is no date is shown unchanged.
    std::string date = GameDateText(town.date);
    if (const auto d = world::Date::FromIso(town.date)) {
        const std::string name = d->ToLongText();
        // Keeps three letters of the month and all from the first space on: "January 11, 2005"
        // gives "Jan" and " 11, 2005".
        date = name.substr(0, 3) + name.substr(name.find(' '));
    }
    std::tm local{};
    localtime_r(&town.saved, &local);
    // Must hold the whole text with its end mark, since strftime leaves the buffer's content
    // undefined when it does not fit.
    char saved[32];
    std::strftime(saved, sizeof saved, "%b %d %H:%M", &local);
    return date + ", " + world::RupeeText(town.balance) + ", " + std::to_string(town.buildings) +
           (town.buildings == 1 ? " object" : " objects") + ", saved " + saved;
}

}  // namespace

std::string LocalTimeText(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::string GameDateText(const std::string& iso) {
    const auto date = world::Date::FromIso(iso);
    return date ? date->ToLongText() : iso;
}

std::string RecoveryQuestion(std::time_t written, const std::string& gameDate) {
    return "An autosave of this town is newer than the saved town. Continue from the autosave "
           "of " +
           LocalTimeText(written) + " (" + GameDateText(gameDate) + ")?";
}

TownRows ReadTownRows(const store::TownPlaces& places, const std::filesystem::path& current) {
    TownRows read;
    for (const store::TownSummary& town : store::ListTowns(places)) {
        ui::TownRow row;
        row.name = town.name;
        row.detail = TownDetail(town);
        // Only a town's own row is marked; its autosave rows are not, even for the current town.
        row.current = town.store == current;
        row.objects = town.objects;
        read.rows.push_back(std::move(row));
        // Each row pushed needs its source pushed as well, so that both share an index. A town
        // with two autosaves takes 0 to 2, and the next town starts at 3.
        read.sources.push_back({town.store, {}});
        for (const store::AutosaveInfo& a : store::ListAutosaves(places, town.store)) {
            ui::TownRow autosave;
            autosave.kind = ui::TownRow::Kind::Autosave;
            autosave.name =
                "Autosave of " + LocalTimeText(a.written) + " (" + GameDateText(a.date) + ")";
            read.rows.push_back(std::move(autosave));
            // The filled autosave path is how LoadTown tells this row from the town's own.
            read.sources.push_back({town.store, a.path});
        }
    }
    return read;
}

}  // namespace shell
