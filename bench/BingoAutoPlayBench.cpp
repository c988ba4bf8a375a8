// Whole games of bingo through the simulator's draw (RunFromAutoPlay) with the real card, rack and
// power-up classes, every visual skipped as in a simulation: 1 and 25 cards, all 75 balls, with and
// without three power-ups. Reports games per second on one core and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <vector>

#include "bingo/BingoController.h"
#include "bingo/BingoGameplaySettings.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoLinks.h"
#include "bingo/IngameAutoPlay.h"
#include "bingo/scenes/BingoGameplayContent.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/RemoteSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

namespace {

BingoLinks* SetUpGame() {
    eng::Engine::Reset();
    ResetRegistry::ResetAll();
    eng::PrefabRegistry::Clear();  // each run registers the templates afresh
    eng::Random::InitState(2024);
    auto published = std::make_unique<RemoteSettingsDataContainer>();
    published->remoteSettingsA = published->remoteSettingsB = RemoteSettings::Settings();
    published->remoteSettingsB.gp_numballs_islandQuest = 75;
    RemoteSettings::titleDataRemoteSettings = std::move(published);
    BingoGameplaySettings::mode = GameplayMode::IslandQuest;
    BingoGameplayContent::RegisterTemplates();
    BingoLinks* links = BingoGameplayContent::BuildGameplayObjects();
    eng::Engine::Tick(0.02f);
    links->autoPlay->isActive = true;
    return links;
}

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_AutoPlayGames(benchmark::State& state) {
    const int layout = static_cast<int>(state.range(0));
    const bool withPowerups = state.range(1) != 0;
    BingoLinks* links = SetUpGame();
    BingoController* controller = links->controller.Get();
    const std::vector<PowerupType> powerups =
        withPowerups ? std::vector<PowerupType>{PowerupType::DoubleDaub, PowerupType::DoubleInstantBingo,
                                                PowerupType::ExtraTickets}
                     : std::vector<PowerupType>{};
    long bingos = 0;
    for (auto _ : state) {
        controller->InitAndPlayGame_AutoPlay(powerups, {}, layout, -1);
        bingos += BingoGameResultTally::numBingos;
    }
    benchmark::DoNotOptimize(bingos);
    state.SetItemsProcessed(state.iterations());
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bingos_per_game"] = static_cast<double>(bingos) / static_cast<double>(state.iterations());
    ReportPeakMemory(state);
    links->autoPlay->isActive = false;
    eng::Engine::Reset();
}

}  // namespace

// Layout 0 is one card, layout 7 is 25 cards; the second argument adds three power-ups.
BENCHMARK(BM_AutoPlayGames)
    ->ArgNames({"layout", "powerups"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({7, 0})
    ->Args({7, 1})
    ->Unit(benchmark::kMicrosecond);
