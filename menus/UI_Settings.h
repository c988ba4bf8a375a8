#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_DialogResult.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "foundation/ui/UI_Overlay_Base.h"
#include "menus/SettingsUserDetailsPanel.h"
#include "platform/ui/Selectable.h"

class TabButtoner;

// The settings overlay. Sliders write the save state at once; its toggles act on it only when the
// overlay closes; closing also applies the display settings, saves locally and runs the owner's
// close action (the bingo game resumes through it). A tab of debug actions shows for players
// granted a remote debug level.
class UI_Settings : public UI_Overlay_Base {
public:
    static constexpr const char* kSceneName = "scene_settings_overlay";
    static constexpr int kNumTabPositions = 10;
    static constexpr const char* kClearSaveTitle = "Clear Save Data?";

    std::vector<eng::Ref<eng::ScrollRect>> scrollRects;  // one per tab
    int tabID = 0;                                       // the tab group
    eng::Ref<SettingsUserDetailsPanel> userDetailsPanel;
    eng::Ref<UI_GenericSetup> uiGenericSetup;
    eng::Ref<eng::GameObject> debugTabGO;
    std::vector<eng::Ref<eng::GameObject>> masks;
    eng::Ref<eng::Slider> slider_music;
    eng::Ref<eng::Slider> slider_vo;
    eng::Ref<eng::Slider> slider_sfx;
    eng::Ref<eng::Slider> slider_callSpeed;
    eng::Ref<eng::Slider> slider_vibration;
    eng::Ref<eng::Slider> slider_quality;
    eng::Ref<eng::Slider> slider_bingoAnimSpeed;
    eng::Ref<eng::Toggle> toggle_horizCardLayout;
    eng::Ref<eng::Toggle> toggle_AutoDaub;
    eng::Ref<eng::Toggle> toggle_FrameRate;
    eng::Ref<eng::Toggle> toggle_debugBox;
    eng::Ref<eng::Toggle> toggle_useDauberSFX;
    eng::Ref<eng::Text> text_qualityInfo;
    eng::Ref<Buttoner> buttoner_ShowRoadmap;
    eng::Ref<Buttoner> buttoner_ShowReleaseHistory;
    eng::Ref<Buttoner> buttoner_ShowStats;
    eng::Ref<Buttoner> buttoner_VIPPlayers;
    eng::Ref<Buttoner> buttoner_ShowCredits;
    eng::Ref<Buttoner> buttoner_playerProfile;
    eng::Ref<Buttoner> buttoner_PrivacyPolicy;
    eng::Ref<Buttoner> buttoner_SupportPage;
    eng::Ref<Buttoner> buttoner_QuitGame;
    eng::Ref<Buttoner> buttoner_LogOutOfFacebook;
    eng::Ref<Buttoner> buttoner_DebugLog;
    eng::Ref<Buttoner> buttoner_GetCurrency;
    eng::Ref<Buttoner> buttoner_UnlockUnlockables;
    eng::Ref<Buttoner> buttoner_UnlockShopItems;
    eng::Ref<Buttoner> buttoner_ResetStats;
    eng::Ref<Buttoner> buttoner_ClearSave;
    eng::Ref<Buttoner> buttoner_ClearCache;
    eng::Ref<Buttoner> buttoner_PollServer;
    eng::Ref<Buttoner> buttoner_DownloadPlayerData;
    eng::Ref<Buttoner> buttoner_ToggleVIPView;
    eng::Ref<Buttoner> buttoner_NewFeatureTest1;
    eng::Ref<Buttoner> buttoner_NewFeatureTest2;
    eng::Ref<Buttoner> buttoner_SetABTestA;
    eng::Ref<Buttoner> buttoner_SetABTestB;
    // Run once when the overlay closes; set by whoever opened it (may stay empty).
    std::function<void()> onDestroyedAction;
    std::vector<float> scrollPositions;  // per tab, while the overlay is open
    int editorCurrentTab = 0;

    void Start() override;
    void StartPostPlayfab();
    void OnDestroy() override;

    // Sets the slider to the saved value, then writes every change through action.
    void AddSlider(eng::Slider* slider, float initialValue, std::function<void(float)> action);
    void UpdateText();
    void TabClicked(TabButtoner* tab);
    void ShowTab(int index);
    void ShowNextTab();
    void SetFacebookButtonActive(bool active);
    void SetDebugButtons();
    // The saved tab, clamped to the tabs there are (the index comes from the save file).
    int CurrentTab() const;
    void SetCurrentTab(int tab);

    void ShowRoadmapPressed();
    void ShowReleaseHistoryPressed();
    void ShowStatsPressed();
    void ShowVIPPlayersPressed();
    void ShowCreditsPressed();
    void PlayerProfileClicked();
    void PrivacyPressed();
    void SupportPressed();
    void QuitGameClicked();
    void UnlinkFacebookClicked();
    void DEBUG_ShowDebugLogPressed();
    void DEBUG_GetCurrencyPressed();
    void DEBUG_UnlockUnlockablesPressed();
    void DEBUG_UnlockShopItemsPressed();
    void DEBUG_ResetStatsPressed();
    void DEBUG_ClearSavePressed();
    void ClearSaveCB(UI_DialogResult result);
    void DEBUG_ClearCachePressed();
    void DEBUG_PollServerPressed();
    void DEBUG_DownloadPlayerDataClicked();
    void DEBUG_ToggleVIPView_Pressed();
    void DEBUG_NewFeaturePressed1();
    void DEBUG_NewFeaturePressed2() {}
    void DEBUG_SetABTest_A_Pressed() {}
    void DEBUG_SetABTest_B_Pressed() {}

    // The toggles from the saved values, and the player's changes back into them.
    void SetTogglesFromSaveState();
    void WriteTogglesToSaveState() const;

    // Deletes the data folder's image cache; only files and links that lie in it go, a link is
    // never followed. One line when there is no cache folder.
    static void ClearCachedDownloads();

private:
    void BindButtons();
    // What the player set on each toggle, in the order of the fields above. Kept here because
    // the toggles, children of the overlay, are gone by the time the overlay's OnDestroy runs.
    std::optional<bool> changed_[5];
    std::array<const eng::Ref<eng::Toggle>*, 5> Toggles() const;
    int currentTab_ = -1;
};
