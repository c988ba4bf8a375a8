/*
 * Connects the settings controls to GameVars::saveState in two phases: Start waits for the login,
 * then StartPostPlayfab fills the controls, attaches their listeners and shows the saved tab.
 * Slider listeners write straight through, while toggle listeners only record into changed_, which
 * OnDestroy copies back before it applies and saves the settings. Tab clicks end in ShowTab, which
 * owns currentTab_, the scroll positions and the saved tab index. Callbacks that touch the overlay
 * hold an eng::Ref and test it, since a login, popup or server answer can arrive after the overlay
 * has closed.
 */
#include "menus/UI_Settings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "backend/IngameLogin.h"
#include "backend/KXPlayFabWriteResult.h"
#include "backend/PlayFabCustomEvent_link_clicked.h"
#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "economy/CurrencySys.h"
#include "foundation/core/GlobalDatabase.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/GlobalUIController.h"
#include "foundation/ui/TabButtoner.h"
#include "menus/DebugLevelButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/services/social/SocialNetwork.h"
#include "platform/ui/LayoutGroup.h"
#include "progression/UnlocksDB.h"

void UI_Settings::Start() {
    eng::Ref<UI_Settings> self(this);
    LoginStart([self] {
        if (auto* s = self.Get()) s->StartPostPlayfab();
    });
}

// Runs once the login has called back. The order matters: controls get their saved values before
// their listeners are attached, so opening the overlay doesn't count as a change by the player.
void UI_Settings::StartPostPlayfab() {
    GenerateOverlayLoader();
    if (auto* g = uiGenericSetup.Get()) g->InitFromController();
    auto& s = GameVars::saveState.settings;
    AddSlider(slider_music.Get(), s.musicVolume, [](float v) { GameVars::saveState.settings.musicVolume = v; });
    AddSlider(slider_vo.Get(), s.voVolume, [](float v) { GameVars::saveState.settings.voVolume = v; });
    AddSlider(slider_sfx.Get(), s.sfxVolume, [](float v) { GameVars::saveState.settings.sfxVolume = v; });
    AddSlider(slider_callSpeed.Get(), s.callSpeedLevel,
              [](float v) { GameVars::saveState.settings.callSpeedLevel = v; });
    AddSlider(slider_vibration.Get(), s.vibrationLevel,
              [](float v) { GameVars::saveState.settings.vibrationLevel = v; });
    AddSlider(slider_quality.Get(), s.qualityLevel, [](float v) { GameVars::saveState.settings.qualityLevel = v; });
    AddSlider(slider_bingoAnimSpeed.Get(), s.bingoAnimSpeed,
              [](float v) { GameVars::saveState.settings.bingoAnimSpeed = v; });
    BindButtons();
    SetTogglesFromSaveState();
    if (auto* panel = userDetailsPanel.Get()) panel->InitFromController(uiGenericSetup.Get());
    scrollPositions.assign(kNumTabPositions, 1.0f);

    // Read before the tab group is set up, because a tab click ends in SetCurrentTab and
    // overwrites the saved index. With currentTab_ at -1, the first ShowTab has no outgoing view
    // whose scroll position it would store.
    const int savedTab = CurrentTab();
    currentTab_ = -1;
    eng::Ref<UI_Settings> self(this);
    TabButtoner::SetGroupClickedCallback(tabID, [self](TabButtoner* tab) {
        if (auto* st = self.Get()) st->TabClicked(tab);
    });
    TabButtoner::InitGroupAndSetTab(tabID, savedTab);
    if (currentTab_ != savedTab) ShowTab(savedTab);  // a tab without its button still shows its view

    SetFacebookButtonActive(false);
    SetDebugButtons();
    for (auto& mask : masks)
        if (auto* m = mask.Get()) m->SetActive(true);
    UpdateText();
    // A second listener besides the one from AddSlider, attached after the saved level was set, so
    // opening the overlay doesn't change the resolution. UpdateText follows SetResolution so that
    // the line shows the sizes after the change.
    if (auto* quality = slider_quality.Get())
        quality->onValueChanged.push_back([self](float v) {
            GameVars::SetResolution(v);
            if (auto* st = self.Get()) st->UpdateText();
        });
}

