// `tollymere simulate` as a designer runs it: a settings file in, a result file out, on a scratch
// state that leaves the player's data folder alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/io/Json.h"
#include "tests/support/RunCommand.h"

namespace {

namespace fs = std::filesystem;

class SimulateRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tollymere-simulate-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        std::ofstream(folder / "data" / "SaveGame") << "the player's save";
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(folder / name) << text; }
    // A file that can't be opened reads as empty text, so a missing result shows up later as a
    // failed parse or comparison.
    static std::string Text(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The result without its two timings.
    std::string WithoutTimings(const std::string& name) const {
        auto tree = eng::json::ParseOrDiscarded<eng::json::Value>(Text(folder / name));
        EXPECT_TRUE(tree.is_object()) << name;
        if (!tree.is_object()) return {};
        tree.erase("totalTimeText");
        for (auto& r : tree["totalResultsList"]) r.erase("gamesPerSecond");
        return tree.dump();
    }
    fs::path folder;
};

// Five series of 40 games give the 200 games the summary line must report. They mix layouts, modes
// and powerup settings so that the comparison between worker counts covers different kinds of
// play. The last name looks like a path, to show that names are treated as text only.
const char* kSettings = R"({"numGamesToPlay": 40, "spendBingoTokens": true, "awardItems": true,
  "initialBingoTokens": 500, "testSuiteList": [{"name": "designer", "settingsList": [
    {"settings": {"name": "island one card", "layoutIndex": 0, "gameplayMode": 0}},
    {"settings": {"name": "island 25 cards", "layoutIndex": 7, "gameplayMode": 0, "powerupMode": 1,
                  "powerupList": [100, 100, 100]}},
    {"settings": {"name": "full house", "layoutIndex": 7, "gameplayMode": 6}},
    {"settings": {"name": "city", "layoutIndex": 3, "gameplayMode": 7, "powerupMode": 2}},
    {"settings": {"name": "../../not-a-path", "layoutIndex": 3, "gameplayMode": 5}}]}]})";

TEST_F(SimulateRunTest, OneWorkerAndEveryCoreWriteTheSameResultButForTheTimings) {
    Write("settings.json", kSettings);
    const std::string data = " --data-dir " + Path("data");
    auto one = RunTollymere("simulate " + Path("settings.json") + " --out " + Path("one.json") + " --workers 1" + data);
    ASSERT_EQ(one.code, 0) << one.out;
    // This run leaves out the worker count and names seed 0, while the first names one worker and
    // no seed. Equal results therefore show both that the number of workers doesn't change the
    // games and that the default seed plays the same games as 0.
    auto all = RunTollymere("simulate " + Path("settings.json") + " --out " + Path("all.json") + " --seed 0" + data);
    ASSERT_EQ(all.code, 0) << all.out;
    EXPECT_EQ(WithoutTimings("one.json"), WithoutTimings("all.json"));
    EXPECT_NE(all.out.find("island 25 cards: 40 games,"), std::string::npos) << all.out;
    EXPECT_NE(all.out.find("5 series, 200 games in"), std::string::npos) << all.out;
    EXPECT_NE(all.out.find("games/s"), std::string::npos);

    auto other = RunTollymere("simulate " + Path("settings.json") + " --out " + Path("other.json") + " --seed 5");
    ASSERT_EQ(other.code, 0) << other.out;
    EXPECT_NE(WithoutTimings("one.json"), WithoutTimings("other.json")) << "another seed, other games";

    // The data folder given is never opened, and no name in the settings became a file.
    std::vector<std::string> entries;
    // The walk goes into subfolders and the list must match exactly, so an extra file or folder at
    // any depth fails the test.
    for (const auto& e : fs::recursive_directory_iterator(folder / "data")) entries.push_back(e.path().string());
    EXPECT_EQ(entries, std::vector<std::string>{Path("data/SaveGame")});
    EXPECT_EQ(Text(folder / "data" / "SaveGame"), "the player's save");
    // Joined to the scratch folder, "../../not-a-path" would land two levels up, which is the
    // place checked here.
    EXPECT_FALSE(fs::exists(folder.parent_path().parent_path() / "not-a-path"));
}

TEST_F(SimulateRunTest, ComparingAResultWithItselfGivesZerosAndTheTesterListsItsOdds) {
    Write("settings.json", kSettings);
    ASSERT_EQ(RunTollymere("simulate " + Path("settings.json") + " --out " + Path("a.json")).code, 0);
    const std::string a = Text(folder / "a.json");
    // The result is already JSON text, so it is pasted in unquoted and becomes a nested object on
    // both sides of the comparison.
    Write("compare.json",
          R"({"operation": "CompareResults", "compareSourceA": )" + a + R"(, "compareSourceB": )" + a + "}");
    auto compared = RunTollymere("simulate " + Path("compare.json") + " --out " + Path("diff.json"));
    ASSERT_EQ(compared.code, 0) << compared.out;
    auto diff = eng::json::ParseOrDiscarded<eng::json::Value>(Text(folder / "diff.json"));
    ASSERT_EQ(diff["totalResultsList"].size(), 5u);
    // A difference is taken per series, so a result compared with itself keeps its five entries
    // and their names while the totals drop to 0. Entry 1 is the second series of the settings.
    EXPECT_EQ(diff["totalResultsList"][1]["totalBingos"], 0);
    EXPECT_EQ(diff["totalResultsList"][1]["playType"], "island 25 cards");

    Write("odds.json", R"({"operation": "Test", "powerupTester": {"numPicks": 1000}})");
    auto odds = RunTollymere("simulate " + Path("odds.json") + " --out " + Path("odds-result.json"));
    ASSERT_EQ(odds.code, 0) << odds.out;
    EXPECT_NE(odds.out.find("%  1 in "), std::string::npos) << odds.out;
    auto tester = eng::json::ParseOrDiscarded<eng::json::Value>(Text(folder / "odds-result.json"));
    EXPECT_EQ(tester["StandardPicks"].size(), 7u);
}

TEST_F(SimulateRunTest, ABadSettingsFileIsOneLineAndNoResult) {
    // The first text breaks off in the middle of an object and fails as JSON. The second is well
    // formed but asks for layout 40, so it can only be refused for what it says.
    for (const std::string& bad :
         {std::string("{\"numGamesToPlay\": "), std::string(R"({"testSuiteList": [{"name": "x", "settingsList": [
                                       {"settings": {"name": "s", "layoutIndex": 40}}]}]})")}) {
        Write("bad.json", bad);
        auto r = RunTollymere("simulate " + Path("bad.json") + " --out " + Path("r.json"));
        EXPECT_NE(r.code, 0);
        // Exactly one newline means one line of output, and the search pinned to position 0 makes
        // that line start with the program's name.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        EXPECT_EQ(r.out.rfind("tollymere: ", 0), 0u) << r.out;
        EXPECT_FALSE(fs::exists(folder / "r.json"));
    }
    // These calls fail on the command line or its files: no arguments, a settings file that was
    // never written, no output path, and zero workers. Here the message may stand anywhere in the
    // output.
    for (const std::string& args :
         {std::string("simulate"), "simulate " + Path("none.json") + " --out " + Path("r.json"),
          "simulate " + Path("bad.json"), std::string("simulate x.json --out y --workers 0")}) {
        auto r = RunTollymere(args);
        EXPECT_NE(r.code, 0) << args;
        EXPECT_NE(r.out.find("tollymere: "), std::string::npos) << args;
    }
}

}  // namespace
