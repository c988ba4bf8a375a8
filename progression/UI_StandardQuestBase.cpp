/*
 * Plays back the progress a player has made on a quest map. DoStartup works out the balance before
 * and after the latest win, has the steps calculated into playbackList and starts
 * DoAdvanceSequenceCR, which pays owed rewards and then runs the steps in order, with
 * playbackItemIndex as the shared position. A button press cuts the show short, but the remaining
 * node rewards are still paid before the button takes effect. The routines run on
 * CoroutineManager, so they can outlive the screen and look it up again through a Ref after
 * waiting. A marker per player and quest records up to which threshold rewards were granted.
 */
#include "progression/UI_StandardQuestBase.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "bingo/BingoGameplaySettings.h"
#include "economy/CurrencySys.h"
#include "economy/InventoryItemDB.h"
#include "economy/InventorySys.h"
#include "foundation/audio/AudioSys.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "progression/QuestMapHelper.h"
#include "progression/QuestNodeRewards.h"
#include "progression/StandardQuestDB.h"

using Type = QuestStageAdvancePlaybackItemType;
using Self = eng::Ref<UI_StandardQuestBase>;

namespace {
constexpr float kRadToDeg = 57.29578f;
}

// ---------------------------------------------------------------- start

void UI_StandardQuestBase::Start() {
    StartInitTimerTest();
    Self self(this);
    // Login may finish after the screen has gone; the Ref then yields null and nothing starts.
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_StandardQuestBase::StartPostPlayfab() {
    if (auto* g = genericUI.Get()) g->InitFromController();
    GenerateUILoader();
    DoStartup();
}

void UI_StandardQuestBase::OnDestroy() {
    eng::Log::Info("Stopping sound");
    // The count-up and walking routines simply end when they find the screen gone, without
    // stopping their loops, so the loops have to be stopped here.
    StopLoops();
}

std::string UI_StandardQuestBase::GetSceneName(int sceneIndex) {
    // Scene indices start at 0 but scene names at 1: index 0 gives the base name followed by "1".
    return std::string(SystemConsts::scene_candy_quest_map_base) + std::to_string(sceneIndex + 1);
}

std::string UI_StandardQuestBase::QuestRewardKey() {
    // The granted marker is stored under this key. Changing a string here would detach players
    // from their marker, and they would start again from the balance of their next visit.
    switch (GetGameplayMode()) {
        case GameplayMode::IslandQuest: return "IslandQuestDB";
        case GameplayMode::ForestQuest: return "ForestQuestDB";
        case GameplayMode::CandyQuest: return "CandyQuestDB";
        default: return "QuestDB_" + std::to_string(static_cast<int>(GetGameplayMode()));
    }
}

void UI_StandardQuestBase::DoStartup() {
    if (auto* go = questCompleteOverlayGO.Get()) go->SetActive(false);
    realtimeState = RealtimeState::NotInitialised;
    Self self(this);
    if (auto* g = genericUI.Get()) {
        // These buttons go to OverridePressed first, so that a press during the playback can
        // finish the rewards before the screen is left. PressAtEndOfSkip later repeats the press
        // without the override.
        for (StandardButtonType type :
             {StandardButtonType::Home, StandardButtonType::BingoBox, StandardButtonType::Continue_Normal})
            g->SetButtonOverride(type, [self, type] {
                if (auto* s = self.Get()) s->OverridePressed(type);
            });
        g->SubscribeToButton(StandardButtonType::Continue_Normal, [self] {
            if (auto* s = self.Get()) s->PlayPressed();
        });
        g->SetButtonTextIfExists(StandardButtonType::Continue_Normal, "Play");
    }
    playbackItemIndex = 0;
    int total = 0, won = 0;
    if (ScreenTransfer::hasComeFromUI) {
        total = CurrencySys::GetCurrency(GetCurrencyType());
        won = ScreenTransfer::amtQuestCurrencyWon;
        // The win is taken once and cleared, so opening the map again does not play it a second
        // time. With a balance of 250 and 40 won, startCurrency is 210 and the playback covers 210
        // to 250.
        ScreenTransfer::amtQuestCurrencyWon = 0;
        startCurrency = total - won;
    } else {
        // When the map was not reached from the UI, the test fields stand in for a win and the
        // currency itself is set to match them.
        startCurrency = TEST_StartCurrency;
        won = TEST_CurrencyToAdd;
        total = startCurrency + won;
        CurrencySys::SetCurrencyDebug(GetCurrencyType(), total);
    }
    // This is the part of the win not yet poured into nodes; the count-up lowers it step by step.
    runtimeTokensRemaining = won;
    SetCurrencyIconText(runtimeTokensRemaining);
    StandardQuestDB* db = DB();
    // The balance before the win is tested, so a quest finished by this very win still gets its
    // playback without the overlay.
    if (db && db->HasFinishedQuest(startCurrency))
        if (auto* go = questCompleteOverlayGO.Get()) go->SetActive(true);
    playbackList =
        db ? QuestMapHelper::CalculateSequence(*db, total, won) : std::vector<QuestStageAdvancePlaybackItem>{};

    // Node rewards are paid from the marker on; a player without one starts from this visit's balance.
    rewardPlayer = PlayFabHelper::GetCurrentLoggedInPlayFabID();
    if (!rewardPlayer.empty() && !QuestNodeRewards::Read(rewardPlayer, QuestRewardKey()))
        QuestNodeRewards::SetGrantedUpTo(rewardPlayer, QuestRewardKey(), std::max(startCurrency, 0));

    // Started after the setup above, because the sequence reads the list, startCurrency,
    // rewardPlayer and the marker. The handle is kept so that a skip can stop it.
    advanceSequenceCR = CoroutineManager::Inst()->StartCoroutine(DoAdvanceSequenceCR(self));
    Play(startSound);
}

void UI_StandardQuestBase::PlayPressed() {
    BingoGameplaySettings::mode = GetGameplayMode();
    GlobalUIController::StartScreen(SystemConsts::scene_prelevel_and_powerups, true);
}

// ---------------------------------------------------------------- skipping

bool UI_StandardQuestBase::CanSkipSequenceImmediately() const {
    // Owed rewards must not be cut off. A reward paid later by the skip would move the marker past
    // the ones still owed, and they would then count as granted.
    if (payingOwedRewards) return false;
    if (playbackItemIndex < 0 || playbackItemIndex >= static_cast<int>(playbackList.size())) return true;
    // A completed node may be in the middle of its grant. Stopping there and resuming at the same
    // index would start that grant again before the marker has moved.
    return playbackList[static_cast<size_t>(playbackItemIndex)].type != Type::NodeComplete;
}

// A press is handled in one of three ways: at once when no playback runs, after paying the
// remaining rewards when the current step can be cut, or otherwise by setting a flag that the
// playback reads between steps. The buttons are hidden first, which keeps a second press from
// interfering.
void UI_StandardQuestBase::OverridePressed(StandardButtonType buttonType) {
    UI_GenericSetup* g = genericUI.Get();
    if (g) g->ShowAllButtons(false);
    buttonToPressAtEndOfSkip = buttonType;
    if (!isDoingPlaybackSequence) {
        PressAtEndOfSkip();
        return;
    }
    if (CanSkipSequenceImmediately()) {
        eng::Log::Info("skipped immediatley");
        // The old routine has to stop before the skip starts, since both would advance
        // playbackItemIndex. Once stopped it can no longer end its own loops, hence the call that
        // follows.
        CoroutineManager::Inst()->StopCoroutine(advanceSequenceCR);
        StopLoops();
        CoroutineManager::Inst()->StartCoroutine(DoImmediateSkipCR(Self(this)));
        return;
    }
    doSkipSequence = true;
}

void UI_StandardQuestBase::PressAtEndOfSkip() {
    // None means that no button was pressed, so a playback that ends by itself goes nowhere.
    if (buttonToPressAtEndOfSkip == StandardButtonType::None) return;
    const StandardButtonType type = buttonToPressAtEndOfSkip;
    if (auto* g = genericUI.Get()) {
        // Without clearing the override first, the repeated press would land in OverridePressed
        // again instead of doing the button's own work.
        g->ClearButtonOverride(type);
        g->PressButton(type, true);
    }
}

eng::Routine UI_StandardQuestBase::DoImmediateSkipCR(Self self) {
    eng::Routine skipped = DoSkippedSequenceCR(self);
    co_await std::move(skipped);
    // The press waits until the rewards are through, and is dropped if the screen went away
    // meanwhile.
    if (auto* s = self.Get()) s->PressAtEndOfSkip();
}

eng::Routine UI_StandardQuestBase::DoSkippedSequenceCR(Self self) {
    for (;;) {
        UI_StandardQuestBase* s = self.Get();
        if (!s || s->playbackItemIndex >= static_cast<int>(s->playbackList.size())) co_return;
        // The item is copied because the screen, and the list with it, may disappear while the
        // reward is awaited. Starting at the current index, steps other than NodeComplete are
        // passed over without being shown.
        const QuestStageAdvancePlaybackItem item = s->playbackList[static_cast<size_t>(s->playbackItemIndex)];
        if (item.type == Type::NodeComplete) {
            eng::Routine reward = DoLevelNodeRewardCR(self, item.sceneIndex, item.nodeIndex);
            co_await std::move(reward);
            if (!self) co_return;
        }
        ++self->playbackItemIndex;
    }
}

// ---------------------------------------------------------------- the playback

eng::Routine UI_StandardQuestBase::DoAdvanceSequenceCR(Self self) {
    if (!self) co_return;
    self->doSkipSequence = false;
    // While this is set, OverridePressed takes the skip path instead of pressing the button
    // directly.
    self->isDoingPlaybackSequence = true;
    self->DEBUG_NumRewards = 0;
    {
        // Debts from earlier visits lie at lower thresholds than this visit's nodes, so they have
        // to be paid before the marker moves on.
        eng::Routine owed = PayOwedRewardsCR(self);
        co_await std::move(owed);
    }
    for (;;) {
        UI_StandardQuestBase* s = self.Get();
        if (!s) co_return;
        // The skip flag is looked at only here, between items, so a step that has begun is
        // completed first.
        if (s->doSkipSequence || s->playbackItemIndex >= static_cast<int>(s->playbackList.size())) break;
        const QuestStageAdvancePlaybackItem item = s->playbackList[static_cast<size_t>(s->playbackItemIndex)];
        switch (item.type) {
            case Type::Countup: {
                // Both ends are quest-wide totals, not amounts within the node: a currentAmount of
                // 210 and an amount of 40 count from 210 to 250.
                eng::Routine r = s->DoLevelNodeCountupCR(item.sceneIndex, item.nodeIndex, item.currentAmount,
                                                         item.currentAmount + item.amount);
                co_await std::move(r);
                break;
            }
            case Type::Advance: {
                // The node appears first and the avatar then walks to it; the screen is checked
                // between the two because the popup waits.
                eng::Routine popup = PopupNodeCR(self, item.sceneIndex, item.nodeIndex);
                co_await std::move(popup);
                if (!self) co_return;
                eng::Routine walk = WalkToNodeCR(self, item.nodeIndex);
                co_await std::move(walk);
                break;
            }
            case Type::NextScene: {
                eng::Routine load = LoadAndInitSceneCR(self, item.sceneIndex, item.currentAmount);
                co_await std::move(load);
                break;
            }
            case Type::NodeComplete: {
                eng::Routine done = LevelCompletedCR(self, item.sceneIndex, item.nodeIndex);
                co_await std::move(done);
                if (!self) co_return;
                eng::Routine reward = DoLevelNodeRewardCR(self, item.sceneIndex, item.nodeIndex);
                co_await std::move(reward);
                break;
            }
            case Type::LevelStart: {
                // Not awaited, so the dots light up one by one while the level start plays
                // alongside.
                CoroutineManager::Inst()->StartCoroutine(UpdateProgressPathCR(self, item.sceneIndex, item.nodeIndex));
                eng::Routine start = s->DoLevelStartSequenceCR(item.sceneIndex, item.nodeIndex, item.currentAmount);
                co_await std::move(start);
                break;
            }
            case Type::None:
            case Type::QuestComplete: break;
        }
        if (!self) co_return;
        // The index moves only after the step is done, so a skip during a step resumes at that
        // same step.
        ++self->playbackItemIndex;
    }
    // No wait lies between the loop's last check and this line, so the screen is still there.
    UI_StandardQuestBase* s = self.Get();
    s->isDoingPlaybackSequence = false;
    if (s->doSkipSequence && s->playbackItemIndex < static_cast<int>(s->playbackList.size()) - 1) {
        eng::Routine skipped = DoSkippedSequenceCR(self);
        co_await std::move(skipped);
        if (!self) co_return;
    }
    if (self->doSkipSequence) self->PressAtEndOfSkip();
}

// Pays for nodes reached before this visit whose rewards are still above the marker. They are
// collected first and then paid in map order, each followed by its chest story. A player without a
// marker is treated as paid up to startCurrency and is owed nothing.
eng::Routine UI_StandardQuestBase::PayOwedRewardsCR(Self self) {
    UI_StandardQuestBase* s = self.Get();
    StandardQuestDB* db = s ? s->DB() : nullptr;
    if (!db || !PlayFabHelper::IsLoggedIn() || s->rewardPlayer.empty()) co_return;
    const int marker =
        QuestNodeRewards::GrantedUpTo(s->rewardPlayer, s->QuestRewardKey(), std::max(s->startCurrency, 0));
    std::vector<std::pair<int, int>> owed;
    for (int scene = 0; scene < db->GetNumScenes(); ++scene)
        for (int node = 0; node < db->GetSceneDef(scene)->GetNumNodes(); ++node) {
            const int threshold = db->GetCurrencyNeededForNode(scene, node);
            // With a marker of 100 and a starting balance of 300, thresholds of 150 and 250 are
            // owed, 80 is already paid, and 400 is left to the playback.
            if (threshold > marker && threshold <= s->startCurrency) owed.emplace_back(scene, node);
        }
    if (owed.empty()) co_return;
    eng::Log::Info("Quest map: paying " + std::to_string(owed.size()) + " node rewards owed from earlier visits");
    // Set across all grants and stories, so that a press in between waits instead of cutting the
    // payment short.
    s->payingOwedRewards = true;
    for (auto [scene, node] : owed) {
        eng::Routine grant = GrantNodeItemCR(self, scene, node);
        co_await std::move(grant);
        if (!self) co_return;
        eng::Routine story = ShowStoryCR(self, self->storylineOpenChest.Get());
        co_await std::move(story);
        if (!self) co_return;
    }
    self->payingOwedRewards = false;
}

// ---------------------------------------------------------------- the steps

int UI_StandardQuestBase::GetCountupAmt(int current, int target) {
    // The steps shrink near the target and cannot overshoot it. A distance of 620 takes 12 steps
    // of 10 down to 500, 80 steps of 5 down to 100 and 100 steps of 1, so 192 frames at one step
    // per frame.
    const int d = target - current;
    if (d > 500) return 10;
    if (d > 100) return 5;
    return 1;
}

eng::Routine UI_StandardQuestBase::DoLevelNodeCountupCR(int scene, int node, int startTotal, int endTotal) {
    // The routine is given a Ref in place of a bare this, so it can notice that the screen has
    // gone.
    return CountupCR(Self(this), scene, node, startTotal, endTotal);
}

eng::Routine UI_StandardQuestBase::CountupCR(Self self, int scene, int node, int startTotal, int endTotal) {
    UI_StandardQuestBase* s = self.Get();
    StandardQuestDB* db = s ? s->DB() : nullptr;
    if (!db) co_return;
    s->realtimeCurrentNodeIndex = node;
    s->realtimeState = RealtimeState::CountingUp;
    s->SetAvatarNodePosition(node);
    s->SetAllNodesAsNonCurrent();
    s->SetAllNodesAsNonLevelCompleted();
    if (auto* n = s->GetLevelNode(node)) n->SetAsCurrentNode(true);
    const int need = db->GetCurrencyNeededForNodeLocal(scene, node);
    // Subtracting the previous node's threshold turns quest totals into amounts within this node:
    // with a base of 200, counting from 230 to 260 moves the bar from 30 to 60.
    const int base = db->GetCurrencyNeededForPreviousNode(scene, node);
    int i = startTotal - base;
    const int end = endTotal - base;
    if (auto* n = s->GetLevelNode(node)) n->SetCurrentTokensLocal(i, need);
    // The loop is kept in a member rather than a local so that StopLoops can reach it when this
    // routine is stopped from outside.
    s->countupLoop = PlayLoop(s->countupSound);
    while (i < end) {
        s = self.Get();
        if (!s) co_return;
        if (auto* n = s->GetLevelNode(node)) n->SetCurrentTokensLocal(i, need);
        const int step = GetCountupAmt(i, end);
        i += step;
        // The icon loses exactly what the node gains in the same frame, so the two displays stay
        // in step.
        s->runtimeTokensRemaining -= step;
        s->SetCurrencyIconText(s->runtimeTokensRemaining);
        co_await eng::NextFrame();
    }
    s = self.Get();
    if (!s) co_return;
    // The loop draws the amount before adding the step, so the final value is drawn here. This
    // also covers a count-up with nothing to count.
    if (auto* n = s->GetLevelNode(node)) n->SetCurrentTokensLocal(end, need);
    if (auto* loop = s->countupLoop.Get()) loop->StopLoop();
    s->countupLoop = nullptr;
}

eng::Routine UI_StandardQuestBase::LevelCompletedCR(Self self, int /*scene*/, int node) {
    UI_StandardQuestBase* s = self.Get();
    if (!s) co_return;
    // The avatar is put on the node and the other nodes' marks are cleared, so the scene is right
    // whichever step came before.
    s->SetAvatarNodePosition(node);
    s->SetAllNodesAsNonCurrent();
    s->SetAllNodesAsNonLevelCompleted();
    if (auto* n = s->GetLevelNode(node)) {
        n->SetAsCurrentNode(true);
        n->ShowLevelCompleted(true);
        n->PlayFrameOff();
    }
    Play(s->nodeCompletedSound);
    co_await eng::WaitForSeconds(kNodeCompletedSeconds);
    if (!self) co_return;
    // The node is looked up again after the wait, as the earlier pointer may no longer be valid.
    if (auto* n = self->GetLevelNode(node)) {
        n->ShowLevelCompleted(false);
        n->SetAsCurrentNode(false);
    }
}

// Grants one node's item at most once per marker position: a threshold at or below the marker is
// passed over, and the marker rises only when the award reports completion. Without a login or a
// known player nothing is granted and the marker stays put.
eng::Routine UI_StandardQuestBase::GrantNodeItemCR(Self self, int scene, int node) {
    UI_StandardQuestBase* s = self.Get();
    StandardQuestDB* db = s ? s->DB() : nullptr;
    if (!db || !PlayFabHelper::IsLoggedIn() || s->rewardPlayer.empty()) co_return;
    const int threshold = db->GetCurrencyNeededForNode(scene, node);
    // The player and quest are copied now because the callback may run when the screen no longer
    // exists, or after its fields have changed.
    const std::string player = s->rewardPlayer;
    const std::string quest = s->QuestRewardKey();
    if (threshold <= QuestNodeRewards::GrantedUpTo(player, quest, std::max(s->startCurrency, 0))) co_return;
    const StandardQuestDef* def = db->GetSceneDef(scene);
    const InventoryItemDB* items = InventoryItemDB::Get();
    const InventoryItemDef* item = def && items ? items->GetItemByUniqueID(def->perNodeInventoryItem) : nullptr;
    // The marker is not moved here, so this call does not count the missing reward as paid.
    if (!item) {
        eng::Log::Error("Quest map: no inventory item '" + (def ? def->perNodeInventoryItem : std::string()) +
                        "' for a node reward; nothing granted");
        co_return;
    }
    // The marker moves once the grant is done, even if the screen has gone by then.
    auto done = std::make_shared<bool>(false);
    // The callback holds no reference to the screen, and the shared flag lives as long as either
    // side needs it. The routine waits for the flag, so the story starts only after the award is
    // through.
    InventorySys::AwardInventoryItem(*item, true, [done, player, quest, threshold] {
        QuestNodeRewards::SetGrantedUpTo(player, quest, threshold);
        *done = true;
    });
    while (!*done) co_await eng::NextFrame();
}

eng::Routine UI_StandardQuestBase::ShowStoryCR(Self self, const StorylineNode* node) {
    UI_StandardQuestBase* s = self.Get();
    UI_GenericSetup* g = s ? s->genericUI.Get() : nullptr;
    // A missing screen, UI or storyline ends the routine at once, so callers can pass an optional
    // story without testing it.
    if (!g || !node) co_return;
    eng::Routine story = g->ShowStoryline(*node, "");
    co_await std::move(story);
}

eng::Routine UI_StandardQuestBase::DoLevelNodeRewardCR(Self self, int scene, int node) {
    {
        // The grant comes before the stories, so leaving during a story does not cost the player
        // the item.
        eng::Routine grant = GrantNodeItemCR(self, scene, node);
        co_await std::move(grant);
    }
    UI_StandardQuestBase* s = self.Get();
    if (!s) co_return;
    ++s->DEBUG_NumRewards;
    {
        eng::Routine story = ShowStoryCR(self, s->storylineOpenChest.Get());
        co_await std::move(story);
    }
    s = self.Get();
    if (!s) co_return;
    // This is asked for each rewarded node, also when the playback is being skipped, so an unlock
    // story is not lost to a skip.
    if (QuestMapHelper::TestSelfieUnlocks(s->GetGameplayMode(), scene, node)) {
        eng::Routine story = ShowStoryCR(self, s->storylineUnlockSelfie.Get());
        co_await std::move(story);
        s = self.Get();
        if (!s) co_return;
    }
    StandardQuestDB* db = s->DB();
    const StandardQuestDef* def = db ? db->GetSceneDef(scene) : nullptr;
    // What follows belongs to the scene's last node only: in a scene of five nodes, index 4.
    if (!def || node != def->GetNumNodes() - 1) co_return;
    const StorylineNode* end = nullptr;
    if (db->HasFinishedQuest(CurrencySys::GetCurrency(s->GetCurrencyType()))) {
        Play(s->sceneWonSound);
        end = s->storylineWaitForContent.Get();
    } else {
        Play(s->allScenesWonSound);
        end = s->storylineSceneComplete.Get();
    }
    eng::Routine story = ShowStoryCR(self, end);
    co_await std::move(story);
}

eng::Routine UI_StandardQuestBase::PopupNodeCR(Self self, int scene, int node) {
    UI_StandardQuestBase* s = self.Get();
    StandardQuestDB* db = s ? s->DB() : nullptr;
    if (!db) co_return;
    s->SetAllNodesAsNonCurrent();
    s->SetAllNodesAsNonLevelCompleted();
    if (auto* n = s->GetLevelNode(node)) {
        n->SetAsCurrentNode(true);
        n->PlayFrameOn();
        // A node that has just appeared starts with an empty bar, which a later count-up fills.
        n->SetCurrentTokensLocal(0, db->GetCurrencyNeededForNodeLocal(scene, node));
    }
    Play(s->nodePopupSound);
    co_await eng::WaitForSeconds(kNodePopupSeconds);
}

eng::Routine UI_StandardQuestBase::WalkToNodeCR(Self self, int node) {
    UI_StandardQuestBase* s = self.Get();
    if (!s) co_return;
    s->realtimeState = RealtimeState::Advancing;
    // The walk starts at the node before. For node 0 both ends are the same, so the avatar stays
    // in place while the time runs.
    const int from = std::max(node - 1, 0);
    s->SetAvatarNodePosition(from);
    const float t0 = s->GetNodeT(from), t1 = s->GetNodeT(node);
    s->walkingLoop = PlayLoop(s->walkingSound);
    float timer = 0;
    float t = t0;
    for (;;) {
        s = self.Get();
        if (!s) co_return;
        // Elapsed time is mapped to the stretch between the two nodes: halfway through
        // kWalkSeconds the avatar is halfway between t0 and t1.
        t = KXUtils::ScaleTo(t0, t1, 0, kWalkSeconds, timer);
        s->normalizedAvatarPosOnSpline = t;
        s->SetAvatarGlobalPosition(t, 1, true);
        // The end is tested after placing the avatar, and the timer is capped at kWalkSeconds, so
        // the last placement is exactly at the target node.
        if (timer >= kWalkSeconds) break;
        co_await eng::EndOfFrame();
        timer = std::min(timer + eng::Time::deltaTime(), kWalkSeconds);
    }
    // Placing it again as not moving sets its speed to zero and turns it to the camera.
    s->SetAvatarGlobalPosition(t, 0, false);
    if (auto* loop = s->walkingLoop.Get()) loop->StopLoop();
    s->walkingLoop = nullptr;
    co_await eng::WaitForSeconds(kAfterWalkSeconds);
}

eng::Routine UI_StandardQuestBase::DoLevelStartSequenceCR(int scene, int node, int startAmt) {
    return LevelStartCR(Self(this), scene, node, startAmt);
}

eng::Routine UI_StandardQuestBase::LevelStartCR(Self self, int scene, int node, int startAmt) {
    UI_StandardQuestBase* s = self.Get();
    StandardQuestDB* db = s ? s->DB() : nullptr;
    if (!db) co_return;
    s->SetAvatarNodePosition(node);
    if (auto* n = s->GetLevelNode(node)) {
        n->SetAsCurrentNode(true);
        n->SetCurrentTokensLocal(startAmt - db->GetCurrencyBaseForNode(scene, node),
                                 db->GetCurrencyNeededForNodeLocal(scene, node));
    }
    // Two timed phases follow, and realtimeState tells the rest of the screen which one is
    // running: the map overview for viewMapTime, then the scene start for postViewMapTime.
    s->realtimeState = RealtimeState::MapOverview;
    co_await eng::WaitForSeconds(s->viewMapTime);
    if (!self) co_return;
    self->realtimeState = RealtimeState::SceneStart;
    co_await eng::WaitForSeconds(self->postViewMapTime);
}

eng::Routine UI_StandardQuestBase::LoadAndInitSceneCR(Self self, int scene, int currency) {
    UI_StandardQuestBase* s = self.Get();
    if (!s) co_return;
    const std::string name = s->GetSceneName(scene);
    // When the wanted scene is already loaded, only the progress bars below are refreshed; the
    // map, its nodes and its dots are kept.
    if (name != s->prevSceneName) {
        if (auto* g = s->genericUI.Get()) g->ShowLoadingPanel(true);
        // Cleared before unloading, so that the camera and avatar helpers find no map instead of
        // one that is being taken down.
        s->backgroundScene = nullptr;
        if (!s->prevSceneName.empty()) {
            eng::AsyncOp unload = eng::SceneManager::UnloadSceneAsync(s->prevSceneName);
            while (!unload->isDone()) co_await eng::NextFrame();
            s = self.Get();
            if (!s) co_return;
        }
        s->prevSceneName = name;
        eng::AsyncOp load = eng::SceneManager::LoadSceneAsync(name, eng::LoadSceneMode::Additive);
        while (!load->isDone()) co_await eng::NextFrame();
        if (!self) co_return;
        if (eng::Scene* loaded = eng::SceneManager::GetSceneByName(name)) eng::SceneManager::SetActiveScene(loaded);
        co_await eng::EndOfFrame();
        s = self.Get();
        if (!s) co_return;
        // The old scene has been unloaded by now, so the search cannot return its map object. If
        // none is found, the path setup below leaves the node and dot lists empty.
        s->backgroundScene = FindBackgroudSceneScript();
        if (auto* map = s->backgroundScene.Get())
            map->InitFromGame();
        else
            eng::Log::Error("Quest map: " + name + " has no map scene object");
        if (auto* g = s->genericUI.Get()) g->ShowLoadingPanel(false);
        s->InitPathAfterLoadingScene(scene);
        s->SetAllNodesAsNonCurrent();
        s->SetAllNodesAsNonLevelCompleted();
    }
    if (auto* p = s->sceneProgress1.Get()) p->InitFromController(scene, true);
    // The second bar shows the scene after this one, and only the first is given the current
    // currency.
    if (auto* p = s->sceneProgress2.Get()) p->InitFromController(scene + 1, false);
    if (auto* p = s->sceneProgress1.Get()) p->UpdateBar(currency);
}

void UI_StandardQuestBase::InitPathAfterLoadingScene(int scene) {
    // The lists are emptied even if the map or definition turns out to be missing, so no entries
    // of an earlier scene remain.
    levelNodes.clear();
    dotList.clear();
    UI_StandardQuestMapScene* map = backgroundScene.Get();
    StandardQuestDB* db = DB();
    const StandardQuestDef* def = db ? db->GetSceneDef(scene) : nullptr;
    if (!map || !def) return;
    eng::Transform* holder = map->holder.Get();
    const int n = def->GetNumNodes();
    const int dots = n * numDotsPerNode;
    for (int i = 0; i < dots && nodeDotPrefab; ++i) {
        eng::GameObject* go = eng::Instantiate(nodeDotPrefab, holder, false);
        // The dots are spread evenly between the two spline offsets. With four nodes and five dots
        // per node there are 20: dot 0 sits at the start offset and dot 19 at the end offset.
        go->transform()->SetPosition(map->GetCurvePos(KXUtils::ScaleTo(
            splineStartOffset, splineEndOffset, 0, static_cast<float>(dots - 1), static_cast<float>(i))));
        auto* dot = go->GetComponent<UI_QuestNodeDot3D>();
        if (dot) dot->InitFromController();
        // An entry is added even when the component is missing, so that an index in the list still
        // matches the place on the path.
        dotList.emplace_back(dot);
        DoRaycast(go, true);
    }
    for (int i = 0; i < n && nodePrefab3D; ++i) {
        eng::GameObject* go = eng::Instantiate(nodePrefab3D, holder, false);
        go->name = "Node_" + std::to_string(i);
        // Nodes use the same range as the dots but their own count: with five nodes and offsets of
        // 0.1 and 0.9, node 2 sits at 0.5. GetNodeT must keep the same formula, or the avatar
        // would stop beside the nodes.
        go->transform()->SetPosition(map->GetCurvePos(
            KXUtils::ScaleTo(splineStartOffset, splineEndOffset, 0, static_cast<float>(n - 1), static_cast<float>(i))));
        go->transform()->SetAsFirstSibling();
        auto* node = go->GetComponent<UI_LevelSelectButton3D>();
        levelNodes.emplace_back(node);
        DoRaycast(go, false);
        if (node) node->RaycastPlinth(true);
    }
    PostInitPath(scene);
}

eng::Routine UI_StandardQuestBase::UpdateProgressPathCR(Self self, int /*scene*/, int node) {
    UI_StandardQuestBase* s = self.Get();
    if (!s) co_return;
    const int count = static_cast<int>(s->dotList.size());
    if (count == 0) co_return;
    float perDot = s->pathDotsTime / static_cast<float>(count * std::max(s->numDotsPerNode, 1));
    // The pause is kept within its two limits, so a path with many dots does not rush and one with
    // few does not drag. If the limits ever crossed, the maximum would win.
    if (perDot < s->pathDotsMinTimePerDot) perDot = s->pathDotsMinTimePerDot;
    if (perDot > s->pathDotsMaxTimePerDot) perDot = s->pathDotsMaxTimePerDot;
    const int perNode = s->numDotsPerNode;
    for (int i = 0; i < count; ++i) {
        s = self.Get();
        // The list is checked on each round because loading another scene during a wait empties
        // and refills it.
        if (!s || i >= static_cast<int>(s->dotList.size())) co_return;
        // A dot destroys itself some time after it has been played, so its entry can be empty when
        // the path runs again.
        if (auto* dot = s->dotList[static_cast<size_t>(i)].Get()) {
            // With node 2 and five dots per node, dots 0 to 10 look normal and later ones to-do,
            // except the very last dot, which has the finished look.
            int look = UI_QuestNodeDot3D::Normal;
            if (i == count - 1)
                look = UI_QuestNodeDot3D::Finished;
            else if (i > node * perNode)
                look = UI_QuestNodeDot3D::ToDo;
            dot->StartPathFromController(look);
        }
        co_await eng::WaitForSeconds(perDot);
    }
}

// ---------------------------------------------------------------- placing

UI_LevelSelectButton3D* UI_StandardQuestBase::GetLevelNode(int node) const {
    // An index out of range gives null rather than an error, and so can an entry without a
    // component; callers test the result.
    if (node < 0 || node >= static_cast<int>(levelNodes.size())) return nullptr;
    return levelNodes[static_cast<size_t>(node)].Get();
}

float UI_StandardQuestBase::GetNodeT(int node) const {
    return KXUtils::ScaleTo(splineStartOffset, splineEndOffset, 0, static_cast<float>(levelNodes.size()) - 1,
                            static_cast<float>(node));
}

eng::Camera* UI_StandardQuestBase::MapCamera() const {
    UI_StandardQuestMapScene* map = backgroundScene.Get();
    return map ? map->cam.Get() : nullptr;
}

void UI_StandardQuestBase::SetAvatarGlobalPosition(float t, float speed, bool moving) {
    // Stored before the checks, so the position is remembered even when there is no map or avatar
    // to place yet.
    normalizedAvatarPosOnSpline = t;
    UI_StandardQuestMapScene* map = backgroundScene.Get();
    UI_Quest_Avatar* avatar = avatarGO.Get();
    eng::SplineCursor* cursor = map ? map->PathCursor() : nullptr;
    if (!cursor || !avatar) return;
    cursor->SetDistanceRatio(t);
    // The spline gives the place along the path, and the ray downwards puts the avatar on the
    // ground below it.
    avatar->transform()->SetPosition(KXUtils::RaycastDown(cursor->position()));
    if (moving) {
        const eng::Vector3 tangent = cursor->tangent();
        // This turns the path's direction into a yaw where 0 faces along z: a tangent along x
        // gives 0 + 90 = 90 degrees, and one along z gives -90 + 90 = 0.
        avatar->character_rot = -std::atan2(tangent.z, tangent.x) * kRadToDeg + 90;
        avatar->character_speed = speed;
    } else {
        AvatarFaceCamera();
        avatar->character_speed = 0;
    }
}

void UI_StandardQuestBase::AvatarFaceCamera() {
    UI_Quest_Avatar* avatar = avatarGO.Get();
    eng::Camera* cam = MapCamera();
    if (!avatar || !cam) return;
    const eng::Vector3 c = cam->transform()->position(), a = avatar->transform()->position();
    // The arguments are x before z, which measures the angle from the z axis as the walking yaw
    // does. A camera straight ahead along z gives 0 and one along x gives 90.
    avatar->character_rot = std::atan2(c.x - a.x, c.z - a.z) * kRadToDeg;
}

void UI_StandardQuestBase::NodesPointAtCamera() {
    eng::Camera* cam = MapCamera();
    if (!cam) return;
    const eng::Vector3 c = cam->transform()->position();
    for (auto& ref : levelNodes)
        if (auto* n = ref.Get()) {
            eng::Transform* t = n->transform();
            const eng::Vector3 p = t->position();
            // The camera's height is replaced by the node's own, so the nodes turn about the
            // vertical axis and stay upright.
            t->SetRotation(eng::Quaternion::LookRotation(eng::Vector3{c.x, p.y, c.z} - p));
        }
}

// Unlike NodesPointAtCamera this uses the camera's real height, so the nodes also tilt towards it.
void UI_StandardQuestBase::NodesPointAtCamera_AllAxes() {
    eng::Camera* cam = MapCamera();
    if (!cam) return;
    const eng::Vector3 c = cam->transform()->position();
    for (auto& ref : levelNodes)
        if (auto* n = ref.Get())
            n->transform()->SetRotation(eng::Quaternion::LookRotation(c - n->transform()->position()));
}

void UI_StandardQuestBase::SetCurrencyIconText(int amount) {
    if (auto* t = currentTokensText.Get()) t->text = std::to_string(amount);
}

void UI_StandardQuestBase::SetAllNodesAsNonCurrent() {
    for (auto& ref : levelNodes)
        if (auto* n = ref.Get()) n->SetAsCurrentNode(false);
}

void UI_StandardQuestBase::SetAllNodesAsNonLevelCompleted() {
    for (auto& ref : levelNodes)
        if (auto* n = ref.Get()) n->ShowLevelCompleted(false);
}

UI_StandardQuestMapScene* UI_StandardQuestBase::FindBackgroudSceneScript() {
    // The search takes no account of scenes, so it relies on LoadAndInitSceneCR unloading the old
    // map before the new one is loaded.
    return eng::FindObjectOfType<UI_StandardQuestMapScene>();
}

eng::Vector3 UI_StandardQuestBase::AvatarFollowPoint(float distanceBack, eng::Vector3 offset) const {
    UI_StandardQuestMapScene* map = backgroundScene.Get();
    eng::SplineCursor* cursor = map ? map->PathCursor() : nullptr;
    if (!cursor) return {};
    cursor->SetDistanceRatio(normalizedAvatarPosOnSpline);
    // The point lies the given distance behind the avatar along the path, so it follows the bends
    // rather than a straight line.
    cursor->Move(-distanceBack);
    const eng::Vector3 point = KXUtils::RaycastDown(cursor->position()) + offset;
    // The cursor belongs to the map and is shared with the avatar's placement, so it is put back
    // to the avatar's position.
    cursor->SetDistanceRatio(normalizedAvatarPosOnSpline);
    return point;
}

void UI_StandardQuestBase::OverviewPoints(eng::Vector3& pos, eng::Vector3& target) const {
    UI_StandardQuestMapScene* map = backgroundScene.Get();
    // A missing map or anchor gives the origin, so callers receive defined values in both outputs.
    pos = map && map->camOverallPos ? map->camOverallPos->position() : eng::Vector3{};
    target = map && map->camOverallTarget ? map->camOverallTarget->position() : eng::Vector3{};
}

void UI_StandardQuestBase::MoveCamera(eng::Vector3 wantedPos, eng::Vector3 wantedTarget, float wantedFOV, bool snapFOV,
                                      float dt) {
    camToFOV = wantedFOV;
    const float v = camCatchupLERPValue * dt;
    // The share of the remaining distance covered per call grows with the frame time but is
    // capped. With a catch-up value of 3 and a frame of 0.02 seconds it is 0.06, while a
    // half-second frame would give 1.5 and is held at the configured maximum and at most 1.
    const float m = KXUtils::Limit(0.0f, 1.0f, std::min(camCatchupLERPMaxValue, v));
    // The first call jumps to the wanted view, since there is no earlier position to ease from.
    // The field of view jumps along only if snapFOV is set.
    if (updateFirstTime) {
        currentCamPos = wantedPos;
        currentCamTargetPos = wantedTarget;
        if (snapFOV) camFOV = wantedFOV;
        updateFirstTime = false;
    }
    currentCamPos = eng::Vector3::Lerp(currentCamPos, wantedPos, m);
    currentCamTargetPos = eng::Vector3::Lerp(currentCamTargetPos, wantedTarget, m);
    camFOV = KXUtils::ScaleTo(camFOV, camToFOV, 0, 1, v);
    eng::Camera* cam = MapCamera();
    // The smoothed values above are updated even when there is no camera, so the view is already
    // current once a map is loaded.
    if (!cam) return;
    cam->transform()->SetPosition(currentCamPos);
    cam->transform()->SetRotation(
        eng::Quaternion::LookRotation(currentCamTargetPos - currentCamPos, eng::Vector3::up()));
    cam->fieldOfView = camFOV;
}

// ---------------------------------------------------------------- sounds

void UI_StandardQuestBase::Play(const DefRef<AudioPlayerDef>& sound) {
    // A sound that is not set is passed over in silence.
    if (auto* def = sound.Get()) def->Play();
}

eng::Ref<AudioSysPlayer> UI_StandardQuestBase::PlayLoop(const DefRef<AudioPlayerDef>& sound) {
    AudioPlayerDef* def = sound.Get();
    // The returned player is the only handle for ending the loop, so the caller has to keep it;
    // without a sound it is empty.
    return def ? eng::Ref<AudioSysPlayer>(def->Play()) : eng::Ref<AudioSysPlayer>();
}

void UI_StandardQuestBase::StopLoops() {
    if (auto* loop = countupLoop.Get()) loop->StopLoop();
    if (auto* loop = walkingLoop.Get()) loop->StopLoop();
    // Dropping the references makes a second call harmless, as happens when a skip is followed by
    // OnDestroy.
    countupLoop = nullptr;
    walkingLoop = nullptr;
}
