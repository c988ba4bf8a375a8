/*
 * Runs one bingo round, from reading the player's choices to the end sequence. A screen start goes
 * through login into InitGame, which settles layout, dauber, pattern and power-ups, then
 * InitGame2, which sets up the HUD, cards and rack and begins a countdown. When that ends or is
 * skipped, the rack starts moving, and FixedUpdate drives the cards until EndGame. Simulated
 * rounds enter through InitAndPlayGame_AutoPlay instead and skip countdown, sounds and materials.
 * Routines that outlive a frame hold the controller through a weak reference and check it after
 * waiting, and activeCards is the list that nearly everything here works on.
 */
#include "bingo/BingoController.h"

#include <algorithm>

#include "backend/PlayFabHelper.h"
#include "economy/AdController.h"
#include "backend/SystemConsts.h"
#include "bingo/BingoCard.h"
#include "bingo/BingoCardScroller.h"
#include "bingo/BingoGameplaySettings.h"
#include "bingo/BingoNumBingos.h"
#include "bingo/BingoPotController.h"
#include "bingo/DauberAnimatorController.h"
#include "bingo/InGameLevelOver.h"
#include "bingo/IngameBoostCard.h"
#include "bingo/IngameHud.h"
#include "economy/ShopItemSys.h"
#include "foundation/anim/Animer.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/media/ImageLoader.h"
#include "foundation/media/MaterialPackerAsset.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/BackgroundSceneHolder.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/GlobalUIController.h"
#include "menus/UI_Settings.h"
#include "progression/GameEventSys.h"
#include "platform/engine/Log.h"
#include "platform/ui/EventSystem.h"
#include "bingo/BingoCountdownController.h"
#include "bingo/BingoGameResultTally.h"
#include "bingo/BingoLinks.h"
#include "bingo/BingoRackBall_Powerup.h"
#include "bingo/BingoRackController.h"
#include "bingo/CalledNumbersCardType2.h"
#include "bingo/PowerupEffectMover.h"
#include "economy/BoostersSys.h"
#include "economy/ShopItemDB.h"
#include "foundation/core/CoroutineManager.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/GameVars.h"
#include "platform/engine/Time.h"

eng::Ref<BingoController> BingoController::instance_;

// Looks the controller up on first use and again once the cached reference has gone empty, for
// instance after a scene change. The result can still be null when no controller exists.
BingoController* BingoController::Inst() {
    if (BingoController* cached = instance_.Get()) return cached;
    instance_ = eng::FindObjectOfType<BingoController>(true);
    return instance_.Get();
}

namespace {

// InitAll runs before PlayAnimer so that a sequence played in an earlier round begins again from
// its first state. A null animer is accepted, as the scene may leave these references unset.
void PlayAnimerFromStart(KXAnim::Animer* animer) {
    if (!animer) return;
    animer->InitAll();
    animer->PlayAnimer();
}

}  // namespace

// ---------------------------------------------------------------- screen life

void BingoController::Start() {
    // Without startAsScreen nothing begins by itself, and the round has to be started from
    // outside.
    if (!startAsScreen) return;
    StartInitTimerTest();
    // Login can finish after this object is destroyed, so the callback holds a weak reference and
    // tests it before use.
    eng::Ref<BingoController> self(this);
    LoginStart([self] {
        if (self) self->StartPostPlayfab();
    });
}

void BingoController::StartPostPlayfab() { StartCoroutine(StartPostPlayfabCR()); }

eng::Routine BingoController::StartPostPlayfabCR() {
    EndInitTimerTest();
    GenerateUILoader();
    co_await eng::EndOfFrame();
    // The pause watcher runs on CoroutineManager, not on this object, so it ends by noticing that
    // its reference to the controller is empty.
    CoroutineManager::Inst()->StartCoroutine(UpdatePausedCR(this));
    eng::Ref<BingoController> self(this);
    if (settingsButton)
        settingsButton->clickedCallback = [self] {
            if (self) self->SettingsPressed();
        };
    // In a simulation the round is started by InitAndPlayGame_AutoPlay, which brings its own
    // layout, pattern and power-ups.
    if (!BingoLinks::IsAutoPlaying()) InitGame();
    const bool bannerShown = AdController::ShowBanner(false, true);
    BingoLinks* links = BingoLinks::Inst();
    // The backing behind the banner follows the result of ShowBanner, so no empty strip is left
    // when no banner appears.
    if (links && links->bannerBackGO) links->bannerBackGO->SetActive(bannerShown);
}

// Brings back the banner that SettingsPressed hid when it opened the overlay.
void BingoController::OverlayPopped(std::string /*overlayName*/) { AdController::ShowBanner(false, true); }

void BingoController::OnDestroy() {
    for (auto* m : {&newPickupsMaterial, &newNumbersMaterial, &newDaubsMaterial, &newDownloadedPickupsMaterial,
                    &newOffByOneMaterial, &newPatternsMaterial})
        m->reset();
    // The camera and the off-by-one material were given this same texture, so dropping the pointer
    // here need not destroy it; Release frees its graphics memory regardless.
    if (offByOneRenderTexture) offByOneRenderTexture->Release();
    offByOneRenderTexture.reset();
    // Only a controller started as a screen asked for the banner at start-up, so only such a one
    // takes it down.
    if (startAsScreen) AdController::ShowBanner(false, false);
}

