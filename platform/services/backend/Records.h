/*
 * Defines the plain value types that carry the data of backend calls, in and out. They are
 * aggregates with public fields and defaults; apart from the comparison on UtcTime they have no
 * behaviour and check nothing, so the code that fills or reads a record must keep its rules. A
 * value that may be absent is usually a std::optional, while strings, lists and maps show absence
 * only by being empty. The same parts recur: the login requests and the combined download share
 * one set of parameters and one payload, and a profile view is chosen by the same constraints
 * wherever a profile is returned.
 */
#pragma once
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Request and result records of the backend client. Field names are the backend's own, because
// they are what travels on the wire and what the game's code names.
namespace svc::backend {

// A moment in UTC, as milliseconds since 1970-01-01 00:00.
struct UtcTime {
    // Signed, so a moment before 1970 is negative; 1500 is one and a half seconds after the epoch.
    // The default 0 is a real moment and not "no time", which is why times that may be absent are
    // held as std::optional<UtcTime>.
    int64_t unixMs = 0;
    // The defaulted operator also brings a defaulted ==, so all six comparisons work. It compares
    // member by member in declaration order, so a field added to this struct would become part of
    // the ordering.
    auto operator<=>(const UtcTime&) const = default;
};

enum class UserDataPermission { Private, Public };
// Unknown comes first and so has the value 0, which makes a value-initialized provider Unknown
// rather than a real login kind.
enum class LoginIdentityProvider { Unknown, Custom, AndroidDevice, IOSDevice, Facebook };
enum class CloudScriptRevisionOption { Live, Latest, Specific };

// Two distinct types although both are empty, so templates and overloads can still tell a request
// from a result.
struct EmptyRequest {};
struct EmptyResult {};

// ---- Profiles and accounts ----

struct PlayerProfileViewConstraints {
    // Each flag starts false, so a default-constructed view asks for no optional part of the
    // profile. PlayerId in PlayerProfileModel has no flag here.
    bool ShowAvatarUrl = false;
    bool ShowCreated = false;
    bool ShowDisplayName = false;
    bool ShowLastLogin = false;
    bool ShowLinkedAccounts = false;
    bool ShowStatistics = false;
    // Spelled "Usd" here but "USD" in PlayerProfileModel. As field names travel on the wire, the
    // two spellings must not be unified for neatness.
    bool ShowTotalValueToDateInUsd = false;
    bool ShowValuesToDate = false;
};

struct LinkedPlatformAccountModel {
    LoginIdentityProvider Platform = LoginIdentityProvider::Unknown;
    std::string PlatformUserId;
};

struct StatisticModel {
    std::string Name;
    int Value = 0;
    // Signed here but uint32_t in StatisticValue; a version above 2147483647 would turn negative
    // when converted to this field.
    int Version = 0;
};

struct ValueToDateModel {
    std::string Currency;     // ISO currency code of real-money purchases
    uint32_t TotalValue = 0;  // in the currency's smallest unit
};

// The optional fields can say "not given"; an empty AvatarUrl or Statistics cannot tell a part
// that was not asked for from one that has no content.
struct PlayerProfileModel {
    std::string PlayerId;
    std::string DisplayName;
    std::string AvatarUrl;
    std::optional<UtcTime> Created;
    std::optional<UtcTime> LastLogin;
    std::vector<LinkedPlatformAccountModel> LinkedAccounts;
    std::vector<StatisticModel> Statistics;
    // 1999 stands for 19.99 dollars. Format from the integer and divide only for display, so sums
    // stay exact.
    std::optional<uint32_t> TotalValueToDateInUSD;  // US cents
    std::vector<ValueToDateModel> ValuesToDate;
};

struct UserTitleInfo {
    std::string DisplayName;
    std::string AvatarUrl;
    UtcTime Created;
    std::optional<UtcTime> LastLogin;
};
struct UserPrivateAccountInfo {
    std::string Email;
};
struct UserCustomIdInfo {
    std::string CustomId;
};
struct UserAndroidDeviceInfo {
    std::string AndroidDeviceId;
};
struct UserIosDeviceInfo {
    std::string IosDeviceId;
};
struct UserFacebookInfo {
    std::string FacebookId;
    std::string FullName;
};

// Created is the only time that is present at this level; each section below it may be absent and
// must be tested before use, since dereferencing an empty optional is undefined behaviour.
// TitleInfo carries its own Created, separate from this one.
struct UserAccountInfo {
    std::string PlayFabId;
    UtcTime Created;
    std::optional<UserTitleInfo> TitleInfo;
    std::optional<UserPrivateAccountInfo> PrivateInfo;
    std::optional<UserCustomIdInfo> CustomIdInfo;
    std::optional<UserAndroidDeviceInfo> AndroidDeviceInfo;
    std::optional<UserIosDeviceInfo> IosDeviceInfo;
    std::optional<UserFacebookInfo> FacebookInfo;
};

// ---- Data, inventory, catalog, statistics ----

struct UserDataRecord {
    std::string Value;
    UtcTime LastUpdated;
    // A record filled without naming a permission stays Private, so forgetting to set it hides the
    // value instead of showing it to other players.
    UserDataPermission Permission = UserDataPermission::Private;
};

// ItemId names the catalog entry and ItemInstanceId this one possession of it, so several
// instances can share an ItemId. ConsumeItemRequest takes the instance id.
struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    std::string DisplayName;
    std::string CatalogVersion;
    std::optional<UtcTime> PurchaseDate;
    std::optional<UtcTime> Expiration;  // none for an instance that never expires
    // No value is distinct from 0: test has_value() before comparing, because value_or(0) would
    // make an item without a use count look used up.
    std::optional<int> RemainingUses;
    std::optional<int> UsesIncrementedBy;
    std::string BundleParent;
    std::string UnitCurrency;
    uint32_t UnitPrice = 0;
    std::map<std::string, std::string> CustomData;
};

