/*
 * Turns the backend's records into JSON and back by giving each type a to_json and from_json pair,
 * which the JSON library finds through the type's namespace. Most pairs come from one macro that
 * uses the listed field names as the JSON keys: renaming a field changes the wire, and a field
 * left off its list is neither written nor read. Nested records go through their own pairs, so a
 * new record needs one before another can contain it. Times, empty messages, enums and optionals
 * have hand-chosen forms, because the macro's object form doesn't suit them.
 */
#pragma once
// JSON form of the backend records on the wire between the client and a transport. Used by the
// client and the local backend only. Reading takes missing keys as defaults and throws
// nlohmann::json::exception on a value of the wrong type; both ends catch that at their edge.
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/services/backend/Records.h"

namespace nlohmann {
// Lives in the library's own namespace because std::optional belongs to std, where a lookup by
// namespace would not find functions declared beside the records. It covers optionals of any T
// that has a conversion itself. It must be visible before the first record with an optional field
// is converted, so keep it above the macros.
template <class T>
struct adl_serializer<std::optional<T>> {
    // An empty optional is written as null and its key stays in the object, so the reader sees the
    // field either way. An optional holding 5 is written as plain 5, with no wrapper around it.
    static void to_json(json& j, const std::optional<T>& value) {
        if (value)
            j = *value;
        else
            j = nullptr;
    }
    // Null clears the value, even if the record's default was set, whereas a key that is absent
    // never gets here and leaves that default in place. Anything else must convert to T, and a
    // failure there throws on to the caller. A plain field of text or number type has no such
    // reading of null and throws on it.
    static void from_json(const json& j, std::optional<T>& value) {
        if (j.is_null())
            value.reset();
        else
            value = j.get<T>();
    }
};
}  // namespace nlohmann

