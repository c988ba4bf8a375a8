/*
 * Runs the hidden-pattern quest on the saved record: a location and a pattern are drawn as
 * indices, found ingots are claimed into a per-pattern collection, and a claim that fills the
 * reset count starts a pause. The lookups resolve the saved indices against the database, so
 * reordering its lists changes what a saved quest means. The pause is one 64-bit date, 0 for none,
 * which the wait checks read through a filter for impossible values. MendSavedQuest repairs the
 * record itself. Nothing here writes the save to disk; that is left to the caller.
 */
#include "progression/IngotQuestSys.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "backend/PlayFabHelper.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "platform/io/DateTime.h"

namespace {
int LastIndex(size_t count) { return static_cast<int>(count) - 1; }

// True when the 64-bit date value names a date the clock can hold; a damaged save may hold any number.
bool IsReadableDate(int64_t value) {
    // The low 62 bits hold the ticks and the top two the kind of date, so the kind must be masked
    // off before the ticks are compared.
    const auto bits = std::bit_cast<uint64_t>(value);
    constexpr uint64_t kUtcBit = uint64_t{1} << 62;
    constexpr uint64_t kLocalBit = uint64_t{1} << 63;
    auto ticks = static_cast<int64_t>(bits & (kUtcBit - 1));
    if (bits & kLocalBit) {
        // A local value keeps its UTC ticks, wrapped below zero near the start of the calendar.
        if (ticks > static_cast<int64_t>(kUtcBit) - eng::TimeSpan::TicksPerDay) ticks -= static_cast<int64_t>(kUtcBit);
        // A stored field of 2^62 - 5, for example, has become -5 by now and is refused.
        return ticks >= 0 && ticks <= eng::DateTime::MaxTicks;
    }
    // The mask already rules out negative ticks, so only the upper bound is tested.
    return ticks <= eng::DateTime::MaxTicks;
}

// The pause start; a value no date can have reads as no pause, so a damaged save can't lock the quest.
int64_t LastTime() {
    const int64_t last = GameVars::saveState.ingotQuest.lastTime;
    return IsReadableDate(last) ? last : 0;
}
}  // namespace

const std::vector<IngotQuestSceneDef>& IngotQuestSys::SceneDefs() {
    // Gives the returned reference something that outlives the call when there is no database.
    static const std::vector<IngotQuestSceneDef> kNone;
    const IngotQuestDB* db = PatternDB();
    return db ? db->ingotQuestSceneDefs : kNone;
}

SaveState_IngotQuest& IngotQuestSys::SaveState() { return GameVars::saveState.ingotQuest; }

IngotQuestDB* IngotQuestSys::PatternDB() { return IngotQuestDB::Get(); }

const IngotQuestSceneDef* IngotQuestSys::GetSceneDef() {
    const auto& defs = SceneDefs();
    const int index = SaveState().sceneDefIndex;
    if (index < 0 || index >= static_cast<int>(defs.size())) return nullptr;
    return &defs[static_cast<size_t>(index)];
}

const BingoLineDef* IngotQuestSys::GetPatternDef() {
    const int index = SaveState().patternDefIndex;
    // Only -1 is mapped to the first pattern; any other index outside the list still fails the
    // bounds check and gives none.
    return GetPatternDef(index == -1 ? 0 : index);
}

const BingoLineDef* IngotQuestSys::GetPatternDef(int index) {
    const IngotQuestDB* db = PatternDB();
    return db ? db->GetPattern(index) : nullptr;
}

const BingoLineDef* IngotQuestSys::GetPatternDef(const std::string& id) {
    const IngotQuestDB* db = PatternDB();
    if (!db) return nullptr;
    // With duplicate ids the first pattern in the list wins.
    for (const auto& p : db->bingoLinesPatterns)
        if (p.id == id) return &p;
    return nullptr;
}

int IngotQuestSys::GetRandomPatternIndex() {
    const IngotQuestDB* db = PatternDB();
    return KXRandom::RandBetweenInt(0, db ? LastIndex(db->bingoLinesPatterns.size()) : 0);
}

// The reference points into the collection vector, and a later call that appends an entry can move
// it, so use it at once and don't keep it.
SaveState_IngotQuestItem& IngotQuestSys::GetSavedPatternByID(const std::string& id) {
    auto& items = SaveState().collectedPatterns;
    for (auto& item : items)
        if (item.id == id) return item;
    items.push_back(SaveState_IngotQuestItem{id, 0});
    return items.back();
}

void IngotQuestSys::Additem(const std::string& id) { GetSavedPatternByID(id).amt += 1; }

void IngotQuestSys::CreateNewQuest() {
    eng::Log::Info("Create new quest");
    const IngotQuestDB* db = PatternDB();
    const size_t locations = db ? db->ingotQuestSceneDefs.size() : 0;
    const size_t patterns = db ? db->bingoLinesPatterns.size() : 0;
    if (locations == 0 || patterns == 0) {
        // Drawing from an empty list would save an index that names nothing.
        eng::Log::Error("IngotQuestSys: no locations or patterns authored; the quest is left as it was");
        return;
    }
    // Both ends of the draw are included, hence the last index and not the count: 5 locations draw
    // from 0 to 4.
    SaveState().sceneDefIndex = KXRandom::RandBetweenInt(0, LastIndex(locations));
    SaveState().patternDefIndex = KXRandom::RandBetweenInt(0, LastIndex(patterns));
}

