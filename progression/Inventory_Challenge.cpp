/*
 * Shows one saved timed challenge and handles its two actions, claiming the reward and starting
 * the next challenge. The saved slot's state drives everything: it picks the one visible panel and
 * decides which presses count. InitFromController must run first, as it sets the slot index and
 * wires the buttons; InitChallenge then redraws from the slot, and Update keeps the timer, the
 * state and the 3D reward current. Claiming is a coroutine, because it may have to wait for a
 * storyline to be closed before the panels change.
 */
#include "progression/Inventory_Challenge.h"

#include <algorithm>
#include <memory>
#include <string>

#include "backend/PlayFabCustomEvent_challenge.h"
#include "economy/InventoryItemDB.h"
#include "economy/InventorySys.h"
#include "economy/UI_Inventory.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "progression/ChallengesDB.h"
#include "progression/ChallengesSys.h"
#include "progression/SingleTimedChallenge.h"

namespace {
using State = SingleTimedChallengeState;

void PlaySound(const DefRef<AudioPlayerDef>& sound) {
    if (auto* s = sound.Get()) s->Play();
}

void SetActive(const eng::Ref<eng::GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}

std::string SizeName(int index) {
    static const char* const names[] = {"SHORT", "MEDIUM", "LONG"};
    return index >= 0 && index < 3 ? names[index] : "";
}

// The address of the counter lets the caller increment it in place. Only slots 0 to 2 have
// counters, so the result must be checked for null before use.
int* SlotStat(int index, bool wins) {
    auto& stats = GameVars::saveState.stats;
    switch (index) {
        case 0: return wins ? &stats.challenge_wins_1 : &stats.challenge_starts_1;
        case 1: return wins ? &stats.challenge_wins_2 : &stats.challenge_starts_2;
        case 2: return wins ? &stats.challenge_wins_3 : &stats.challenge_starts_3;
        default: return nullptr;
    }
}
}  // namespace

// Looked up again at each use instead of being stored, so no pointer into the saved list is kept
// between frames or across a wait.
SingleTimedChallenge* Inventory_Challenge::Slot() const {
    auto& slots = GameVars::saveState.timedChallenges;
    return index >= 0 && index < static_cast<int>(slots.size()) ? &slots[static_cast<size_t>(index)] : nullptr;
}

void Inventory_Challenge::InitFromController(UI_Inventory* controller_, int slotIndex) {
    controller = controller_;
    index = slotIndex;
    // The callbacks hold this reference and not a raw pointer, and test it at each press, so a
    // button that outlasts the panel does nothing.
    eng::Ref<Inventory_Challenge> self(this);
    if (auto* b = claimButton.Get())
        b->clickedCallback = [self] {
            if (auto* p = self.Get()) p->ClaimPressed();
        };
    // The first-time, lost and claimed panels share one handler, which decides by the slot's state
    // and not by the button pressed.
    for (const auto* button : {&newChallengeButton, &newChallengeButtonFirstTime, &lose_newChallengeButton})
        if (auto* b = button->Get())
            b->clickedCallback = [self] {
                if (auto* p = self.Get()) p->NewChallengePressed();
            };
    if (auto* t = textChallengeSize.Get()) t->text = SizeName(index);
    InitChallenge();
}

void Inventory_Challenge::InitChallenge() {
    SingleTimedChallenge* slot = Slot();
    if (!slot) return;
    // Brings the slot up to date before anything is drawn, so the panel chosen at the end matches
    // the current state.
    slot->UpdateChallengeAfterUpdatingAmount(false);
    const ChallengesDB* db = ChallengesDB::Get();
    if (const ChallengeTypeDef* type = db ? db->GetTypeDefByType(slot->challengeType) : nullptr) {
        if (auto* image = objectiveImage.Get()) image->sprite = type->typeIconSprite;
        if (auto* t = objectiveTitleText.Get()) t->text = type->displayName;
    }
    if (auto* t = objectiveNumberText.Get())
        t->text = std::to_string(slot->currentAmount) + " / " + std::to_string(slot->challengeAmt);
    const int target = slot->challengeAmt;
    // A target of 0 would divide by zero and shows an empty bar instead. Otherwise the amount is
    // held between 0 and the target: 7 of 5 fills the bar to 1, and -2 of 5 leaves it at 0.
    const float fill = target == 0 ? 0.0f
                                   : static_cast<float>(std::min(target, std::max(slot->currentAmount, 0))) /
                                         static_cast<float>(target);
    if (auto* bar = fillBarImage.Get()) bar->SetFillAmount(fill);
    ShowPanelOf(*slot);
}