struct CatalogItemBundleInfo {
    std::vector<std::string> BundledItems;
    std::vector<std::string> BundledResultTables;
    std::map<std::string, uint32_t> BundledVirtualCurrencies;
};

struct CatalogItemConsumableInfo {
    std::optional<uint32_t> UsageCount;
};

struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string CatalogVersion;
    std::string DisplayName;
    std::string Description;
    std::vector<std::string> Tags;
    std::map<std::string, uint32_t> VirtualCurrencyPrices;  // "RM" is the real-money price
    std::optional<CatalogItemBundleInfo> Bundle;
    std::optional<CatalogItemConsumableInfo> Consumable;
    // One string here, whereas ItemInstance::CustomData is a map of strings; the two cannot be
    // copied into each other directly.
    std::string CustomData;
    bool IsStackable = false;
    bool IsTradable = false;
    std::string ItemImageUrl;
};

struct StatisticValue {
    std::string StatisticName;
    int Value = 0;
    uint32_t Version = 0;
};

struct StatisticUpdate {
    std::string StatisticName;
    int Value = 0;
    std::optional<uint32_t> Version;
};

// ---- The combined download ----

struct GetPlayerCombinedInfoRequestParams {
    // Each part has its own flag because an empty key list cannot mean "nothing": with
    // UserDataKeys empty, the flag set asks for every key and the flag clear asks for none.
    bool GetUserAccountInfo = false;
    bool GetUserInventory = false;
    bool GetUserVirtualCurrency = false;
    bool GetUserData = false;
    std::vector<std::string> UserDataKeys;  // empty: every key
    bool GetUserReadOnlyData = false;
    std::vector<std::string> UserReadOnlyDataKeys;
    bool GetTitleData = false;
    std::vector<std::string> TitleDataKeys;
    bool GetPlayerStatistics = false;
    std::vector<std::string> PlayerStatisticNames;
    bool GetPlayerProfile = false;
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;
};