// ---------------------------------------------------------------- set-up

void BingoController::InitGame() {
    // Cleared for each round because SetModeOverrides only ever turns it on; otherwise one high
    // roller round would leave automatic daubing on for the next.
    doAutoDaub = false;
    dauberID.clear();
    thisRoundPowerups.clear();
    // Coming from the menus, the round uses the saved and transferred choices. Otherwise the test_
    // fields supply them, so the game scene can be run on its own.
    if (ScreenTransfer::hasComeFromUI) {
        layoutIndex = GameVars::saveState.bingoSettings.numCardsIndex;
        thisRoundPowerups = ScreenTransfer::powerupTypesSelected;
        // With no dauber selected, dauberID stays empty and InitGame2 picks a fallback.
        if (const ShopItemDef* dauber = ShopItemSys::GetSingleSelectedShopItemByType(ShopItemType::Dauber))
            dauberID = dauber->uniqueIDString;
        useScrollingLayout = GameVars::saveState.settings.horizCardLayout;
        patternIndex = GameVars::saveState.ingotQuest.patternDefIndex;
    } else {
        BingoGameplaySettings::mode = test_gameplayMode;
        dauberID = test_dauberObject;
        layoutIndex = test_layoutIndex;
        thisRoundPowerups = test_thisRoundPowerups;
        for (BoosterType booster : test_boostersActive) BoostersSys::BuyBooster(booster, 999);
        useScrollingLayout = test_useHorizontalLayout;
        patternIndex = test_patternIndex;
    }
    // Has to follow both branches, since it overwrites the layout, dauber and power-ups they
    // chose, and precede InitGame2, which reads the result.
    SetModeOverrides();
    BingoLinks* links = BingoLinks::Inst();
    if (links && links->backgroundSceneHolder) links->backgroundSceneHolder->LoadFromController();
    BingoGameResultTally::timeAtLevelStart = eng::Time::time();
    InitGame2();
}

// Lets the game mode replace choices already made: practice fixes the layout and dauber, while
// high roller daubs automatically and plays without power-ups.
void BingoController::SetModeOverrides() {
    if (BingoGameplaySettings::mode == GameplayMode::Practice_Unused) {
        layoutIndex = practice_LayoutIndex;
        dauberID = practice_dauberObject;
    }
    if (BingoGameplaySettings::IsHighRollerMode()) {
        doAutoDaub = true;
        thisRoundPowerups.clear();
    }
}

// Sets up everything a round shows and starts the countdown. The order matters: the dauber and HUD
// come before AddCards, because SetMaterials, called from there, uses the dauber's render texture
// and may fill in the HUD's event picture.
void BingoController::InitGame2() {
    gameEnded = false;
    const ShopItemDB* shop = ShopItemDB::Get();
    const ShopItemDef* dauber = shop ? shop->GetItemByUniqueID(dauberID) : nullptr;
    if (!dauber) {
        // A dauber the shop no longer knows (an old save, a removed item): the default one.
        const ShopItemDef* fallback = shop ? shop->GetItemByUniqueID(test_dauberObject) : nullptr;
        // The last resort is whatever dauber the player has selected. If that is missing too,
        // dauber stays null, dauberID becomes empty, and the two dauber settings below take their
        // defaults.
        if (!fallback) fallback = ShopItemSys::GetSingleSelectedShopItemByType(ShopItemType::Dauber);
        eng::Log::Warning("InitGame2: no dauber '" + dauberID + "'; using '" +
                          (fallback ? fallback->uniqueIDString : std::string()) + "'");
        dauber = fallback;
        dauberID = dauber ? dauber->uniqueIDString : "";
    }
    dauberUseFullCard = dauber && dauber->dauberUseFullCard;
    dauberOverrideSound = dauber ? DefRef<AudioPlayerDef>(dauber->dauberSound) : DefRef<AudioPlayerDef>();
    numBingoPopupsShown = 0;

    BingoLinks* links = BingoLinks::Inst();
    // Without the scene's links there is nothing to set up, so neither cards nor countdown are
    // created.
    if (!links) return;
    if (links->hud) links->hud->InitFromController();
    if (links->dauberAnimatorController) links->dauberAnimatorController->InitFromController(dauberID);
    if (links->potController) links->potController->InitFromGame();
    if (links->levelOver) links->levelOver->InitFromController();
    BingoGameResultTally::InitFromInGame();
    if (links->calledNumbersCardType2) links->calledNumbersCardType2->InitFromController();
    if (links->numBingosController) links->numBingosController->InitFromController();
    // The called-numbers panel and the bingo-count panel exclude each other: high roller hides the
    // first, the other modes hide the second. Both have been initialised by this point either way.
    const bool hr = BingoGameplaySettings::IsHighRollerMode();
    if (hr && links->calledNumbersCardType2) links->calledNumbersCardType2->gameObject()->SetActive(false);
    if (!hr && links->numBingosController) links->numBingosController->gameObject()->SetActive(false);
    if (links->countdownController) links->countdownController->InitFromController();
    AddCards();
    if (links->rackController) links->rackController->InitFromController();
    if (links->boostActiveGO) links->boostActiveGO->SetActive(false);
    if (!hr) {
        // Booster cards appear one after another in a routine of their own, so they do not hold up
        // the countdown started below.
        CoroutineManager::Inst()->StartCoroutine(InitBoostCardsCR(this));
        if (links->boostActiveGO) links->boostActiveGO->SetActive(BoostersSys::IsAnyBoosterActive());
    }
    PlayAnimerFromStart(startSequenceAnimer.Get());
    // Takes the current number of presses as the baseline, so a tap made before the countdown,
    // such as the one that opened this screen, does not skip it.
    pointerDownsAtCountdown_ = eng::ui::PointerDownCount();
    // The handle is kept so that Update can tell whether the countdown is running and
    // SkipInitialCountdown can stop it.
    initialCountdownCR = CoroutineManager::Inst()->StartCoroutine(InitialCountdownCR(this));
}

