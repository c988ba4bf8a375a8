#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "bingo/AutoPlaySettingsDef.h"
#include "bingo/TotalAutoPlayResult.h"
#include "platform/io/Json.h"

// `tollymere simulate`: the balancing simulator run headless on every core, on a scratch state.
namespace tollymere::simulate {

// The settings file: the simulator's fields and the operation to run.
struct SimulatorFile : AutoPlayAuthoredFields {
    std::string operation = "PlayManyGames";  // PlayManyGames, PlayUntilQuestComplete, CompareResults, Test
    RECORD(SimulatorFile, operation, powerupTester, compareSourceA, compareSourceB, spendCoins, spendBingoTokens,
           spendPopwerupTokens, awardItems, doChallenges, initialCoins, initialBingoTokens, initialPowerupTokens,
           secondsPerGame, testSuiteList, numGamesToPlay)
};

// What a run of the games writes: the results in play order and the run's wall-clock time.
struct RunResultFile {
    std::vector<TotalAutoPlayResult> totalResultsList;
    std::string totalTimeText;
    RECORD(RunResultFile, totalResultsList, totalTimeText)
};

// Reads and checks a settings text; answers the one reason it is refused, empty when it is fine.
// The game's definitions must be readable (layouts and bet levels are checked against them).
std::string ReadSettings(const std::string& text, SimulatorFile& out);

struct Options {
    std::string settingsPath;
    std::string outPath;
    int64_t seed = 0;
    int workers = 0;  // 0: one per core (CoreCount)
};

// How a worker misbehaves, to show that the run notices (tests only).
enum class WorkerFault { None, Dies, AnswersGarbage };
inline WorkerFault testWorkerFault = WorkerFault::None;

// The cores this process may run on (its affinity), at least 1: the default number of workers.
int CoreCount();

// Runs the file's operation and writes the result file. Answers the exit code; a refusal or a
// failure is one line on err, and then no result file is written.
int Run(const Options& options, std::ostream& out, std::ostream& err);

// The games of a run on `workers` child processes, in play order (the benchmark's entry). False
// with the reason in error when a worker failed. peakKiB gets each worker's peak memory.
bool PlayOnWorkers(const SimulatorFile& file, bool untilQuestComplete, int64_t seed, int workers,
                   std::vector<TotalAutoPlayResult>& results, std::vector<long>& peakKiB, std::string& error);

}  // namespace tollymere::simulate
