/*
 * Runs the opening of one prize chest, from the waiting model to the offer of the next one. Login
 * leads to StartSequence, which resets the chest's state and builds its model. An open click
 * consumes the item on the backend, and the answer draws, pays and saves the prizes before any
 * card flies, so skipping the animation costs the player nothing. Callbacks and coroutines can
 * outlive the screen, so they hold a Ref and look it up again before touching members. The end of
 * the animation, or a skip, refreshes the inventory, and OpenAnotherClicked can then start the
 * sequence over.
 */
#include "economy/UI_OpenConsumable.h"

#include <string>
#include <utility>

#include "backend/PlayFabCustomEvent_customevent_lootbox.h"
#include "backend/PlayFabCustomEvent_open_consumable.h"
#include "backend/PlayFabHelper.h"
#include "economy/AdController.h"
#include "economy/CatalogSys.h"
#include "economy/ConsumableAwardCard.h"
#include "economy/InventoryItemDB.h"
#include "economy/InventorySys.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/ExtensionMethods.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"

namespace {
// Gives null when no item database is loaded; StartSequence, SetChest and the opening code test
// the stored result before using it.
const InventoryItemDef* DefOf(const std::string& id) {
    const InventoryItemDB* db = InventoryItemDB::Get();
    return db ? db->GetItemByUniqueID(id) : nullptr;
}

void PlaySound(const DefRef<AudioPlayerDef>& sound) {
    if (auto* s = sound.Get()) s->Play();
}

void SetActive(eng::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
}  // namespace

// The login answer may come after the screen has gone, so the callback goes through a Ref instead
// of a bare this.
void UI_OpenConsumable::Start() {
    eng::Ref<UI_OpenConsumable> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_OpenConsumable::StartPostPlayfab() {
    GenerateUILoader();
    if (auto* ui = genericUI.Get()) ui->InitFromController();
    ShowOpenAnotherChestBox(false);
    currentChestLevel = 0;
    chestBarLevel = 0;
    numAdsWatched = 0;
    isDoingUpgradeSequence = false;
    eng::Ref<UI_OpenConsumable> self(this);
    // Ties a button to a member function. The click looks the screen up first, so a button that
    // outlives it does nothing, and a button that is not assigned is passed over.
    auto bind = [self](const eng::Ref<Buttoner>& button, void (UI_OpenConsumable::*fn)()) {
        if (auto* b = button.Get())
            b->clickedCallback = [self, fn] {
                if (auto* s = self.Get()) (s->*fn)();
            };
    };
    bind(upgradeChestButton, &UI_OpenConsumable::UpgradeChestClicked);
    bind(openChestButton, &UI_OpenConsumable::OpenChestClicked);
    bind(exitButton, &UI_OpenConsumable::ExitClicked);
    bind(skipButton, &UI_OpenConsumable::SkipClicked);
    bind(openAnotherChestButton, &UI_OpenConsumable::OpenAnotherClicked);
    cameFromUI = ScreenTransfer::hasComeFromUI;
    if (cameFromUI) {
        itemInventoryID = ScreenTransfer::inventoryItemIDToPerformActionOn;
        invItemDef = DefOf(itemInventoryID);
    } else {
        // Without a transfer from another screen the chest comes from testItemDef and the
        // inventory id stays empty. OpenChestClicked takes that pair as the sign to open without
        // consuming anything on the backend.
        invItemDef = DefOf(testItemDef);
        itemInventoryID.clear();
    }
    GameVars::LogFTUE(FTUE_step::OPENED_CONSUMABLE);
    StartSequence();
}

// Serves both the first chest and the ones opened after it, so level, bar, ad count and upgrade
// flag go back to zero here and no upgrade carries over. With no definition, the exit is the one
// main button left showing.
void UI_OpenConsumable::StartSequence() {
    currentChestLevel = 0;
    chestBarLevel = 0;
    numAdsWatched = 0;
    isDoingUpgradeSequence = false;
    if (!invItemDef) {
        // An id this build does not define (an old link or a newer backend): nothing to open.
        eng::Log::Warning("UI_OpenConsumable: no item definition for \"" + itemInventoryID + "\"");
        RemoveOldChestItems();
        ShowUpgradeChestButton(false);
        ShowOpenChestButton(false);
        ShowSkipButton(false);
        ShowExitButton(true);
        return;
    }
    ShowUpgradeChestButton(true);
    ShowOpenChestButton(true);
    ShowExitButton(false);
    ShowSkipButton(false);
    // The model has to exist before UpdateChestlevel runs, since that call also sets the scale of
    // currentChest.
    SetChest();
    UpdateChestlevel();
    if (auto* a = animerCamera.Get()) a->PlayAnimer();
}

// Replaces whatever is in the holder with the definition's model. A missing prefab or ChestOpener
// leaves currentChest null, which the code that uses it checks, so the chest can still be opened
// without a model.
void UI_OpenConsumable::SetChest() {
    RemoveOldChestItems();
    if (!invItemDef) return;
    const eng::Prefab prefab = PrefabDB::Resolve(invItemDef->chestOpenerPrefab);
    eng::GameObject* go = prefab ? eng::Instantiate(prefab, chestHolder.Get()) : nullptr;
    currentChest = go ? go->GetComponentInChildren<ChestOpener>(true) : nullptr;
    SetChestPositions();
}

void UI_OpenConsumable::SetChestPositions() {
    ChestOpener* chest = currentChest.Get();
    if (!chest) return;
    chest->transform()->localPosition = chestPosRot.pos;
    chest->transform()->SetLocalEulerAngles(chestPosRot.rot);
}

// Empties the holder, which contains the award cards as well as the chest, because AwardItemsCR
// puts the cards there too. The reference is dropped first so nothing reaches a destroyed chest.
void UI_OpenConsumable::RemoveOldChestItems() {
    currentChest = nullptr;
    eng::Transform* holder = chestHolder.Get();
    const int count = holder ? holder->childCount() : 0;
    eng::Log::Info("amt to delete " + std::to_string(count));
    // Takes children from the end until none remain. The loop relies on DestroyImmediate lowering
    // childCount at once; a deferred destroy would leave the count unchanged and never finish.
    if (holder)
        while (holder->childCount() > 0)
            eng::DestroyImmediate(holder->GetChild(holder->childCount() - 1)->gameObject());
}

void UI_OpenConsumable::Update() {
    UpdateChestlevel();
    UpdateNoAdsAvailable();
}

// Shows the level counted from one: level 0 reads "Prize Size 1/3" and level 2 reads "3/3". It
// runs on each Update and once from StartSequence.
void UI_OpenConsumable::UpdateChestlevel() {
    if (auto* t = currentLevelText.Get())
        t->text = "Prize Size " + std::to_string(currentChestLevel + 1) + "/" + std::to_string(kMaxChestLevel + 1);
    const float target =
        KXUtils::ScaleTo(0, 1, 0, static_cast<float>(kMaxChestLevel + 1), static_cast<float>(currentChestLevel + 1));
    // Closes a tenth of the remaining gap per call, so the bar eases towards its target instead of
    // jumping. With a target of 1 it goes from 0 to 0.1, then 0.19.
    chestBarLevel += (target - chestBarLevel) * 0.1f;
    if (auto* bar = currentLevelBar.Get()) {
        bar->SetFillAmount(chestBarLevel);
        bar->color = currentLevelBarGradient.Evaluate(chestBarLevel);
    }
    if (ChestOpener* chest = currentChest.Get()) {
        // The model grows by a tenth per level: 1.0, 1.1, then 1.2 at the highest level.
        const float s = 1.0f + 0.1f * static_cast<float>(currentChestLevel);
        chest->transform()->localScale = {s, s, s};
    }
}

// Offers an upgrade while a rewarded video is ready, no upgrade is running and the level is below
// 2. The same flag is reported with the opened chest, so there it means that an upgrade was on
// offer, not merely that a video was loaded.
void UI_OpenConsumable::UpdateNoAdsAvailable() {
    rewardAdIsAvailable =
        AdController::IsRewardAvailable() && !isDoingUpgradeSequence && currentChestLevel < kMaxChestLevel;
    ExtensionMethods::SetActiveCached(upgradeHolder.Get(), rewardAdIsAvailable);
}

// The button is hidden before the request goes out, so a second click cannot consume another item
// while the first is pending.
void UI_OpenConsumable::OpenChestClicked() {
    ShowOpenChestButton(false);
    StopAwardRoutine();
    // Both conditions matter: after OpenAnotherClicked the id is filled in even on a screen
    // started with the test item, and that chest must be consumed on the backend.
    if (!cameFromUI && itemInventoryID.empty()) {
        DoOpenChest();
        return;
    }
    if (!invItemDef) {
        eng::Log::Warning("UI_OpenConsumable: nothing to open");
        return;
    }
    eng::Ref<UI_OpenConsumable> self(this);
    // The prizes belong to the chest the backend used up: they are drawn, paid and saved even when
    // the answer comes after the player left the screen.
    const InventoryItemDef def = *invItemDef;
    // Copies taken at the click, because the members cannot be read once the screen is gone.
    const int level = currentChestLevel;
    const int ads = numAdsWatched;
    const bool adReady = rewardAdIsAvailable;
    InventorySys::ConsumeInventoryItem(
        itemInventoryID,
        [self, def, level, ads, adReady](const svc::backend::ConsumeItemResult&) {
            PlayFabHelper::RequestComplete();
            // Exactly one branch pays. A living screen pays through DoOpenChest and plays the
            // cards; otherwise the copies are paid with no animation.
            if (auto* s = self.Get())
                s->DoOpenChest();
            else
                AwardAndSave(def, level, ads, adReady);
        },
        [](const svc::backend::Error&) { eng::Log::Info("error"); });
}

void UI_OpenConsumable::DoOpenChest() {
    ShowUpgradeChestButton(false);
    ShowOpenChestButton(false);
    ShowSkipButton(false);
    ShowExitButton(false);
    SetActive(upgradeText.Get(), false);
    AwardItems();
}

// Pays first and animates second. The returned prizes are kept in winDefs purely for the cards, so
// stopping the routine takes nothing back.
void UI_OpenConsumable::AwardItems() {
    if (!invItemDef) return;
    winDefs = AwardAndSave(*invItemDef, currentChestLevel, numAdsWatched, rewardAdIsAvailable);
    awardRoutine = CoroutineManager::Inst()->StartCoroutine(AwardItemsCR(eng::Ref<UI_OpenConsumable>(this)));
}

// Every table entry rolls its own chance, so one chest can give several prizes or none. A chest
// without a table gives an empty list and a warning.
std::vector<LootBoxWinDef> UI_OpenConsumable::CreateWinDefs(const InventoryItemDef& def, int level) {
    std::vector<LootBoxWinDef> wins;
    const ConsumableItemDef* consumable = def.consumableAsset.Get();
    const LootBoxTypeDef* table = consumable ? consumable->lootBoxDef.Get() : nullptr;
    if (!table) {
        eng::Log::Warning("UI_OpenConsumable: " + def.uniqueIDString + " has no prize table");
        return wins;
    }
    for (const LootBoxItemDef& item : table->GetItems())
        if (item.IndependentChance()) wins.push_back(item.CreateWinDef(level));
    return wins;
}

// Works from its arguments alone, with no screen state. The local and remote saves sit in the
// currency download's callback, so they run after the prizes are awarded and the download has
// finished.
std::vector<LootBoxWinDef> UI_OpenConsumable::AwardAndSave(const InventoryItemDef& def, int level, int numAdsWatched,
                                                           bool rewardAdIsAvailable) {
    std::vector<LootBoxWinDef> wins = CreateWinDefs(def, level);
    for (const LootBoxWinDef& win : wins) win.AwardItem();
    GameVars::SendLootBoxEvent(wins, PlayFabCustomEvent_customevent_lootbox_category::OPEN_CONSUMABLE);
    PlayFabCustomEvent_open_consumable(def.uniqueIDString, numAdsWatched, rewardAdIsAvailable).Send();
    PlayFabHelper::DownloadPlayerCurrencies_Always([] {
        SaveData::LocalSaveAll();
        GameVars::LocalThenRemoteSave(nullptr);
    });
    return wins;
}

// Flies one card per prize along the fan. The screen may be destroyed during any wait, so the
// pointer is fetched again after each one and the routine ends if it is gone. Delays are copied to
// locals before waiting.
eng::Routine UI_OpenConsumable::AwardItemsCR(eng::Ref<UI_OpenConsumable> screen) {
    UI_OpenConsumable* s = screen.Get();
    if (!s) co_return;
    if (ChestOpener* chest = s->currentChest.Get()) chest->StartOpening();
    const float appearDelay = s->itemsAppearDelay;
    co_await eng::WaitForSeconds(appearDelay);
    if (!(s = screen.Get())) co_return;
    s->ShowSkipButton(true);
    const int n = static_cast<int>(s->winDefs.size());
    for (int i = 0; i < n; ++i) {
        if (!(s = screen.Get())) co_return;
        // Spreads the cards evenly over the curve: three cards land at 0, 0.5 and 1. A single card
        // takes 0, which avoids dividing zero by zero.
        const float ratio = n == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(n - 1);
        eng::Vector3 fanPos;
        if (auto* fan = s->fanCurve.Get()) {
            fan->SetDistanceRatio(ratio);
            fanPos = fan->position();
        }
        eng::GameObject* go = s->awardCardPrefab ? eng::Instantiate(s->awardCardPrefab) : nullptr;
        if (auto* card = go ? go->GetComponent<ConsumableAwardCard>() : nullptr) {
            // Parenting resets the transform, so the rotation and position must be set after it.
            KXUtils::SetTransformParentAndReset(card->transform(), s->chestHolder.Get(), 1);
            card->transform()->SetLocalEulerAngles({0, 180, 0});
            card->transform()->SetPosition(fanPos);
            card->InitFromController(s->transform(), s->winDefs[static_cast<size_t>(i)], i);
            const eng::Transform* from = s->cardStartPosition.Get();
            card->StartTransition(from ? from->position() : fanPos, fanPos, 1);
        }
        // The particles and their sound accompany the first card, so a chest with no prizes shows
        // neither.
        if (i == 0) {
            if (s->invItemDef) {
                const eng::Prefab particles = PrefabDB::Resolve(s->invItemDef->chestOpenerParticlePrefab);
                if (eng::GameObject* p = particles ? eng::Instantiate(particles) : nullptr)
                    KXUtils::SetTransformParentAndReset(p->transform(), s->chestParticleHolder.Get());
            }
            PlaySound(s->chestParticlesSound);
        }
        const float between = s->timeBetweenItems;
        co_await eng::WaitForSeconds(between);
    }
    if ((s = screen.Get())) s->EndOfRewardSequence();
}

void UI_OpenConsumable::UpgradeChestClicked() {
    if (!AdController::IsRewardAvailable()) {
        eng::Log::Info("No reward Available");
        return;
    }
    eng::Ref<UI_OpenConsumable> self(this);
    // The level is raised only after a completed video. An unfinished one hides the upgrade button
    // and leaves the level and ad count as they were.
    AdController::ShowReward(
        PlayFabCustomEvent_rewarded_video_identifier::OPEN_CONSUMABLE, std::to_string(currentChestLevel),
        [self](bool completed) {
            eng::Log::Info(std::string("AdController.ShowReward ") + (completed ? "True" : "False"));
            UI_OpenConsumable* s = self.Get();
            if (!s) return;
            if (!completed) {
                s->ShowUpgradeChestButton(false);
                return;
            }
            ++s->numAdsWatched;
            eng::Log::Info("reward received");
            CoroutineManager::Inst()->StartCoroutine(UpgradePressedCR(self));
        });
}

// Raises the level by one and holds the buttons back for kUpgradeSeconds, so the chest cannot be
// opened in the middle of the effect.
eng::Routine UI_OpenConsumable::UpgradePressedCR(eng::Ref<UI_OpenConsumable> screen) {
    UI_OpenConsumable* s = screen.Get();
    if (!s) co_return;
    s->isDoingUpgradeSequence = true;
    s->ShowUpgradeChestButton(false);
    SetActive(s->upgradeText.Get(), false);
    s->ShowOpenChestButton(false);
    PlaySound(s->upgradeChestSound);
    if (auto* p = s->upgradeChestParticles.Get()) {
        p->Stop();
        p->Play();
    }
    // Raised before the wait, so Update already shows the new size and starts moving the bar while
    // the particles play.
    ++s->currentChestLevel;
    co_await eng::WaitForSeconds(kUpgradeSeconds);
    if (!(s = screen.Get())) co_return;
    s->ShowOpenChestButton(true);
    s->ShowUpgradeChestButton(true);
    SetActive(s->upgradeText.Get(), true);
    s->isDoingUpgradeSequence = false;
}

// The routine is stopped before the holder is emptied; otherwise it would go on adding cards and
// later run EndOfRewardSequence a second time.
void UI_OpenConsumable::SkipClicked() {
    StopAwardRoutine();
    RemoveOldChestItems();
    EndOfRewardSequence();
}

// The next chest is offered after a fresh inventory download, so the one just consumed is not
// counted from an old cache. The offer stays hidden until then, while the exit is available at
// once.
void UI_OpenConsumable::EndOfRewardSequence() {
    ShowSkipButton(false);
    ShowExitButton(true);
    ShowOpenAnotherChestBox(false);
    if (auto* ui = genericUI.Get()) ui->ShowSpinner(true);
    eng::Ref<UI_OpenConsumable> self(this);
    auto hideSpinner = [self] {
        if (auto* s = self.Get())
            if (auto* ui = s->genericUI.Get()) ui->ShowSpinner(false);
    };
    PlayFabHelper::DownloadUserInventoryAfterAction(
        [self, hideSpinner](const svc::backend::GetUserInventoryResult&) {
            if (!self) return;
            // SetNextItem waits for a catalog. If none is loaded it is fetched first, and the
            // spinner goes away without waiting for that second download.
            if (CatalogSys::IsCatalogAvailable()) {
                self->SetNextItem();
            } else {
                PlayFabHelper::DownloadCatalog_Timed([self] {
                    if (self && CatalogSys::IsCatalogAvailable()) self->SetNextItem();
                });
            }
            hideSpinner();
        },
        [hideSpinner](const svc::backend::Error&) { hideSpinner(); });
}

// Leaves the offer hidden when the cache holds no consumables or no chest. The number counts
// stacked items one by one, while the name is that of the first chest in the list.
void UI_OpenConsumable::SetNextItem() {
    const int count = InventorySys::GetNumCachedConsumableInventoryItemsIncludingStacked();
    if (count == 0) return;
    const auto chests = InventorySys::GetCachedConsumableChestInventoryItems();
    if (chests.empty()) return;
    if (auto* t = openAnotherChestText.Get())
        t->text = "You have " + std::to_string(count) + " more boxes. Open a " + chests.front().DisplayName + "?";
    ShowOpenAnotherChestBox(true);
}

// Reads the cache again instead of remembering the offered chest, so an emptied list simply ends
// here. The old routine and cards must be gone before the new chest is set up.
void UI_OpenConsumable::OpenAnotherClicked() {
    ShowOpenAnotherChestBox(false);
    const auto chests = InventorySys::GetCachedConsumableChestInventoryItems();
    if (chests.empty()) return;
    StopAwardRoutine();
    RemoveOldChestItems();
    itemInventoryID = chests.front().ItemId;
    invItemDef = DefOf(itemInventoryID);
    StartSequence();
}

void UI_OpenConsumable::ExitClicked() { PopScreenPressed(exitButton ? exitButton->gameObject() : nullptr); }

// Clearing the handle makes a repeated call harmless. The host is reached through instance with a
// null check, as it may already be gone.
void UI_OpenConsumable::StopAwardRoutine() {
    if (awardRoutine.valid())
        if (auto* host = CoroutineManager::instance.Get()) host->StopCoroutine(awardRoutine);
    awardRoutine = eng::Coroutine();
}

void UI_OpenConsumable::Show(const eng::Ref<Buttoner>& button, bool show) {
    if (auto* b = button.Get()) b->gameObject()->SetActive(show);
}
void UI_OpenConsumable::ShowUpgradeChestButton(bool show) { Show(upgradeChestButton, show); }
void UI_OpenConsumable::ShowOpenChestButton(bool show) { Show(openChestButton, show); }
void UI_OpenConsumable::ShowExitButton(bool show) { Show(exitButton, show); }
void UI_OpenConsumable::ShowSkipButton(bool show) { Show(skipButton, show); }
void UI_OpenConsumable::ShowOpenAnotherChestBox(bool show) { SetActive(openAnotherBox.Get(), show); }