// Only AccountInfo and PlayerProfile can show that they are absent. For the lists and maps, the
// caller has to remember which flags it set to tell "not requested" from "empty".
struct GetPlayerCombinedInfoResultPayload {
    std::optional<UserAccountInfo> AccountInfo;
    std::vector<ItemInstance> UserInventory;
    std::map<std::string, int> UserVirtualCurrency;
    std::map<std::string, UserDataRecord> UserData;
    uint32_t UserDataVersion = 0;
    std::map<std::string, UserDataRecord> UserReadOnlyData;
    // Counted apart from UserDataVersion, so the two numbers must not be compared with each other.
    uint32_t UserReadOnlyDataVersion = 0;
    std::map<std::string, std::string> TitleData;
    std::vector<StatisticValue> PlayerStatistics;
    std::optional<PlayerProfileModel> PlayerProfile;
};

struct GetPlayerCombinedInfoRequest {
    std::string PlayFabId;  // empty: the logged-in player
    GetPlayerCombinedInfoRequestParams InfoRequestParameters;
};

struct GetPlayerCombinedInfoResult {
    std::string PlayFabId;
    std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload;
};

// ---- Logins and links ----

struct LoginWithAndroidDeviceIDRequest {
    std::string TitleId;  // empty: the client's title identifier
    std::string AndroidDevice;
    std::string OS;
    std::string AndroidDeviceId;
    bool CreateAccount = false;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
};

struct LoginWithIOSDeviceIDRequest {
    std::string TitleId;
    std::string DeviceModel;
    std::string OS;
    std::string DeviceId;
    bool CreateAccount = false;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
};

struct LoginWithCustomIDRequest {
    std::string TitleId;
    std::string CustomId;
    bool CreateAccount = false;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
};

struct LoginWithFacebookRequest {
    std::string TitleId;
    std::string AccessToken;
    bool CreateAccount = false;
    std::optional<GetPlayerCombinedInfoRequestParams> InfoRequestParameters;
};

struct LoginResult {
    std::string PlayFabId;
    std::string SessionTicket;
    bool NewlyCreated = false;
    std::optional<UtcTime> LastLoginTime;
    // The same payload type as in GetPlayerCombinedInfoResult, so one piece of code can take in
    // the player's data from either a login or a later download.
    std::optional<GetPlayerCombinedInfoResultPayload> InfoResultPayload;
};

struct LinkAndroidDeviceIDRequest {
    std::string AndroidDeviceId;
    std::string AndroidDevice;
    std::string OS;
    bool ForceLink = false;
};
struct UnlinkAndroidDeviceIDRequest {
    std::string AndroidDeviceId;  // empty: the linked one
};
struct LinkIOSDeviceIDRequest {
    std::string DeviceId;
    std::string DeviceModel;
    std::string OS;
    bool ForceLink = false;
};
struct UnlinkIOSDeviceIDRequest {
    std::string DeviceId;
};
struct LinkCustomIDRequest {
    std::string CustomId;
    bool ForceLink = false;
};
struct UnlinkCustomIDRequest {
    std::string CustomId;
};
struct LinkFacebookAccountRequest {
    std::string AccessToken;
    bool ForceLink = false;
};

// ---- Profile and account writes ----

struct GetPlayerProfileRequest {
    std::string PlayFabId;  // empty: the logged-in player
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;
};
struct GetPlayerProfileResult {
    std::optional<PlayerProfileModel> PlayerProfile;
};

struct UpdateUserTitleDisplayNameRequest {
    std::string DisplayName;
};
struct UpdateUserTitleDisplayNameResult {
    std::string DisplayName;
};
struct UpdateAvatarUrlRequest {
    std::string ImageUrl;
};
struct AddOrUpdateContactEmailRequest {
    std::string EmailAddress;
};

// ---- Player data and title data ----

struct GetUserDataRequest {
    std::string PlayFabId;          // empty: the logged-in player; another player's shows public keys only
    std::vector<std::string> Keys;  // empty: every key
};
struct GetUserDataResult {
    std::map<std::string, UserDataRecord> Data;
    uint32_t DataVersion = 0;
};

struct UpdateUserDataRequest {
    std::map<std::string, std::string> Data;
    std::vector<std::string> KeysToRemove;
    // One permission covers the whole request; keys that need different permissions have to go in
    // separate requests.
    std::optional<UserDataPermission> Permission;  // none: Private
};
struct UpdateUserDataResult {
    uint32_t DataVersion = 0;
};