// The value is set before the listener is added, so this first set doesn't come back through
// action. A null slider is skipped, which lets a scene leave a control out. The listener reads the
// slider's own value when it fires and ignores the argument.
void UI_Settings::AddSlider(eng::Slider* slider, float initialValue, std::function<void(float)> action) {
    if (!slider) return;
    slider->SetValue(initialValue);
    eng::Ref<eng::Slider> ref(slider);
    slider->onValueChanged.push_back([ref, action](float) {
        if (auto* sl = ref.Get(); sl && action) action(sl->value());
    });
}

void UI_Settings::UpdateText() {
    auto* text = text_qualityInfo.Get();
    if (!text) return;
    // std::to_string gives six decimals, so the trailing zeros go first and then a bare point:
    // 1280 becomes "1280.000000", "1280." and "1280", while 0.5 becomes "0.5". The point stops the
    // erasing, so the zero of 1280 itself stays.
    auto f = [](float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    text->text = "real: " + f(GameVars::realResW) + "," + f(GameVars::realResH) + "  scaled: " + f(GameVars::origResW) +
                 "," + f(GameVars::origResH) + " current: " + std::to_string(eng::Application::screenWidth) + "," +
                 std::to_string(eng::Application::screenHeight);
}

void UI_Settings::TabClicked(TabButtoner* tab) {
    if (tab) ShowTab(tab->inGroupIndex);
}

// Switches the visible view and remembers the choice. An index past the end is clamped, so with 3
// views index 7 shows view 2. Calling it with the current tab is allowed: the scroll position is
// stored and put back around a layout rebuild, which is how callers refresh a tab whose contents
// changed.
void UI_Settings::ShowTab(int index) {
    const int count = static_cast<int>(scrollRects.size());
    if (count == 0) return;
    index = std::clamp(index, 0, count - 1);
    // Covers a call that comes before StartPostPlayfab has filled the list; 1.0 is the top of a
    // scroll view.
    if (scrollPositions.size() < static_cast<size_t>(kNumTabPositions)) scrollPositions.resize(kNumTabPositions, 1.0f);
    // The outgoing position has to be read before currentTab_ changes and the view is switched
    // off. Views from index kNumTabPositions on have no slot and are shown without restoring a
    // position.
    if (currentTab_ >= 0 && currentTab_ < count && currentTab_ < kNumTabPositions)
        if (auto* view = scrollRects[static_cast<size_t>(currentTab_)].Get())
            scrollPositions[static_cast<size_t>(currentTab_)] = view->verticalNormalizedPosition();
    currentTab_ = index;
    SetCurrentTab(index);
    for (int i = 0; i < count; ++i)
        if (auto* view = scrollRects[static_cast<size_t>(i)].Get()) view->gameObject()->SetActive(i == index);
    if (auto* view = scrollRects[static_cast<size_t>(index)].Get()) {
        // The normalized position is a fraction of the scrollable height, so the layout of the
        // newly activated view must be rebuilt first; otherwise the fraction would apply to an
        // outdated height.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(eng::AsRect(view->gameObject()));
        if (index < kNumTabPositions) view->SetVerticalNormalizedPosition(scrollPositions[static_cast<size_t>(index)]);
    }
}

// Steps through the views with its own counter, 0, 1, 2 and back to 0 with three of them. It
// leaves currentTab_, the saved tab and the scroll positions alone, so it isn't a replacement for
// ShowTab.
void UI_Settings::ShowNextTab() {
    const int count = static_cast<int>(scrollRects.size());
    if (count == 0) return;
    editorCurrentTab = (editorCurrentTab + 1) % count;
    for (int i = 0; i < count; ++i)
        if (auto* view = scrollRects[static_cast<size_t>(i)].Get())
            view->gameObject()->SetActive(i == editorCurrentTab);
}

// The clamp applies to the result only and the saved value stays as it is: a saved 7 with 4 views
// reads as 3. The zero count is handled apart because std::clamp needs a lower bound that isn't
// above the upper one.
int UI_Settings::CurrentTab() const {
    const int count = static_cast<int>(scrollRects.size());
    const int saved = GameVars::saveState.menuState.tab_settings;
    return count == 0 ? 0 : std::clamp(saved, 0, count - 1);
}

void UI_Settings::SetCurrentTab(int tab) { GameVars::saveState.menuState.tab_settings = tab; }

void UI_Settings::SetFacebookButtonActive(bool active) {
    if (auto* b = buttoner_LogOutOfFacebook.Get()) b->gameObject()->SetActive(active);
}

// Refreshes the remote debug state before reading the level. Any level but 0 shows the tab, while
// each marked button also needs the level to reach its own: at level 2, buttons marked 1 and 2
// show and one marked 3 is hidden.
void UI_Settings::SetDebugButtons() {
    GameVars::UpdateRemoteDebug();
    const int level = GameVars::GetRemoteDebugLevel();
    if (auto* tab = debugTabGO.Get()) tab->SetActive(level != 0);
    // The true includes inactive children; without it a button hidden by an earlier call would
    // never be found again when the level rises.
    for (auto* marker : gameObject()->GetComponentsInChildren<DebugLevelButton>(true))
        marker->gameObject()->SetActive(level >= marker->debugLevel);
}

void UI_Settings::BindButtons() {
    eng::Ref<UI_Settings> self(this);
    // The outer lambda may borrow self because it's used only inside this method. The click
    // callback copies the Ref, since it outlives the method. Buttons that aren't set are skipped,
    // and the assignment replaces any earlier callback instead of adding to it.
    auto bind = [&self](const eng::Ref<Buttoner>& b, void (UI_Settings::*handler)()) {
        if (auto* button = b.Get())
            button->clickedCallback = [self, handler] {
                if (auto* s = self.Get()) (s->*handler)();
            };
    };
    bind(buttoner_ShowRoadmap, &UI_Settings::ShowRoadmapPressed);
    bind(buttoner_ShowReleaseHistory, &UI_Settings::ShowReleaseHistoryPressed);
    bind(buttoner_ShowStats, &UI_Settings::ShowStatsPressed);
    bind(buttoner_VIPPlayers, &UI_Settings::ShowVIPPlayersPressed);
    bind(buttoner_ShowCredits, &UI_Settings::ShowCreditsPressed);
    bind(buttoner_playerProfile, &UI_Settings::PlayerProfileClicked);
    bind(buttoner_PrivacyPolicy, &UI_Settings::PrivacyPressed);
    bind(buttoner_SupportPage, &UI_Settings::SupportPressed);
    bind(buttoner_QuitGame, &UI_Settings::QuitGameClicked);
    bind(buttoner_LogOutOfFacebook, &UI_Settings::UnlinkFacebookClicked);
    bind(buttoner_DebugLog, &UI_Settings::DEBUG_ShowDebugLogPressed);
    bind(buttoner_GetCurrency, &UI_Settings::DEBUG_GetCurrencyPressed);
    bind(buttoner_UnlockUnlockables, &UI_Settings::DEBUG_UnlockUnlockablesPressed);
    bind(buttoner_UnlockShopItems, &UI_Settings::DEBUG_UnlockShopItemsPressed);
    bind(buttoner_ResetStats, &UI_Settings::DEBUG_ResetStatsPressed);
    bind(buttoner_ClearSave, &UI_Settings::DEBUG_ClearSavePressed);
    bind(buttoner_ClearCache, &UI_Settings::DEBUG_ClearCachePressed);
    bind(buttoner_PollServer, &UI_Settings::DEBUG_PollServerPressed);
    bind(buttoner_DownloadPlayerData, &UI_Settings::DEBUG_DownloadPlayerDataClicked);
    bind(buttoner_ToggleVIPView, &UI_Settings::DEBUG_ToggleVIPView_Pressed);
    bind(buttoner_NewFeatureTest1, &UI_Settings::DEBUG_NewFeaturePressed1);
    bind(buttoner_NewFeatureTest2, &UI_Settings::DEBUG_NewFeaturePressed2);
    bind(buttoner_SetABTestA, &UI_Settings::DEBUG_SetABTest_A_Pressed);
    bind(buttoner_SetABTestB, &UI_Settings::DEBUG_SetABTest_B_Pressed);
}

void UI_Settings::ShowRoadmapPressed() { StartOverlay(SystemConsts::scene_roadmap_overlay); }
void UI_Settings::ShowReleaseHistoryPressed() { StartOverlay(SystemConsts::scene_releases_overlay); }
void UI_Settings::ShowStatsPressed() { StartOverlay(SystemConsts::scene_stats); }
void UI_Settings::ShowVIPPlayersPressed() { StartOverlay(SystemConsts::scene_vip_board); }
void UI_Settings::ShowCreditsPressed() { StartOverlay(SystemConsts::scene_credits); }

void UI_Settings::PlayerProfileClicked() {
    // Cleared before the overlay starts, so that an ID left by an earlier profile view isn't
    // carried into this one.
    ScreenTransfer::viewProfilePlayerID.clear();
    StartOverlay(SystemConsts::scene_view_profile);
}

void UI_Settings::PrivacyPressed() {
    eng::Application::OpenURL(SystemConsts::url_privacyPolicy);
    PlayFabCustomEvent_link_clicked(PlayFabCustomEvent_link_clicked_id::PRIVACY_POLICY).Send();
}

void UI_Settings::SupportPressed() {
    eng::Application::OpenURL(SystemConsts::url_support);
    PlayFabCustomEvent_link_clicked(PlayFabCustomEvent_link_clicked_id::SUPPORT).Send();
}

void UI_Settings::QuitGameClicked() {
    // Saves before asking to quit, so this save doesn't depend on OnDestroy being reached during
    // shutdown.
    SaveData::LocalSaveAll();
    eng::Application::Quit();
}

void UI_Settings::UnlinkFacebookClicked() {
    eng::Log::Info("UnlinkFacebookClicked");
    eng::Ref<UI_Settings> self(this);
    // The network logout stands outside the null check, so it happens even if the overlay was
    // closed while the unlink was under way. Only the button and the tab refresh need the overlay.
    IngameLogin::Inst()->UnlinkFacebook([self] {
        if (auto* s = self.Get()) {
            s->SetFacebookButtonActive(false);
            s->ShowTab(s->CurrentTab());
        }
        svc::social::SocialNetwork::Current().LogOut();
    });
}

void UI_Settings::DEBUG_ShowDebugLogPressed() { StartOverlay(SystemConsts::scene_log_viewer); }

void UI_Settings::DEBUG_GetCurrencyPressed() {
    CurrencySys::AddCurrency(CurrencyType::Coins, 1000);
    CurrencySys::AddCurrency(CurrencyType::BingoTokens, 100);
    CurrencySys::AddCurrency(CurrencyType::FunFairTokens, 100);
    CurrencySys::AddCurrency(CurrencyType::HighRoller, 10);
    CurrencySys::AddCurrency(CurrencyType::Powerups, 100);
}

void UI_Settings::DEBUG_UnlockUnlockablesPressed() {
    if (const UnlocksDB* db = UnlocksDB::Get()) db->UnlockAll();
}

// Marks no item as owned; it raises the games-played count, so 25 becomes 10025, and each further
// press adds another 10000.
void UI_Settings::DEBUG_UnlockShopItemsPressed() { GameVars::saveState.progress.numGamesPlayed += 10000; }

void UI_Settings::DEBUG_ResetStatsPressed() {
    GameVars::saveState.stats.DoReset();
    GameVars::LocalSave();
    GameVars::LocalThenRemoteSave(nullptr);
}

// Nothing is cleared here; the popup's answer goes to ClearSaveCB. Without a generic setup there
// is no popup to confirm with, so the press does nothing.
void UI_Settings::DEBUG_ClearSavePressed() {
    UI_GenericSetup* setup = uiGenericSetup.Get();
    if (!setup) return;
    eng::Ref<UI_Settings> self(this);
    setup->AddYesNoPopup(kClearSaveTitle, [self](UI_DialogResult result) {
        if (auto* s = self.Get()) s->ClearSaveCB(result);
    });
}

// Any answer but Yes leaves everything as it was. Without a database the starting balances are
// skipped, but the reset still goes ahead.
void UI_Settings::ClearSaveCB(UI_DialogResult result) {
    if (result != UI_DialogResult::Yes) return;
    if (const GlobalDatabase* db = GlobalDatabase::Get()) {
        CurrencySys::SetCurrencyDebug(CurrencyType::BingoTokens, db->initialBingoTokens);
        CurrencySys::SetCurrencyDebug(CurrencyType::Coins, db->initialCoins);
        CurrencySys::SetCurrencyDebug(CurrencyType::FunFairTokens, db->initialFunFairTokens);
        CurrencySys::SetCurrencyDebug(CurrencyType::HighRoller, db->initialHighRollerTokens);
        CurrencySys::SetCurrencyDebug(CurrencyType::Powerups, db->initialPowerups);
    }
    GameVars::DoReset();
    // The local save and the upload wait for the currency download to call back. The callback
    // captures nothing from the overlay, so both still happen if the player closes the settings
    // meanwhile.
    PlayFabHelper::DownloadPlayerCurrencies_Always([] {
        GameVars::LocalSave();
        PlayFabHelper::StartWritePlayerInfo(nullptr);
    });
}

void UI_Settings::ClearCachedDownloads() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(eng::Application::persistentDataPath()) / "CachedDownloads";
    std::error_code ec;
    // symlink_status looks at the entry itself, where status would follow a link and report its
    // target. An error is treated like a missing folder, so nothing is deleted unless the type is
    // known.
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (ec || status.type() == fs::file_type::not_found) {
        eng::Log::Info("ClearCache: there is no " + folder.string() + " to clear");
        return;
    }
    // A link in the cache's place goes, never what it points at.
    if (status.type() != fs::file_type::directory) {
        eng::Log::Info("deleting " + folder.string());
        eng::Files::Delete(folder);
        return;
    }
    // This loop only logs the names of entries that aren't directories; the removal is the single
    // Delete after it. An entry whose type can't be read is just left out of the log.
    for (const fs::path& entry : eng::Files::ListFolder(folder)) {
        const fs::file_status s = fs::symlink_status(entry, ec);
        if (!ec && s.type() != fs::file_type::directory) eng::Log::Info("deleting " + entry.string());
    }
    eng::Files::Delete(folder);
}