void IngotQuestSys::MendSavedQuest() {
    SaveState_IngotQuest& s = SaveState();
    if (s.lastTime != 0 && !IsReadableDate(s.lastTime)) {
        eng::Log::Warning("Ingot quest: the saved pause start " + std::to_string(s.lastTime) +
                          " is no date; read as no pause");
        s.lastTime = 0;
    }
    // The -1 test comes first because the lookup by index gives none for -1, which would otherwise
    // count as damage and draw a quest too early. The location is checked only for a quest that
    // was drawn.
    if (s.patternDefIndex == -1 || (GetSceneDef() && GetPatternDef(s.patternDefIndex))) return;
    eng::Log::Warning("Ingot quest: the saved quest (location " + std::to_string(s.sceneDefIndex) + ", pattern " +
                      std::to_string(s.patternDefIndex) + ") is outside the lists; a new one is drawn");
    CreateNewQuest();
}

bool IngotQuestSys::TestIfWaitIsOver() {
    const int64_t last = LastTime();
    if (last == 0) return true;
    const IngotQuestDB* db = PatternDB();
    const int wait = db ? db->maxTimeBetweenCollections : 0;
    const eng::TimeSpan elapsed = GameVars::GetServerDateTimeNow() - eng::DateTime::FromBinary(last);
    // With a wait of 30 minutes and a start at 12:00:00, 12:29:59 is still waiting and 12:30:00 is
    // over. Without a database the wait is 0 minutes.
    return elapsed.TotalMinutes() >= wait;
}

std::string IngotQuestSys::GetWaitText() {
    const int64_t last = LastTime();
    if (last == 0) return "zero";
    const IngotQuestDB* db = PatternDB();
    const int wait = db ? db->maxTimeBetweenCollections : 0;
    const eng::DateTime end = eng::DateTime::FromBinary(last).AddMinutes(wait);
    // Once the pause has run out this span is zero or negative, so the text is meaningful only
    // while TestIfWaitIsOver is false.
    return KXUtils::TimeSpan_ToString_DHMS(end - GameVars::GetServerDateTimeNow());
}

void IngotQuestSys::StartNewTimer() {
    eng::Log::Info("New timer started");
    SaveState().lastTime = GameVars::GetServerDateTimeNow().ToBinary();
}

int IngotQuestSys::GetTotalValueOwned() {
    int64_t total = 0;
    // Summed in 64 bits so that a large saved amount can't overflow the product. For example, 3
    // ingots of a 5-tile pattern and 2 of an 8-tile one make 15 + 16 = 31.
    for (const auto& item : SaveState().collectedPatterns)
        if (const BingoLineDef* p = GetPatternDef(item.id)) total += int64_t{item.amt} * p->GetPatternTileCount();
    return KXUtils::SaturatingProduct({total});
}

IngotQuestSys::ClaimResult IngotQuestSys::ClaimIngots() {
    ClaimResult result;
    SaveState_IngotQuest& s = SaveState();
    const IngotQuestDB* db = PatternDB();
    const BingoLineDef* pattern = GetPatternDef();
    // A negative count in the save claims nothing instead of taking ingots away.
    const int n = std::max(0, s.numIngotsCollected);
    result.numClaimed = n;
    // This also appends an entry of 0 when nothing was found and the pattern is new to the
    // collection.
    if (pattern) GetSavedPatternByID(pattern->id).amt += n;
    s.numWinsBeforeReset += n;
    s.currentNumWon += n;
    // Cleared in the same call that credits them, so a second claim finds 0 ingots.
    s.numIngotsCollected = 0;
    eng::Log::Info("Claimed " + std::to_string(s.numWinsBeforeReset) + " - " + std::to_string(s.currentNumWon) + " - " +
                   std::to_string(n));
    // The tile count of the pattern just claimed, before a new one is drawn.
    const int tiles = pattern ? pattern->GetPatternTileCount() : 0;
    CreateNewQuest();
    // The pause counter starts again from 0 and drops any surplus: with a threshold of 10, 9
    // earlier ingots and 3 new ones make 12, and the extra 2 are lost.
    if (db && s.numWinsBeforeReset >= db->numItemsBetweenTimeReset) {
        s.numWinsBeforeReset = 0;
        StartNewTimer();
        result.pauseStarted = true;
    }
    if (n > 0) {
        result.statValue = KXUtils::SaturatingProduct({n, tiles});
        StatisticUpdateList stats = GameVars::CreateStatList();
        GameVars::AddStatToList(stats, "pattern_quest_daily", result.statValue);
        PlayFabHelper::StartWritePlayerStatistics(stats, nullptr);
    }
    // Unlike the pause counter, the surplus is carried over: 12 won with a prize at 10 leaves 2
    // toward the next one.
    if (db && s.currentNumWon >= db->amtForPrize) {
        s.currentNumWon -= db->amtForPrize;  // once, even when two prizes' worth were claimed
        result.prizeWon = true;
    }
    return result;
}