void Inventory_Challenge::ShowPanelOf(const SingleTimedChallenge& slot) {
    // All panels are hidden first, so at most one is visible whatever was shown before.
    for (const auto* panel :
         {&panelObjective, &panelOutOfTime, &panelCompleted, &panelGetNewChallenge, &panelFirstTime})
        SetActive(*panel, false);
    switch (slot.state) {
        case State::Active: SetActive(panelObjective, true); break;
        case State::Failed: SetActive(panelOutOfTime, true); break;
        case State::Completed: SetActive(panelCompleted, true); break;
        case State::FirstTime: SetActive(panelFirstTime, true); break;
        case State::Claimed: SetActive(panelGetNewChallenge, true); break;
    }
}

void Inventory_Challenge::Update() {
    SingleTimedChallenge* slot = Slot();
    if (!slot) return;
    const int seconds = slot->GetTimeSpanRemaining().Seconds();
    // The text is rebuilt only when the seconds value changes, not on each frame. The field's
    // starting value of -999999 makes the first frame write it.
    if (seconds != lastTimerSeconds) {
        lastTimerSeconds = seconds;
        if (auto* t = timerText.Get()) t->text = slot->GetTimeSpanRemainingString();
    }
    // A true answer here means the drawn panel is out of date, so it is redrawn in full.
    if (slot->UpdateChallengeAfterUpdatingAmount(false)) InitChallenge();
    const InventoryItemDB* items = InventoryItemDB::Get();
    const InventoryItemDef* reward = items ? items->GetItemByUniqueID(slot->rewardInventoryItemID) : nullptr;
    // This leaves Update early when there is no reward model, so work that doesn't depend on the
    // model belongs above it.
    if (!reward || reward->threeDeePrefab.empty()) return;
    const eng::Prefab prefab = PrefabDB::Resolve(reward->threeDeePrefab);
    UI_Inventory* screen = controller.Get();
    if (prefab) UpdateGenerated3DPrefab(index, prefab, rewardImage.Get(), screen ? screen->transform() : nullptr);
}

void Inventory_Challenge::ClaimPressed() {
    SingleTimedChallenge* slot = Slot();
    // Only a completed challenge pays, once: a second press, or one after the time ran out, does nothing.
    if (!slot || slot->state != State::Completed) return;
    if (auto* b = claimButton.Get()) b->gameObject()->SetActive(false);
    StartCoroutine(ClaimCR());
}

eng::Routine Inventory_Challenge::ClaimCR() {
    PlayFabCustomEvent_challenge(SizeName(index), PlayFabCustomEvent_challenge_identifier::CLAIM_PRESSED).Send();
    if (int* wins = SlotStat(index, true)) ++*wins;
    PlaySound(sound_Claim);
    SingleTimedChallenge* slot = Slot();
    if (!slot) co_return;
    // From here on a further press fails the Completed test in ClaimPressed.
    slot->SetState(State::Claimed);
    // A copy, so the grant below doesn't depend on what happens to the slot in the meantime.
    const std::string reward = slot->rewardInventoryItemID;
    // Saved before the grant: a game closed in between keeps the claim and never pays twice.
    SaveData::LocalSaveAll();
    InventorySys::AwardInventoryItems(reward, 1, true, nullptr);
    UI_Inventory* screen = controller.Get();
    UI_GenericSetup* ui = screen ? screen->genericUI.Get() : nullptr;
    if (const StorylineNode* node = storylineOpenChest.Get(); node && ui) {
        // The flag is shared between the callback and the wait, so it stays valid for whichever of
        // them lasts longer.
        auto closed = std::make_shared<bool>(false);
        ui->ShowStoryline(
            *node, [closed] { *closed = true; }, "");
        // The panels change only after the storyline is closed. Without a storyline or a screen
        // this wait is skipped and they change at once.
        co_await eng::WaitUntil([closed] { return *closed; });
    }
    SetActive(panelCompleted, false);
    SetActive(panelGetNewChallenge, true);
}

void Inventory_Challenge::NewChallengePressed() {
    SingleTimedChallenge* slot = Slot();
    // A running or completed challenge is never replaced.
    if (!slot || (slot->state != State::FirstTime && slot->state != State::Failed && slot->state != State::Claimed))
        return;
    PlayFabCustomEvent_challenge(SizeName(index), PlayFabCustomEvent_challenge_identifier::NEW_CHALLENGE).Send();
    PlaySound(sound_newChallenge);
    SetActive(panelGetNewChallenge, false);
    // Replaces the slot's challenge, so it must come after the state test above and before
    // InitChallenge, which would otherwise draw the old one again.
    ChallengesSys::SetNewChallenge(index);
    if (newChallengeParticles)
        if (eng::GameObject* p = eng::Instantiate(newChallengeParticles))
            KXUtils::SetTransformParentAndReset(p->transform(), transform(), 1);
    PlaySound(newChallengeSound);
    InitChallenge();
    // Counted only after the press has passed the state test, so ignored presses don't raise the
    // number of starts.
    if (int* starts = SlotStat(index, false)) ++*starts;
}