void UI_Settings::DEBUG_ClearCachePressed() { ClearCachedDownloads(); }

void UI_Settings::DEBUG_PollServerPressed() {
    // Hidden while the request runs, so it can't be pressed again before the answer.
    if (auto* b = buttoner_PollServer.Get()) b->gameObject()->SetActive(false);
    eng::Ref<UI_Settings> self(this);
    PlayFabHelper::StartDownloadCombinedInfo_Timed(false, [self](const KXPlayFabWriteResult&) {
        auto* s = self.Get();
        if (!s) return;
        // Shown again before SetDebugButtons, so that the level check has the last word: if the
        // new level is too low for a marked button, it is hidden again. ShowTab then lays the tab
        // out anew. The result isn't examined, so this is the same for success and failure.
        if (auto* b = s->buttoner_PollServer.Get()) b->gameObject()->SetActive(true);
        s->SetDebugButtons();
        s->ShowTab(s->CurrentTab());
    });
}

void UI_Settings::DEBUG_DownloadPlayerDataClicked() {
    // The server time is requested from the callback, so it follows the combined download and
    // doesn't run alongside it.
    PlayFabHelper::StartDownloadCombinedInfo_Timed(
        true, [](const KXPlayFabWriteResult&) { PlayFabHelper::DownloadServerTime_Timed(); });
    GameVars::LocalSave();
}

