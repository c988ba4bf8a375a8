// The balancing simulator's PlayManyGames through `tollymere simulate`'s worker processes, seeded:
// island with 1 card; island with 25 cards and three DoubleDaub; the full-house high-roller mode
// with 25 cards; BestStandard with plenty of coins; each on one worker and on every core. Beside
// them a bare bitmask checker plays 75-ball games on plain arrays, the floor the simulator's
// bookkeeping is measured against, and BM_Targets measures the ratios the simulator is held to in
// one run. Counters: games_per_s (all workers), games_per_s_per_core, peak_MB (largest worker).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "app/Simulate.h"
#include "bingo/IngameAutoPlay.h"

namespace {

using tollymere::simulate::SimulatorFile;

enum Setup { Island1 = 0, Island25DoubleDaub = 1, FullHouse25 = 2, BestStandardRich = 3 };

AutoPlaySettingsDef Setting(int setup) {
    AutoPlaySettingsDef s;
    s.name = "bench";
    switch (setup) {
        case Island1: break;
        case Island25DoubleDaub:
            s.layoutIndex = 7;
            s.powerupMode = IngameAutoPlay::PowerupMode::List;
            s.powerupList.assign(3, PowerupType::DoubleDaub);
            break;
        case FullHouse25:
            s.layoutIndex = 7;
            s.gameplayMode = GameplayMode::HighRoller_FullHouse;
            break;
        case BestStandardRich: s.powerupMode = IngameAutoPlay::PowerupMode::BestStandard; break;
        default: break;
    }
    return s;
}

int Cores() { return tollymere::simulate::CoreCount(); }

// Games per series: about a second of play for one worker, so the start of a worker is small beside it.
int GamesPerSeries(int setup) { return setup == Island25DoubleDaub || setup == FullHouse25 ? 15000 : 60000; }

struct Measured {
    double gamesPerSecond = 0;
    double peakMB = 0;
};

// One series per worker, every worker playing at once; the rate is over the wall-clock time of the
// whole run, worker start-up included.
Measured PlayOnce(int setup, int workers) {
    SimulatorFile file;
    file.numGamesToPlay = GamesPerSeries(setup);
    file.spendCoins = file.spendBingoTokens = true;
    if (setup == BestStandardRich) file.initialCoins = 2'000'000'000;
    AutoPlaySettingsChoiceSuite suite;
    suite.name = "bench";
    for (int i = 0; i < workers; ++i) suite.settingsList.push_back({Setting(setup), true});
    file.testSuiteList = {suite};
    std::vector<TotalAutoPlayResult> results;
    std::vector<long> peaks;
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    if (!tollymere::simulate::PlayOnWorkers(file, false, 1, workers, results, peaks, error)) return {};
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    long games = 0;
    for (const auto& r : results) games += r.totals.numGamesPlayed;
    Measured m;
    m.gamesPerSecond = static_cast<double>(games) / seconds;
    for (long kib : peaks) m.peakMB = std::max(m.peakMB, static_cast<double>(kib) / 1024.0);
    return m;
}

void BM_PlayManyGames(benchmark::State& state) {
    const int setup = static_cast<int>(state.range(0));
    const int workers = state.range(1) == 0 ? Cores() : static_cast<int>(state.range(1));
    Measured m;
    for (auto _ : state) m = PlayOnce(setup, workers);
    if (m.gamesPerSecond == 0) state.SkipWithError("a worker failed");
    state.counters["workers"] = workers;
    state.counters["games_per_s"] = m.gamesPerSecond;
    state.counters["games_per_s_per_core"] = m.gamesPerSecond / workers;
    state.counters["peak_MB"] = m.peakMB;
}

// ---------------------------------------------------------------- the bare checker

// 75 balls on cards of 25 numbers as bit masks: a card's daubs are one 25-bit mask, each of the
// twelve lines and the four corners one mask to test against, the free centre daubed from the start.
// Each number knows the cards and cells that hold it, each cell the lines through it, so a ball
// touches only the cells it daubs.
class BareChecker {
public:
    explicit BareChecker(int cards) : cards_(static_cast<size_t>(cards)), rng_(7) {
        for (int r = 0; r < 5; ++r) {
            uint32_t row = 0, col = 0;
            for (int c = 0; c < 5; ++c) {
                row |= Bit(r, c);
                col |= Bit(c, r);
            }
            lines_.push_back(row);
            lines_.push_back(col);
        }
        uint32_t d1 = 0, d2 = 0;
        for (int i = 0; i < 5; ++i) {
            d1 |= Bit(i, i);
            d2 |= Bit(i, 4 - i);
        }
        lines_.push_back(d1);
        lines_.push_back(d2);
        lines_.push_back(Bit(0, 0) | Bit(0, 4) | Bit(4, 0) | Bit(4, 4));
        for (size_t cell = 0; cell < 25; ++cell)
            for (uint8_t l = 0; l < lines_.size(); ++l)
                if (lines_[l] & (1u << cell)) linesOfCell_[cell].push_back(l);
        for (int i = 0; i < 75; ++i) bag_[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    }

    // One game: fresh cards, a shuffled bag, every ball daubed and tested. Answers the lines won.
    int Play() {
        holders_.fill({});
        for (size_t c = 0; c < cards_.size(); ++c) Deal(c);
        std::shuffle(bag_.begin(), bag_.end(), rng_);
        int won = 0;
        for (uint8_t ball : bag_) {
            const Holders& h = holders_[ball];
            for (uint8_t k = 0; k < h.count; ++k) {
                Card& card = cards_[h.card[k]];
                const uint8_t cell = h.cell[k];
                card.daubed |= 1u << cell;
                for (uint8_t l : linesOfCell_[cell]) {
                    const uint32_t bit = 1u << l;
                    if (!(card.won & bit) && (card.daubed & lines_[l]) == lines_[l]) {
                        card.won |= bit;
                        ++won;
                    }
                }
            }
        }
        return won;
    }

private:
    struct Card {
        uint32_t daubed = 0, won = 0;
    };
    // The cards and cells that hold one number (at most one cell a card).
    struct Holders {
        uint8_t count = 0;
        std::array<uint8_t, 32> card{}, cell{};
    };
    static uint32_t Bit(int row, int col) { return 1u << (row * 5 + col); }
    void Deal(size_t c) {
        Card& card = cards_[c];
        card.won = 0;
        card.daubed = Bit(2, 2);
        for (int col = 0; col < 5; ++col) {
            std::array<uint8_t, 15> column;
            for (int i = 0; i < 15; ++i) column[static_cast<size_t>(i)] = static_cast<uint8_t>(col * 15 + i);
            for (int row = 0; row < 5; ++row) {
                std::uniform_int_distribution<int> pick(row, 14);
                std::swap(column[static_cast<size_t>(row)], column[static_cast<size_t>(pick(rng_))]);
                if (row == 2 && col == 2) continue;
                Holders& h = holders_[column[static_cast<size_t>(row)]];
                h.card[h.count] = static_cast<uint8_t>(c);
                h.cell[h.count] = static_cast<uint8_t>(row * 5 + col);
                ++h.count;
            }
        }
    }
    std::vector<Card> cards_;
    std::vector<uint32_t> lines_;
    std::array<std::vector<uint8_t>, 25> linesOfCell_;
    std::array<Holders, 75> holders_{};
    std::array<uint8_t, 75> bag_{};
    std::minstd_rand rng_;
};

double BareRate(int cards) {
    BareChecker checker(cards);
    const int games = cards == 1 ? 400000 : 20000;
    long won = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < games; ++i) won += checker.Play();
    benchmark::DoNotOptimize(won);
    return games / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BareBitmaskChecker(benchmark::State& state) {
    const int cards = static_cast<int>(state.range(0));
    BareChecker checker(cards);
    long won = 0;
    for (auto _ : state) won += checker.Play();
    benchmark::DoNotOptimize(won);
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The three targets as ratios of rates measured here, one after the other.
void BM_Targets(benchmark::State& state) {
    Measured one, all;
    double bare25 = 0, bare1 = 0;
    Measured one1;
    for (auto _ : state) {
        one = PlayOnce(Island25DoubleDaub, 1);
        all = PlayOnce(Island25DoubleDaub, Cores());
        one1 = PlayOnce(Island1, 1);
        bare25 = BareRate(25);
        bare1 = BareRate(1);
    }
    state.counters["cores"] = Cores();
    state.counters["all_over_cores_x_one"] = all.gamesPerSecond / (Cores() * one.gamesPerSecond);  // target >= 0.8
    state.counters["one_25card_over_bare"] = one.gamesPerSecond / bare25;                          // target >= 0.5
    state.counters["one_1card_over_bare"] = one1.gamesPerSecond / bare1;
    state.counters["peak_MB"] = std::max(one.peakMB, all.peakMB);  // target < 64
}

}  // namespace

// Setups: 0 island 1 card, 1 island 25 cards with three DoubleDaub, 2 full house 25 cards,
// 3 BestStandard with plenty of coins; workers 1, or 0 for one per core.
BENCHMARK(BM_PlayManyGames)
    ->ArgNames({"setup", "workers"})
    ->ArgsProduct({{Island1, Island25DoubleDaub, FullHouse25, BestStandardRich}, {1, 0}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBitmaskChecker)->ArgName("cards")->Arg(1)->Arg(25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Targets)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