struct GetTitleDataRequest {
    std::vector<std::string> Keys;
};
struct GetTitleDataResult {
    std::map<std::string, std::string> Data;
};

// ---- Catalog, inventory, purchases ----

struct GetCatalogItemsRequest {
    std::string CatalogVersion;
};
struct GetCatalogItemsResult {
    std::vector<CatalogItem> Catalog;
};

struct GetUserInventoryResult {
    std::vector<ItemInstance> Inventory;
    std::map<std::string, int> VirtualCurrency;
};

struct PurchaseItemRequest {
    std::string ItemId;
    std::string VirtualCurrency;
    // Signed, while catalog prices are uint32_t, so a catalog price above 2147483647 does not fit
    // here.
    int Price = 0;
    std::string CatalogVersion;
    std::string StoreId;
};
struct PurchaseItemResult {
    std::vector<ItemInstance> Items;
};

struct ConsumeItemRequest {
    std::string ItemInstanceId;
    int ConsumeCount = 1;
};
struct ConsumeItemResult {
    std::string ItemInstanceId;
    int RemainingUses = 0;
};

struct ValidateGooglePlayPurchaseRequest {
    // Kept as text rather than parsed JSON: a signature covers the exact bytes, and parsing and
    // writing the receipt again could change spacing or key order and break the match.
    std::string ReceiptJson;
    std::string Signature;
    std::string CurrencyCode;
    std::optional<uint32_t> PurchasePrice;  // in the currency's smallest unit
    std::string CatalogVersion;
};
struct ValidateGooglePlayPurchaseResult {
    std::vector<ItemInstance> Items;
};

struct GetContentDownloadUrlRequest {
    std::string Key;
    std::string HttpMethod;
    std::optional<bool> ThruCDN;
};
struct GetContentDownloadUrlResult {
    std::string URL;
};

// ---- Statistics and leaderboards ----

struct GetPlayerStatisticsRequest {
    std::vector<std::string> StatisticNames;  // empty: every statistic of the player
};
struct GetPlayerStatisticsResult {
    std::vector<StatisticValue> Statistics;
};

struct UpdatePlayerStatisticsRequest {
    std::vector<StatisticUpdate> Statistics;
};

struct GetLeaderboardRequest {
    std::string StatisticName;
    // Counts from 0 like PlayerLeaderboardEntry::Position. A start of 20 with no MaxResultsCount
    // asks for 10 entries, positions 20 to 29.
    int StartPosition = 0;
    std::optional<int> MaxResultsCount;  // none: 10
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;
};
struct GetLeaderboardAroundPlayerRequest {
    std::string StatisticName;
    std::string PlayFabId;  // empty: the logged-in player
    std::optional<int> MaxResultsCount;
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;
};

struct PlayerLeaderboardEntry {
    std::string PlayFabId;
    std::string DisplayName;
    int StatValue = 0;
    // Add 1 to show a rank: position 0 is first place.
    int Position = 0;  // 0-based
    std::optional<PlayerProfileModel> Profile;
};

struct GetLeaderboardResult {
    std::vector<PlayerLeaderboardEntry> Leaderboard;
    int Version = 0;
    std::optional<UtcTime> NextReset;
};

// ---- Friends ----

struct AddFriendRequest {
    std::string FriendPlayFabId;
};
struct AddFriendResult {
    bool Created = false;
};
struct RemoveFriendRequest {
    std::string FriendPlayFabId;
};
struct GetFriendsListRequest {
    bool IncludeFacebookFriends = false;
    std::optional<PlayerProfileViewConstraints> ProfileConstraints;
};
struct FriendInfo {
    std::string FriendPlayFabId;
    std::string TitleDisplayName;
    std::optional<PlayerProfileModel> Profile;
};
struct GetFriendsListResult {
    std::vector<FriendInfo> Friends;
};

// ---- Server-side functions ----

// A function parameter's field that names one request: the backend carries out each id once and
// answers a resend with the stored result.
inline constexpr const char* kRequestIdField = "RequestId";

