#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/state/StatisticUpdate.h"

// Only declarations here: this header is included almost everywhere, so the records behind the
// statics are included by the files that use them, and a record edit rebuilds only those.
struct AppsFlyerData;
struct DataVersioning;
struct GameVersionDef;
struct IngameNotification;
struct LeaderboardPrizeTableDef;
struct LeaderboardPrizeTablesDef;
struct LootBoxWinDef;
struct RemoteDebugSetting;
struct SaveState_GameVars;
struct VoucherReferrals;
class PlayFabCustomEvent_customevent_lootbox;
class PlayFabLoginService;
enum class FTUE_step;
enum class PlayFabCustomEvent_customevent_lootbox_category;
enum class PlayFabCustomEvent_social_function;
namespace eng {
class DateTime;
class TimeSpan;
}  // namespace eng
namespace svc::backend {
struct CatalogItem;
}  // namespace svc::backend
struct SelfieCamDef;

// The static hub of the running game's state: the one live save-state tree, the values the backend
// fills at login, and the helpers every screen uses. Everything runs on the frame-loop thread.
class GameVars {
public:
    static constexpr const char* chunkName = "GameVars";
    static constexpr int saveFileVersion = 1;
    static constexpr int loadFileVersion = 1;

    static AppsFlyerData appsFlyerData;
    static std::optional<std::string> advertisingID;
    static int currentABValue;
    static int totalValueToDateInUSD;  // lifetime spend in US dollars
    // The login service of the title screen and the social link; lives for the whole process.
    static PlayFabLoginService loginService;
    static int FTUE_version;
    static VoucherReferrals successfulReferrals;
    static DataVersioning dataVersioning;
    static LeaderboardPrizeTablesDef leaderboardPrizeTables;
    static GameVersionDef requiredGameVersion;
    static std::optional<RemoteDebugSetting> remoteDebugSetting;
    static std::vector<IngameNotification> ingameNotifications;
    // The server clock's anchor: the last downloaded server time and the unscaled time it came at.
    static eng::DateTime lastDownloadedServerDateTime;
    static bool hasDownloadedServerDateTime;
    static float appTimeWhenLastDownloaded;
    static std::vector<std::string> currentSegments;
    static bool originalResolutionSaved;
    static float origResW, origResH, realResW, realResH;
    static SaveState_GameVars saveState;

    static SaveState_GameVars& SaveState() { return saveState; }

    // The hub as at process start (tests; a restart of the game within one process).
    static void ResetRunState();

    // ---- saving ----
    // A fresh default tree with its starting content (cosmetic defaults, volumes, challenges, boosters).
    static void DoReset();
    static void LocalSave();
    static void LoadLocal();
    // Local save, then the save state to the backend, then the save-time statistics; the callback
    // (may be empty) runs once the statistics write has succeeded.
    static void LocalThenRemoteSave(std::function<void()> callback);
    // Brings saved indexes that look something up back into range (one log line per fix). Run after
    // every read of the tree from outside: the local file and the backend copy.
    static void ValidateSaveState();

    // ---- server time ----
    static eng::DateTime GetServerDateTimeNow();
    static int GetDaysSinceFirstLogin();
    static int GetHoursSinceFirstLogin();
    static eng::TimeSpan GetTimeSinceFirstPlay();
    // Whole days from 0001-01-01 to the server now: the day number of daily resets.
    static int GetServerAbsoluteDay();

    // ---- bet levels and costs (the current game mode's rules) ----
    static int GetBetLevelIndex();
    static int GetBetLevelNumber();
    static int GetBetLevelMaxIndex();
    static int GetHighestBetLevelUnlocked();
    static std::string GetNextBetlevelUnlockedAtText();
    static bool IsHigherBetLevelAvailable();
    // Products saturate at the int range instead of overflowing.
    static int GetCostToPlayPerCard();
    static int GetWinPerBingo();
    static int GetTotalCostToPlay();
    static int GetTotalCostToPlay(int numCardsIndex);
    static int GetHRCostPerPlayOneCard();
    static int GetTotalHRCostPerPlay();

    // ---- lifetime spend and VIP ----
    static int GetVIPLevel();
    static bool IsVIP();
    static bool CanShowBanners();
    static void ToggleVIPLevel();

    // ---- first-time-user experience ----
    static void LogFTUE(FTUE_step step);

    // ---- statistics ----
    static StatisticUpdateList CreateStatList() { return {}; }
    static void AddStatToList(StatisticUpdateList& list, const std::string& name, int value);
    static void PostSingleStat(const std::string& statName, int statValue);
    // After a real-money purchase: the price is the catalog item's price under the currency code
    // "RM" (0 when it has none).
    static void IncrementNumPurchasesStatAndSavestateStat(const svc::backend::CatalogItem& catalogItem, bool isInPopup);
    static void IncrementNumPurchasesStatAndSavestateStat(int rmPrice, bool isInPopup);
    static void UpdateDataVersioning();

    // ---- story popups ----
    static void SetStorylineBeenShown(const std::string& id);
    static bool HasStorylineBeenShown(const std::string& id);

    // ---- notifications and telemetry ----
    static void AddIngameNotification(const std::string& title, const std::string& body);
    static void SendSocialPlayfabEvent(PlayFabCustomEvent_social_function function);
    // Sends "vmr_lootbox" with the wins of one prize draw summed by currency code or item id, and
    // answers the event it sent. Currencies without a definition are left out.
    static PlayFabCustomEvent_customevent_lootbox SendLootBoxEvent(
        const std::vector<LootBoxWinDef>& wins, PlayFabCustomEvent_customevent_lootbox_category category);
    // The game's store page; a setting of whoever operates the game.
    static std::string storePageAddress;
    // The store page to send players to: the setting, else the platform's store link for this app.
    static std::string GetStorePageAddress();
    static void NewVersionPressed(bool forced, const std::string& from);

    // ---- versions and build ----
    static int GetBuildNumber();
    static eng::DateTime GetBuildDateTime();
    static std::string GetBuildString();
    static bool IsLatestVersionAvailable();
    static bool IsLatestVersionForceUpgrade();
    static bool IsLatestVersionDebugOnly();
    static bool ShowButtonText() { return true; }

    // ---- remote debug ----
    static const std::optional<RemoteDebugSetting>& GetRemoteDebugSetting() { return remoteDebugSetting; }
    static void SetRemoteDebugSetting(std::optional<RemoteDebugSetting> s);
    static int GetRemoteDebugLevel();
    static void UpdateRemoteDebug();

    // ---- other ----
    static const LeaderboardPrizeTableDef* GetLeaderboardPrizeTableByStatName(const std::string& statName);
    static bool IsInSegment(const std::string& segment);
    // A photo spot opens once its map node is passed with the balance of the map's quest currency.
    static bool IsSelfieImageUnlocked(const SelfieCamDef& def);
    static void SetResolution(float level);
    static void SetFullFrameRate(bool full);
};
