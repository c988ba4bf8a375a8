#pragma once
#include <functional>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "backend/BackendText.h"
#include "backend/KXPlayFabWriteResult.h"
#include "backend/PFError.h"
#include "foundation/state/StatisticUpdate.h"
#include "platform/io/DateTime.h"
#include "platform/io/Json.h"
#include "platform/io/JsonTree.h"
#include "platform/services/backend/Client.h"
#include "platform/services/backend/Error.h"
#include "platform/services/backend/Records.h"
#include "backend/AddFacebookToLoginResult.h"

// The game's one way to its backend. It keeps the login state (player id, name, avatar, social
// link, friends, internet flag, last error), wraps every request the game makes with the game's
// callbacks, runs server-side functions, spawns the retrying writers, buffers telemetry and
// spreads the combined download into the game state. Everything runs on the frame-loop thread.
class PlayFabHelper {
public:
    using Error = svc::backend::Error;
    using Action = std::function<void()>;
    using WriteAction = std::function<void(const KXPlayFabWriteResult&)>;
    using ErrorAction = std::function<void(const Error&)>;
    template <class T>
    using ResultAction = std::function<void(const T&)>;

    // ---- state ----
    static inline std::string currentLoggedInPlayFabID;
    static inline std::string displayName;
    static inline std::optional<PFError> lastError;
    static inline bool isInternetAvailable = true;
    static inline std::optional<eng::DateTime> DownloadCatalog_LastTime;
    static inline std::optional<eng::DateTime> DownloadPlayerSegments_LastTime;
    static inline std::optional<eng::DateTime> DownloadServerTime_LastTime;
    static inline std::optional<eng::DateTime> DownloadInventoryAndCache_LastTime;
    static inline std::optional<eng::DateTime> StartDownloadCombinedInfo_LastTime;
    static inline std::string avatarURL;
    static inline std::vector<svc::backend::FriendInfo> localFriendsList;
    static inline bool facebookIsLinked = false;
    // The telemetry buffer: absent until the first event after a send.
    static inline std::optional<std::vector<svc::backend::EventContents>> telemetryEvents;
    static inline std::optional<eng::DateTime> GetActiveGameEventLastTime;

    static constexpr const char* kTelemetryNamespace = "custom.tollymere";
    static constexpr int kTelemetryBufferLimit = 10000;

    // Everything as at process start (tests; a restart within one process).
    static void ResetRunState();

    // ---- common steps ----
    // A request succeeded: the internet is there.
    static void RequestComplete();
    // Records the error as the last one; the internet counts as there unless the request never
    // reached the backend (HTTP 400).
    static void CheckError(const Error& error, std::source_location where = std::source_location::current());
    // True for an error of a request that never reached the backend: the only kind worth resending.
    static bool CheckRepeatableError(const Error& error);
    static void LogError(const std::string& text);
    static void LogInfoAlways(const std::string& text);
    static void LogInfo(const std::string&) {}
    static void ClearError() { lastError.reset(); }

    static bool IsLoggedIn();
    static const std::string& GetCurrentLoggedInPlayFabID() { return currentLoggedInPlayFabID; }
    static const std::string& GetDisplayName() { return displayName; }
    static void SetDisplayName(const std::string& name) { displayName = name; }
    static bool IsInternetAvailable() { return isInternetAvailable; }
    static void SetInternetAvailable(bool available) { isInternetAvailable = available; }
    static const std::vector<svc::backend::FriendInfo>& GetLocalFriendsList() { return localFriendsList; }
    static bool IsFacebookLinkedToAccount() { return facebookIsLinked; }
    // The social network's client is initialised and logged in.
    static bool IsFacebookReady();
    static std::string CreateGuestName() { return "Guest_" + currentLoggedInPlayFabID; }
    static std::vector<std::string> GetFacebookLoginStrings() { return {"public_profile", "email", "user_friends"}; }

    // ---- profile and account ----
    // Names of 2 characters or fewer get "AAA" in front; names over 25 are cut to 24.
    static std::string AdjustDisplayName(const std::string& name);
    static void WriteDisplayNameToPlayfab(const std::string& name, Action callback, bool updateLocalName);
    static void SetAvatarURLAndUpdateServer(const std::string& url, Action callback);
    // action gets the profile result, or none after an error.
    static void Login_GetPlayerProfile(std::function<void(const svc::backend::GetPlayerProfileResult*)> action);
    static void UpdateContactEmail(const std::string& email);
    // Reads the player's e-mail address from the social network and stores it as the contact address.
    static void UpdateContactEmailFromFacebook();
    // Logs in to the social network and links that login to the account; resultCB hears once.
    static void AddFacebookToLogin(std::function<void(const AddFacebookToLoginResult&)> resultCB);