// Builds one set of layer materials for the round and hands it to all cards. It works on
// activeCards, so it has to be called after the cards were created and listed.
void BingoController::SetMaterials() {
    // Simulated rounds are not drawn, so no textures or materials are made for them.
    if (BingoLinks::IsAutoPlaying()) return;
    offByOneRenderTexture =
        std::make_shared<eng::RenderTexture>(128, 128, 16, KXUtils::GetSmallestSupportedRenderTextureFormat());
    offByOneRenderTexture->Create();
    if (offByOneCamera) offByOneCamera->targetTexture = offByOneRenderTexture;

    // Copies the original so that setting textures below leaves the shared asset untouched.
    // Without an original it makes a blank material and names it, so the layer still has one.
    auto copy = [](const std::shared_ptr<eng::Material>& original, const char* name) {
        auto m = original ? std::make_shared<eng::Material>(*original) : std::make_shared<eng::Material>();
        if (!original) m->name = name;
        return m;
    };
    newPickupsMaterial = copy(layer0MaterialOriginal, "card_pickups");
    newNumbersMaterial = copy(layer1MaterialOriginal, "card_numbers");
    newDaubsMaterial = copy(layer2MaterialOriginal, "card_daubs");
    newDownloadedPickupsMaterial = copy(downloadedPickupsMaterialOriginal, "card_downloaded_pickups");
    newOffByOneMaterial = copy(offByOneMaterialOriginal, "card_off_by_one");
    newPatternsMaterial = copy(patternsMaterialOriginal, "card_patterns");
    if (auto texture = eng::Texture::Find(pickupsTexture)) newPickupsMaterial->SetMainTexture(texture);
    if (MaterialPackerAsset* atlas = layer1PackerAsset.Get())
        newNumbersMaterial->SetMainTexture(atlas->GetPackTexture());
    BingoLinks* links = BingoLinks::Inst();
    // The daub layer draws the dauber controller's render texture, so all cards show the same
    // dauber picture.
    if (links && links->dauberAnimatorController && links->dauberAnimatorController->rt)
        newDaubsMaterial->SetMainTexture(links->dauberAnimatorController->rt);
    newOffByOneMaterial->SetMainTexture(offByOneRenderTexture);

    // The event picture is loaded only when this mode allows event pick-ups and an event exists;
    // it goes to the HUD and to the downloaded pick-ups layer.
    if (BingoGameplaySettings::CanAddGameEventPickups() && GameEventSys::IsGameEventExisting()) {
        const std::string icon =
            GameEventSys::GetGameEvent().gameEventDef->GetImagePath_Icon(GameEventDef::PathType::LoadPath);
        // The download may finish after OnDestroy has dropped the material, so the callback holds
        // it weakly and updates it only if it still exists.
        std::weak_ptr<eng::Material> material = newDownloadedPickupsMaterial;
        ImageLoader::Inst()->LoadPNG(
            icon,
            [material](std::shared_ptr<eng::Texture2D> texture) {
                // A picture that failed to load leaves the HUD and the material as they were.
                if (!texture) return;
                BingoLinks* l = BingoLinks::Inst();
                if (l && l->hud && l->hud->gameEventRawImage) l->hud->gameEventRawImage->texture = texture->name;
                if (auto m = material.lock()) m->SetMainTexture(texture);
            },
            ImageLoader::FolderType::PersistentData, false);
    }

    using L = BingoCard::CardLayer;
    // The cards receive their materials without waiting for the event picture, which is set on the
    // same material once it arrives.
    for (auto& card : activeCards) {
        if (!card) continue;
        card->SetLayerMaterial(static_cast<int>(L::Pickups), newPickupsMaterial);
        card->SetLayerMaterial(static_cast<int>(L::Numbers), newNumbersMaterial);
        card->SetLayerMaterial(static_cast<int>(L::Daubs), newDaubsMaterial);
        card->SetLayerMaterial(static_cast<int>(L::DownloadedPickups), newDownloadedPickupsMaterial);
        card->SetLayerMaterial(static_cast<int>(L::Patterns), newPatternsMaterial);
        card->SetLayerMaterial(static_cast<int>(L::OffByOne), newOffByOneMaterial);
    }
}

// ---------------------------------------------------------------- booster cards

