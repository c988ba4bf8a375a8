#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/backend/BackendData.h"
#include "platform/services/backend/Error.h"
#include "platform/services/backend/Records.h"
#include "platform/services/backend/Transport.h"

namespace svc::backend {

// A way a call can go wrong, injected by tests (see LocalServer::InjectFault).
struct Fault {
    enum class Kind {
        ConnectionLost,    // no answer: the client reports HTTP 400; the request is not carried out
        Http,              // an HTTP error status; not carried out
        Backend,           // a backend error code; not carried out
        ScriptError,       // a function's script error, with or without a result; not carried out
        NoFunctionResult,  // a function answers without a result; not carried out
        FunctionError,     // a function's result carries this `error` text; not carried out
        Hold,              // the call waits until the test releases it, then is carried out
        BrokenAnswer,      // an HTTP 200 whose body is this unreadable text; not carried out
        ReplyLost,         // carried out, then the answer never arrives: the client reports HTTP 400
    };
    Kind kind = Kind::ConnectionLost;
    int httpCode = 0;
    ErrorCode code = ErrorCode::Unknown;
    std::string text;       // message, error text or broken body
    nlohmann::json result;  // the result that comes with a script error (null: none)

    static Fault ConnectionLost();
    static Fault Http(int httpCode);
    static Fault Backend(ErrorCode code, std::string message = "");
    static Fault ScriptError(std::string message, nlohmann::json result = nullptr);
    static Fault NoFunctionResult();
    static Fault FunctionError(std::string error);
    static Fault Hold();
    static Fault BrokenAnswer(std::string body = "{\"code\": 200, \"data\": ");
    static Fault ReplyLost();
};

// The embedded backend: accounts and their logins, player data, currencies, catalog and items,
// statistics and leaderboards, friends, telemetry, segments, content addresses, push
// registrations and the title's server-side functions, kept in SQLite. Every request is one
// transaction. It answers inside Call; the client hands the answer on to a later frame.
class LocalServer : public Transport {
public:
    struct Options {
        std::string databasePath = ":memory:";
        // Title data, catalog, currencies, statistics, segments and settings; applied when its
        // "seedVersion" differs from the one the store last took (content/backend/README.md).
        nlohmann::json seed;
        // Download addresses are this followed by the content key; empty: the seed's.
        std::string contentBaseUrl;
        // Checks a store receipt's signature; empty: every well-formed receipt is taken.
        std::function<bool(const std::string& receiptJson, const std::string& signature)> receiptVerifier;
        // Player-data keys that only the backend may write.
        std::vector<std::string> clientReadOnlyDataKeys = {"RemoteDebug"};
        uint64_t randomSeed = 0;  // 0: unpredictable ids and tickets
    };

    explicit LocalServer(Options options);
    ~LocalServer() override;

    // False when the store's file could not be opened and an in-memory store stands in.
    bool IsPersistent() const;
    // Why the store's file could not be used (one line naming it and the reason): a folder in its
    // place, read-only, locked, unreadable. Empty when it opened, or when the store is in memory
    // by choice. Whoever starts the game stops on it rather than play on an empty store.
    const std::string& StoreProblem() const;
    // When the file at the store's place was not a database of the game's (empty, garbage,
    // damaged): a line saying it was kept aside as "backend.db.bad-<time>" and a new store made.
    const std::string& StoreKeptAside() const;

    void Call(const std::string& api, const std::string& body, const std::string& sessionTicket,
              ReplyHandler reply) override;

    // The server clock: the system clock unless set; a set clock stands still until moved.
    UtcTime Now() const;
    void SetNow(UtcTime now);
    void Advance(int64_t milliseconds);
    void UseSystemClock();

    // Faults, by call name: an API ("GetUserData", "ExecuteCloudScript") or a server-side
    // function ("Client_TrySpendCurrency", matched before its API). Faults of one name apply in
    // the order injected; each for `times` calls, or for every call with kAlways. Script, result
    // and function-error faults apply to server-side function calls only.
    static constexpr int kAlways = -1;
    void InjectFault(const std::string& callName, Fault fault, int times = 1);
    void ClearFaults();
    // Held calls: counted and released (carried out and answered) in the order they came.
    int HeldCount(const std::string& callName = "") const;
    int ReleaseHeld(const std::string& callName = "", int max = -1);

    // The operator's side, for tests and local play. These run at once, outside any frame.
    // Replaces Options::receiptVerifier (a store stand-in made after the backend brings its own).
    void SetReceiptVerifier(std::function<bool(const std::string& receiptJson, const std::string& signature)> verifier);
    void AddSocialToken(const std::string& accessToken, const std::string& socialUserId,
                        const std::string& fullName = "");
    std::optional<std::string> PlayerForLogin(LoginIdentityProvider kind, const std::string& loginId);
    int AccountCount();
    void SetTitleData(const std::string& key, const std::string& value);
    std::optional<std::string> PlayerData(const std::string& playFabId, const std::string& key, bool readOnly = false);
    void SetPlayerData(const std::string& playFabId, const std::string& key, const std::string& value,
                       UserDataPermission permission, bool readOnly = false);
    int Balance(const std::string& playFabId, const std::string& currency);
    void SetBalance(const std::string& playFabId, const std::string& currency, int amount);
    std::optional<int> Statistic(const std::string& playFabId, const std::string& name);
    void SetStatistic(const std::string& playFabId, const std::string& name, int value);
    std::vector<ItemInstance> Inventory(const std::string& playFabId);
    // The title's catalog, in catalog order.
    std::vector<CatalogItem> Catalog();
    void GrantItem(const std::string& playFabId, const std::string& itemId);
    void MakeFriends(const std::string& playFabId, const std::string& friendPlayFabId);
    void AddSegmentMember(const std::string& segmentName, const std::string& playFabId);
    std::optional<std::string> PushToken(const std::string& playFabId);
    std::vector<TelemetryRecord> Telemetry();
    std::vector<NotificationRecord> Notifications();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Reads a seed file; an empty object, with one log line, when it is missing or unreadable.
nlohmann::json LoadSeedFile(const std::string& path);

}  // namespace svc::backend
