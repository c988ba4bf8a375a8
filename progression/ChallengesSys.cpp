/*
 * Fills, advances and renews the timed challenge slots in the saved game state. New slots are
 * copied from authored definitions, either the initial one for the slot or a random one from the
 * pool for its length. Game results are then added to the active slots of the matching type.
 * Missing definitions are logged and do not stop the game.
 */
#include "progression/ChallengesSys.h"

#include <algorithm>
#include <string>

#include "foundation/core/KXRandom.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "progression/ChallengesDB.h"

void ChallengesSys::ClearAndInitAllInitialChallenges() {
    std::vector<SingleTimedChallenge> slots;
    for (int i = 0; i < kNumSlots; ++i) slots.push_back(MakeInitialChallenge(i));
    GameVars::saveState.timedChallenges = std::move(slots);
}

SingleTimedChallenge ChallengesSys::MakeInitialChallenge(int slotIndex) {
    SingleTimedChallenge slot;
    const ChallengesDB* db = ChallengesDB::Get();
    // A missing database counts as zero authored definitions, so the range test below also guards
    // the use of db.
    const size_t authored = db ? db->challenge_initialDefs.size() : 0;
    if (slotIndex >= 0 && static_cast<size_t>(slotIndex) < authored) {
        SetChallengeFromDef(slot, db->challenge_initialDefs[static_cast<size_t>(slotIndex)]);
    } else {
        eng::Log::Error("ChallengesSys: no initial challenge definition for slot " + std::to_string(slotIndex) + " (" +
                        std::to_string(authored) + " authored); the slot starts empty");
    }
    // Must follow SetChallengeFromDef, which sets Active; this puts the slot back to waiting for
    // its first start.
    slot.state = SingleTimedChallengeState::FirstTime;
    return slot;
}

int ChallengesSys::GetNumChallengesInactive() {
    const auto& slots = GameVars::saveState.timedChallenges;
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const SingleTimedChallenge& c) { return !c.IsActive(); }));
}

void ChallengesSys::SetChallengeFromDef(SingleTimedChallenge& slot, const ChallengeDefinition& def) {
    // Minutes become seconds, so 30 gives 1800, and the timer starts now.
    slot.StartTimerSeconds(static_cast<float>(def.timeMinutes) * 60);
    slot.challengeType = def.challengeType;
    slot.challengeAmt = def.challengeAmt;
    slot.state = SingleTimedChallengeState::Active;
    slot.rewardInventoryItemID = def.rewardInventoryItem;
}

void ChallengesSys::AddItemCollected(ChallengeType itemType, int amtToAdd) {
    if (amtToAdd == 0) return;
    for (auto& slot : GameVars::saveState.timedChallenges) {
        // All three tests must pass; a slot whose time has run out gains nothing, even while still
        // marked Active.
        if (!slot.IsActive() || !slot.IsWithinTime() || slot.challengeType != itemType) continue;
        slot.currentAmount += amtToAdd;
        slot.UpdateChallengeAfterUpdatingAmount(false);
    }
}

void ChallengesSys::AddItemCollected_AutoPlay(ChallengeType itemType, int amtToAdd) {
    for (auto& slot : GameVars::saveState.timedChallenges) {
        if (!slot.IsActive() || slot.challengeType != itemType) continue;
        slot.currentAmount += amtToAdd;
        // Reaching the amount exactly completes the slot: 5 of 5 is enough.
        if (slot.currentAmount >= slot.challengeAmt) slot.state = SingleTimedChallengeState::Completed;
    }
}

SingleTimedChallenge* ChallengesSys::SetNewChallenge(int index, const ChallengeDefinition& def) {
    auto& slots = GameVars::saveState.timedChallenges;
    if (index < 0 || index >= static_cast<int>(slots.size())) {
        eng::Log::Error("ChallengesSys: no challenge slot " + std::to_string(index));
        return nullptr;
    }
    SingleTimedChallenge& slot = slots[static_cast<size_t>(index)];
    // A full reset, since SetChallengeFromDef leaves currentAmount alone and old progress would
    // carry over.
    slot = SingleTimedChallenge{};
    SetChallengeFromDef(slot, def);
    // Points into the saved list, so it must not be kept across ClearAndInitAllInitialChallenges,
    // which replaces that list.
    return &slot;
}

SingleTimedChallenge* ChallengesSys::SetNewChallenge(int index) {
    const ChallengeDefinition* def = GetRandomDef(index);
    if (!def) {
        eng::Log::Error("ChallengesSys: no challenge definitions for slot " + std::to_string(index));
        return nullptr;
    }
    return SetNewChallenge(index, *def);
}

const ChallengeDefinition* ChallengesSys::GetRandomDef(int index) {
    const ChallengesDB* db = ChallengesDB::Get();
    if (!db) return nullptr;
    const std::vector<ChallengeDefinition>* pool = nullptr;
    switch (index) {
        case 0: pool = &db->challenge_defs_short; break;
        case 1: pool = &db->challenge_defs_medium; break;
        case 2: pool = &db->challenge_defs_long; break;
        default: return nullptr;
    }
    // An empty pool would pass -1 as the upper bound of the draw below.
    if (pool->empty()) return nullptr;
    // The upper bound is the last index: a pool of four draws between 0 and 3.
    return &(*pool)[static_cast<size_t>(KXRandom::RandBetweenInt(0, static_cast<int>(pool->size()) - 1))];
}