namespace svc::backend {

// A time travels as a bare number and not as an object, so a record's time field looks like
// "Created": 1500 for one and a half seconds after the start of 1970.
inline void to_json(nlohmann::json& j, const UtcTime& t) { j = t.unixMs; }
inline void from_json(const nlohmann::json& j, UtcTime& t) {
    // The library would quietly cut a fraction off, reading 1500.7 as 1500, so the kind is tested
    // first. Text is refused here as well. The error is of the library's own type, with its number
    // for a wrong type, so a handler for json::exception catches it like any other failed read.
    if (!j.is_number_integer()) throw nlohmann::json::type_error::create(302, "a time must be whole milliseconds", &j);
    // Negative values are accepted and mean times before 1970; no range is checked here.
    t.unixMs = j.get<int64_t>();
}

// Writes {} because an untouched json value would be null, and the other records are objects on
// the wire.
inline void to_json(nlohmann::json& j, const EmptyRequest&) { j = nlohmann::json::object(); }
// Ignores whatever arrives, even null or a list, so reading an empty request can't fail and extra
// keys do no harm.
inline void from_json(const nlohmann::json&, EmptyRequest&) {}
inline void to_json(nlohmann::json& j, const EmptyResult&) { j = nlohmann::json::object(); }
// Reads as leniently as the empty request: an answer that carries data is accepted and the data
// dropped.
inline void from_json(const nlohmann::json&, EmptyResult&) {}

// Enums travel as text, matched exactly and with regard to case. The first pair of each list
// doubles as the fallback: a value that matches nothing is read as that entry and doesn't throw,
// unlike a mistyped field elsewhere. So "public" in lower case, or the number 5, is read as
// Private, an unlisted login provider as Unknown, and an unlisted revision option as Live. Keep
// those entries first, and add a pair for each new enum value, since one without a pair is also
// written as the first entry's text.
NLOHMANN_JSON_SERIALIZE_ENUM(UserDataPermission,
                             {{UserDataPermission::Private, "Private"}, {UserDataPermission::Public, "Public"}})
NLOHMANN_JSON_SERIALIZE_ENUM(LoginIdentityProvider, {{LoginIdentityProvider::Unknown, "Unknown"},
                                                     {LoginIdentityProvider::Custom, "Custom"},
                                                     {LoginIdentityProvider::AndroidDevice, "AndroidDevice"},
                                                     {LoginIdentityProvider::IOSDevice, "IOSDevice"},
                                                     {LoginIdentityProvider::Facebook, "Facebook"}})
NLOHMANN_JSON_SERIALIZE_ENUM(CloudScriptRevisionOption, {{CloudScriptRevisionOption::Live, "Live"},
                                                         {CloudScriptRevisionOption::Latest, "Latest"},
                                                         {CloudScriptRevisionOption::Specific, "Specific"}})

#define SVC_BACKEND_WIRE NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT

SVC_BACKEND_WIRE(PlayerProfileViewConstraints, ShowAvatarUrl, ShowCreated, ShowDisplayName, ShowLastLogin,
                 ShowLinkedAccounts, ShowStatistics, ShowTotalValueToDateInUsd, ShowValuesToDate)
SVC_BACKEND_WIRE(LinkedPlatformAccountModel, Platform, PlatformUserId)
SVC_BACKEND_WIRE(StatisticModel, Name, Value, Version)
SVC_BACKEND_WIRE(ValueToDateModel, Currency, TotalValue)
SVC_BACKEND_WIRE(PlayerProfileModel, PlayerId, DisplayName, AvatarUrl, Created, LastLogin, LinkedAccounts, Statistics,
                 TotalValueToDateInUSD, ValuesToDate)
SVC_BACKEND_WIRE(UserTitleInfo, DisplayName, AvatarUrl, Created, LastLogin)
SVC_BACKEND_WIRE(UserPrivateAccountInfo, Email)
SVC_BACKEND_WIRE(UserCustomIdInfo, CustomId)
SVC_BACKEND_WIRE(UserAndroidDeviceInfo, AndroidDeviceId)
SVC_BACKEND_WIRE(UserIosDeviceInfo, IosDeviceId)
SVC_BACKEND_WIRE(UserFacebookInfo, FacebookId, FullName)
SVC_BACKEND_WIRE(UserAccountInfo, PlayFabId, Created, TitleInfo, PrivateInfo, CustomIdInfo, AndroidDeviceInfo,
                 IosDeviceInfo, FacebookInfo)

SVC_BACKEND_WIRE(UserDataRecord, Value, LastUpdated, Permission)
SVC_BACKEND_WIRE(ItemInstance, ItemId, ItemInstanceId, ItemClass, DisplayName, CatalogVersion, PurchaseDate, Expiration,
                 RemainingUses, UsesIncrementedBy, BundleParent, UnitCurrency, UnitPrice, CustomData)
SVC_BACKEND_WIRE(CatalogItemBundleInfo, BundledItems, BundledResultTables, BundledVirtualCurrencies)
SVC_BACKEND_WIRE(CatalogItemConsumableInfo, UsageCount)
SVC_BACKEND_WIRE(CatalogItem, ItemId, ItemClass, CatalogVersion, DisplayName, Description, Tags, VirtualCurrencyPrices,
                 Bundle, Consumable, CustomData, IsStackable, IsTradable, ItemImageUrl)
SVC_BACKEND_WIRE(StatisticValue, StatisticName, Value, Version)
SVC_BACKEND_WIRE(StatisticUpdate, StatisticName, Value, Version)

SVC_BACKEND_WIRE(GetPlayerCombinedInfoRequestParams, GetUserAccountInfo, GetUserInventory, GetUserVirtualCurrency,
                 GetUserData, UserDataKeys, GetUserReadOnlyData, UserReadOnlyDataKeys, GetTitleData, TitleDataKeys,
                 GetPlayerStatistics, PlayerStatisticNames, GetPlayerProfile, ProfileConstraints)
SVC_BACKEND_WIRE(GetPlayerCombinedInfoResultPayload, AccountInfo, UserInventory, UserVirtualCurrency, UserData,
                 UserDataVersion, UserReadOnlyData, UserReadOnlyDataVersion, TitleData, PlayerStatistics, PlayerProfile)
SVC_BACKEND_WIRE(GetPlayerCombinedInfoRequest, PlayFabId, InfoRequestParameters)
SVC_BACKEND_WIRE(GetPlayerCombinedInfoResult, PlayFabId, InfoResultPayload)

SVC_BACKEND_WIRE(LoginWithAndroidDeviceIDRequest, TitleId, AndroidDevice, OS, AndroidDeviceId, CreateAccount,
                 InfoRequestParameters)
SVC_BACKEND_WIRE(LoginWithIOSDeviceIDRequest, TitleId, DeviceModel, OS, DeviceId, CreateAccount, InfoRequestParameters)
SVC_BACKEND_WIRE(LoginWithCustomIDRequest, TitleId, CustomId, CreateAccount, InfoRequestParameters)
SVC_BACKEND_WIRE(LoginWithFacebookRequest, TitleId, AccessToken, CreateAccount, InfoRequestParameters)
SVC_BACKEND_WIRE(LoginResult, PlayFabId, SessionTicket, NewlyCreated, LastLoginTime, InfoResultPayload)
SVC_BACKEND_WIRE(LinkAndroidDeviceIDRequest, AndroidDeviceId, AndroidDevice, OS, ForceLink)
SVC_BACKEND_WIRE(UnlinkAndroidDeviceIDRequest, AndroidDeviceId)
SVC_BACKEND_WIRE(LinkIOSDeviceIDRequest, DeviceId, DeviceModel, OS, ForceLink)
SVC_BACKEND_WIRE(UnlinkIOSDeviceIDRequest, DeviceId)
SVC_BACKEND_WIRE(LinkCustomIDRequest, CustomId, ForceLink)
SVC_BACKEND_WIRE(UnlinkCustomIDRequest, CustomId)
SVC_BACKEND_WIRE(LinkFacebookAccountRequest, AccessToken, ForceLink)

SVC_BACKEND_WIRE(GetPlayerProfileRequest, PlayFabId, ProfileConstraints)
SVC_BACKEND_WIRE(GetPlayerProfileResult, PlayerProfile)
SVC_BACKEND_WIRE(UpdateUserTitleDisplayNameRequest, DisplayName)
SVC_BACKEND_WIRE(UpdateUserTitleDisplayNameResult, DisplayName)
SVC_BACKEND_WIRE(UpdateAvatarUrlRequest, ImageUrl)
SVC_BACKEND_WIRE(AddOrUpdateContactEmailRequest, EmailAddress)

SVC_BACKEND_WIRE(GetUserDataRequest, PlayFabId, Keys)
SVC_BACKEND_WIRE(GetUserDataResult, Data, DataVersion)
SVC_BACKEND_WIRE(UpdateUserDataRequest, Data, KeysToRemove, Permission)
SVC_BACKEND_WIRE(UpdateUserDataResult, DataVersion)
SVC_BACKEND_WIRE(GetTitleDataRequest, Keys)
SVC_BACKEND_WIRE(GetTitleDataResult, Data)

SVC_BACKEND_WIRE(GetCatalogItemsRequest, CatalogVersion)
SVC_BACKEND_WIRE(GetCatalogItemsResult, Catalog)
SVC_BACKEND_WIRE(GetUserInventoryResult, Inventory, VirtualCurrency)
SVC_BACKEND_WIRE(PurchaseItemRequest, ItemId, VirtualCurrency, Price, CatalogVersion, StoreId)
SVC_BACKEND_WIRE(PurchaseItemResult, Items)
SVC_BACKEND_WIRE(ConsumeItemRequest, ItemInstanceId, ConsumeCount)
SVC_BACKEND_WIRE(ConsumeItemResult, ItemInstanceId, RemainingUses)
SVC_BACKEND_WIRE(ValidateGooglePlayPurchaseRequest, ReceiptJson, Signature, CurrencyCode, PurchasePrice, CatalogVersion)
SVC_BACKEND_WIRE(ValidateGooglePlayPurchaseResult, Items)
SVC_BACKEND_WIRE(GetContentDownloadUrlRequest, Key, HttpMethod, ThruCDN)
SVC_BACKEND_WIRE(GetContentDownloadUrlResult, URL)

SVC_BACKEND_WIRE(GetPlayerStatisticsRequest, StatisticNames)
SVC_BACKEND_WIRE(GetPlayerStatisticsResult, Statistics)
SVC_BACKEND_WIRE(UpdatePlayerStatisticsRequest, Statistics)
SVC_BACKEND_WIRE(GetLeaderboardRequest, StatisticName, StartPosition, MaxResultsCount, ProfileConstraints)
SVC_BACKEND_WIRE(GetLeaderboardAroundPlayerRequest, StatisticName, PlayFabId, MaxResultsCount, ProfileConstraints)
SVC_BACKEND_WIRE(PlayerLeaderboardEntry, PlayFabId, DisplayName, StatValue, Position, Profile)
SVC_BACKEND_WIRE(GetLeaderboardResult, Leaderboard, Version, NextReset)

SVC_BACKEND_WIRE(AddFriendRequest, FriendPlayFabId)
SVC_BACKEND_WIRE(AddFriendResult, Created)
SVC_BACKEND_WIRE(RemoveFriendRequest, FriendPlayFabId)
SVC_BACKEND_WIRE(GetFriendsListRequest, IncludeFacebookFriends, ProfileConstraints)
SVC_BACKEND_WIRE(FriendInfo, FriendPlayFabId, TitleDisplayName, Profile)
SVC_BACKEND_WIRE(GetFriendsListResult, Friends)

SVC_BACKEND_WIRE(ExecuteCloudScriptRequest, FunctionName, FunctionParameter, GeneratePlayStreamEvent, RevisionSelection,
                 SpecificRevision)
SVC_BACKEND_WIRE(ScriptExecutionError, Error, Message, StackTrace)
SVC_BACKEND_WIRE(LogStatement, Level, Message, Data)
SVC_BACKEND_WIRE(ExecuteCloudScriptResult, FunctionName, Revision, FunctionResult, Error, Logs, ExecutionTimeSeconds)

SVC_BACKEND_WIRE(EventContents, EventNamespace, Name, Payload)
SVC_BACKEND_WIRE(WriteEventsRequest, Events)
SVC_BACKEND_WIRE(WriteEventsResponse, AssignedEventIds)
SVC_BACKEND_WIRE(GetTimeResult, Time)
SVC_BACKEND_WIRE(GetTitleNewsRequest, Count)
SVC_BACKEND_WIRE(TitleNewsItem, NewsId, Title, Body, Timestamp)
SVC_BACKEND_WIRE(GetTitleNewsResult, News)
SVC_BACKEND_WIRE(WriteClientPlayerEventRequest, EventName, Body)
SVC_BACKEND_WIRE(WriteEventResponse, EventId)
SVC_BACKEND_WIRE(TradeInfo, TradeId, OfferingPlayerId, Status, AllowedPlayerIds, OfferedInventoryInstanceIds,
                 OfferedCatalogItemIds, RequestedCatalogItemIds, OpenedAt)
SVC_BACKEND_WIRE(GetPlayerTradesRequest, StatusFilter)
SVC_BACKEND_WIRE(GetPlayerTradesResponse, OpenedTrades, AcceptedTrades)
SVC_BACKEND_WIRE(OpenTradeRequest, AllowedPlayerIds, OfferedInventoryInstanceIds, RequestedCatalogItemIds)
SVC_BACKEND_WIRE(OpenTradeResponse, Trade)
SVC_BACKEND_WIRE(GetSegmentResult, Id, Name)
SVC_BACKEND_WIRE(GetPlayerSegmentsResult, Segments)
SVC_BACKEND_WIRE(AndroidDevicePushNotificationRegistrationRequest, DeviceToken, ConfirmationMessage,
                 SendPushNotificationConfirmation)

#undef SVC_BACKEND_WIRE

// The envelope every answer travels in: {"code": 200, "status": "OK", "data": {...}} or
// {"code": 404, "status": "NotFound", "error": "AccountNotFound", "errorCode": 1001,
//  "errorMessage": "...", "errorDetails": {"key": ["..."]}}.
namespace wire {
// Both slashes are part of the prefix, so an API name put straight after it gives a path such as
// /Client/LoginWithCustomID.
inline constexpr const char* kApiPrefix = "/Client/";
}

}  // namespace svc::backend
