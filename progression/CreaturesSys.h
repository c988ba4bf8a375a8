#pragma once
#include "foundation/state/SaveState_Creature.h"

// The creatures over their saved records (creature i is element i, created on first use). Food won
// waits in amtToAdd until the creature screen feeds it one unit at a time.
class CreaturesSys {
public:
    static int GetCreatureProgress(int i);
    static int GetCreatureAmountToAdd(int i);
    // Food won in a game: waits on the creature and counts in the statistics.
    static void AddCreatureProgress(int i, int amount);
    static void Creature_UseUpOneAmountToAdd(int i);
    static void SetCreatureProgress(int i, int amount);
    static bool IsCreatureFullyGrown(int i);
    // The first creature always; each other one once the one before it is fully grown.
    static bool IsCreatureAvailable(int i);
    static int GetHighestAvailableCreature();
    static int GetTotalCreatures();
    // A record for every creature of the database.
    static void AddAllCreatures();
    static void AddNewCreature();
    // Share of the whole growth, not clamped.
    static float Creature_GetLevel(int amount);
    // Share of the current level done; 1 on the last level.
    static float Creature_GetCurrentBarLevel(int amount, int level);

private:
    static SaveState_Creature& Record(int i);
};
