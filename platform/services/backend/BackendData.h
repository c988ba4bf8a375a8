#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/backend/Database.h"
#include "platform/services/backend/Error.h"
#include "platform/services/backend/Records.h"

namespace svc::backend {

// A refusal of a request: answered to the caller as a backend error. Thrown inside the local
// backend; the request's changes are rolled back.
class ApiError : public std::runtime_error {
public:
    ApiError(ErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}
    ErrorCode code;
    std::map<std::string, std::vector<std::string>> details;  // the refusal's errorDetails
};

enum class StatisticReset { Never, Day, Week, Month };
enum class StatisticAggregation { Last, Sum, Max, Min };

struct StatisticDefinition {
    std::string name;
    StatisticReset reset = StatisticReset::Never;
    StatisticAggregation aggregation = StatisticAggregation::Last;
    bool clientWritable = true;
    int version = 0;
};

struct TelemetryRecord {
    std::string playFabId;
    std::string eventNamespace;
    std::string name;
    nlohmann::json payload;
    UtcTime received;
};

struct NotificationRecord {
    std::string toPlayFabId;
    std::string fromPlayFabId;
    std::string message;
    UtcTime sent;
};

// The local backend's store: every account, its logins, data, balances, items, statistics and
// friends, and the title's data, catalog, currencies and settings, in one SQLite database.
class BackendData {
public:
    BackendData(Database& db, std::mt19937_64& random);

    void CreateSchema();
    // Title data, catalog, currencies, statistic definitions, segments and settings from a seed,
    // when its seedVersion is new to the store. Player data is never touched.
    void ApplySeed(const nlohmann::json& seed, UtcTime now);
    // A value of the title's settings (the seed's "settings" object and its "titleId").
    nlohmann::json Setting(const std::string& key) const;

    // Accounts and logins.
    std::optional<std::string> FindLogin(LoginIdentityProvider kind, const std::string& loginId);
    std::string CreateAccount(LoginIdentityProvider kind, const std::string& loginId, UtcTime now);
    bool AccountExists(const std::string& player);
    int AccountCount();
    std::optional<UtcTime> TouchLogin(const std::string& player, UtcTime now);  // answers the previous login
    std::optional<std::string> LoginOf(const std::string& player, LoginIdentityProvider kind);
    void Link(const std::string& player, LoginIdentityProvider kind, const std::string& loginId, bool force);
    void Unlink(const std::string& player, LoginIdentityProvider kind, const std::string& loginId);
    void SetDisplayName(const std::string& player, const std::string& name);
    void SetAvatarUrl(const std::string& player, const std::string& url);
    void SetContactEmail(const std::string& player, const std::string& email);
    std::string DisplayName(const std::string& player);
    UserAccountInfo AccountInfo(const std::string& player);
    PlayerProfileModel Profile(const std::string& player, const PlayerProfileViewConstraints& show);

    // Title data.
    std::map<std::string, std::string> TitleData(const std::vector<std::string>& keys);
    std::optional<std::string> TitleDataValue(const std::string& key);
    void SetTitleData(const std::string& key, const std::string& value);

    // Player data; readOnly selects the data that only the backend writes.
    std::map<std::string, UserDataRecord> UserData(const std::string& player, bool readOnly,
                                                   const std::vector<std::string>& keys, bool publicOnly);
    uint32_t DataVersion(const std::string& player, bool readOnly);
    uint32_t WriteUserData(const std::string& player, bool readOnly, const std::map<std::string, std::string>& data,
                           const std::vector<std::string>& removals, UserDataPermission permission, UtcTime now);

    // Virtual currencies.
    bool IsCurrency(const std::string& code);
    std::map<std::string, int> Balances(const std::string& player);
    int Balance(const std::string& player, const std::string& code);
    void SetBalance(const std::string& player, const std::string& code, int64_t amount);

    // Catalog and inventory.
    std::vector<CatalogItem> Catalog();
    std::optional<CatalogItem> FindCatalogItem(const std::string& itemId);
    std::vector<ItemInstance> Inventory(const std::string& player);
    // Grants one catalog item. A bundle opens at once: its items and currencies are granted and
    // the bundle itself is not kept. Answers the instances that were added or grew.
    std::vector<ItemInstance> Grant(const std::string& player, const CatalogItem& item, UtcTime now,
                                    const std::string& unitCurrency = "", uint32_t unitPrice = 0);
    ConsumeItemResult Consume(const std::string& player, const std::string& instanceId, int count);

    // Statistics: each has a version that a reset raises; values are kept per version.
    void RollStatistics(UtcTime now);
    StatisticDefinition Definition(const std::string& name);
    std::vector<StatisticValue> Statistics(const std::string& player, const std::vector<std::string>& names);
    std::optional<int> Statistic(const std::string& player, const std::string& name);
    // A client's write: combined with the current value by the statistic's aggregation.
    void UpdateStatistic(const std::string& player, const std::string& name, int value, UtcTime now);
    // The backend's own write: the value as given.
    void SetStatistic(const std::string& player, const std::string& name, int value, UtcTime now);
    std::optional<UtcTime> NextReset(const std::string& name, UtcTime now);
    // Every player with a value of the statistic's current version, best first.
    std::vector<std::pair<std::string, int>> Ranking(const std::string& name);

    // Friends (one-way: a player's own list).
    bool IsFriend(const std::string& player, const std::string& other);
    void AddFriend(const std::string& player, const std::string& other, UtcTime now);
    void RemoveFriend(const std::string& player, const std::string& other);
    std::vector<std::string> Friends(const std::string& player);

    // Telemetry, push, notifications, segments, purchases, referrals.
    std::string StoreTelemetry(const std::string& player, const EventContents& event, UtcTime now);
    std::vector<TelemetryRecord> Telemetry();
    void SetPushToken(const std::string& player, const std::string& token, UtcTime now);
    std::optional<std::string> PushToken(const std::string& player);
    void StoreNotification(const std::string& to, const std::string& from, const std::string& message, UtcTime now);
    std::vector<NotificationRecord> Notifications();
    std::vector<GetSegmentResult> Segments(const std::string& player);
    void AddSegmentMember(const std::string& segment, const std::string& player);
    bool UseReceipt(const std::string& orderId, const std::string& player, const std::string& itemId, UtcTime now);
    // The player a receipt was credited to; none for a receipt never used.
    std::optional<std::string> ReceiptPlayer(const std::string& orderId);
    // Trades a player opened, newest last; and the open trade that offers an item instance.
    void StoreTrade(const TradeInfo& trade);
    std::vector<TradeInfo> TradesOpenedBy(const std::string& player);
    std::optional<std::string> OpenTradeOffering(const std::string& instanceId);
    // The stored answer of a server-side function's request id, once carried out.
    std::optional<nlohmann::json> RequestResult(const std::string& player, const std::string& function,
                                                const std::string& requestId);
    void StoreRequestResult(const std::string& player, const std::string& function, const std::string& requestId,
                            const nlohmann::json& result, UtcTime now);
    void AddValueToDate(const std::string& player, const std::string& currency, uint32_t amount);
    std::optional<std::string> ReferrerOf(const std::string& redeemer);
    int ReferralCount(const std::string& referrer);
    void StoreReferral(const std::string& redeemer, const std::string& referrer, UtcTime now);

    std::string NewId();

private:
    std::string NewUniqueId(const char* table, const char* column);
    void EnsureBalances(const std::string& player);
    void RequireAccount(const std::string& player);
    Database& db_;
    std::mt19937_64& random_;
};

std::string ProviderName(LoginIdentityProvider kind);

}  // namespace svc::backend
