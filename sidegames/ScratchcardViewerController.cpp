/*
 * Runs the scratch card screen from login to payout. After login it drops card games and prize
 * tables that cannot be used, counts the player's cards and deals one; Update then offers the
 * claim. A claim is copied into a Claim value, the surface is cleared, the effects play, and one
 * use is consumed on the backend. Prizes are awarded only once that use is confirmed, directly or
 * by comparing a fresh inventory. From the effects on, the steps run on CoroutineManager and look
 * the screen up again after each wait, so a closed screen does not stop the payout. claimRunning
 * keeps Next and Back away meanwhile.
 */
#include "sidegames/ScratchcardViewerController.h"

#include <algorithm>

#include "backend/PlayFabCustomEvent_customevent_lootbox.h"
#include "backend/PlayFabCustomEvent_customevent_lootbox_category.h"
#include "backend/PlayFabCustomEvent_customevent_scratchcard.h"
#include "backend/PlayFabCustomEvent_rewarded_video_identifier.h"
#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "economy/AdController.h"
#include "economy/InventorySys.h"
#include "economy/Inventory_Scratchcard.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/KXRandom.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "sidegames/ScratchCardScratcherArea.h"
#include "sidegames/Scratcher_Game_Base.h"

namespace {
void SetShown(const eng::Ref<eng::GameObject>& go, bool show) {
    if (auto* g = go.Get()) g->SetActive(show);
}
void SetShown(const eng::Ref<Buttoner>& button, bool show) {
    if (auto* b = button.Get()) b->gameObject()->SetActive(show);
}
// Asks for the button's own switch, whatever its parents do. Hiding a group around the button does
// not change the answer, and Update relies on that.
bool IsShown(const eng::Ref<Buttoner>& button) {
    auto* b = button.Get();
    return b && b->gameObject()->activeSelf();
}
// The callback holds a Ref and looks it up on each click, so a click after the screen is gone does
// nothing.
template <class Fn>
void Bind(const eng::Ref<Buttoner>& button, eng::Ref<ScratchcardViewerController> self, Fn fn) {
    if (auto* b = button.Get())
        b->clickedCallback = [self, fn] {
            if (auto* s = self.Get()) (s->*fn)();
        };
}
}  // namespace

// 0 plays the on animation for a new card, 1 the complete one during a claim and 2 the off one
// after payout. Other values are ignored and leave lastPlayed as it was.
void ScratchCardHolder::Play(int which) {
    const eng::Ref<KXAnim::Animer>* animers[] = {&animerOn, &animerComplete, &animerOff};
    if (which < 0 || which > 2) return;
    lastPlayed = which;
    if (auto* a = animers[which]->Get()) a->PlayAnimer();
}

// The index is handed back to the action on a click. It has to be the game's position in
// scratcherCardPrefabs, since CardSelectedCB saves it as such.
void ScratchCardSelectionButton::InitFromController(int index_, std::function<void(int)> action,
                                                    const std::string& title, const std::string& pickerSprite) {
    index = index_;
    pressedCB = std::move(action);
    eng::Ref<ScratchCardSelectionButton> self(this);
    if (auto* b = buttonOK.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->ButtonOKClicked();
        };
    if (auto* i = image.Get()) {
        i->sprite = pickerSprite;
        i->label = title;
    }
    if (auto* t = nameText.Get()) t->text = title;
}

void ScratchCardSelectionButton::ButtonOKClicked() {
    if (pressedCB) pressedCB(index);
}