eng::Routine BingoController::InitBoostCardsCR(eng::Ref<BingoController> self) {
    // Shows a card for each active booster with a pause in between. The booster list and the
    // controller can both change during a pause, so each pass checks them again.
    if (!self) co_return;
    self->ingameBoostCards.clear();
    int position = 0;
    const int count = static_cast<int>(BoostersSys::GetBoosters().list.size());
    for (int i = 0; i < count; ++i) {
        if (!self) co_return;
        // Fetched anew on each pass, because a reference kept across the wait could dangle if the
        // list grew or shrank. The size check below covers a list that became shorter than count.
        auto& boosters = BoostersSys::GetBoosters().list;
        if (static_cast<size_t>(i) >= boosters.size()) co_return;
        SaveState_ActiveBooster& booster = boosters[static_cast<size_t>(i)];
        // Refreshes the active flag before it is read, so a booster that has run out gets no card.
        booster.UpdateActive();
        if (!booster.isActive) continue;
        self->ShowBoostCard(booster.type, position, count);
        // Advances only for cards shown, so inactive boosters leave no gap: active, inactive,
        // active gives positions 0 and 1.
        ++position;
        const float wait = self->boostCardAppearTimeBetween;
        co_await eng::WaitForSeconds(wait);
    }
}

void BingoController::ShowBoostCard(BoosterType type, int positionIndex, int /*total*/) {
    BingoLinks* links = BingoLinks::Inst();
    if (!links || !links->ingameBoostCard) return;
    eng::GameObject* go = eng::Instantiate(links->ingameBoostCard);
    if (!go) return;
    go->transform()->localScale = eng::Vector3::one();
    const size_t p = static_cast<size_t>(positionIndex);
    // Each card has its own start point, but all are sent to the first end position. A position
    // beyond the list gives a null start, and the card then stays where it was instantiated.
    eng::Transform* start = p < boostCardStartPositions.size() ? boostCardStartPositions[p].Get() : nullptr;
    eng::Transform* end = boostCardPositions.empty() ? nullptr : boostCardPositions[0].Get();
    if (start) go->transform()->SetPosition(start->position());
    auto* card = go->GetComponent<IngameBoostCard>();
    if (!card) return;
    card->InitFromGame(type, start, end);
    ingameBoostCards.push_back(card);
}

// Sends the booster cards away a quarter of a second apart.
eng::Routine BingoController::ExitBoostCardsCR(eng::Ref<BingoController> self) {
    if (!self) co_return;
    // Works on a copy, so the loop needs the controller no more after this line and goes on even
    // if it is destroyed during a wait.
    const std::vector<eng::Ref<IngameBoostCard>> cards = self->ingameBoostCards;
    for (const auto& card : cards) {
        if (card) card->ExitFromGame();
        co_await eng::WaitForSeconds(0.25f);
    }
}

// ---------------------------------------------------------------- start countdown

eng::Routine BingoController::InitialCountdownCR(eng::Ref<BingoController> self) {
    // Plays four countdown steps and then starts the round. Normally this takes 5 seconds, 1
    // before the first step and 1 after each; in fast mode the four sounds play without waits or
    // animations.
    if (!self) co_return;
    const bool fast = self->fastMode;
    if (!fast) {
        co_await eng::WaitForSeconds(1);
        if (!self) co_return;
    }
    for (int k = 0; k < 4; ++k) {
        if (!self) co_return;
        const eng::Ref<KXAnim::Animer> animers[] = {self->countdownAnimer0, self->countdownAnimer1,
                                                    self->countdownAnimer2, self->countdownAnimer3};
        const DefRef<AudioPlayerDef>* sounds[] = {&self->countdownAudio0, &self->countdownAudio1,
                                                  &self->countdownAudio2, &self->countdownAudio3};
        if (!fast) PlayAnimerFromStart(animers[k].Get());
        self->PlaySound(sounds[k]->Get());
        if (!fast) co_await eng::WaitForSeconds(1);
    }
    if (!self) co_return;
    // Cleared before play begins, so that a later press does not find a countdown to skip and
    // start the round a second time.
    self->initialCountdownCR = {};
    self->StartAfterCountdown();
}

// The routine is stopped first, as it would otherwise reach its own call to StartAfterCountdown
// later and start the rack twice.
void BingoController::SkipInitialCountdown() {
    CoroutineManager::Inst()->StopCoroutine(initialCountdownCR);
    initialCountdownCR = {};
    StartAfterCountdown();
}

// Detects presses by comparing a running total with the last one seen. If the total goes from 5 to
// 7 during the countdown, two touches are logged but the countdown is skipped once.
void BingoController::Update() {
    const std::size_t downs = eng::ui::PointerDownCount();
    if (downs == pointerDownsAtCountdown_) return;
    const bool counting = initialCountdownCR.valid() && initialCountdownCR.IsRunning();
    for (std::size_t i = pointerDownsAtCountdown_; counting && i < downs; ++i) eng::Log::Info("Touched");
    // Updated even when no countdown is running, so presses made during play are used up and not
    // counted later.
    pointerDownsAtCountdown_ = downs;
    if (counting) SkipInitialCountdown();
}

// ---------------------------------------------------------------- pause

void BingoController::SettingsPressed() {
    // The button works as a toggle: pressed during a pause, it resumes play without opening the
    // overlay again.
    if (isPaused) {
        SetPaused(false);
        return;
    }
    SetPaused(true);
    StartOverlay(SystemConsts::scene_settings_overlay);
    AdController::HideBanner();
}

