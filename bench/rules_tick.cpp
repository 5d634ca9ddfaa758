// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one animation tick and one day step on a busy map, and of reading a catalogue.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/Catalogue.h"
#include "data/RoadObjects.h"
#include "rules/Forecast.h"
#include "rules/GameHost.h"
#include "rules/Rules.h"

namespace {

class QuietHost : public rules::GameHost {
public:
    void ShowMessage(const std::string&) override {}
    void PlaySound(const std::string&) override {}
    void Render() override {}
    void EnableAnimationTimer(bool) override {}
    bool ScrollTimerEnabled() const override { return false; }
    void DayPassed() override {}
    int ViewWidth() const override { return 640; }
    int ViewHeight() const override { return 454; }
};

std::filesystem::path WriteCatalogue() {
    const auto file = std::filesystem::temp_directory_path() / "tolvane_bench_buildings.ini";
    std::ofstream out(file);
    out << "[Buildings]\nHouses=30\n";
    for (int i = 1; i <= 30; ++i) {
        out << "[House" << i << "]\nName=House " << i << "\nBuildCost=100\nTaxPayment=10\n"
            << "PhaseDays=50\nPhases=3\nClearCost=10\nTexture1=BLD_1A\nTexture2=BLD_1B\n"
            << "Texture3=BLD_1C\n";
    }
    return file;
}

// Every tile of the map holds a building under construction whose next phase is days away.
struct FullMapUnderConstruction {
    FullMapUnderConstruction() : file(WriteCatalogue()), catalogue(file), objects(file) {
        catalogue.LoadBuildingsData();
        state.Balance = 2000000000;
        state.PickedBuilding = catalogue.ReadEntry(catalogue.StartIndex());
        for (int y = 0; y + 32 < 640; y += 32) {
            for (int x = 0; x + 64 <= 1280; x += 64) {
                rules.Construct({x, y}, &*state.PickedBuilding);
            }
        }
        for (int i = 0; i < 20; ++i) {
            rules.AnimationTick();  // the purchase labels go
        }
    }
    std::filesystem::path file;
    data::Catalogue catalogue;
    data::RoadObjects objects;
    world::GameState state;
    QuietHost host;
    rules::Rules rules{state, host, objects};
};

// The tick visits every entry and changes nothing.
void BM_AnimationTickFullMap(benchmark::State& st) {
    FullMapUnderConstruction map;
    for (auto _ : st) {
        map.rules.AnimationTick();
    }
    st.counters["animations"] = static_cast<double>(map.state.Animations.Count());
}
BENCHMARK(BM_AnimationTickFullMap);

// The finance window's forecast on the same full map, read again whenever the window follows a
// change: to be read as a ratio to BM_AnimationTickFullMap, which visits the same buildings.
void BM_ForecastFullMap(benchmark::State& st) {
    FullMapUnderConstruction map;
    for (auto _ : st) {
        benchmark::DoNotOptimize(rules::ForecastFinances(map.state));
    }
    st.counters["buildings"] = static_cast<double>(map.state.Buildings.Count());
}
BENCHMARK(BM_ForecastFullMap);

void BM_CatalogueLoadAndPick(benchmark::State& st) {
    const auto file = WriteCatalogue();
    for (auto _ : st) {
        data::Catalogue catalogue(file);
        catalogue.LoadBuildingsData();
        benchmark::DoNotOptimize(catalogue.ReadEntry(catalogue.StartIndex()));
    }
}
BENCHMARK(BM_CatalogueLoadAndPick);

}  // namespace
