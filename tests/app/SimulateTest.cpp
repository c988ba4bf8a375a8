/*
 * Tests the simulator that plays series of bingo games from a JSON settings text. ReadSettings
 * turns the text into a SimulatorFile or answers one line saying why not, PlayOnWorkers shares the
 * series among workers, and Run does the whole job from settings file to result file. The tests
 * cover refused settings, results read back as input, equal results for different worker counts,
 * and workers that fail.
 */
#include "app/Simulate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bingo/IngameAutoPlay.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace tollymere::simulate;

// A settings text with one island setting whose fields may be replaced.
std::string Settings(const std::string& setting = R"("name":"s","layoutIndex":0,"gameplayMode":0)",
                     const std::string& top = R"("numGamesToPlay":5)") {
    // With the defaults this gives 5 games and one suite holding one setting. A caller replaces
    // only the inner fields or the top-level ones, so a refusal can be traced to the part it
    // changed.
    return "{" + top + R"(,"testSuiteList":[{"name":"suite","settingsList":[{"settings":{)" + setting + "}}]}]}";
}

class SimulateTest : public TestWorld {
protected:
    // The fault switch lives outside the fixture; left on, it would make the workers of a later
    // test fail as well.
    void TearDown() override {
        testWorkerFault = WorkerFault::None;
        TestWorld::TearDown();
    }
    // An empty answer from ReadSettings means the text was accepted.
    static SimulatorFile Read(const std::string& text) {
        SimulatorFile file;
        EXPECT_EQ(ReadSettings(text, file), "");
        return file;
    }
    // Three settings that differ in layout, power-up mode or game mode, so results delivered in
    // the wrong order can be noticed. The third is copied from the first again and doesn't carry
    // the second's changes.
    static SimulatorFile ThreeSeries() {
        SimulatorFile file = Read(Settings());
        file.numGamesToPlay = 30;
        auto& list = file.testSuiteList[0].settingsList;
        list.push_back(list[0]);
        list[1].settings.layoutIndex = 7;
        list[1].settings.powerupMode = IngameAutoPlay::PowerupMode::JustRandom3;
        list.push_back(list[0]);
        list[2].settings.gameplayMode = GameplayMode::HighRoller_Standard;
        return file;
    }
};

TEST_F(SimulateTest, SettingsThatCannotBePlayedAreRefusedWithOneLine) {
    struct Case {
        std::string text;
        const char* says;
    };
    // One problem per case: broken JSON, a wrong top-level type, values out of range, a wrong
    // field type, an unknown field, and bad top-level values.
    const Case cases[] = {
        {"{\"numGamesToPlay\": 5,", "not JSON"},
        {"[1, 2]", "one JSON object"},
        {Settings(R"("name":"s","gameplayMode":3)"), "CreateGameModeObject unhandled game mode Practice_Unused"},
        {Settings(R"("name":"s","gameplayMode":42)"), "CreateGameModeObject unhandled game mode 42"},
        {Settings(R"("name":"s","layoutIndex":-1)"), "layoutIndex -1"},
        {Settings(R"("name":"s","layoutIndex":99)"), "layoutIndex 99"},
        {Settings(R"("name":"s","betLevelIndex":99)"), "betLevelIndex 99"},
        {Settings(R"("name":"s","powerupMode":12)"), "powerupMode 12"},
        {Settings(R"("name":"s","powerupList":[100, 12345])"), "powerupList holds 12345"},
        {Settings(R"("name":"s","single3PowerupType":-1)"), "single3PowerupType -1"},
        {Settings(R"("name":"s","boostersActiveList":[9])"), "boostersActiveList holds 9"},
        {Settings(R"("name":"s","gameplayMode":"IslandQuest")"), "settings.gameplayMode should be a whole number"},
        {Settings(R"("name":"s","colour":1)"), "unknown field testSuiteList[0].settingsList[0].settings.colour"},
        {Settings(R"("name":"s")", R"("numGamesToPlay":-1)"), "numGamesToPlay is negative"},
        {Settings(R"("name":"s")", R"("operation":"DeleteEverything")"), "operation 'DeleteEverything'"},
    };
    for (const Case& c : cases) {
        SimulatorFile file;
        const std::string refused = ReadSettings(c.text, file);
        EXPECT_NE(refused.find(c.says), std::string::npos) << c.text << "\n" << refused;
        // The refusal carries no line end of its own, not even a final one.
        EXPECT_EQ(refused.find('\n'), std::string::npos) << refused;
    }
}