    // ---- operations no screen calls yet ----
    // A reachability probe (the title news): callback(true) on an answer, (false) after an error.
    static void UpdateIsInternetAvailable(std::function<void(bool)> callback);
    // One player event with this name and JSON body, when logged in.
    static void SendCustomEvent(const std::string& eventName, const nlohmann::json& body);
    // The player's trades, every status, logged.
    static void GetTrades();
    // Offers one owned item instance to one other player; the outcome is logged.
    static void OpenTrade(const std::string& allowedPlayerID, const std::string& inventoryItemID);
    // "<trade id> opened at <date> <first offered catalog item>"
    static std::string GetTradeString(const svc::backend::TradeInfo& trade);

    // ---- server-side functions ----
    // A script that fails on the backend still arrives through done: its result carries the error.
    static void ExecuteCloudScript(const std::string& functionName, eng::json::Tree parameter,
                                   ResultAction<svc::backend::ExecuteCloudScriptResult> done, ErrorAction onError);
    template <class Params>
    static void ExecuteCloudScript(const std::string& functionName, const Params& parameter,
                                   ResultAction<svc::backend::ExecuteCloudScriptResult> done, ErrorAction onError) {
        eng::json::Tree j;
        eng::json::Write(j, parameter);
        ExecuteCloudScript(functionName, std::move(j), std::move(done), std::move(onError));
    }
    // Reads a function's result into a fresh record: false, with one log line naming `what`, when
    // there is no result or it does not fit (out is then left as it was).
    template <class T>
    static bool ReadFunctionResult(const svc::backend::ExecuteCloudScriptResult& result, T& out,
                                   const std::string& what);

    // ---- economy ----
    // callback(true, none) once the balances and inventory are downloaded again; (false, error) after an error.
    static void PurchaseUsingVC(const std::string& itemID, int assumedCost, const std::string& vcID,
                                std::function<void(bool, const Error*)> callback);
    static void ConsumeItem(const std::string& itemInstanceID, ResultAction<svc::backend::ConsumeItemResult> successCB,
                            ErrorAction errorCB);

    // ---- friends ----
    static void AddFriend(const std::string& playFabID, ResultAction<svc::backend::AddFriendResult> res,
                          ErrorAction err);
    static void RemoveFriend(const std::string& playFabID);

    // ---- retried writes (each one a PlayFabWriter object) ----
    static void StartWritePlayerInfo(WriteAction action);
    static void StartWritePlayerStatistics(StatisticUpdateList statList, WriteAction action);
    static void StartAddVirtualCurrency(const std::string& vcName, int amt, WriteAction action);
    static void StartSubtractVirtualCurrency(const std::string& vcName, int amt, WriteAction action);
    static void StartAwardItems(const std::string& uniqueID, int amount, WriteAction action);
    static void StartWritePlayerSingleInfo(const std::string& key, const std::string& json, WriteAction action);
    static void StartDownloadCombinedInfo_Timed(bool getSaveState, WriteAction action);
    // One write of the save state without retry (pause and quit). Nothing at all while not logged
    // in; otherwise action runs after success and error alike.
    static void WritePlayerInfoImmediately(Action action);

    // ---- push ----
    static void RegisterPushNotifications(const std::string& token);

    // ---- telemetry ----
    static void SendCustomTelemetryEvent(const std::string& eventName, const eng::json::Value& payload);
    static void SendRemainingTelemetryEvents();
    static void EDITOR_SendRemainingTelemetryEvents() {}
    // Key lengths plus text-value lengths of every buffered payload.
    static int MeasureTelemetryBuffer();
    // Telemetry writes sent and not yet answered.
    static int TelemetrySendsInFlight() { return telemetrySendsInFlight_; }

