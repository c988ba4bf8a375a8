#pragma once

// The stamp panel's award counters (saveState.stampAwardCollection).
class StampsSys {
public:
    StampsSys() = delete;
    // Adds amt to the counter of rarity listIndex; another index changes nothing.
    static void AddStampToStampChallenge(int listIndex, int amt);
};
