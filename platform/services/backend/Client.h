#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/services/backend/Error.h"
#include "platform/services/backend/Records.h"
#include "platform/services/backend/Transport.h"

namespace svc::backend {

// The game's way to its backend. Every call is asynchronous: its result or its error is handed to
// the callback by the frame loop on a later frame, never inside the call. Callbacks may be empty.
// A successful login changes the session for every call made after its result has arrived.
class Client {
public:
    template <class T>
    using OnResult = std::function<void(const T&)>;
    using OnError = std::function<void(const Error&)>;

    explicit Client(std::shared_ptr<Transport> transport = nullptr);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The process-wide client the game talks through.
    static Client& Default();

    // A new way to the backend; the session is forgotten. Answers still due from the old transport
    // are dropped.
    void SetTransport(std::shared_ptr<Transport> transport);
    std::shared_ptr<Transport> GetTransport() const;

    // The backend title identifier: four hexadecimal characters. Logins send it. False (and the
    // identifier unchanged) for any other text.
    bool SetTitleId(const std::string& titleId);
    const std::string& TitleId() const;

    bool IsLoggedIn() const;
    const std::string& PlayFabId() const;
    const std::string& SessionTicket() const;
    void ForgetSession();
    // Calls sent whose answer has not been handed over yet.
    int InFlight() const;

    // Logins. A login without TitleId sends the client's.
    void LoginWithAndroidDeviceID(LoginWithAndroidDeviceIDRequest request, OnResult<LoginResult> onResult,
                                  OnError onError);
    void LoginWithIOSDeviceID(LoginWithIOSDeviceIDRequest request, OnResult<LoginResult> onResult, OnError onError);
    void LoginWithCustomID(LoginWithCustomIDRequest request, OnResult<LoginResult> onResult, OnError onError);
    void LoginWithFacebook(LoginWithFacebookRequest request, OnResult<LoginResult> onResult, OnError onError);

    // Links and unlinks of login identities of the logged-in account.
    void LinkAndroidDeviceID(const LinkAndroidDeviceIDRequest& request, OnResult<EmptyResult> onResult,
                             OnError onError);
    void UnlinkAndroidDeviceID(const UnlinkAndroidDeviceIDRequest& request, OnResult<EmptyResult> onResult,
                               OnError onError);
    void LinkIOSDeviceID(const LinkIOSDeviceIDRequest& request, OnResult<EmptyResult> onResult, OnError onError);
    void UnlinkIOSDeviceID(const UnlinkIOSDeviceIDRequest& request, OnResult<EmptyResult> onResult, OnError onError);
    void LinkCustomID(const LinkCustomIDRequest& request, OnResult<EmptyResult> onResult, OnError onError);
    void UnlinkCustomID(const UnlinkCustomIDRequest& request, OnResult<EmptyResult> onResult, OnError onError);
    void LinkFacebookAccount(const LinkFacebookAccountRequest& request, OnResult<EmptyResult> onResult,
                             OnError onError);
    void UnlinkFacebookAccount(OnResult<EmptyResult> onResult, OnError onError);

    // Profile and account.
    void GetPlayerProfile(const GetPlayerProfileRequest& request, OnResult<GetPlayerProfileResult> onResult,
                          OnError onError);
    void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                    OnResult<UpdateUserTitleDisplayNameResult> onResult, OnError onError);
    void UpdateAvatarUrl(const UpdateAvatarUrlRequest& request, OnResult<EmptyResult> onResult, OnError onError);
    void AddOrUpdateContactEmail(const AddOrUpdateContactEmailRequest& request, OnResult<EmptyResult> onResult,
                                 OnError onError);

    // The combined download.
    void GetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request,
                               OnResult<GetPlayerCombinedInfoResult> onResult, OnError onError);

    // Player data and title data.
    void GetUserData(const GetUserDataRequest& request, OnResult<GetUserDataResult> onResult, OnError onError);
    void GetUserReadOnlyData(const GetUserDataRequest& request, OnResult<GetUserDataResult> onResult, OnError onError);
    void UpdateUserData(const UpdateUserDataRequest& request, OnResult<UpdateUserDataResult> onResult, OnError onError);
    void GetTitleData(const GetTitleDataRequest& request, OnResult<GetTitleDataResult> onResult, OnError onError);

    // Catalog, inventory and purchases.
    void GetCatalogItems(const GetCatalogItemsRequest& request, OnResult<GetCatalogItemsResult> onResult,
                         OnError onError);
    void GetUserInventory(OnResult<GetUserInventoryResult> onResult, OnError onError);
    void PurchaseItem(const PurchaseItemRequest& request, OnResult<PurchaseItemResult> onResult, OnError onError);
    void ConsumeItem(const ConsumeItemRequest& request, OnResult<ConsumeItemResult> onResult, OnError onError);
    void ValidateGooglePlayPurchase(const ValidateGooglePlayPurchaseRequest& request,
                                    OnResult<ValidateGooglePlayPurchaseResult> onResult, OnError onError);
    void GetContentDownloadUrl(const GetContentDownloadUrlRequest& request,
                               OnResult<GetContentDownloadUrlResult> onResult, OnError onError);

    // Statistics and leaderboards.
    void GetPlayerStatistics(const GetPlayerStatisticsRequest& request, OnResult<GetPlayerStatisticsResult> onResult,
                             OnError onError);
    void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request, OnResult<EmptyResult> onResult,
                                OnError onError);
    void GetLeaderboard(const GetLeaderboardRequest& request, OnResult<GetLeaderboardResult> onResult, OnError onError);
    void GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                    OnResult<GetLeaderboardResult> onResult, OnError onError);

    // Friends.
    void AddFriend(const AddFriendRequest& request, OnResult<AddFriendResult> onResult, OnError onError);
    void RemoveFriend(const RemoveFriendRequest& request, OnResult<EmptyResult> onResult, OnError onError);
    void GetFriendsList(const GetFriendsListRequest& request, OnResult<GetFriendsListResult> onResult, OnError onError);

    // A server-side function by name. A function that fails on the backend still answers through
    // onResult: the result then carries the script's error.
    void ExecuteCloudScript(const ExecuteCloudScriptRequest& request, OnResult<ExecuteCloudScriptResult> onResult,
                            OnError onError);

    // Telemetry, server time, segments, push.
    void WriteTelemetryEvents(const WriteEventsRequest& request, OnResult<WriteEventsResponse> onResult,
                              OnError onError);
    void GetTime(OnResult<GetTimeResult> onResult, OnError onError);
    void GetTitleNews(const GetTitleNewsRequest& request, OnResult<GetTitleNewsResult> onResult, OnError onError);
    void WritePlayerEvent(const WriteClientPlayerEventRequest& request, OnResult<WriteEventResponse> onResult,
                          OnError onError);
    // Trades of items between players.
    void GetPlayerTrades(const GetPlayerTradesRequest& request, OnResult<GetPlayerTradesResponse> onResult,
                         OnError onError);
    void OpenTrade(const OpenTradeRequest& request, OnResult<OpenTradeResponse> onResult, OnError onError);
    void GetPlayerSegments(OnResult<GetPlayerSegmentsResult> onResult, OnError onError);
    void AndroidDevicePushNotificationRegistration(const AndroidDevicePushNotificationRegistrationRequest& request,
                                                   OnResult<EmptyResult> onResult, OnError onError);

    struct State;  // shared with the answers in flight

private:
    std::shared_ptr<State> state_;
};

}  // namespace svc::backend