struct ExecuteCloudScriptRequest {
    std::string FunctionName;
    // For a call that must not happen twice, put kRequestIdField inside this object and keep the
    // same id on a resend. If the first call was carried out but its answer was lost, the resend
    // then gets the stored result; a fresh id would run the function again.
    nlohmann::json FunctionParameter;  // null: no parameter
    bool GeneratePlayStreamEvent = false;
    CloudScriptRevisionOption RevisionSelection = CloudScriptRevisionOption::Live;
    // Setting this alone does not select it, because RevisionSelection stays Live until it is
    // changed to Specific.
    std::optional<int> SpecificRevision;
};

struct ScriptExecutionError {
    std::string Error;  // "JavascriptException", "CloudScriptNotFound", ...
    std::string Message;
    std::string StackTrace;
};

struct LogStatement {
    std::string Level;  // "Debug", "Info", "Error"
    std::string Message;
    nlohmann::json Data;
};

// Error and FunctionResult are independent: a script error can come with a result, and a call
// without an error can have none. Look at both rather than infer one from the other.
struct ExecuteCloudScriptResult {
    std::string FunctionName;
    int Revision = 0;
    nlohmann::json FunctionResult;  // null: the function gave no result
    std::optional<ScriptExecutionError> Error;
    std::vector<LogStatement> Logs;
    // Fractional seconds, unlike the milliseconds of UtcTime: 0.25 is 250 ms.
    double ExecutionTimeSeconds = 0;
};

// ---- Telemetry, time, segments, push ----

struct EventContents {
    std::string EventNamespace;  // "custom." + a name of the game's choosing
    std::string Name;
    // A default-constructed json is null, not an object. Assigning by key turns it into one, but
    // an event with no fields needs an explicit json::object().
    nlohmann::json Payload;  // an object
};
struct WriteEventsRequest {
    std::vector<EventContents> Events;
};
struct WriteEventsResponse {
    std::vector<std::string> AssignedEventIds;
};

struct GetTimeResult {
    UtcTime Time;
};

struct GetTitleNewsRequest {
    std::optional<int> Count;
};
struct TitleNewsItem {
    std::string NewsId;
    std::string Title;
    std::string Body;
    UtcTime Timestamp;
};
struct GetTitleNewsResult {
    std::vector<TitleNewsItem> News;
};

// One event about the player, written on its own.
struct WriteClientPlayerEventRequest {
    std::string EventName;  // letters, digits and _
    nlohmann::json Body;    // an object, or null
};
struct WriteEventResponse {
    std::string EventId;
};

// ---- Trades ----

struct TradeInfo {
    std::string TradeId;
    std::string OfferingPlayerId;
    std::string Status;  // "Open"
    std::vector<std::string> AllowedPlayerIds;
    std::vector<std::string> OfferedInventoryInstanceIds;
    std::vector<std::string> OfferedCatalogItemIds;
    std::vector<std::string> RequestedCatalogItemIds;
    std::optional<UtcTime> OpenedAt;
};
struct GetPlayerTradesRequest {
    // Optional so that "no filter" stays distinct from a filter that is an empty string.
    std::optional<std::string> StatusFilter;  // none: every status
};
struct GetPlayerTradesResponse {
    std::vector<TradeInfo> OpenedTrades;
    std::vector<TradeInfo> AcceptedTrades;
};
struct OpenTradeRequest {
    std::vector<std::string> AllowedPlayerIds;
    std::vector<std::string> OfferedInventoryInstanceIds;
    std::vector<std::string> RequestedCatalogItemIds;
};
struct OpenTradeResponse {
    TradeInfo Trade;
};

struct GetSegmentResult {
    std::string Id;
    std::string Name;
};
struct GetPlayerSegmentsResult {
    std::vector<GetSegmentResult> Segments;
};

struct AndroidDevicePushNotificationRegistrationRequest {
    std::string DeviceToken;
    std::string ConfirmationMessage;
    bool SendPushNotificationConfirmation = false;
};

}  // namespace svc::backend