void UI_Settings::DEBUG_ToggleVIPView_Pressed() {
    GameVars::ToggleVIPLevel();
    eng::Log::Info("VIP Mode Toggled");
}

void UI_Settings::DEBUG_NewFeaturePressed1() { GlobalUIController::StartScreen(SystemConsts::scene_candy_quest, true); }

namespace {
// Must match the length of changed_ and of the array from Toggles. One index ties the three
// together, so a new toggle needs an entry at the same position in each list.
constexpr int kNumToggles = 5;

// The saved field of each toggle, in the order of UI_Settings's toggle fields.
bool* SavedField(int i) {
    auto& s = GameVars::saveState.settings;
    bool* fields[kNumToggles] = {&s.horizCardLayout, &s.autoDaub, &s.fullFrameRate,
                                 &GameVars::saveState.debugSettings.showDebugBox, &s.useDauberSFX};
    // There is no range check; callers must pass 0 to kNumToggles - 1. Index 3, for example, is
    // showDebugBox, which lives in debugSettings and not with the other four, and pairs with
    // toggle_debugBox.
    return fields[i];
}
}  // namespace

std::array<const eng::Ref<eng::Toggle>*, 5> UI_Settings::Toggles() const {
    return {&toggle_horizCardLayout, &toggle_AutoDaub, &toggle_FrameRate, &toggle_debugBox, &toggle_useDauberSFX};
}

