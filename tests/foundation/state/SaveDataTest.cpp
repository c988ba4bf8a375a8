/*
 * Runs the save cycle on real files: LocalSave writes the global state as JSON and keeps the
 * previous file as the backup, and LoadLocal reads the result back over the current state. Between
 * the two calls the tests damage, replace or delete the file. They then tell apart the possible
 * outcomes: the file is applied, the backup is applied, or the state stays as it was. Log messages
 * show which path was taken, and the files kept aside show what was preserved. Because the state
 * is global, tests set or clear it before loading so that a leftover value cannot pass for a
 * loaded one.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <random>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/audio/Audio.h"
#include "platform/io/DateTime.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "tests/foundation/state/StateTestWorld.h"

namespace {

class SaveDataTest : public StateTestWorld {
protected:
    // Lists the save folder anew on each call, so the result shows the folder as it is now. The
    // default prefix finds files set aside as unreadable; another prefix finds the partial copies.
    std::vector<std::string> KeptAside(const std::string& prefix = "GameVars_1.txt.bad-") const {
        std::vector<std::string> names;
        for (const auto& p : eng::Files::ListFolder(SaveFile().parent_path())) {
            const std::string name = p.filename().string();
            // rfind with position 0 can match only at the start of the name, which makes this a
            // prefix test.
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }
    // A good save with a marker in it, then a second save so that the first becomes the backup.
    void SaveTwice(int gamesInBackup, int gamesInFile) {
        // SaveTwice(4, 9) leaves 9 in the save file and 4 in the backup. The state is cleared at
        // the end, so either number seen after a load must have come from disk.
        GameVars::saveState.progress.numGamesPlayed = gamesInBackup;
        GameVars::LocalSave();
        GameVars::saveState.progress.numGamesPlayed = gamesInFile;
        GameVars::LocalSave();
        GameVars::saveState = {};
    }
};

}  // namespace

TEST_F(SaveDataTest, FileNameInTheDataFolder) {
    EXPECT_EQ(SaveData::GetSaveFilePathName(), dataDir.string() + "/SaveGame");
    EXPECT_EQ(SaveData::GetSaveFullName("GameVars", 1), dataDir.string() + "/SaveGame/GameVars_1.txt");
    EXPECT_EQ(SaveData::GetLoadFullName("GameVars", 1), SaveData::GetSaveFullName("GameVars", 1));
}

TEST_F(SaveDataTest, FirstRunLeavesTheDefaultsAndTheFirstSaveCreatesTheFile) {
    // Removing the whole data folder means the later save has to create the folders as well as the
    // file.
    std::filesystem::remove_all(dataDir);
    GameVars::DoReset();
    const std::string fresh = GameVars::saveState.ToJson();
    GameVars::LoadLocal();
    EXPECT_TRUE(eng::Log::Contains("there is no save file; starting from a fresh game state"));
    EXPECT_EQ(GameVars::saveState.ToJson(), fresh);

    GameVars::LocalSave();
    const std::string text = ReadSaveFile();
    auto tree = eng::json::Parse(text);
    ASSERT_TRUE(tree && tree->is_object());
    EXPECT_EQ(tree->size(), 35u);
    EXPECT_EQ((*tree)["systemInfo"]["gameBuildVersion"], GameVars::GetBuildNumber());
    // The stamp is compared with the clock read after the save, so this holds only while both
    // moments give the same text.
    EXPECT_EQ((*tree)["systemInfo"]["timeStamp"], GameVars::GetServerDateTimeNow().ToString());
    // Equality also shows that LocalSave puts the stamp and build number into the state in memory,
    // not just into the written text.
    EXPECT_EQ(text, GameVars::saveState.ToJson());  // nothing before or after the JSON
}

TEST_F(SaveDataTest, SavedStateComesBackAndAppliesTheDeviceSettings) {
    GameVars::saveState.progress.numGamesPlayed = 17;
    GameVars::saveState.settings.fullFrameRate = false;
    GameVars::saveState.settings.qualityLevel = 0;
    GameVars::saveState.settings.sfxVolume = 0.5f;
    GameVars::LocalSave();
    GameVars::saveState = {};
    GameVars::LoadLocal();
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 17);
    eng::AudioMixer* mixer = eng::AudioMixer::Find(GlobalDatabase::Get()->audioMixer);
    ASSERT_NE(mixer, nullptr);
    // The starting values differ from the expected ones, so a GetFloat that wrote nothing would be
    // noticed.
    float sfx = 0, music = -1;
    ASSERT_TRUE(mixer->GetFloat("Volume_SFX", sfx));
    ASSERT_TRUE(mixer->GetFloat("Volume_Music", music));
    // The mixer works in decibels: a volume of 0.5 becomes 20 * log10(0.5), about -6.02, and the
    // untouched music volume of 1 becomes 0.
    EXPECT_NEAR(sfx, -6.02f, 0.01f);
    EXPECT_NEAR(music, 0, 0.001f);
    // Loading also applies the device settings: with fullFrameRate off and qualityLevel 0, the
    // target rate is 30 and the screen width 400.
    EXPECT_EQ(eng::Application::targetFrameRate, 30);
    EXPECT_EQ(eng::Application::screenWidth, 400);
}

TEST_F(SaveDataTest, EmptyObjectLoadsAsTheDefaults) {
    WriteSaveFile("{}");
    // The 3 survives because loading merges the file into the current state instead of resetting
    // it first. An empty object still counts as a save, so nothing is set aside.
    GameVars::saveState.progress.numGamesPlayed = 3;
    GameVars::LoadLocal();
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 3);
    EXPECT_TRUE(KeptAside().empty());
}

TEST_F(SaveDataTest, WrongTypedFieldsKeepTheirValues) {
    WriteSaveFile(R"({"settings":{"sfxVolume":"loud","musicVolume":0.5},"progress":{"numGamesPlayed":7,)"
                  R"("betLevelIndex":[1]},"currency":{"list":[{"currencyType":4,"amt":"lots"}]},"stats":7})");
    // Set before the load to show that a field of the wrong type keeps the value held in memory.
    GameVars::saveState.progress.betLevelIndex = 1;
    GameVars::LoadLocal();
    const auto& s = GameVars::saveState;
    EXPECT_FLOAT_EQ(s.settings.sfxVolume, 1);
    EXPECT_FLOAT_EQ(s.settings.musicVolume, 0.5f);
    EXPECT_EQ(s.progress.numGamesPlayed, 7);
    EXPECT_EQ(s.progress.betLevelIndex, 1);
    // The list itself is usable, so its element is created: currencyType 4 is read, while the
    // unreadable amt stays at the new element's 0.
    ASSERT_EQ(s.currency.Count(), 1);
    EXPECT_EQ(s.currency.list[0].currencyType, CurrencyType::BingoTokens);
    EXPECT_EQ(s.currency.list[0].amt, 0);
    EXPECT_EQ(s.stats.versionNumber, -1);
    EXPECT_TRUE(KeptAside().empty());  // a save, only parts of it unusable
}

TEST_F(SaveDataTest, BadFilesAreKeptAsideAndTheBackupIsRead) {
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string noise(3000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    struct Case {
        const char* what;
        std::function<std::string(const std::string& good)> corrupt;
    };
    const Case cases[] = {
        {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        {"random bytes", [&noise](const std::string&) { return noise; }},
        {"not an object", [](const std::string&) { return std::string("[1,2,3]"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from an empty folder makes the count of one kept file below belong to this case
        // alone.
        std::filesystem::remove_all(SaveFile().parent_path());
        SaveTwice(4, 9);
        const std::string good = ReadSaveFile();
        const std::string bad = c.corrupt(good);
        WriteSaveFile(bad);
        // Cleared after the two saves, so the messages checked below come from the load.
        eng::Log::ClearRecent();

        GameVars::LoadLocal();
        EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 4);  // the backup's
        EXPECT_TRUE(eng::Log::Contains("the save file is not a save (kept as GameVars_1.txt.bad-"));
        EXPECT_TRUE(eng::Log::Contains("loaded the backup"));
        ASSERT_EQ(KeptAside().size(), 1u);
        std::ifstream kept(SaveFile().parent_path() / KeptAside()[0], std::ios::binary);
        // The kept file must hold the damaged bytes unchanged, so that something may still be
        // recovered from it.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), bad);
        // The bad file is moved, not copied. With it gone, the next save cannot turn it into the
        // backup and lose the good one.
        EXPECT_FALSE(eng::Files::Exists(SaveFile()));

        // The next save writes a good file again.
        GameVars::LocalSave();
        auto tree = eng::json::Parse(ReadSaveFile());
        ASSERT_TRUE(tree && tree->is_object());
        EXPECT_EQ((*tree)["progress"]["numGamesPlayed"], 4);
    }
}

TEST_F(SaveDataTest, BadFileWithoutAGoodBackupLeavesTheDefaults) {
    // The text breaks off after a readable 12, yet that number must not reach the state: a file
    // that does not parse as a whole contributes nothing.
    WriteSaveFile("{\"progress\":{\"numGamesPlayed\":12");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the load.
    std::ofstream(eng::Files::BackupPath(SaveFile()), std::ios::binary) << "garbage";
    GameVars::DoReset();
    const std::string fresh = GameVars::saveState.ToJson();
    GameVars::LoadLocal();
    EXPECT_EQ(GameVars::saveState.ToJson(), fresh);
    EXPECT_TRUE(eng::Log::Contains("and no usable backup; starting from a fresh game state"));
    EXPECT_EQ(KeptAside().size(), 1u);
}

TEST_F(SaveDataTest, EmptyFileFallsBackToAGoodBackup) {
    SaveTwice(6, 8);
    // An empty file holds nothing worth preserving, so the backup is read without setting anything
    // aside.
    WriteSaveFile("");
    GameVars::LoadLocal();
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 6);
    EXPECT_TRUE(eng::Log::Contains("the save file is empty; loaded the backup"));
    EXPECT_TRUE(KeptAside().empty());
}

TEST_F(SaveDataTest, EverySaveKeepsThePreviousGoodFileAsTheBackup) {
    SaveTwice(1, 2);
    SaveState_GameVars backup;
    // Reading the backup into a separate record leaves the global state out of the comparison.
    ASSERT_TRUE(backup.FromJson(*eng::Files::ReadText(eng::Files::BackupPath(SaveFile()))));
    EXPECT_EQ(backup.progress.numGamesPlayed, 1);
    // No temporary file may remain beside the save once saving has finished.
    EXPECT_FALSE(eng::Files::Exists(SaveFile().string() + ".tmp"));
}

TEST_F(SaveDataTest, LocalSaveAllRestoresTheTimeScale) {
    // A value other than the usual 1 tells restoring the earlier scale apart from simply setting
    // it back to 1.
    eng::Time::SetTimeScale(0.5f);
    SaveData::LocalSaveAll();
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
    EXPECT_TRUE(eng::Files::Exists(SaveFile()));
}

TEST_F(SaveDataTest, AMissingFileIsAFirstRunEvenWithABackupLeft) {
    SaveTwice(5, 6);
    // A missing file settles the matter before the backup is considered; otherwise the 5 stored
    // there would bring deleted progress back.
    std::filesystem::remove(SaveFile());  // the player deleted the save
    GameVars::DoReset();
    const std::string fresh = GameVars::saveState.ToJson();
    GameVars::LoadLocal();
    EXPECT_EQ(GameVars::saveState.ToJson(), fresh);
    EXPECT_TRUE(eng::Log::Contains("there is no save file; starting from a fresh game state"));
    EXPECT_FALSE(eng::Log::Contains("loaded the backup"));
}

TEST_F(SaveDataTest, WhatIsNotAReadableSaveIsKeptAsideAndTheBackupRead) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> plant;
    };
    // Opening a FIFO for reading normally blocks until a writer appears, so the load has to check
    // what kind of entry it finds before opening it. A folder cannot be read as text at all.
    const Case cases[] = {
        {"a FIFO", [](const std::filesystem::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
        {"nesting too deep",
         [](const std::filesystem::path& f) {
             // The brackets balance, so this is refused for its depth and not its syntax. A reader
             // that recursed once per level could run out of stack on 100,000 of them.
             std::ofstream(f, std::ios::binary)
                 << "{\"a\":" << std::string(100000, '[') << std::string(100000, ']') << ",\"b\":0}";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(SaveFile().parent_path());
        SaveTwice(4, 9);
        // The regular file must go first, because mkfifo and create_directory cannot create an
        // entry under a name already in use.
        std::filesystem::remove(SaveFile());
        c.plant(SaveFile());
        eng::Log::ClearRecent();
        GameVars::LoadLocal();
        EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 4);
        EXPECT_TRUE(eng::Log::Contains("the save file is not a save (kept as GameVars_1.txt.bad-"));
        EXPECT_EQ(KeptAside().size(), 1u);
        EXPECT_FALSE(eng::Files::Exists(SaveFile()));
        GameVars::LocalSave();
        // Existence alone would also be true of a folder or a FIFO, hence the check for a regular
        // file.
        EXPECT_TRUE(eng::Files::IsRegularFile(SaveFile()));
    }
}

TEST_F(SaveDataTest, ASaveWithFieldsThatDidNotFitIsCopiedAsideOnce) {
    // One field fits and one does not, so the file loads in part. The copy preserves the
    // unreadable "high", which the next save would replace with the value in memory.
    const std::string text = R"({"progress":{"numGamesPlayed":7,"betLevelIndex":"high"}})";
    WriteSaveFile(text);
    GameVars::LoadLocal();
    EXPECT_EQ(GameVars::saveState.progress.numGamesPlayed, 7);
    EXPECT_TRUE(eng::Log::Contains("could not be read; the file as it was is kept as GameVars_1.txt.partial-"));
    auto copies = KeptAside("GameVars_1.txt.partial-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(eng::Files::ReadText(SaveFile().parent_path() / copies[0]), text);

    GameVars::LoadLocal();  // the same file again: nothing new kept
    EXPECT_EQ(KeptAside("GameVars_1.txt.partial-").size(), 1u);
    // A save the game wrote itself reads whole and keeps nothing.
    GameVars::LocalSave();
    GameVars::LocalSave();
    GameVars::LoadLocal();
    EXPECT_EQ(KeptAside("GameVars_1.txt.partial-").size(), 1u);
}