// The settings overlay is open or on its way (its load was asked for and not yet undone).
static bool SettingsOverlayRequested() {
    const auto& open = GlobalUIController::overlayStack;
    return std::find(open.begin(), open.end(), std::string(SystemConsts::scene_settings_overlay)) != open.end();
}

// Watches once per frame for reasons to pause or resume, for as long as the controller exists. It
// covers the settings overlay closing and the connection being lost.
eng::Routine BingoController::UpdatePausedCR(eng::Ref<BingoController> self) {
    while (self) {
        co_await eng::EndOfFrame();
        if (!self) co_return;
        if (self->isPaused) {
            if (UI_Settings* settings = eng::FindObjectOfType<UI_Settings>()) {
                // The callback is attached once, on the first frame the overlay is found; later
                // frames see it set and leave it alone.
                if (!settings->onDestroyedAction) {
                    eng::Log::Info("unpaused action set up");
                    settings->onDestroyedAction = [self] {
                        if (self) self->OnSettingsClosed();
                    };
                }
            } else if (PlayFabHelper::isInternetAvailable && !SettingsOverlayRequested()) {
                // Only once no settings overlay is asked for: while it loads, its request holds the
                // pause, however many frames the load takes.
                self->SetPaused(false);
            }
        }
        // A lost connection pauses play on each pass, whatever was decided above. Once it returns,
        // the branch above resumes play on a later pass, provided no settings overlay is open or
        // requested.
        if (!PlayFabHelper::isInternetAvailable) self->SetPaused(true);
        co_await eng::NextFrame();
    }
}

// ---------------------------------------------------------------- play

void BingoController::StartAfterCountdown() {
    // Reached both when the countdown runs out and when it is skipped; the rack and the round's
    // own countdown start together here.
    BingoLinks* links = BingoLinks::Inst();
    if (!links) return;
    if (links->rackController) links->rackController->StartRackMoving();
    if (links->countdownController) links->countdownController->StartFromController();
}

// True through either the player's saved setting or the flag for this round, which
// SetModeOverrides sets for high roller.
bool BingoController::ShouldAutoDaub() const { return GameVars::saveState.settings.autoDaub || doAutoDaub; }

// Daubs one number across the cards with animation, a frame apart, so several cards do not all
// animate in the same frame.
eng::Routine BingoController::DaubNumberIndexCR(eng::Ref<BingoController> self, int numberIndex) {
    if (!self) co_return;
    // Copied because the loop waits between cards, and activeCards could be rebuilt meanwhile;
    // cards destroyed in that time show up as empty references.
    const std::vector<eng::Ref<BingoCard>> cards = self->activeCards;
    for (const auto& card : cards) {
        if (!self) co_return;
        // Cards on which nothing was daubed are passed over without costing a frame.
        if (!card || !card->DaubNumberIndex(numberIndex)) continue;
        card->DoDaubedAnim();
        co_await eng::NextFrame();
    }
}

// The immediate form of DaubNumberIndexCR: all cards in the same frame, without the daub
// animation.
void BingoController::DaubNumberIndex(int numberIndex) {
    for (auto& card : activeCards)
        if (card) card->DaubNumberIndex(numberIndex);
}

void BingoController::DaubAll() {
    for (auto& card : activeCards)
        if (card) card->DaubAll();
}

// Marks a number on the called-numbers panel only when no card still has it open, so the panel
// keeps showing numbers the player has yet to daub.
void BingoController::OnNumberIndexDaubed(int numberIndex) {
    if (!NumberIndexDaubedOnAllCards(numberIndex)) return;
    BingoLinks* links = BingoLinks::Inst();
    if (links && links->calledNumbersCardType2) links->calledNumbersCardType2->SetNumberDaubed(numberIndex);
}

// Cards without the number do not matter. If two of four cards hold it and one is daubed, the
// answer is false; it is also false when no card holds it, which is why held is tracked.
bool BingoController::NumberIndexDaubedOnAllCards(int numberIndex) const {
    bool held = false;
    for (const auto& card : activeCards) {
        if (!card || !card->ContainsNumberIndex(numberIndex)) continue;
        held = true;
        if (!card->ContainsNumberIndexDaubed(numberIndex)) return false;
    }
    return held;
}

// Silent in simulations, and a sound that was never assigned is simply skipped.
void BingoController::PlaySound(AudioPlayerDef* sound) const {
    if (sound && !BingoLinks::IsAutoPlaying()) sound->Play();
}

// Keeps the controller's flag, which the settings button and the pause watcher read, in step with
// the rack's flag, which holds back the balls.
void BingoController::SetPaused(bool paused) {
    isPaused = paused;
    BingoLinks* links = BingoLinks::Inst();
    if (links && links->rackController) links->rackController->isPaused = paused;
}