// Sets each toggle silently and then listens to it. The listener stores the latest state in
// changed_ and leaves the save state alone. Each call adds another listener, so this belongs to
// the one-time setup.
void UI_Settings::SetTogglesFromSaveState() {
    const auto toggles = Toggles();
    for (int i = 0; i < kNumToggles; ++i) {
        eng::Toggle* toggle = toggles[static_cast<size_t>(i)]->Get();
        if (!toggle) continue;
        toggle->SetIsOnWithoutNotify(*SavedField(i));
        eng::Ref<UI_Settings> self(this);
        toggle->onValueChanged.push_back([self, i](bool on) {
            if (auto* s = self.Get()) s->changed_[i] = on;
        });
    }
}

// Writes only toggles that reported a change; an empty entry leaves the saved field alone,
// including when the overlay closes before the login finished. A toggle switched on and off again
// writes its final value.
void UI_Settings::WriteTogglesToSaveState() const {
    for (int i = 0; i < kNumToggles; ++i)
        if (changed_[i]) *SavedField(i) = *changed_[i];
}

// The toggles are written first because the frame rate call reads fullFrameRate from the save
// state and the save must contain them. The owner's action comes last, when the settings are
// applied and saved.
void UI_Settings::OnDestroy() {
    WriteTogglesToSaveState();
    GameVars::SetResolution(GameVars::saveState.settings.qualityLevel);
    GameVars::SetFullFrameRate(GameVars::saveState.settings.fullFrameRate);
    SaveData::LocalSaveAll();
    // Moved to a local and cleared before the call, so the action can't run twice even if it leads
    // back here. The explicit nullptr is needed because a moved-from std::function isn't
    // guaranteed to be empty.
    if (auto action = std::move(onDestroyedAction)) {
        onDestroyedAction = nullptr;
        action();
    }
}
