// SPDX-License-Identifier: GPL-3.0-or-later
// stub
#pragma once
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include <memory>
#include "store/MapRecords.h"
#include "store/Towns.h"
#include "world/GameState.h"
namespace store {
struct AutosaveInfo {
    std::filesystem::path town;
    std::filesystem::path path;
    std::time_t written = 0;
    std::string date;
};
std::filesystem::path AutosaveFolderOf(const TownPlaces& places, const std::filesystem::path& townStore);
std::vector<AutosaveInfo> ListAutosaves(const TownPlaces& places, const std::filesystem::path& townStore);
std::optional<AutosaveInfo> RecoverableAutosave(const TownPlaces& places, const std::filesystem::path& townStore);
struct AutosaveOutcome {
    bool ok = false;
    std::filesystem::path path;
    std::string detail;
};
AutosaveOutcome WriteAutosave(const TownPlaces& places, const std::filesystem::path& townStore,
                              const MapRecords& records, std::time_t now, int keep);
class AutosaveWriter {
public:
    AutosaveWriter(TownPlaces places, int keep);
    ~AutosaveWriter();
    void SetKeep(int keep);
    bool Start(const world::GameState& state, const std::filesystem::path& townStore, std::time_t now);
    bool Busy() const;
    std::optional<AutosaveOutcome> TakeFinished();
    void Wait();
private:
    TownPlaces places_;
    int keep_;
    std::optional<AutosaveOutcome> finished_;
};
}