    // ---- downloads into the game state ----
    static void DownloadCatalog_Timed(Action doneCallback);
    static void DownloadUserInventoryAndCache_Timed(Action callback, bool required);
    static void DownloadUserInventoryAfterAction(ResultAction<svc::backend::GetUserInventoryResult> successCB,
                                                 ErrorAction errorCB);
    static void DownloadPlayerCurrencies_Always(Action finishedCallback);
    static void DownloadPlayerCurrenciesAndInventory_AfterAction(Action finishedCallback);
    static void DownloadServerTime_Timed();
    static void DownloadPlayerSegments_Timed();
    // callback gets each returned statistic of that name, or {name, 0, version 1} when none is.
    static void GetPlayerStatistic(const std::string& statName, ResultAction<svc::backend::StatisticValue> callback,
                                   Action errorCallback);
    // onComplete is not called after an error.
    static void GetDownloadUrl(const std::string& key, ResultAction<std::string> onComplete, bool throughCDN);
    static void FetchFriendsList(Action completedAction);
    static void GetActiveGameEvent_Timed(Action callback);
    // The top entries of a statistic's leaderboard with display names and avatar addresses.
    static void DownloadLeaderboard(const std::string& statName, int maxCount,
                                    ResultAction<svc::backend::GetLeaderboardResult> onSuccess, ErrorAction onError);
    // The entries around the signed-in player, with the same profile fields, logs and callbacks.
    static void DownloadLeaderboardAroundPlayer(const std::string& statName, int maxCount,
                                                ResultAction<svc::backend::GetLeaderboardResult> onSuccess,
                                                ErrorAction onError);
    static void SetABTestValue(Action callback);

    // True when a last-load time is stored and less than span has passed since it.
    static bool TestShouldSkipLoadTimedItem(const std::optional<eng::DateTime>& lastTime, eng::TimeSpan span);
    // Moves a stored last-load time to now; an empty one stays empty.
    static void SetLastLoadedItem(std::optional<eng::DateTime>& lastTime);

    // ---- handlers of the combined download ----
    // The whole sequence, in order, over one answer's payload.
    static void HandleCombinedInfo(const svc::backend::GetPlayerCombinedInfoResultPayload& payload, bool getSaveState);
    using DataMap = std::map<std::string, svc::backend::UserDataRecord>;
    using TitleDataMap = std::map<std::string, std::string>;
    static void HandleSaveState(const DataMap& userData);
    static void HandleAccountInfo(const std::optional<svc::backend::UserAccountInfo>& accountInfo);
    static void HandlePlayerProfile(const std::optional<svc::backend::PlayerProfileModel>& profile);
    static void HandlePlayerCurrency(const std::map<std::string, int>& currencies);
    static void HandlePlayerStatistics(const std::vector<svc::backend::StatisticValue>& statistics);
    static void HandleUserInventory(const std::vector<svc::backend::ItemInstance>& inventory);
    static void HandleTitleRemoteSettings(const TitleDataMap& titleData);
    static void HandleTitleLootBoxes(const TitleDataMap& titleData);
    static void HandleTitleLeaderboardPrizeTables(const TitleDataMap& titleData);
    static void HandleTitleVersioning(const TitleDataMap& titleData);
    static void HandleDataVersioning(const TitleDataMap& titleData);
    static void HandlePlayerRemoteDebug(const DataMap& userData);
    static void HandlePlayerReadOnlyData_Referrals(const DataMap& readOnlyData);

    // A title-data container's time stamp (a 64-bit date value) is strictly later than this build.
    static bool IsNewerThanBuild(int64_t timeStamp);

    static svc::backend::Client& Client() { return svc::backend::Client::Default(); }
    static svc::backend::GetPlayerCombinedInfoRequestParams CombinedInfoRequestParams();

private:
    static ResultAction<svc::backend::GetLeaderboardResult> LeaderboardSuccess(
        ResultAction<svc::backend::GetLeaderboardResult> onSuccess);
    static ErrorAction LeaderboardError(ErrorAction onError,
                                        std::source_location where = std::source_location::current());

    static inline int telemetrySendsInFlight_ = 0;
};

template <class T>
bool PlayFabHelper::ReadFunctionResult(const svc::backend::ExecuteCloudScriptResult& result, T& out,
                                       const std::string& what) {
    if (result.FunctionResult.is_null()) {
        LogError(what + ": the function gave no result");
        return false;
    }
    return BackendText::ReadTree(what + "'s result", result.FunctionResult, out);
}
