/*
 * Keeps two id lists in the save state: features that are open and those still marked as new.
 * After a game, each closed gate is tested against the number of games played, and those that open
 * are returned to the caller. The unlock texts, the database lookups and the Home button, which
 * clears the new marks, are defined here too.
 */
#include "progression/FeaturesSys.h"

#include <algorithm>

#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_Generic_Screen_Home.h"
#include "progression/UnlocksDB.h"

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

void FeaturesSys::SetFeatureUnlocked(const std::string& unlockID, bool isStartUnlocked) {
    auto& unlocks = GameVars::saveState.unlocks;
    // Both lists are searched before adding, so an id is not entered twice.
    if (!Contains(unlocks.unlockIDs.list, unlockID)) unlocks.unlockIDs.list.push_back(unlockID);
    if (!isStartUnlocked && !Contains(unlocks.newlyUnlockedIDs.list, unlockID))
        unlocks.newlyUnlockedIDs.list.push_back(unlockID);
}

bool FeaturesSys::IsFeatureUnlocked(const std::string& unlockID) {
    return Contains(GameVars::saveState.unlocks.unlockIDs.list, unlockID);
}

void FeaturesSys::SetFeatureNotNewlyUnlocked(const std::string& unlockID) {
    auto& list = GameVars::saveState.unlocks.newlyUnlockedIDs.list;
    list.erase(std::remove(list.begin(), list.end(), unlockID), list.end());
}

void FeaturesSys::SetAllFeaturesNotNewlyUnlocked() { GameVars::saveState.unlocks.newlyUnlockedIDs.list.clear(); }

bool FeaturesSys::TryTestUnlock(const UnlockDef& def) {
    // A gate of -1 is open from the start: it gets no new mark, and returning false keeps it from
    // being reported as just opened.
    if (def.numGamesPlayed == -1) {
        SetFeatureUnlocked(def.uniqueID, true);
        return false;
    }
    // The check for an open feature comes first, so a gate reports its opening once and a cleared
    // new mark does not return.
    if (!IsFeatureUnlocked(def.uniqueID) && GameVars::saveState.progress.numGamesPlayed >= def.numGamesPlayed) {
        SetFeatureUnlocked(def.uniqueID, false);
        return true;
    }
    return false;
}

std::vector<const UnlockDef*> FeaturesSys::TestUnlocksAfterGame() {
    std::vector<const UnlockDef*> opened;
    const UnlocksDB* db = UnlocksDB::Get();
    if (!db) return opened;
    for (const auto& def : db->unlocks) {
        if (IsFeatureUnlocked(def.uniqueID)) continue;
        // The pointers lead into the database's own list, so they hold only while that list is
        // unchanged.
        if (TryTestUnlock(def)) opened.push_back(&def);
    }
    return opened;
}

std::string UnlockDef::GetLockInfoText() const {
    const int g = GameVars::saveState.progress.numGamesPlayed;
    const int n = numGamesPlayed;
    if (g >= n) return {};
    // The subtraction is done in 64 bits so that it can't overflow. After the check above the
    // result is at least 1: with 5 needed and 3 played it is 2, and below 2 means exactly one
    // game.
    const int64_t more = int64_t{n} - g;
    if (more < 2) return lockText + "\n" + "Play 1 more game to unlock.";
    return lockText + "\n" + "Play " + std::to_string(more) + " more games to unlock";
}

void UnlocksDB::UnlockAll() const {
    // Passing false marks every feature as new, including those that open from the start.
    for (const auto& def : unlocks) FeaturesSys::SetFeatureUnlocked(def.uniqueID, false);
}

const UnlockDef* UnlocksDB::GetUnlockDef(const std::string& uniqueID) const {
    for (const auto& def : unlocks)
        if (def.uniqueID == uniqueID) return &def;
    return nullptr;
}

// ---- the Home button (declared in UI_Generic_Screen_Home) ----
void UI_Generic_Screen_Home::PressButton() {
    // While a screen loads the switch below would be ignored after the stack was already reset.
    if (!GlobalUIController::canPressButton) return;
    // The button is disabled before the screens change, so a second press can't start the switch
    // again.
    if (auto* b = GetComponentInParent<Buttoner>()) b->isInteractable = false;
    GlobalUIController::ResetStack(GlobalUIController::titleScreenName);
    GlobalUIController::StartScreen(GlobalUIController::mainHubName, true);
    FeaturesSys::SetAllFeaturesNotNewlyUnlocked();
}
