/*
 * Runs the main hub: it fills the feature buttons with progress, refreshes backend data and opens
 * the chosen feature. After login, StartPostPlayfab starts the download chain and a coroutine side
 * by side; neither waits for the other. The coroutine binds the buttons, awaits UpdateInfo for the
 * labels and the first-time story, then may show the battery story and restores the scroll
 * position. Presses go through GoTo, which puts the feature's story before the screen change. The
 * scroll position travels through scrollPos_ into the save state when the hub is destroyed.
 */
#include "menus/UI_MainHubController.h"

#include <cmath>

#include "backend/KXPlayFabWriteResult.h"
#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "bingo/BingoGameplaySettings.h"
#include "economy/CurrencySys.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/FTUE_step.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/services/device/Device.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/ButtonLock.h"
#include "progression/CityQuestController2.h"
#include "progression/CreaturesDB.h"
#include "progression/CreaturesSys.h"
#include "progression/PictureAlbumDB.h"
#include "progression/PictureAlbumSys.h"
#include "progression/GameEventHelper.h"
#include "progression/GameEventSys.h"
#include "progression/StandardQuestDB.h"

void UI_MainHubController::Start() {
    eng::Ref<UI_MainHubController> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

void UI_MainHubController::StartPostPlayfab() {
    if (auto* g = genericUI.Get()) {
        g->InitFromController();
        // Hidden from the start; UpdateInfo shows the buttons again once the labels are written
        // and any first-time story has closed.
        g->ShowAllButtons(false);
    }
    LoadPlayfabStuff();
    TestDaysLogins();
    StartCoroutine(StartPostPlayfabCR());
}

void UI_MainHubController::LoadPlayfabStuff() {
    // These callbacks capture nothing and call static functions, so the chain does not depend on
    // this hub still being open.
    PlayFabHelper::DownloadUserInventoryAndCache_Timed(
        [] {
            RefreshFromCombinedInfo([] {
                PlayFabHelper::DownloadPlayerCurrencies_Always(nullptr);
                PlayFabHelper::DownloadPlayerSegments_Timed();
            });
        },
        false);
}

void UI_MainHubController::RefreshFromCombinedInfo(std::function<void()> lastStep) {
    // The result is ignored, so the game event is requested whatever the callback reports.
    // lastStep is captured by value because it runs after this function has returned.
    PlayFabHelper::StartDownloadCombinedInfo_Timed(false, [lastStep](const KXPlayFabWriteResult&) {
        PlayFabHelper::GetActiveGameEvent_Timed([lastStep] {
            PlayFabHelper::DownloadServerTime_Timed();
            if (lastStep) lastStep();
            // The event is read only after its own download has called back, and only if one
            // exists, since its definition is needed to load the pictures.
            if (GameEventSys::IsGameEventExisting())
                GameEventHelper::LoadGameEventImages(GameEventSys::GetGameEvent().gameEventDef);
        });
    });
}

std::optional<FTUE_step> UI_MainHubController::DayOfUseStep(int daysSinceFirstLogin) {
    // Day numbers start at 1: an argument of 0 is day 1 and gives no step, and 364 is day 365, the
    // last day that gives one.
    const int day = daysSinceFirstLogin + 1;
    if (day <= 1 || day > 365) return std::nullopt;
    // Days 2 to 7 each have their own step, found by offset: an argument of 4 is day 5, so
    // OPENED_DAY2 plus 3. This needs those six enum values to stay consecutive and in order.
    if (day <= 7) return static_cast<FTUE_step>(static_cast<int>(FTUE_step::OPENED_DAY2) + (day - 2));
    struct Upto {
        int lastDay;
        FTUE_step step;
    };
    // Must stay sorted by lastDay, because the first row that reaches the day wins. Day 30 passes
    // over 14, 21 and 28 and takes the row for 60.
    static constexpr Upto kUpto[] = {
        {14, FTUE_step::OPENED_UPTO_DAY14},   {21, FTUE_step::OPENED_UPTO_DAY21},
        {28, FTUE_step::OPENED_UPTO_DAY28},   {60, FTUE_step::OPENED_UPTO_DAY60},
        {90, FTUE_step::OPENED_UPTO_DAY90},   {120, FTUE_step::OPENED_UPTO_DAY120},
        {240, FTUE_step::OPENED_UPTO_DAY240}, {365, FTUE_step::OPENED_UPTO_DAY365},
    };
    for (const Upto& u : kUpto)
        if (day <= u.lastDay) return u.step;
    return std::nullopt;
}

void UI_MainHubController::TestDaysLogins() {
    if (auto step = DayOfUseStep(GameVars::GetDaysSinceFirstLogin())) GameVars::LogFTUE(*step);
}

void UI_MainHubController::BindButtons() {
    eng::Ref<UI_MainHubController> self(this);
    // Assigns the callback instead of adding one, so binding again replaces the handler. Buttons
    // that are not set in the scene are skipped, and a click after the hub is gone does nothing.
    auto bind = [&self](Buttoner* b, void (UI_MainHubController::*handler)()) {
        if (!b) return;
        b->clickedCallback = [self, handler] {
            if (auto* s = self.Get()) (s->*handler)();
        };
    };
    auto hub = [](const eng::Ref<UI_MainHubButton>& h) { return h ? h->button.Get() : nullptr; };
    bind(hub(mainHubButtonIslandQuest), &UI_MainHubController::IslandQuestPressed);
    bind(hub(mainHubButtonCandyQuest), &UI_MainHubController::CandyQuestPressed);
    bind(hub(mainHubButtonForestQuest), &UI_MainHubController::ForestQuestPressed);
    bind(hub(mainHubButtonCityQuest), &UI_MainHubController::CityQuestPressed);
    bind(hub(mainHubButtonCreatureQuest), &UI_MainHubController::CreatureQuestPressed);
    bind(hub(mainHubButtonAlbumQuest), &UI_MainHubController::AlbumsPressed);
    bind(hub(mainHubButtonFunfair), &UI_MainHubController::FunFairPressed);
    bind(hub(mainHubButtonHighRoller), &UI_MainHubController::HighRollerBingoPressed);
    bind(hub(mainHubButtonIngotQuest), &UI_MainHubController::IngotQuestPressed);
    bind(buttonSocialHub.Get(), &UI_MainHubController::SocialHubPressed);
    bind(buttonPhotos.Get(), &UI_MainHubController::PhotosPressed);
    bind(newVersionOverlayButton.Get(), &UI_MainHubController::NewVersionPressed);
}

eng::Routine UI_MainHubController::StartPostPlayfabCR() {
    GenerateUILoader();
    if (auto* g = genericUI.Get()) g->InitFromController();
    BindButtons();
    if (auto* overlay = newVersionOverlayGO.Get()) {
        overlay->SetActive(false);
        // The overlay appears only for a forced upgrade that is available and not limited to
        // debug. Moving it to the last sibling puts it over the rest of the hub.
        if (GameVars::IsLatestVersionAvailable() && GameVars::IsLatestVersionForceUpgrade() &&
            !GameVars::IsLatestVersionDebugOnly()) {
            overlay->SetActive(true);
            overlay->transform()->SetAsLastSibling();
        }
    }
    GameVars::saveState.progress.firstTimeHubBeenShown = true;
    GameVars::LocalSave();
    {
        // Awaited to its end, so the battery story below cannot open over the first-time story.
        eng::Routine info = UpdateInfo();
        co_await std::move(info);
    }

    const svc::device::DeviceInfo device = svc::device::Device::Current().Info();
    const StorylineNode* battery = batteryLevelStorylineNode.Get();
    // An unknown battery status rules the story out whatever the level says. A level of 0.08
    // qualifies, exactly 0.1 does not.
    if (battery && device.batteryStatus != svc::device::BatteryStatus::Unknown && device.batteryLevel < 0.1f &&
        !GameVars::HasStorylineBeenShown(battery->uniqueID)) {
        // Marked before it opens: a player who quits with it up is not asked again.
        GameVars::SetStorylineBeenShown(battery->uniqueID);
        if (auto* g = genericUI.Get()) {
            eng::Routine popup = g->ShowStoryline(*battery, std::string());
            co_await std::move(popup);
        }
    }

    if (auto* scroll = scrollRect.Get()) {
        float pos = GameVars::saveState.menuState.scrollPos_mainHub;
        // A NaN would pass through the clamp below, as both of its comparisons are false, so
        // non-finite values become 1 first. Finite ones are limited to the ends: 1.3 becomes 1 and
        // -0.2 becomes 0.
        if (!std::isfinite(pos)) pos = 1;
        pos = pos < 0 ? 0 : (pos > 1 ? 1 : pos);
        // The normalized position is relative to the content's size, so the layout is brought up
        // to date before it is applied.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(eng::AsRect(scroll->gameObject()));
        scroll->SetVerticalNormalizedPosition(pos);
        // Set here as well as in the listener, so a player who never scrolls keeps the restored
        // position. Until this line it is empty, and OnDestroy then leaves the saved value alone.
        scrollPos_ = pos;
        eng::Ref<UI_MainHubController> self(this);
        scroll->onValueChanged.push_back([self](eng::Vector2 p) {
            if (auto* s = self.Get()) s->scrollPos_ = p.y;
        });
    }
}

eng::Routine UI_MainHubController::UpdateInfo() {
    updatingInfo_ = true;
    if (auto* g = genericUI.Get()) g->ShowAllButtons(false);
    // Labels and balances are written before the first wait, so they are already current behind
    // the story.
    Refresh();
    WriteBalances();
    const StorylineNode* first = storylineFirstTime.Get();
    if (first && !GameVars::HasStorylineBeenShown(first->uniqueID)) {
        co_await eng::WaitForSeconds(1);
        if (auto* g = genericUI.Get()) {
            eng::Routine popup = g->ShowStoryline(*first, std::string());
            co_await std::move(popup);
        }
        // Marked only after the popup has been awaited, so a player who quits while it is up sees
        // it again next time.
        GameVars::SetStorylineBeenShown(first->uniqueID);
        GameVars::LocalSave();
    }
    if (auto* g = genericUI.Get()) g->ShowAllButtons(true);
    updatingInfo_ = false;
}

void UI_MainHubController::SetStandardQuestButtonStuff(UI_MainHubButton* hubButton, const StandardQuestDB* db) {
    if (!hubButton || !db) return;
    const int currency = CurrencySys::GetCurrency(db->currencyType);
    // A finished quest leaves here with a full bar, so the scene lookups below run only for quests
    // still in progress.
    if (db->HasFinishedQuest(currency)) {
        hubButton->SetText("Complete");
        hubButton->SetFill(1);
        return;
    }
    const int scene = db->GetHighestSceneUnlocked(currency);
    const StandardQuestDef* def = db->GetSceneDef(scene);
    // Scenes count from 0 but are shown from 1: scene 2 of 10 reads "(3/10)" after its name.
    // Without a definition the name is left empty.
    hubButton->SetText((def ? def->displayName : std::string()) + " (" + std::to_string(scene + 1) + "/" +
                       std::to_string(db->GetNumScenes()) + ")");
    // The bar covers the current scene's currency range, not the whole quest, so it starts over
    // when a new scene is reached.
    hubButton->SetFill(KXUtils::ScaleToUnit(static_cast<float>(db->GetMinCurrencyForScene(scene)),
                                            static_cast<float>(db->GetMaxCurrencyForScene(scene)),
                                            static_cast<float>(currency)));
}

void UI_MainHubController::Refresh() {
    if (auto* albums = mainHubButtonAlbumQuest.Get()) {
        const PictureAlbumDB* db = PictureAlbumDB::Get();
        const int total = db ? db->GetNumAlbums() : 0;
        const int done = PictureAlbumSys::GetNumAlbumsCompleted();
        albums->SetText(std::to_string(done) + "/" + std::to_string(total));
        // With no albums the range would be empty, so the bar is set to 0 without scaling.
        albums->SetFill(total > 0 ? KXUtils::ScaleToUnit(0, static_cast<float>(total), static_cast<float>(done)) : 0);
    }
    SetStandardQuestButtonStuff(mainHubButtonIslandQuest.Get(), StandardQuestDB::Island());
    SetStandardQuestButtonStuff(mainHubButtonForestQuest.Get(), StandardQuestDB::Forest());
    SetStandardQuestButtonStuff(mainHubButtonCandyQuest.Get(), StandardQuestDB::Candy());
    if (auto* city = mainHubButtonCityQuest.Get()) {
        city->SetText(CityQuestController2::GetAreaName());
        city->SetFill(CityQuestController2::GetAreaFillBarValue());
    }
    if (auto* creatures = mainHubButtonCreatureQuest.Get()) {
        const CreaturesDB* db = CreaturesDB::Get();
        const int i = CreaturesSys::GetHighestAvailableCreature();
        // The index is checked before it is used on creatureItems. If there is no database or no
        // valid creature, the button keeps the text and fill it had.
        if (db && i >= 0 && i < db->GetNumTotalCreatures()) {
            const int progress = CreaturesSys::GetCreatureProgress(i);
            const int level = db->GetGrowLevelFromProgress(progress);
            creatures->SetText(db->creatureItems[static_cast<size_t>(i)].displayName + " " +
                               db->GetLevelDescription(level));
            creatures->SetFill(CreaturesSys::Creature_GetCurrentBarLevel(progress, level));
        }
    }
}

void UI_MainHubController::WriteBalances() {
    if (auto* funfair = mainHubButtonFunfair.Get())
        funfair->SetText(std::to_string(CurrencySys::GetCurrency(CurrencyType::FunFairTokens)));
    if (auto* highRoller = mainHubButtonHighRoller.Get())
        highRoller->SetText(std::to_string(CurrencySys::GetCurrency(CurrencyType::HighRoller)));
}

void UI_MainHubController::OverlayPopped(std::string overlayName) {
    // Only closing the settings overlay triggers a refresh. UpdateInfo then hides the buttons and
    // rewrites the labels from the values held at that time, without waiting for the downloads
    // started here.
    if (overlayName != SystemConsts::scene_settings_overlay) return;
    LoadPlayfabStuff();
    for (ButtonLock* lock : eng::FindObjectsOfType<ButtonLock>()) lock->RefreshLock();
    StartCoroutine(UpdateInfo());
}

void UI_MainHubController::GoTo(const DefRef<StorylineNode>& node, const std::string& scene,
                                std::function<void()> alsoDo) {
    // The scene and the extra step are captured by value, as the action may run after this call
    // has returned. The transfer data is cleared first, so whatever alsoDo sets up is still there
    // when the screen starts.
    GoToOrShowStoryline(genericUI.Get(), node.Get(), [scene, alsoDo] {
        ScreenTransfer::Clear();
        if (alsoDo) alsoDo();
        GlobalUIController::StartScreen(scene, true);
    });
}

void UI_MainHubController::IslandQuestPressed() { GoTo(storylineIslandFirstTime, SystemConsts::scene_island_quest); }
void UI_MainHubController::CandyQuestPressed() { GoTo(storylineCandyQuestFirstTime, SystemConsts::scene_candy_quest); }
void UI_MainHubController::ForestQuestPressed() { GoTo(storylineForestFirstTime, SystemConsts::scene_forest_quest); }
void UI_MainHubController::CityQuestPressed() { GoTo(storylineCityQuestFirstTime, SystemConsts::scene_city_quest); }
void UI_MainHubController::CreatureQuestPressed() {
    GoTo(storylineCreatureQuestFirstTime, SystemConsts::scene_creature_quest);
}
void UI_MainHubController::AlbumsPressed() { GoTo(storylineAlbumsFirstTime, SystemConsts::scene_album_quest); }
void UI_MainHubController::FunFairPressed() { GoTo(storylineFunfairFirstTime, SystemConsts::scene_funfair_hub); }
void UI_MainHubController::HighRollerBingoPressed() {
    GoTo(storylineHRBingoFirstTime, SystemConsts::scene_highroller_hub,
         [] { BingoGameplaySettings::mode = GameplayMode::HighRoller_Standard; });
}
void UI_MainHubController::IngotQuestPressed() { GoTo(storylineIngotQuestFirstTime, SystemConsts::scene_ingot_quest); }
void UI_MainHubController::SocialHubPressed() { GoTo(storylineSocialHubFirstTime, SystemConsts::scene_social_hub); }
void UI_MainHubController::PhotosPressed() { GoTo(storylinePhotosFirstTime, SystemConsts::scene_view_photos); }

void UI_MainHubController::NewVersionPressed() { GameVars::NewVersionPressed(true, "mainhub"); }

void UI_MainHubController::Update() {
    if (!eng::Input::GetKeyDown(eng::KeyCode::Escape)) return;
    UI_GenericSetup* g = genericUI.Get();
    // One question at a time: a second press while it is up would stack another over it.
    if (!g || quitPopupOpen_) return;
    quitPopupOpen_ = true;
    eng::Ref<UI_MainHubController> self(this);
    g->AddYesNoPopup(kQuitTitle, [self](UI_DialogResult result) {
        // Cleared for either answer, so Escape can ask again after a No. The Ref covers a hub that
        // closed while the question was up; quitting does not depend on it.
        if (auto* s = self.Get()) s->quitPopupOpen_ = false;
        if (result == UI_DialogResult::Yes) eng::Application::Quit();
    });
}

void UI_MainHubController::OnDestroy() {
    // Changes the save state in memory only; no save is started here.
    if (scrollPos_) GameVars::saveState.menuState.scrollPos_mainHub = *scrollPos_;
}
