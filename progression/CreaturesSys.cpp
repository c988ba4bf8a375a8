/*
 * Moves food through the saved creature records and derives growth and availability from them.
 * Food won first raises amtToAdd, then moves unit by unit into progress. Only progress counts
 * towards being fully grown, which in turn opens the next creature.
 */
#include "progression/CreaturesSys.h"

#include "foundation/core/KXUtils.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "progression/CreaturesDB.h"

namespace {
// Without a database the total is 0, so a creature with progress 0 already counts as fully grown.
int TotalFood() {
    const CreaturesDB* db = CreaturesDB::Get();
    return db ? db->GetTotalLevelAmounts() : 0;
}
}  // namespace

SaveState_Creature& CreaturesSys::Record(int i) { return GameVars::saveState.creatures.creatures[i]; }

int CreaturesSys::GetCreatureProgress(int i) { return Record(i).progress; }

int CreaturesSys::GetCreatureAmountToAdd(int i) { return Record(i).amtToAdd; }

void CreaturesSys::AddCreatureProgress(int i, int amount) {
    Record(i).amtToAdd += amount;
    GameVars::saveState.stats.creature_tokens += amount;
}

void CreaturesSys::Creature_UseUpOneAmountToAdd(int i) {
    // One unit moves across, so the sum of both fields stays the same. The caller must check that
    // food is waiting, as nothing here stops amtToAdd going below 0.
    SaveState_Creature& c = Record(i);
    c.amtToAdd -= 1;
    c.progress += 1;
}

void CreaturesSys::SetCreatureProgress(int i, int amount) {
    SaveState_Creature& c = Record(i);
    c.progress = amount;
    // Waiting food is dropped so that it can't be fed on top of the value just set.
    c.amtToAdd = 0;
}

bool CreaturesSys::IsCreatureFullyGrown(int i) { return GetCreatureProgress(i) >= TotalFood(); }

bool CreaturesSys::IsCreatureAvailable(int i) { return i == 0 || IsCreatureFullyGrown(i - 1); }

int CreaturesSys::GetHighestAvailableCreature() {
    for (int i = GetTotalCreatures() - 1; i >= 1; --i)
        if (IsCreatureFullyGrown(i - 1)) return i;
    return 0;
}

int CreaturesSys::GetTotalCreatures() {
    const CreaturesDB* db = CreaturesDB::Get();
    return db ? db->GetNumTotalCreatures() : 0;
}

void CreaturesSys::AddAllCreatures() {
    // Touching the last record is enough, because the list grows to reach the index asked for.
    const int total = GetTotalCreatures();
    if (total > 0) Record(total - 1);
}

void CreaturesSys::AddNewCreature() { GameVars::saveState.creatures.creatures.list.emplace_back(); }

float CreaturesSys::Creature_GetLevel(int amount) {
    return KXUtils::ScaleTo(0, 1, 0, static_cast<float>(TotalFood()), static_cast<float>(amount));
}

float CreaturesSys::Creature_GetCurrentBarLevel(int amount, int level) {
    const CreaturesDB* db = CreaturesDB::Get();
    if (!db) return 1;
    const int a = db->GetLevelAmountNeeded(level);
    if (level < db->GetNumUpgradeLevels() - 1) {
        const int b = db->GetLevelAmountNeeded(level + 1);
        // With levels at 10 and 30, an amount of 15 gives 0.25. Two equal amounts leave no span to
        // measure, so the level counts as done.
        if (b != a)
            return KXUtils::ScaleTo(0, 1, static_cast<float>(a), static_cast<float>(b), static_cast<float>(amount));
    }
    return 1;
}