// Nothing is built before LoginStart calls back, and by then the screen may be gone, hence the
// Ref.
void ScratchcardViewerController::Start() {
    eng::Ref<ScratchcardViewerController> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

// Makes a trial copy of each card prefab to ask it for problems, and keeps the good ones. Titles
// and picker sprites are collected in the same pass, so the three lists share one index. This has
// to run before anything uses a card index.
void ScratchcardViewerController::DropRefusedGames() {
    std::vector<eng::Prefab> sound;
    gameTitles.clear();
    gamePickerSprites.clear();
    for (const auto& prefab : scratcherCardPrefabs) {
        eng::GameObject* go = prefab ? eng::Instantiate(prefab) : nullptr;
        auto* card = go ? go->GetComponent<Scratcher_Game_Base>() : nullptr;
        if (!card) {
            eng::Log::Error("Scratch card '" + prefab.name + "' refused: it is no card game");
        } else if (auto problem = card->Problem()) {
            eng::Log::Error("Scratch card '" + prefab.name + "' refused: " + *problem);
        } else {
            sound.push_back(prefab);
            gameTitles.push_back(card->GetTitleText());
            gamePickerSprites.push_back(card->pickerSprite);
        }
        // Removed at once, so that no trial card is left in the scene when the first real one is
        // dealt.
        if (go) eng::DestroyImmediate(go);
    }
    scratcherCardPrefabs = std::move(sound);
    // Tables that do not load are removed here, so the random pick in NextPressed2 only finds
    // tables that did.
    for (auto* list : {&lootBoxVariants, &lootBoxVariants_premium}) {
        std::erase_if(*list, [](const DefRef<LootBoxTypeDef>& ref) {
            if (ref.Get()) return false;
            eng::Log::Error("Scratch card prize table '" + ref.name + "' refused: it does not load");
            return true;
        });
    }
    if (lootBoxVariants.empty()) eng::Log::Error("Scratch cards refused: no prize tables for standard cards");
    if (lootBoxVariants_premium.empty()) eng::Log::Error("Scratch cards refused: no prize tables for premium cards");
}

// Builds the screen in a fixed order: the kind of card first, since the background, count and
// tables depend on it, then the filtered games, then the selection buttons made from them. The
// groups are set to a known state before the first count is asked for.
void ScratchcardViewerController::StartPostPlayfab() {
    state = State::None;
    GenerateUILoader();
    if (auto* ui = genericUI.Get()) ui->InitFromController();
    // The kind handed over by ScreenTransfer counts only when hasComeFromUI is set; otherwise the
    // screen's own TEST_ field decides.
    premium_scratchcards =
        ScreenTransfer::hasComeFromUI ? ScreenTransfer::premium_scratchcards : TEST_premium_scratchcards;
    DropRefusedGames();
    InitCardSelect();

    eng::Ref<ScratchcardViewerController> self(this);
    ShowNoneAvailable(false);
    if (auto* t = textInfo.Get()) t->text = "";
    ShowAnotherTry(false);
    numAdsWatchedPerScratcher = 0;
    Bind(watchAdForAnotherTryButton, self, &ScratchcardViewerController::AnotherTryPressed);
    ShowClaimButton(false);
    Bind(claimButton, self, &ScratchcardViewerController::ClaimPressed);
    ShowNextButton(false);
    Bind(nextButton, self, &ScratchcardViewerController::NextPressed);
    Bind(buttonExit, self, &ScratchcardViewerController::ExitPressed);
    Bind(buttonSwitchCardType, self, &ScratchcardViewerController::SwitchCardTypePressed);

    ShowScratcher(false);
    ShowTypePicker(true);
    UpdateCardType();
    StartCoroutine(SetBackgroundsCR(self));
    ShowClaimOrSwap(false);
    ShowNextOrExit(false);
    ShowCardSelection(false);
    ShowTopBar(false);
    ShowSpinner(false);

    const PrefabDB* db = PrefabDB::Get();
    const eng::Prefab panelPrefab = db ? PrefabDB::Resolve(db->inventoryScratchcardPrefab) : eng::Prefab{};
    eng::GameObject* panelGO = panelPrefab ? eng::Instantiate(panelPrefab) : nullptr;
    if (auto* panel = panelGO ? panelGO->GetComponent<Inventory_Scratchcard>() : nullptr) {
        KXUtils::SetTransformParentAndReset(panelGO->transform(), panelHolder.Get());
        inventory_Scratchcard = panel;
        panel->InitFromController(this, genericUI.Get(), 0, 0, true);
    }

    // With cards left, the first is dealt without a press. With none, Next and Back are shown, and
    // pressing Next leads to the notice that none are available.
    GetScratcherCount([self] {
        auto* s = self.Get();
        if (!s) return;
        if (s->numScratchers <= 0) {
            s->SetNextReady();
        } else {
            s->numAdsWatchedPerScratcher = 0;
            s->NextPressed2();
        }
    });
    if (auto* surface = scratcher.Get()) surface->InitFromController();
    AdController::ShowBanner(false, true);
}

// Takes over a changed card kind, then switches the background and counts again for that kind.
void ScratchcardViewerController::OnChange() {
    if (ScreenTransfer::hasComeFromUI) premium_scratchcards = ScreenTransfer::premium_scratchcards;
    eng::Ref<ScratchcardViewerController> self(this);
    StartCoroutine(SetBackgroundsCR(self));
    // A claim that runs keeps Next and Back away until it has paid or failed: Next would deal its card away.
    if (!claimRunning) {
        ShowNextOrExit(true);
        ShowNextButton(true);
    }
    ShowNoneAvailable(false);
    // claimRunning is checked again in the callback, because a claim can start while the inventory
    // is being downloaded.
    GetScratcherCount([self] {
        if (auto* s = self.Get(); s && !s->claimRunning) s->ShowBackButton(true);
    });
}

// Adds up the uses left over all stacks of the class. Stacks of 3 and 2 and one without a use
// count give 5; a missing cache gives 0.
int ScratchcardViewerController::CountCached(const std::string& itemClass) {
    int count = 0;
    if (!InventorySys::inventoryCache) return 0;
    for (const auto& instance : *InventorySys::inventoryCache)
        if (instance.ItemClass == itemClass && instance.RemainingUses) count += std::max(0, *instance.RemainingUses);
    return count;
}

// numScratchers is 0 until the download answers, so read it only from the action, which runs after
// the count and text are set. The item class is read in the callback, so a kind switched meanwhile
// is counted as the new one. A null action is allowed.
void ScratchcardViewerController::GetScratcherCount(std::function<void()> action) {
    ShowSpinner(true);
    numScratchers = 0;
    eng::Ref<ScratchcardViewerController> self(this);
    PlayFabHelper::DownloadUserInventoryAndCache_Timed(
        [self, action] {
            auto* s = self.Get();
            if (!s) return;
            s->numScratchers = CountCached(s->GetInventoryItemClass());
            s->ShowSpinner(false);
            s->SetRemainingText(s->numScratchers);
            if (action) action();
        },
        true);
}

void ScratchcardViewerController::SetRemainingText(int count) {
    if (auto* t = textInfo.Get())
        t->text = std::to_string(count) + (premium_scratchcards ? " Premium Scratchcards" : " Scratchcards");
}

// These strings are compared exactly with the ItemClass of the cached inventory, both for counting
// and for choosing currentItem.
std::string ScratchcardViewerController::GetInventoryItemClass() const {
    return premium_scratchcards ? "scratchcard_premium" : "scratchcard";
}

std::vector<DefRef<LootBoxTypeDef>>& ScratchcardViewerController::Variants() {
    return premium_scratchcards ? lootBoxVariants_premium : lootBoxVariants;
}

// Only a press on Next starts the swap offers afresh. A swap after an ad goes straight to
// NextPressed2, so the offers for one card keep adding up.
void ScratchcardViewerController::NextPressed() {
    numAdsWatchedPerScratcher = 0;
    NextPressed2();
}

// Clears the old card away and deals the next after a fresh count. No use is consumed here; that
// happens in Consume after a claim, which is why a card can be swapped without costing another
// one.
void ScratchcardViewerController::NextPressed2() {
    RemoveOldCard();
    ShowNextOrExit(false);
    ShowNextButton(false);
    ShowAnotherTry(false);
    ShowBackButton(false);
    eng::Ref<ScratchcardViewerController> self(this);
    GetScratcherCount([self] {
        auto* s = self.Get();
        if (!s) return;
        // A kind without a sound card game or prize table deals nothing, as if none were left.
        const bool canDeal = !s->scratcherCardPrefabs.empty() && !s->Variants().empty();
        if (s->numScratchers <= 0 || !canDeal) {
            s->ShowNextOrExit(true);
            s->ShowNextButton(false);
            s->ShowClaimButton(false);
            s->ShowAnotherTry(false);
            s->ShowNoneAvailable(true);
            s->ShowBackButton(true);
            return;
        }
        // The first cached item of the current class is remembered. CopyClaim takes it along, and
        // Consume names it to the backend by its ItemId.
        if (InventorySys::inventoryCache)
            for (const auto& instance : *InventorySys::inventoryCache)
                if (instance.ItemClass == s->GetInventoryItemClass()) {
                    s->currentItem = instance;
                    break;
                }
        // The pick needs a list that is not empty, which canDeal has made sure of.
        const LootBoxTypeDef* table = KXRandom::RandTInList(s->Variants()).Get();
        s->ShowClaimOrSwap(false);
        s->ShowNextOrExit(false);
        s->ShowClaimButton(false);
        s->ShowNextButton(false);
        s->ShowScratcher(true);
        s->ShowTopBar(false);
        if (table) s->StartNewCard(*table);
    });
}

// Resetting the reference at once keeps later code in this frame from finding a card that is about
// to be destroyed.
void ScratchcardViewerController::RemoveOldCard() {
    if (auto* card = scratcherGameCard.Get()) eng::Destroy(card->gameObject());
    scratcherGameCard.Reset();
}

// Creates the chosen game away from the screen's own objects, where the surface shows it through
// the card's cameras. A bad index or a prefab without a card game ends the deal early, with no
// card set.
void ScratchcardViewerController::StartNewCard(const LootBoxTypeDef& table) {
    const int index = GetCurrentScratchcardGameIndex();
    if (index < 0 || index >= static_cast<int>(scratcherCardPrefabs.size())) return;
    eng::GameObject* go = eng::Instantiate(scratcherCardPrefabs[static_cast<size_t>(index)]);
    auto* card = go ? go->GetComponent<Scratcher_Game_Base>() : nullptr;
    if (!card) return;
    go->transform()->SetPosition({1000, 1000, 0});
    scratcherGameCard = card;
    if (auto* surface = scratcher.Get()) surface->ResetFromController(card, table, premium_scratchcards);
    if (auto* holder = scratcherHolder.Get()) holder->Play(0);
    card->InitFromController(table,
                             premium_scratchcards ? premiumSurfaceGradientColors : standardSurfaceGradientColors);
    // Set last, because Update offers the claim as soon as it sees this state, and CopyClaim needs
    // the card in place.
    state = State::Scratching;
}

// Titles and sprites are read at the same index as the prefabs, which DropRefusedGames guarantees.
// A button that cannot be made is left out without shifting the index of the others.
void ScratchcardViewerController::InitCardSelect() {
    eng::Ref<ScratchcardViewerController> self(this);
    for (size_t i = 0; i < scratcherCardPrefabs.size(); ++i) {
        eng::GameObject* go = selectionButtonPrefab ? eng::Instantiate(selectionButtonPrefab) : nullptr;
        auto* button = go ? go->GetComponent<ScratchCardSelectionButton>() : nullptr;
        if (!button) continue;
        KXUtils::SetTransformParentAndReset(go->transform(), selectionButtonHolder.Get());
        button->InitFromController(
            static_cast<int>(i),
            [self](int index) {
                if (auto* s = self.Get()) s->CardSelectedCB(index);
            },
            gameTitles[i], gamePickerSprites[i]);
    }
}

void ScratchcardViewerController::SwitchCardTypePressed() { ShowCardSelection(true); }

// The choice goes into the save state and the label, and takes effect at the next deal; a card
// already on the surface stays.
void ScratchcardViewerController::CardSelectedCB(int index) {
    GameVars::saveState.scratchcards.currentType = index;
    UpdateCardType();
    ShowCardSelection(false);
}

// An index out of range is put back to 0 in the save state itself, so a saved 4 with three games
// left becomes 0. Without any games the result is still 0, so callers have to check the list size.
int ScratchcardViewerController::GetCurrentScratchcardGameIndex() {
    int& saved = GameVars::saveState.scratchcards.currentType;
    if (saved < 0 || saved >= static_cast<int>(scratcherCardPrefabs.size())) saved = 0;
    return saved;
}

void ScratchcardViewerController::UpdateCardType() {
    const int index = GetCurrentScratchcardGameIndex();
    if (auto* t = cardTypeText.Get())
        t->text = "Scratcher Type: " +
                  (index < static_cast<int>(gameTitles.size()) ? gameTitles[static_cast<size_t>(index)] : "");
}

// Does its work once per deal. The visible claim button is the latch: it is switched on here and
// off again in NextPressed2. The claim is offered right after the deal, without waiting for any
// scratching.
void ScratchcardViewerController::Update() {
    if (state != State::Scratching || IsShown(claimButton)) return;
    ShowClaimOrSwap(true);
    ShowClaimButton(true);
    ShowAnotherTry(false);
    // The counter goes up with each offer, not with each ad watched. After Next it is 0, so the
    // first card makes it 1, and each swapped card adds one until kMaxSwapOffers is passed.
    if (!premium_scratchcards && AdController::IsRewardAvailable()) {
        ++numAdsWatchedPerScratcher;
        if (numAdsWatchedPerScratcher <= kMaxSwapOffers) ShowAnotherTry(true);
    }
}

void ScratchcardViewerController::OnDestroy() { AdController::ShowBanner(false, false); }

// Hides the card while an ad plays. A finished ad deals another card, and anything else brings the
// same card back.
void ScratchcardViewerController::AnotherTryPressed() {
    state = State::None;
    ShowClaimOrSwap(false);
    ShowScratcher(false);
    eng::Ref<ScratchcardViewerController> self(this);
    // state stays None here. The claim button was already switched on for this card, so showing
    // its group again is enough, and Update does not count a second offer.
    auto notCompleted = [self] {
        auto* s = self.Get();
        if (!s) return;
        s->ShowSpinner(false);
        s->ShowClaimOrSwap(true);
        s->ShowScratcher(true);
    };
    if (!AdController::IsRewardAvailable()) {
        // Nothing to watch any more: the same card comes back, as after an ad that was not finished.
        eng::Log::Info("No reward Available");
        notCompleted();
        return;
    }
    AdController::ShowReward(PlayFabCustomEvent_rewarded_video_identifier::SCRATCHCARD,
                             std::to_string(numAdsWatchedPerScratcher), [self, notCompleted](bool completed) {
                                 auto* s = self.Get();
                                 if (!s) return;
                                 if (!completed) {
                                     notCompleted();
                                     return;
                                 }
                                 s->GetScratcherCount([self] {
                                     auto* t = self.Get();
                                     if (!t) return;
                                     t->ShowSpinner(false);
                                     // NextPressed2 rather than NextPressed, so that the number of
                                     // swap offers is kept.
                                     t->NextPressed2();
                                 });
                             });
}

// Copies what the payout needs, so that it no longer depends on the card or the screen. The
// references to screen, card and surface are for display only and are checked before use. Without
// a card the claim has no wins.
ScratchcardViewerController::Claim ScratchcardViewerController::CopyClaim() {
    Claim claim;
    claim.screen = this;
    claim.card = scratcherGameCard;
    claim.surface = scratcher;
    if (auto* card = scratcherGameCard.Get()) {
        claim.wins = card->GetWinDefs();
        claim.jackpot = card->HasWonJackpot();
        claim.typeId = card->GetCardTypeId();
    }
    claim.premium = premium_scratchcards;
    claim.item = currentItem;
    return claim;
}

// A second press during a claim is ignored. The claim is copied before the surface is cleared, so
// the prizes are fixed from here on. Without a surface the next step starts directly.
void ScratchcardViewerController::ClaimPressed() {
    if (claimRunning) return;
    state = State::None;
    ShowClaimOrSwap(false);
    claimRunning = true;
    Claim claim = CopyClaim();
    // CoroutineManager runs this routine instead of the screen, so it can go on after the screen
    // is destroyed.
    auto start = [claim] { CoroutineManager::Inst()->StartCoroutine(DoingClaimCR(claim)); };
    if (auto* surface = scratcher.Get())
        surface->ClearAll(start);
    else
        start();
}

// Waits the full time even when there is no screen or no prefab, so the claim keeps the same pace.
// The animation sits under the screen's holder and may be gone after the wait, hence the second
// lookup.
eng::Routine ScratchcardViewerController::PlayJackpotCR(eng::Ref<ScratchcardViewerController> screen) {
    eng::Ref<eng::GameObject> anim;
    if (auto* s = screen.Get()) {
        if (AudioPlayerDef* sound = s->sound_jackpot.Get()) sound->Play();
        if (s->jackpotAnimPrefab)
            if (eng::GameObject* go = eng::Instantiate(s->jackpotAnimPrefab)) {
                KXUtils::SetTransformParentAndReset(go->transform(), s->jackpotHolder.Get());
                anim = go;
            }
    }
    co_await eng::WaitForSeconds(kJackpotSeconds);
    // The animation has played out; it would otherwise stay over the next card.
    if (auto* go = anim.Get()) eng::Destroy(go);
}

// Sends the events, plays the effects and only then asks the backend for the use. Nothing is
// awarded here. The screen is looked up anew after each wait, as it may have closed in between.
eng::Routine ScratchcardViewerController::DoingClaimCR(Claim claim) {
    GameVars::SendLootBoxEvent(claim.wins, claim.premium
                                               ? PlayFabCustomEvent_customevent_lootbox_category::SCRATCHCARD_PREMIUM
                                               : PlayFabCustomEvent_customevent_lootbox_category::SCRATCHCARD_STANDARD);
    PlayFabCustomEvent_customevent_scratchcard(claim.premium, claim.typeId).Send();
    if (claim.jackpot) {
        eng::Routine jackpot = PlayJackpotCR(claim.screen);
        co_await std::move(jackpot);
    }
    if (auto* s = claim.screen.Get()) {
        s->ShowTopBar(true);
        if (auto* holder = s->scratcherHolder.Get()) holder->Play(1);
    }
    co_await eng::WaitForSeconds(kCompleteSeconds);
    if (auto* card = claim.card.Get()) {
        eng::Routine effects = card->DoWinEffectsCR(claim.surface, kSecondsPerWin);
        co_await std::move(effects);
    } else {
        // With the card gone, the pause is kSecondsPerWin for each win, so three wins wait three
        // times that long.
        co_await eng::WaitForSeconds(kSecondsPerWin * static_cast<float>(claim.wins.size()));
    }
    if (auto* s = claim.screen.Get()) s->ShowSpinner(true);
    // Without an item there is nothing to consume, so the claim ends as a failure and no prize is
    // paid.
    if (!claim.item) {
        eng::Log::Error("Current Item is null");
        if (auto* s = claim.screen.Get()) {
            s->ShowSpinner(false);
            s->AfterClaimFail();
        }
        co_return;
    }
    Consume(std::move(claim));
}

// Both callbacks carry their own copy of the claim, since the answer can come after this method
// and the screen are gone.
void ScratchcardViewerController::Consume(Claim claim) {
    // The use that the backend will take, as the cache has it now: should the answer be lost, a fresh
    // inventory tells whether the backend took it.
    const svc::backend::ItemInstance* cached = InventorySys::GetPlayfabItemFromInventoryCacheItemID(claim.item->ItemId);
    const std::string instanceId = cached ? cached->ItemInstanceId : "";
    // An item without a use count is taken as 0. No fresh count is lower than that, so Reconcile
    // then goes only by whether the item has disappeared.
    const int usesBefore = cached && cached->RemainingUses ? *cached->RemainingUses : 0;
    InventorySys::ConsumeInventoryItem(
        claim.item->ItemId, [claim](const svc::backend::ConsumeItemResult&) { ConsumeConfirmed(claim); },
        [claim, instanceId, usesBefore](const svc::backend::Error&) {
            // Without a cached item there is nothing to compare a fresh inventory with, so the
            // error counts as a failure.
            if (instanceId.empty())
                ConsumeFailed(claim);
            else
                Reconcile(claim, instanceId, usesBefore, kReconcileAttempts);
        });
}

// Decides a consume whose answer was an error. If usesBefore was 3, a fresh count of 2 means the
// use was taken and the prizes are paid, while 3 means it was not. An item that has vanished was
// used up. A failed download is tried again: starting with attemptsLeft at 3, there are at most
// three downloads before the claim fails.
void ScratchcardViewerController::Reconcile(Claim claim, std::string instanceId, int usesBefore, int attemptsLeft) {
    PlayFabHelper::DownloadUserInventoryAfterAction(
        [claim, instanceId, usesBefore](const svc::backend::GetUserInventoryResult& result) {
            auto it = std::find_if(result.Inventory.begin(), result.Inventory.end(),
                                   [&](const svc::backend::ItemInstance& i) { return i.ItemInstanceId == instanceId; });
            if (it == result.Inventory.end() || it->RemainingUses.value_or(0) < usesBefore) {
                eng::Log::Info("Consume answer lost; the backend took the card");
                ConsumeConfirmed(claim);
            } else {
                ConsumeFailed(claim);
            }
        },
        [claim, instanceId, usesBefore, attemptsLeft](const svc::backend::Error&) {
            if (attemptsLeft > 1)
                CoroutineManager::Inst()->StartCoroutine(
                    ReconcileLaterCR(claim, instanceId, usesBefore, attemptsLeft - 1));
            else
                ConsumeFailed(claim);
        });
}

// The parameters are taken by value because the routine outlives the call that started it.
eng::Routine ScratchcardViewerController::ReconcileLaterCR(Claim claim, std::string instanceId, int usesBefore,
                                                           int attemptsLeft) {
    co_await eng::WaitForSeconds(kReconcileSeconds);
    Reconcile(std::move(claim), std::move(instanceId), usesBefore, attemptsLeft);
}

// The one way to the prizes, reached from the backend's answer or from Reconcile. The use is added
// to the statistics before AfterClaimCR saves, so both land in the same save.
void ScratchcardViewerController::ConsumeConfirmed(Claim claim) {
    auto& stats = GameVars::saveState.stats;
    if (claim.premium)
        stats.num_premium_scratchers_used += 1;
    else
        stats.num_scratchers_used += 1;
    CoroutineManager::Inst()->StartCoroutine(AfterClaimCR(std::move(claim)));
}

// No prize and no statistic: the use was not confirmed, so only the screen is put back.
void ScratchcardViewerController::ConsumeFailed(const Claim& claim) {
    eng::Log::Info("Removed fail");
    if (auto* s = claim.screen.Get()) {
        s->ShowSpinner(false);
        s->AfterClaimFail();
    }
}

// Awards and saves before the first wait and without asking for the screen, so closing it cannot
// cost the player a prize. What follows is display and the way to the next card.
eng::Routine ScratchcardViewerController::AfterClaimCR(Claim claim) {
    for (const auto& win : claim.wins) win.AwardItem();
    GameVars::LocalSave();
    if (auto* s = claim.screen.Get()) {
        s->SetRemainingText(s->numScratchers);
        s->ShowSpinner(false);
        if (auto* holder = s->scratcherHolder.Get()) holder->Play(2);
    }
    co_await eng::WaitForSeconds(kOffSeconds);
    auto* s = claim.screen.Get();
    if (!s) co_return;
    eng::Ref<ScratchcardViewerController> self = claim.screen;
    // claimRunning is cleared only after the fresh count, so OnChange cannot show Next while the
    // old card is still being put away.
    s->GetScratcherCount([self] {
        auto* t = self.Get();
        if (!t) return;
        t->claimRunning = false;
        t->SetNextReady();
        t->ShowBackButton(true);
        t->ShowTopBar(true);
    });
}

// Ends the claim without payout. Clearing claimRunning lets OnChange show its buttons again; Next
// is held back here and Back is offered.
void ScratchcardViewerController::AfterClaimFail() {
    claimRunning = false;
    ShowTopBar(false);
    ShowSpinner(false);
    // Back sits in the Next/Back group, hidden since the deal: the group shows, without Next.
    ShowNextOrExit(true);
    ShowNextButton(false);
    ShowBackButton(true);
    // Comes last because it turns the spinner on again until the download answers. No action is
    // needed, since the count and text are refreshed anyway.
    GetScratcherCount(nullptr);
}

// Also used when no cards are left; NextPressed2 then finds the count at zero and shows the
// notice.
void ScratchcardViewerController::SetNextReady() {
    ShowNextOrExit(true);
    ShowBackButton(true);
    ShowNextButton(true);
    ShowClaimOrSwap(false);
}

void ScratchcardViewerController::ExitPressed() { GlobalUIController::PopScreen(); }

// Swaps the additive background scene for the current card kind, unloading the old one before the
// new one loads. The screen is not touched after the first wait, so it may close while the scenes
// change.
eng::Routine ScratchcardViewerController::SetBackgroundsCR(eng::Ref<ScratchcardViewerController> self) {
    auto* s = self.Get();
    if (!s) co_return;
    const std::string name = s->premium_scratchcards ? SystemConsts::scene_scratcher_background_premium
                                                     : SystemConsts::scene_scratcher_background_standard;
    if (s->lastLoadedBgName == name) co_return;  // already loaded and active
    const std::string previous = s->lastLoadedBgName;
    // Stored before any wait, so a second call for the same kind returns early instead of loading
    // the scene twice.
    s->lastLoadedBgName = name;
    if (!previous.empty() && eng::SceneManager::GetSceneByName(previous)) {
        auto unload = eng::SceneManager::UnloadSceneAsync(previous);
        co_await unload;
    }
    auto load = eng::SceneManager::LoadSceneAsync(name, eng::LoadSceneMode::Additive);
    co_await load;
    // Looked up by name after the load, because the scene may not be there any more.
    if (eng::Scene* scene = eng::SceneManager::GetSceneByName(name)) eng::SceneManager::SetActiveScene(scene);
}

// These switches do nothing when their part is not set, so callers need no checks of their own.
void ScratchcardViewerController::ShowNoneAvailable(bool show) { SetShown(noneAvailableGO, show); }
void ScratchcardViewerController::ShowClaimButton(bool show) { SetShown(claimButton, show); }
void ScratchcardViewerController::ShowNextButton(bool show) { SetShown(nextButton, show); }
void ScratchcardViewerController::ShowBackButton(bool show) { SetShown(buttonExit, show); }
void ScratchcardViewerController::ShowScratcher(bool show) {
    if (auto* s = scratcher.Get()) s->gameObject()->SetActive(show);
}
void ScratchcardViewerController::ShowTypePicker(bool show) { SetShown(cardTypePickerGO, show); }
void ScratchcardViewerController::ShowClaimOrSwap(bool show) { SetShown(claimOrSwapGO, show); }
void ScratchcardViewerController::ShowNextOrExit(bool show) { SetShown(nextOrExitGO, show); }
void ScratchcardViewerController::ShowCardSelection(bool show) { SetShown(cardSelectionGO, show); }
void ScratchcardViewerController::ShowAnotherTry(bool show) { SetShown(watchAdForAnotherTryGO, show); }
void ScratchcardViewerController::ShowTopBar(bool show) {
    if (auto* g = genericUI.Get()) g->ShowTopBar(show);
}
void ScratchcardViewerController::ShowSpinner(bool show) {
    if (auto* g = genericUI.Get()) g->ShowSpinner(show);
}