// Creates the round's cards in one of three ways: on scrolling anchors, as reusable cards for a
// simulation, or as a centred grid.
void BingoController::AddCards() {
    BingoLinks* links = BingoLinks::Inst();
    if (!links) return;
    // Scrolling applies to layouts 1 and 2 only; other layouts use the grid even when the player
    // prefers scrolling.
    if (useScrollingLayout && (layoutIndex == 1 || layoutIndex == 2) && !BingoLinks::IsAutoPlaying()) {
        AddCards_Scrolling();
        return;
    }
    const GlobalDatabase* db = GlobalDatabase::Get();
    const CardsLayout layout = db ? db->GetCardsLayout(layoutIndex) : CardsLayout{};
    eng::Transform* parent = links->cardGenerateCentre ? links->cardGenerateCentre.Get() : transform();

    if (BingoLinks::IsAutoPlaying()) {
        // Simulated rounds create their cards once and reuse them, so many rounds can run without
        // instantiating again. Only the per-round set-up below is repeated.
        if (activeCards.empty()) {
            for (int i = 0; i < layout.GetTotalCards(); ++i) {
                eng::GameObject* go = eng::Instantiate(links->cardPrefab, parent, false);
                BingoCard* card = go ? go->GetComponent<BingoCard>() : nullptr;
                if (!card) continue;
                card->InitFromControllerOnce_AutoDaub();
                activeCards.push_back(card);
            }
        }
        for (auto& card : activeCards)
            if (card) card->InitFromController_AutoPlay(autoplayPatternIndex);
        return;
    }

    if (scrollingCardsGO) scrollingCardsGO->SetActive(false);
    scrollingCards = nullptr;
    RemoveCards();
    activeCards.clear();
    // The distance between neighbouring card centres, so a smaller layout scale also moves the
    // cards closer together.
    const float s = layout.scale * baseCardSize;
    for (int r = 0; r < layout.height; ++r)
        for (int c = 0; c < layout.width; ++c) {
            eng::GameObject* go = eng::Instantiate(links->cardPrefab, parent, false);
            BingoCard* card = go ? go->GetComponent<BingoCard>() : nullptr;
            if (!card) continue;
            eng::Transform* t = go->transform();
            t->localRotation = eng::Quaternion::identity();
            t->localScale = {layout.scale, layout.scale, layout.scale};
            // Centres the grid on the parent: with a width of 2 the columns lie at -0.5 and +0.5
            // times s, with a width of 3 at -1, 0 and +1.
            t->localPosition = {(static_cast<float>(c) - static_cast<float>(layout.width - 1) / 2) * s,
                                (static_cast<float>(r) - static_cast<float>(layout.height - 1) / 2) * s, 0};
            // The first argument is true only for the last row, the one with the largest y. Card
            // indexes run along the rows, so with a width of 2 the card at row 1, column 0 has
            // index 2.
            card->InitFromController(r == layout.height - 1, layout.scale, r * layout.width + c, dauberUseFullCard,
                                     patternIndex);
            activeCards.push_back(card);
        }
    // Comes last because it gives materials only to cards already in activeCards.
    SetMaterials();
}

void BingoController::AddCards_Scrolling() {
    RemoveCards();
    activeCards.clear();
    BingoLinks* links = BingoLinks::Inst();
    if (!links) return;
    // The anchor list decides how many cards there are, one for each anchor; layout 2 uses the
    // four-card list and layout 1 the two-card list.
    const auto& anchors = layoutIndex == 2 ? scrollingCards_4Cards : scrollingCards_2Cards;
    for (size_t i = 0; i < anchors.size(); ++i) {
        eng::GameObject* go = eng::Instantiate(links->cardPrefab);
        BingoCard* card = go ? go->GetComponent<BingoCard>() : nullptr;
        if (!card) continue;
        KXUtils::SetTransformParentAndReset(go->transform(), anchors[i].Get(), scrollingCards_scale);
        card->InitFromController(true, scrollingCards_scale, static_cast<int>(i), dauberUseFullCard, patternIndex);
        activeCards.push_back(card);
    }
    SetMaterials();
    if (scrollingCardsGO) scrollingCardsGO->SetActive(true);
    if (scrollingCards) scrollingCards->InitFromController(layoutIndex);
}

// Searches for card objects instead of going through activeCards, so cards the list does not know
// are removed as well. Callers clear the list afterwards, as its references are then stale.
void BingoController::RemoveCards() {
    for (BingoCard* card : eng::FindObjectsOfType<BingoCard>(true)) eng::Destroy(card->gameObject());
}

void BingoController::EndGame() {
    // A development build lets the end countdown be tapped again: the game ends once.
    if (gameEnded) return;
    gameEnded = true;
    // Counted before the level-over sequence starts, so that the tally already holds the missed
    // numbers by then.
    FindMissingDaubs();
    PlayAnimerFromStart(endSequenceAnimer.Get());
    BingoLinks* links = BingoLinks::Inst();
    if (links && links->levelOver) links->levelOver->StartEndSequence();
    AdController::ShowBanner(false, false);
    if (links && links->bannerBackGO) links->bannerBackGO->SetActive(false);
    if (links && links->hud) links->hud->StartEndSequence();
    for (auto& card : activeCards) {
        if (!card) continue;
        // The winning lines are taken off before the card's closing animation plays.
        card->RemoveLines();
        PlayAnimerFromStart(card->animerLevelover.Get());
    }
    // High roller rounds never showed booster cards, so there are none to send away.
    if (!BingoGameplaySettings::IsHighRollerMode()) CoroutineManager::Inst()->StartCoroutine(ExitBoostCardsCR(this));
}

