// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the rules tests: a real world, a fake host and catalogue files on disk.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "FakeHost.h"
#include "data/Catalogue.h"
#include "data/RoadObjects.h"
#include "rules/Rules.h"
#include "support/TestFiles.h"
#include "world/GameState.h"
#include "world/Geometry.h"
#include "world/Invariants.h"

namespace rules_test {

// The one building a test catalogue offers, written as section House1 unless told otherwise.
struct CatalogueEntry {
    std::string name = "Cottage";
    std::int64_t cost = 1500;
    std::int64_t tax = 750;
    std::int64_t phaseDays = 5;
    std::int64_t phases = 3;
    std::int64_t clearCost = 500;
};

using test_support::FreshDir;
using test_support::WriteFile;

inline std::string CatalogueText(const CatalogueEntry& e, const std::string& group = "House") {
    std::string text = "[Buildings]\n" + group + "s=1\n\n[" + group + "1]\n";
    text += "Name=" + e.name + "\nFullView=BLD_1A\n";
    text += "BuildCost=" + std::to_string(e.cost) + "\n";
    text += "TaxPayment=" + std::to_string(e.tax) + "\n";
    text += "PhaseDays=" + std::to_string(e.phaseDays) + "\n";
    text += "Phases=" + std::to_string(e.phases) + "\n";
    text += "ClearCost=" + std::to_string(e.clearCost) + "\nAllowSelection=Yes\n";
    for (std::int64_t n = 1; n <= e.phases && n <= 50; ++n) {
        text += "Texture" + std::to_string(n) + "=BLD_" + std::to_string(n) + "A\n";
    }
    return text;
}

class RulesFixture : public testing::Test {
protected:
    void SetUp() override {
        state_.Balance = 200000;
        state_.SelectedRoad = "ROAD_1";
        dir_ = FreshDir("files");
        UseEntry(CatalogueEntry{});
        UseObjects(
            "[Road]\nTexCount=2\nTexture1=ROAD_1\nTexture2=ROAD_2\nCost=250\n"
            "ClearCost=50\n\n[Blast]\nCost=75\n");
    }

    // Replaces the catalogue by one holding only this entry, picked.
    void UseEntry(const CatalogueEntry& e, const std::string& group = "House") {
        WriteFile(dir_ / "buildings.ini", CatalogueText(e, group));
        catalogue_ = std::make_unique<data::Catalogue>(dir_ / "buildings.ini");
        catalogue_->LoadBuildingsData();
        state_.PickedBuilding = catalogue_->ReadEntry(catalogue_->StartIndex());
    }
    void UseObjects(const std::string& text) {
        WriteFile(dir_ / "objects.ini", text);
        objects_ = std::make_unique<data::RoadObjects>(dir_ / "objects.ini");
        Rebuild();
    }
    void Rebuild() { rules_ = std::make_unique<rules::Rules>(state_, host_, *objects_); }

    // An empty world with this balance; the catalogue pick and the road shape stay.
    void FreshWorld(std::int32_t balance) {
        std::optional<world::CatalogueEntry> picked = std::move(state_.PickedBuilding);
        std::string road = std::move(state_.SelectedRoad);
        state_ = world::GameState{};
        state_.Balance = balance;
        state_.PickedBuilding = std::move(picked);
        state_.SelectedRoad = std::move(road);
    }

    void Hover(std::int32_t x, std::int32_t y) {
        state_.ViewState.HoveredX = x;
        state_.ViewState.HoveredY = y;
    }
    // The three actions on a tile, their results shown through the host as the game shows them.
    void Construct(std::int32_t x, std::int32_t y) {
        Show(rules_->Construct({x, y}, state_.PickedBuilding ? &*state_.PickedBuilding : nullptr));
    }
    void Road(std::int32_t x, std::int32_t y) {
        Show(rules_->LayRoad({x, y}, state_.SelectedRoad));
    }
    void Blast(std::int32_t x, std::int32_t y) { Show(rules_->Blast({x, y})); }
    void Show(rules::ActionResult result) {
        rules::ShowActionResult(result, host_);
        last_ = std::move(result);
        ExpectConsistent();
    }
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            rules_->AnimationTick();
            ExpectConsistent();
        }
    }
    // One game day: the date step with its handler, then a second's worth of animation ticks.
    void NextDay() {
        state_.CurrentDate = state_.CurrentDate.AddDays(1);
        rules_->DateChanged(state_.CurrentDate);
        ExpectConsistent();
        Tick(20);
    }

    void ExpectConsistent() {
        const auto problems = world::CheckInvariants(state_);
        for (const std::string& p : problems) {
            ADD_FAILURE() << p;
        }
    }

    std::shared_ptr<world::Building> BuildingAt(std::int32_t x, std::int32_t y) {
        const world::OccupiedTile* cell = state_.Tiles.Item(world::CellKeyOf(x, y));
        if (cell == nullptr) {
            return nullptr;
        }
        const auto* b = state_.Buildings.Find(cell->Data);
        return b ? *b : nullptr;
    }
    std::size_t CellListSize() const { return state_.CellList ? state_.CellList->size() : 0; }

    std::filesystem::path dir_;
    world::GameState state_;
    FakeHost host_;
    std::unique_ptr<data::Catalogue> catalogue_;
    std::unique_ptr<data::RoadObjects> objects_;
    std::unique_ptr<rules::Rules> rules_;
    rules::ActionResult last_;  // of the last action
};

}  // namespace rules_test
