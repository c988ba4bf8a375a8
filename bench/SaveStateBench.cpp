// Writes and reads back the save state of a long-played player: once as text in memory, once
// through the save file (atomic write with sync and backup, then the load path).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Engine.h"
#include "platform/io/DateTime.h"

namespace {

// Id("badge", 3) gives "badge_3". The same prefix and number always give the same string, which is
// how separate lists below refer to the same item.
std::string Id(const char* prefix, int i) { return std::string(prefix) + "_" + std::to_string(i); }

// Every list at the size a player reaches after a year or so of daily play.
SaveState_GameVars LongPlayedState() {
    SaveState_GameVars s;
    for (int i = 0; i < 40; ++i) s.newGameFeatures.viewedIDs.push_back(Id("feature", i));
    // Every third step stays false, starting at 0, so 42 of the 64 are done and both values get
    // written.
    for (int i = 0; i < 64; ++i) s.ftue.steps[static_cast<size_t>(i)] = i % 3 != 0;
    s.stampAwardCollection.typeNums = {7, 3, 1};
    for (int i = 0; i < 120; ++i)
        s.badges.badgesList.push_back(SaveData_Badge{static_cast<BadgeType>(i % 6), Id("badge", i), i % 9});
    for (int i = 0; i < 40; ++i) s.ingotQuest.collectedPatterns.push_back({Id("pattern", i), i % 4});
    // The 12-digit tail keeps each id at the usual 36-character guid length and makes it unique.
    for (int i = 0; i < 25; ++i)
        s.notesRead.guids.push_back("9f0c2a4e-6b1d-4c8e-a3f7-" + std::to_string(100000000000 + i));
    s.progress.numGamesPlayed = 4812;
    s.progress.NumBingosWon = 9120;
    s.progress.firstUseDateTime.Set(eng::DateTime(2025, 3, 14, 9, 26, 53, eng::DateTimeKind::Utc));
    GameEventDef def;
    def.uniqueID = "spring_festival_2026_04";
    def.eventID = "spring_festival";
    def.title = "Spring Festival";
    def.introText = "Collect blossoms in every game before the festival ends!";
    def.numItems = 250;
    // The three times run in the order start, playable-until, end: play closes before the event
    // itself does.
    def.startTimeUnix = 1775000000000;
    def.endTimeUnix = 1775600000000;
    def.playableUntilTimeUnix = 1775500000000;
    s.currentGameEvent.InitEvent(def);
    // One definition serves as both the current and the next event, so both slots are populated.
    s.currentGameEvent.SetNextEvent(def);
    for (int i = 0; i < 180; ++i) s.storylineNodesShown.list.push_back(Id("storyline_node", i));
    // Type values step by 4, from 0 to 52, and amounts run from 1000 to 1481.
    for (int i = 0; i < 14; ++i)
        s.currency[i] = SaveState_CurrencyItem{static_cast<CurrencyType>(i * 4), 1000 + i * 37};
    for (int i = 0; i < 90; ++i) s.ownedShopItems.list.push_back(Id("shop_item", i));
    // Picks items 0, 7, 14 and 21, all among the 90 owned above, so nothing is selected that isn't
    // owned.
    for (int i = 0; i < 4; ++i) s.selectedShopItems.list.push_back(Id("shop_item", i * 7));
    for (int i = 0; i < 60; ++i) s.inventoryItems.list.push_back(Id("inventory_item", i));
    for (int i = 0; i < 80; ++i) {
        s.stamps.stamps_common[i] = i % 5;
        s.stamps.stamps_unusual[i] = i % 3;
        s.stamps.stamps_rare[i] = i % 2;
    }
    for (int i = 0; i < 24; ++i) s.creatures.creatures[i] = SaveState_Creature{i * 13, i % 4};
    for (int i = 0; i < 60; ++i) {
        s.unlocks.unlockIDs.list.push_back(Id("unlock", i));
        // The newly unlocked ids are the first five of the unlocked ones, keeping the short list a
        // subset of the long one.
        if (i < 5) s.unlocks.newlyUnlockedIDs.list.push_back(Id("unlock", i));
    }
    // Each counter carries a variant of member pointers. The visit resolves it to the real member
    // type, so one lambda fills counters of different types, and a counter added to the table is
    // filled without a change here.
    for (const auto& c : SaveState_Stats::Counters())
        std::visit([&s](auto member) { s.stats.*member = 1234; }, c.member);
    for (int i = 0; i < 36; ++i) s.albumProgress[i] = SaveState_PictureAlbum{Id("album", i), i * 3, i % 2};
    for (int i = 0; i < 4; ++i) {
        SaveState_ActiveBooster b;
        b.type = static_cast<BoosterType>(i);
        b.startTime.Set(eng::DateTime(2026, 5, 30, 10, 0, 0, eng::DateTimeKind::Local));
        b.endTime.Set(eng::DateTime(2026, 5, 30, 12, 0, 0, eng::DateTimeKind::Local));
        s.boosters.list.push_back(b);
    }
    // These three entries keep their default values.
    s.timedChallenges.resize(3);
    return s;
}

void BM_SaveStateTextWriteAndRead(benchmark::State& state) {
    // Built once outside the loop, so the timing covers conversion and not the making of the data.
    const SaveState_GameVars source = LongPlayedState();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = source.ToJson();
        // A fresh object each pass keeps one read from building on the results of the last.
        SaveState_GameVars back;
        back.FromJson(text);
        bytes = text.size();
        benchmark::DoNotOptimize(back);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveStateTextWriteAndRead)->Unit(benchmark::kMicrosecond);

// Times a full round trip on disk: LocalSave writes the global GameVars::saveState, then
// ReadSaveFileOver loads the file into a new object. The global keeps the sample state afterwards.
void BM_SaveStateFileWriteAndRead(benchmark::State& state) {
    // The process id in the name keeps simultaneous runs out of each other's files.
    const auto folder = std::filesystem::temp_directory_path() / ("tollymere-bench-" + std::to_string(::getpid()));
    // Must come before the first LocalSave, so that the save lands in the temporary folder and not
    // in the regular data path.
    eng::Application::SetPersistentDataPath(folder.string());
    GameVars::saveState = LongPlayedState();
    for (auto _ : state) {
        GameVars::LocalSave();
        SaveState_GameVars back;
        SaveData::ReadSaveFileOver(back);
        benchmark::DoNotOptimize(back);
    }
    // Measured before the folder is removed, because file_size throws when the file is missing. It
    // counts the main save file only, not the backup.
    state.counters["file_bytes"] = static_cast<double>(
        std::filesystem::file_size(SaveData::GetSaveFullName(GameVars::chunkName, GameVars::saveFileVersion)));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveStateFileWriteAndRead)->Unit(benchmark::kMicrosecond);

}  // namespace