void BingoController::FindMissingDaubs() {
    int missed = 0;
    for (auto& card : activeCards)
        if (card) missed += card->CountMissedNumbers();
    // A sum over the cards, so a number missed on two of them counts twice.
    BingoGameResultTally::numNumbersMissed = missed;
}

// Advances the cards, the countdown and the dauber at the fixed time step, in that order.
// Simulated rounds do without it.
void BingoController::FixedUpdate() {
    if (BingoLinks::IsAutoPlaying()) return;
    const float dt = eng::Time::fixedDeltaTime();
    for (auto& card : activeCards)
        if (card) card->UpdateFromController(dt);
    BingoLinks* links = BingoLinks::Inst();
    if (links && links->countdownController) links->countdownController->UpdateFromController(dt);
    if (links && links->dauberAnimatorController) links->dauberAnimatorController->UpdateFromController();
}

// ---------------------------------------------------------------- power-ups

int BingoController::TargetsPerCard(PowerupType type, bool& excludePickups) {
    // Gives the number of tiles a power-up needs on each card, so DoubleDaub with four cards asks
    // for up to eight. Token and ticket power-ups set excludePickups, since they place a pick-up
    // of their own on the tile. ExtraBalls falls to the default of 0, because it acts on the rack
    // and not on tiles.
    const RemoteSettingsData2& s = RemoteSettings::Settings();
    excludePickups = false;
    switch (type) {
        case PowerupType::SingleDaub:
        case PowerupType::InstantBingo: return 1;
        case PowerupType::DoubleDaub:
        case PowerupType::DoubleInstantBingo: return 2;
        case PowerupType::ExtraTokens: excludePickups = true; return s.pw_numExtraTokensPerCard;
        case PowerupType::ExtraTickets: excludePickups = true; return s.pw_numExtraTicketsPerCard;
        default: return 0;
    }
}

// Returns the member list, which the next call clears and refills, so callers must finish with it
// or copy what they need before then. The tiles belong to the cards.
std::vector<BingoCardTileInfo*>& BingoController::GetRandomPowerupTilesAndMarkAsBeingUsed(int amtPerCard,
                                                                                          bool excludePickups) {
    powerupTiles.clear();
    if (amtPerCard <= 0) return powerupTiles;
    for (auto& card : activeCards)
        if (card) card->GetRandomPowerupTiles(powerupTiles, amtPerCard, excludePickups);
    // Marks the tiles at once, before any effect is applied, so the reservation already stands
    // while UsePowerupCR waits between its flights.
    for (BingoCardTileInfo* tile : powerupTiles) tile->isMarkedForBeingUsedByPowerup = true;
    return powerupTiles;
}

void BingoController::UsePowerup(BingoRackBall_Powerup* ball, PowerupType type) {
    // The position is copied here, so the routine does not depend on the ball still existing after
    // its first wait.
    eng::Vector3 start = ball ? ball->transform()->position() : eng::Vector3{};
    start.z -= 0.3f;
    CoroutineManager::Inst()->StartCoroutine(UsePowerupCR(this, start, type));
}

namespace {
// A tile chosen for an effect, held weakly: the routine waits between flights.
struct TileTarget {
    eng::Ref<BingoCard> card;
    int index = 0;
};
}  // namespace

// Applies a power-up with sound, flying effects and pauses, holding the rack meanwhile. SingleDaub
// on four cards takes 2.5 seconds: 1 at the start, 0.3 after each of four launches and 0.3 at the
// end. Fast mode sets these pauses to zero and does not pause the rack.
eng::Routine BingoController::UsePowerupCR(eng::Ref<BingoController> self, eng::Vector3 start, PowerupType type) {
    if (!self) co_return;
    BingoLinks* links = BingoLinks::Inst();
    eng::Ref<BingoRackController> rack = links ? links->rackController.Get() : nullptr;
    self->PlaySound(self->usePowerupSound.Get());
    const bool fast = self->fastMode;
    const float between = fast ? 0 : 0.3f;
    const float last = fast ? 0 : 0.3f;
    if (!fast) {
        if (rack) rack->isPaused = true;
        co_await eng::WaitForSeconds(1);
        if (!self) co_return;
    }

    bool excludePickups = false;
    const int perCard = TargetsPerCard(type, excludePickups);
    std::vector<TileTarget> targets;
    // The tile pointers are turned into weak card references and indexes before the next wait, as
    // a card may be destroyed and the shared list refilled while the routine is suspended.
    for (BingoCardTileInfo* tile : self->GetRandomPowerupTilesAndMarkAsBeingUsed(perCard, excludePickups))
        targets.push_back({tile->ownerCard, tile->index});
    const int extraBalls = type == PowerupType::ExtraBalls ? RemoteSettings::Settings().pw_numExtraBalls : 0;

    // Sends one effect to its goal and calls arrived when it lands. If the effect cannot be
    // created, arrived is called at once, so what depends on it, such as an extra ball, still
    // happens.
    auto launch = [&](eng::Vector3 to, std::function<void()> arrived) {
        BingoLinks* l = BingoLinks::Inst();
        if (!l || l->powerupEffectPrefabs.empty()) {
            if (arrived) arrived();
            return;
        }
        eng::GameObject* go = BingoLinks::GenerateMonoPrefab(l->powerupEffectPrefabs[0], start, self->transform());
        if (auto* mover = go ? go->GetComponent<PowerupEffectMover>() : nullptr)
            mover->InitFromController(start, to, std::move(arrived));
        else if (arrived)
            arrived();
    };

    for (const TileTarget& target : targets) {
        if (!self) co_return;
        BingoCard* card = target.card.Get();
        if (!card) continue;
        // Tiles are numbered along rows of five: index 13 gives x 3 and y 2.
        const int x = target.index % 5, y = target.index / 5;
        const eng::Vector3 to = card->GetTileWorldCentre(x, y);
        // The change to the tile takes effect at launch; the arriving effect only shakes the card.
        switch (type) {
            case PowerupType::SingleDaub:
            case PowerupType::DoubleDaub:
                if (card->CardClicked(x, y, true)) card->CheckForNewLines();
                break;
            case PowerupType::InstantBingo:
            case PowerupType::DoubleInstantBingo: card->AddInstantBingoToTile(target.index); break;
            case PowerupType::ExtraTokens: card->AddPickupToTile(target.index, BingoCardPickupType::Token); break;
            case PowerupType::ExtraTickets: card->AddPickupToTile(target.index, BingoCardPickupType::Ticket); break;
            default: break;
        }
        eng::Ref<BingoCard> shaken = card;
        launch(to, [shaken, x, y] {
            if (shaken) shaken->DoShake(x, y);
        });
        co_await eng::WaitForSeconds(between);
    }
    // Here the gain comes on arrival: each flight that lands raises the rack's limit by one ball.
    for (int i = 0; i < extraBalls; ++i) {
        if (!self) co_return;
        BingoLinks* l = BingoLinks::Inst();
        const eng::Vector3 to = l && l->chestInnerPos ? l->chestInnerPos->position() : eng::Vector3{};
        launch(to, [rack] {
            if (rack) ++rack->maxBallsToRelease;
        });
        co_await eng::WaitForSeconds(between);
    }
    co_await eng::WaitForSeconds(last);
    if (rack) rack->isPaused = false;
}