TEST_F(SimulateTest, ResultsWithInfinitiesReadBackAsComparisonSources) {
    TotalAutoPlayResult r;
    r.CalculateAfterSession(0, 60);  // nothing played: every ratio divides by zero
    AutoPlayResultSave save;
    save.totalResultsList = {r};
    const std::string source = eng::json::ToJson(save);
    // JSON has no number for "not a number", so such values are written by name; this makes sure
    // the text really holds one before it is read back.
    ASSERT_NE(source.find("NaN"), std::string::npos);
    // The saved text is already a JSON object, so it is put in unquoted as the value of both
    // sources.
    SimulatorFile file =
        Read(R"({"operation":"CompareResults","compareSourceA":)" + source + R"(,"compareSourceB":)" + source + "}");
    ASSERT_TRUE(file.compareSourceA);
    EXPECT_TRUE(std::isnan(file.compareSourceA->totalResultsList[0].totals.bingoTokensProfitPerGame));
}

TEST_F(SimulateTest, AnyNumberOfWorkersPlaysTheSameSeriesInTheSameOrder) {
    const SimulatorFile file = ThreeSeries();
    std::vector<std::string> runs;
    for (int workers : {1, 3}) {
        std::vector<TotalAutoPlayResult> results;
        std::vector<long> peaks;
        std::string error;
        ASSERT_TRUE(PlayOnWorkers(file, false, 11, workers, results, peaks, error)) << error;
        ASSERT_EQ(results.size(), 3u);
        // One peak entry per worker, not per series: 1 and then 3 entries for the same three
        // series.
        EXPECT_EQ(peaks.size(), static_cast<size_t>(workers));
        for (auto& r : results) {
            EXPECT_EQ(r.totals.numGamesPlayed, 30);
            // The speed depends on the clock and differs from run to run. It is cleared so that
            // the texts compared below hold only what the games produced.
            r.gamesPerSecond = 0;
        }
        // Only the third setting plays the high-roller mode; its 30 games go with 30 tokens spent,
        // which ties this result to its place in the list.
        EXPECT_EQ(results[2].hrTokens.spent, 30) << "the high-roller setting came third";
        runs.push_back(eng::json::ToJson(results));
    }
    // Comparing the whole JSON text covers the order of the series as well as the fields written
    // out.
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(SimulateTest, AWorkerThatDiesOrAnswersGarbageFailsTheRunWithoutAFile) {
    const std::filesystem::path folder = dataDir / "sim";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "settings.json") << Settings();
    // The first pair is spelled out to give the list its element type; the second takes its type
    // from it.
    for (auto [fault, says] : {std::pair{WorkerFault::Dies, "stopped while playing series 1"},
                               {WorkerFault::AnswersGarbage, "answered garbage for series 1"}}) {
        // Set before Run, so that it is in place when the workers play.
        testWorkerFault = fault;
        Options options;
        options.settingsPath = (folder / "settings.json").string();
        options.outPath = (folder / "result.json").string();
        options.workers = 2;
        std::ostringstream out, err;
        EXPECT_NE(tollymere::simulate::Run(options, out, err), 0);
        const std::string line = err.str();
        EXPECT_NE(line.find(says), std::string::npos) << line;
        // Exactly one line end, so the failure is reported once although two workers were asked
        // for.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_FALSE(std::filesystem::exists(options.outPath));
        // Neither the result nor its ".part" file may remain. Both rounds use the same paths, so a
        // file left by the first would also fail the second.
        EXPECT_FALSE(std::filesystem::exists(options.outPath + ".part"));
    }
}

}  // namespace
