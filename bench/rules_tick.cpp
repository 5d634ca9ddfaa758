// Cost of one animation tick and one day step on a busy map, and of reading a catalogue.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/Catalogue.h"
#include "data/RoadObjects.h"
#include "rules/GameHost.h"
#include "rules/Rules.h"

namespace {

class QuietHost : public rules::GameHost {
public:
    std::int32_t balance = 2000000000;
    world::Date date{2004, 12, 31};
    std::int32_t Balance() const override { return balance; }
    void SetBalance(std::int32_t amount) override { balance = amount; }
    world::Date CurrentDate() const override { return date; }
    void ShowMessage(const std::string&) override {}
    void PlaySound(const std::string&) override {}
    void Render() override {}
    void EnableAnimationTimer(bool) override {}
    bool AnimationTimerEnabled() const override { return true; }
    bool ScrollTimerEnabled() const override { return false; }
    int FrameCount() const override { return 0; }
    double RenderSeconds() const override { return 0; }
    void ResetFrameStatistics() override {}
    void Status(const std::string&, const std::string&) override {}
    int ViewWidth() const override { return 640; }
    int ViewHeight() const override { return 454; }
    std::string SelectedRoad() const override { return "ROAD_1"; }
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

// Every tile of the map holds a building under construction whose next phase is days away:
// the tick visits every entry and changes nothing.
void BM_AnimationTickFullMap(benchmark::State& st) {
    const auto file = WriteCatalogue();
    data::Catalogue catalogue(file);
    catalogue.LoadBuildingsData();
    data::RoadObjects objects(file);
    world::GameState state;
    QuietHost host;
    rules::Rules rules(state, host, catalogue, objects);
    for (int y = 0; y + 32 < 640; y += 32) {
        for (int x = 0; x + 64 <= 1280; x += 64) {
            state.ViewState.CX = x;
            state.ViewState.CY = y;
            rules.ConstructBuilding();
        }
    }
    for (int i = 0; i < 20; ++i) {
        rules.AnimationTick();  // the purchase labels go
    }
    for (auto _ : st) {
        rules.AnimationTick();
    }
    st.counters["animations"] = static_cast<double>(state.Animations.Count());
}
BENCHMARK(BM_AnimationTickFullMap);

void BM_CatalogueLoadAndPick(benchmark::State& st) {
    const auto file = WriteCatalogue();
    for (auto _ : st) {
        data::Catalogue catalogue(file);
        catalogue.LoadBuildingsData();
        benchmark::DoNotOptimize(catalogue.Textures());
    }
}
BENCHMARK(BM_CatalogueLoadAndPick);

}  // namespace