// Applies the same effects as UsePowerupCR at once, without sound, flights or pauses.
void BingoController::UsePowerupDirectly(PowerupType type) {
    bool excludePickups = false;
    const int perCard = TargetsPerCard(type, excludePickups);
    // Adds all extra balls in one step, as there are no flights to deliver them one by one.
    if (type == PowerupType::ExtraBalls) {
        BingoLinks* links = BingoLinks::Inst();
        if (links && links->rackController)
            links->rackController->maxBallsToRelease += RemoteSettings::Settings().pw_numExtraBalls;
        return;
    }
    // The tile pointers can be used directly, because this loop never waits.
    for (BingoCardTileInfo* tile : GetRandomPowerupTilesAndMarkAsBeingUsed(perCard, excludePickups)) {
        BingoCard* card = tile->ownerCard;
        switch (type) {
            case PowerupType::SingleDaub:
            case PowerupType::DoubleDaub: card->CardClicked(tile->x, tile->y, true); break;
            case PowerupType::InstantBingo:
            case PowerupType::DoubleInstantBingo:
                card->AddInstantBingoToTile(tile->index);
                card->DoShake(tile->x, tile->y);
                break;
            case PowerupType::ExtraTokens:
            case PowerupType::ExtraTickets:
                card->AddPickupToTile(tile->index, type == PowerupType::ExtraTokens ? BingoCardPickupType::Token
                                                                                    : BingoCardPickupType::Ticket);
                card->DoShake(tile->x, tile->y);
                break;
            default: break;
        }
    }
}

// ---------------------------------------------------------------- simulation

void BingoController::InitAndPlayGame_AutoPlay(const std::vector<PowerupType>& powerups,
                                               const std::vector<BoosterType>& boosters, int layout, int pattern) {
    // Starts a simulated round with choices given by the caller, bypassing InitGame and so also
    // the saved settings, the mode overrides and the countdown.
    layoutIndex = layout;
    autoplayPatternIndex = pattern;
    dauberID = test_dauberObject;
    thisRoundPowerups = powerups;
    // Removes boosters left from an earlier simulation, so that the round is played with the given
    // ones alone.
    BoostersSys::ClearBoosters();
    for (BoosterType booster : boosters) BoostersSys::BuyBooster(booster, 999);
    numBingoPopupsShown = 0;
    BingoLinks* levelLinks = BingoLinks::Inst();
    if (levelLinks && levelLinks->levelOver) levelLinks->levelOver->InitFromController();
    BingoGameResultTally::InitFromInGame();
    AddCards();
    BingoLinks* links = BingoLinks::Inst();
    if (!links || !links->rackController) return;
    // The rack is initialised after the cards exist, as in InitGame2, and then run directly, with
    // no countdown to start it.
    links->rackController->InitFromController();
    links->rackController->RunFromAutoPlay();
}

void BingoController::DaubNumberIndex_AutoPlay(int numberIndex) {
    for (auto& card : activeCards)
        if (card) card->DaubNumberIndex_AutoPlay(numberIndex);
}

// A step separate from daubing, so the simulation decides when the cards look for completed lines.
void BingoController::CheckForNewLines_AutoPlay() {
    for (auto& card : activeCards)
        if (card) card->CheckForNewLines();
}
