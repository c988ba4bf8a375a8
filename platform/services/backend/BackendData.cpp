/*
 * Keeps a game title and its players in one SQLite database and offers the reads and writes that a
 * backend needs on top of it. CreateSchema must run first; ApplySeed then fills the title-wide
 * tables (currencies, catalog, title data, statistic definitions, segments), and the other methods
 * work on rows keyed by player against those definitions. Broken rules are raised as ApiError,
 * while plain lookups return an empty optional. Only ApplySeed opens a transaction itself, so a
 * caller that needs Grant, Link or another multi-statement call to be all or nothing has to open
 * one around it.
 */
#include "platform/services/backend/BackendData.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "platform/engine/Log.h"
#include "platform/io/Json.h"
#include "platform/services/backend/Wire.h"

namespace svc::backend {

using json = nlohmann::json;
using Statement = Database::Statement;

namespace {

// Balances are handed out as int, so SetBalance and the seed cap stored amounts at the largest
// 32-bit value.
constexpr int64_t kMaxBalance = INT32_MAX;

// Pins a 64-bit result to the int range instead of letting the cast wrap: 3000000000 becomes
// 2147483647.
int Saturate(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// The names are what stat_defs stores, so they must match ResetFromName, and RollStatistics
// compares with 'Never' in its SQL. Changing one spelling means changing all three and the rows
// already stored.
const char* ResetName(StatisticReset r) {
    switch (r) {
        case StatisticReset::Day: return "Day";
        case StatisticReset::Week: return "Week";
        case StatisticReset::Month: return "Month";
        default: return "Never";
    }
}

// Unknown text falls back to Never, so a misspelt reset in the seed gives a statistic that keeps
// its version.
StatisticReset ResetFromName(const std::string& s) {
    if (s == "Day") return StatisticReset::Day;
    if (s == "Week") return StatisticReset::Week;
    if (s == "Month") return StatisticReset::Month;
    return StatisticReset::Never;
}

// Pairs with AggregationFromName in the same way; the text is what the database holds.
const char* AggregationName(StatisticAggregation a) {
    switch (a) {
        case StatisticAggregation::Sum: return "Sum";
        case StatisticAggregation::Max: return "Max";
        case StatisticAggregation::Min: return "Min";
        default: return "Last";
    }
}

// Unknown text counts as Last, where a new value simply replaces the old one.
StatisticAggregation AggregationFromName(const std::string& s) {
    if (s == "Sum") return StatisticAggregation::Sum;
    if (s == "Max") return StatisticAggregation::Max;
    if (s == "Min") return StatisticAggregation::Min;
    return StatisticAggregation::Last;
}

// Resets happen at 00:00 UTC: every day, every Monday, or on the first of every month.
int64_t PeriodStart(StatisticReset reset, int64_t unixMs) {
    using namespace std::chrono;
    // floor rounds towards the past, so times before 1970 also land on the start of their own day.
    // Day and Never need nothing more than this.
    sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(unixMs)));
    // c_encoding counts from Sunday = 0, and adding 6 modulo 7 turns that into days since Monday.
    // Wednesday (3) gives 9 % 7 = 2 days back, Sunday (0) gives 6, and Monday (1) gives 0.
    if (reset == StatisticReset::Week) day -= days((weekday(day).c_encoding() + 6) % 7);
    if (reset == StatisticReset::Month) {
        year_month_day ymd(day);
        // Keeps year and month and replaces the day by the first.
        day = sys_days(ymd.year() / ymd.month() / 1);
    }
    return duration_cast<milliseconds>(day.time_since_epoch()).count();
}

// Expects a value that PeriodStart returned for the same reset. Never has no next period and gives
// the same day back, which is why NextReset sorts it out beforehand.
int64_t NextPeriodStart(StatisticReset reset, int64_t periodStart) {
    using namespace std::chrono;
    sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(periodStart)));
    switch (reset) {
        case StatisticReset::Day: day += days(1); break;
        case StatisticReset::Week: day += days(7); break;
        case StatisticReset::Month: {
            year_month_day ymd(day);
            // Adding a calendar month to the first of a month copes with different month lengths
            // and with the turn of the year: the first of December leads to the first of January.
            day = sys_days((ymd.year() / ymd.month() / 1) + months(1));
            break;
        }
        default: break;
    }
    return duration_cast<milliseconds>(day.time_since_epoch()).count();
}

// Exactly two characters, each a capital letter or a digit: "GC" and "G1" pass, "gc" and "GEM" do
// not.
bool IsCurrencyCode(const std::string& code) {
    return code.size() == 2 && std::all_of(code.begin(), code.end(),
                                           [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// An empty optional means the key was not written yet, which ApplySeed and Setting use to
// recognise a database without a seed.
std::optional<std::string> MetaValue(Database& db, const char* key) {
    Statement q(db, "SELECT value FROM meta WHERE key = ?");
    q.Bind(1, key);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
}

void SetMetaValue(Database& db, const char* key, const std::string& value) {
    // Inserts or overwrites in one statement, so callers need not know whether the key exists.
    Statement q(db, "INSERT INTO meta(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    q.Bind(1, key).Bind(2, value).Run();
}

// Reads by column number, so the query has to select kInstanceColumns in exactly that order.
ItemInstance ReadInstance(const Statement& q) {
    // Columns: instance_id, item_id, item_class, display_name, catalog_version, remaining_uses,
    // custom_data, purchase_date, unit_currency, unit_price, bundle_parent
    ItemInstance it;
    it.ItemInstanceId = q.Text(0);
    it.ItemId = q.Text(1);
    it.ItemClass = q.Text(2);
    it.DisplayName = q.Text(3);
    it.CatalogVersion = q.Text(4);
    // NULL means the item has no use count, which is different from 0; RemainingUses then stays
    // empty, and Consume refuses such an item.
    if (!q.IsNull(5)) it.RemainingUses = Saturate(q.Int(5));
    json custom = eng::json::ParseOrDiscarded<json>(q.Text(6));
    // Only text values are taken over. Custom data that is not a JSON object leaves the map empty
    // instead of failing the whole inventory read.
    if (custom.is_object())
        for (const auto& [k, v] : custom.items())
            if (v.is_string()) it.CustomData[k] = v.get<std::string>();
    it.PurchaseDate = UtcTime{q.Int(7)};
    it.UnitCurrency = q.Text(8);
    // Grant stores the unsigned price widened to 64 bits, so this narrowing restores the same
    // value.
    it.UnitPrice = static_cast<uint32_t>(q.Int(9));
    it.BundleParent = q.Text(10);
    return it;
}

// The order is shared with the column numbers in ReadInstance; add new columns at the end and read
// them there. Inventory and the stack lookup in Grant both build their query from it.
constexpr const char* kInstanceColumns =
    "instance_id, item_id, item_class, display_name, catalog_version, remaining_uses, custom_data, purchase_date, "
    "unit_currency, unit_price, bundle_parent";

}  // namespace

// Takes the text from the enum's JSON form, so logins.kind holds the same names as the JSON.
// Profile turns them back the same way, which means renaming a JSON value would orphan stored
// logins.
std::string ProviderName(LoginIdentityProvider kind) { return json(kind).get<std::string>(); }

BackendData::BackendData(Database& db, std::mt19937_64& random) : db_(db), random_(random) {}

// Can run on every start, because existing tables, indexes and the schema row are left as they
// are. For the same reason a column added to a CREATE TABLE here does not reach a database that
// already has the table. The two keys on logins carry a rule the code relies on: one owner per
// login, and one login of each kind per player.
void BackendData::CreateSchema() {
    db_.Exec(R"(
CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS currencies (code TEXT PRIMARY KEY, initial INTEGER NOT NULL, position INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS catalog (item_id TEXT PRIMARY KEY, position INTEGER NOT NULL, item TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS stat_defs (name TEXT PRIMARY KEY, reset TEXT NOT NULL, aggregation TEXT NOT NULL,
  client_writable INTEGER NOT NULL, version INTEGER NOT NULL, period_start INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS segments (name TEXT PRIMARY KEY, id TEXT NOT NULL, all_players INTEGER NOT NULL,
  position INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS accounts (player_id TEXT PRIMARY KEY, created INTEGER NOT NULL, last_login INTEGER,
  display_name TEXT NOT NULL DEFAULT '', avatar_url TEXT NOT NULL DEFAULT '', contact_email TEXT NOT NULL DEFAULT '',
  data_version INTEGER NOT NULL DEFAULT 0, ro_data_version INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS logins (kind TEXT NOT NULL, login_id TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES accounts(player_id), PRIMARY KEY (kind, login_id));
CREATE UNIQUE INDEX IF NOT EXISTS logins_by_player ON logins(player_id, kind);
CREATE TABLE IF NOT EXISTS segment_members (segment TEXT NOT NULL, player_id TEXT NOT NULL REFERENCES accounts(player_id),
  PRIMARY KEY (segment, player_id));
CREATE TABLE IF NOT EXISTS user_data (player_id TEXT NOT NULL REFERENCES accounts(player_id), read_only INTEGER NOT NULL,
  key TEXT NOT NULL, value TEXT NOT NULL, permission TEXT NOT NULL, updated INTEGER NOT NULL,
  PRIMARY KEY (player_id, read_only, key));
CREATE TABLE IF NOT EXISTS balances (player_id TEXT NOT NULL REFERENCES accounts(player_id), code TEXT NOT NULL,
  amount INTEGER NOT NULL, PRIMARY KEY (player_id, code));
CREATE TABLE IF NOT EXISTS stats (player_id TEXT NOT NULL REFERENCES accounts(player_id), name TEXT NOT NULL,
  version INTEGER NOT NULL, value INTEGER NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY (player_id, name, version));
CREATE TABLE IF NOT EXISTS friends (player_id TEXT NOT NULL REFERENCES accounts(player_id),
  friend_id TEXT NOT NULL REFERENCES accounts(player_id), created INTEGER NOT NULL, PRIMARY KEY (player_id, friend_id));
CREATE TABLE IF NOT EXISTS items (instance_id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES accounts(player_id),
  item_id TEXT NOT NULL, item_class TEXT NOT NULL, display_name TEXT NOT NULL, catalog_version TEXT NOT NULL,
  remaining_uses INTEGER, custom_data TEXT NOT NULL, purchase_date INTEGER NOT NULL, unit_currency TEXT NOT NULL,
  unit_price INTEGER NOT NULL, bundle_parent TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS items_by_player ON items(player_id);
CREATE TABLE IF NOT EXISTS telemetry (id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL,
  namespace TEXT NOT NULL, name TEXT NOT NULL, payload TEXT NOT NULL, received INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS push (player_id TEXT PRIMARY KEY REFERENCES accounts(player_id), token TEXT NOT NULL,
  updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL,
  from_id TEXT NOT NULL, message TEXT NOT NULL, sent INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS receipts (order_id TEXT PRIMARY KEY, player_id TEXT NOT NULL, item_id TEXT NOT NULL,
  used INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS values_to_date (player_id TEXT NOT NULL, currency TEXT NOT NULL, total INTEGER NOT NULL,
  PRIMARY KEY (player_id, currency));
CREATE TABLE IF NOT EXISTS referrals (redeemer TEXT PRIMARY KEY, referrer TEXT NOT NULL, redeemed INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS trades (trade_id TEXT PRIMARY KEY, player_id TEXT NOT NULL, status TEXT NOT NULL,
  trade TEXT NOT NULL, position INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS trade_items (instance_id TEXT NOT NULL, trade_id TEXT NOT NULL,
  PRIMARY KEY (instance_id, trade_id));
CREATE TABLE IF NOT EXISTS requests (player_id TEXT NOT NULL, function TEXT NOT NULL, request_id TEXT NOT NULL,
  result TEXT NOT NULL, done INTEGER NOT NULL, PRIMARY KEY (player_id, function, request_id));
INSERT OR IGNORE INTO meta(key, value) VALUES('schema', '1');
)");
}

// ---- Seed and settings ----

namespace {
// A seed entry's optional field: absent keeps `out`, present must hold the same JSON type.
template <class T>
bool OptionalField(const json& entry, const char* key, T& out) {
    // A field set to JSON null is present and of the wrong type, so it is refused rather than
    // treated as absent.
    auto it = entry.find(key);
    if (it == entry.end()) return true;
    // Any type other than bool is checked as text, so a new field type needs its own branch here.
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
    } else {
        if (!it->is_string()) return false;
    }
    out = it->template get<T>();
    return true;
}
}  // namespace

// Brings the title-wide tables in line with the seed. A currencies, titleData, catalog or segments
// section replaces its table, a statistics section is merged, and an absent section changes
// nothing. Bad entries are logged and skipped one by one, so a single mistake does not cost the
// rest. No player rows are touched.
void BackendData::ApplySeed(const json& seed, UtcTime now) {
    if (!seed.is_object() || seed.empty()) return;
    auto versionIt = seed.find("seedVersion");
    if (versionIt == seed.end() || !versionIt->is_number_integer()) {
        eng::Log::Error("Local backend: the seed has no whole-number \"seedVersion\"; not applied");
        return;
    }
    std::string version = std::to_string(versionIt->get<int64_t>());
    // Compared for equality, not order: with 3 stored, a seed numbered 2 is applied as well. Edits
    // to a seed that keeps its number are not picked up.
    if (MetaValue(db_, "seedVersion") == version) return;

    // Everything up to Commit belongs together. The version is written inside the same
    // transaction, so content and stored version change as one; without that, an interrupted run
    // could be taken for a finished one.
    Database::Transaction tx(db_);
    // Returns null for a section that is absent or of the wrong type. The callers delete old rows
    // only after this check, so a mistyped section leaves the earlier content in place.
    auto section = [&](const char* name, json::value_t type) -> const json* {
        auto it = seed.find(name);
        if (it == seed.end()) return nullptr;
        if (it->type() != type) {
            eng::Log::Error(std::string("Local backend: seed section \"") + name + "\" has the wrong type; skipped");
            return nullptr;
        }
        return &*it;
    };

    // Besides feeding the final log line, the first two number the rows, so the seed's order is
    // kept in the position columns.
    int currencies = 0, items = 0, keys = 0;
    if (const json* list = section("currencies", json::value_t::array)) {
        // Players' balances are left alone. A code missing from the new list drops out of
        // Balances(), which joins with this table, and returns with its old amount if a later seed
        // lists it again.
        Statement(db_, "DELETE FROM currencies").Run();
        for (const auto& c : *list) {
            std::string code =
                c.is_object() && c.contains("code") && c["code"].is_string() ? c["code"].get<std::string>() : "";
            // The end iterator stands for "no initial amount". An entry that is not an object
            // takes this value too, and its empty code then makes the check below refuse it.
            auto initial = c.is_object() ? c.find("initial") : c.end();
            if (!IsCurrencyCode(code) || (initial != c.end() && !initial->is_number_integer())) {
                eng::Log::Error("Local backend: seed currency " + c.dump() +
                                " is not {code: two capitals or digits, initial: number}; skipped");
                continue;
            }
            // Limits the start amount to what SetBalance would allow: -5 becomes 0 and 5000000000
            // becomes 2147483647. When a code is listed twice, the later entry wins.
            int64_t start = initial == c.end() ? 0 : std::clamp<int64_t>(initial->get<int64_t>(), 0, kMaxBalance);
            Statement(db_, "INSERT OR REPLACE INTO currencies(code, initial, position) VALUES(?, ?, ?)")
                .Bind(1, code)
                .Bind(2, start)
                .Bind(3, currencies++)
                .Run();
        }
    }
    if (const json* data = section("titleData", json::value_t::object)) {
        // A full replacement: keys added through SetTitleData since the last seed are removed as
        // well.
        Statement(db_, "DELETE FROM title_data").Run();
        for (const auto& [key, value] : data->items()) {
            // Title data values are texts; an object or list in the seed is stored as its JSON text.
            SetTitleData(key, value.is_string() ? value.get<std::string>() : value.dump());
            ++keys;
        }
    }
    if (const json* list = section("catalog", json::value_t::array)) {
        Statement(db_, "DELETE FROM catalog").Run();
        for (const auto& entry : *list) {
            CatalogItem item;
            // Reading an item throws on a missing or mistyped field. It is caught per item, so the
            // loop goes on with the next one.
            try {
                item = entry.get<CatalogItem>();
            } catch (const json::exception& e) {
                eng::Log::Error("Local backend: seed catalog item " + entry.dump() + " is unreadable (" + e.what() +
                                "); skipped");
                continue;
            }
            if (item.ItemId.empty()) {
                eng::Log::Error("Local backend: seed catalog item without ItemId; skipped");
                continue;
            }
            // Only a warning: the item is still stored, and Grant hands out the currencies and
            // items of its bundle.
            if (item.Bundle && !item.Bundle->BundledResultTables.empty())
                eng::Log::Warning("Local backend: catalog item " + item.ItemId +
                                  " names drop tables, which this backend does not grant");
            // Stores the parsed item written out again rather than the seed's own text, so Catalog
            // and FindCatalogItem can parse it without a further check.
            Statement(db_, "INSERT OR REPLACE INTO catalog(item_id, position, item) VALUES(?, ?, ?)")
                .Bind(1, item.ItemId)
                .Bind(2, items++)
                .Bind(3, json(item).dump())
                .Run();
        }
    }
    // Unlike the other sections this one deletes nothing: a definition carries a running version
    // that players' values are filed under, and losing it would bring old values back into view.
    // Statistics absent from the seed therefore stay defined.
    if (const json* list = section("statistics", json::value_t::array)) {
        for (const auto& s : *list) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
                s["name"].get<std::string>().empty()) {
                eng::Log::Error("Local backend: seed statistic " + s.dump() + " has no name; skipped");
                continue;
            }
            std::string name = s["name"];
            // What an entry gets when it names no reset, aggregation or clientWritable;
            // OptionalField leaves these values alone for absent fields.
            std::string resetName = "Never", aggregationName = "Last";
            bool writable = true;
            if (!OptionalField(s, "reset", resetName) || !OptionalField(s, "aggregation", aggregationName) ||
                !OptionalField(s, "clientWritable", writable)) {
                eng::Log::Error("Local backend: seed statistic " + s.dump() +
                                " has a field of the wrong type; skipped");
                continue;
            }
            // Going through the enum and back means only known names are stored: a reset of "Hour"
            // is saved as "Never".
            StatisticReset reset = ResetFromName(resetName);
            StatisticAggregation agg = AggregationFromName(aggregationName);
            // On conflict the version and period_start are kept. If a reset changes from Day to
            // Week, the stored start may be a Wednesday while the week began on Monday;
            // RollStatistics then sees a difference and opens a new version.
            Statement(db_,
                      "INSERT INTO stat_defs(name, reset, aggregation, client_writable, version, period_start) "
                      "VALUES(?, ?, ?, ?, 0, ?) ON CONFLICT(name) DO UPDATE SET reset = excluded.reset, "
                      "aggregation = excluded.aggregation, client_writable = excluded.client_writable")
                .Bind(1, name)
                .Bind(2, ResetName(reset))
                .Bind(3, AggregationName(agg))
                .Bind(4, writable ? 1 : 0)
                .Bind(5, PeriodStart(reset, now.unixMs))
                .Run();
        }
    }
    if (const json* list = section("segments", json::value_t::array)) {
        // Members are filed by segment name in another table, so they survive this and belong to
        // the segment again once it is inserted under the same name.
        Statement(db_, "DELETE FROM segments").Run();
        int position = 0;
        for (const auto& s : *list) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                eng::Log::Error("Local backend: seed segment " + s.dump() + " has no name; skipped");
                continue;
            }
            std::string name = s["name"];
            // Without a text id the segment gets a random one, which differs each time a new seed
            // version is applied. Give an id in the seed if something refers to it.
            std::string id = s.contains("id") && s["id"].is_string() ? s["id"].get<std::string>() : NewId();
            bool allPlayers = false;
            if (!OptionalField(s, "allPlayers", allPlayers)) {
                eng::Log::Error("Local backend: seed segment " + s.dump() + " has a field of the wrong type; skipped");
                continue;
            }
            Statement(db_, "INSERT OR REPLACE INTO segments(name, id, all_players, position) VALUES(?, ?, ?, ?)")
                .Bind(1, name)
                .Bind(2, id)
                .Bind(3, allPlayers ? 1 : 0)
                .Bind(4, position++)
                .Run();
        }
    }
    // The settings are rebuilt from this seed alone, so a seed without a settings object drops the
    // earlier ones. titleId and contentBaseUrl at the top level win over entries of the same name
    // inside settings.
    json settings = seed.contains("settings") && seed["settings"].is_object() ? seed["settings"] : json::object();
    if (seed.contains("titleId") && seed["titleId"].is_string()) settings["titleId"] = seed["titleId"];
    if (seed.contains("contentBaseUrl") && seed["contentBaseUrl"].is_string())
        settings["contentBaseUrl"] = seed["contentBaseUrl"];
    SetMetaValue(db_, "settings", settings.dump());
    SetMetaValue(db_, "seedVersion", version);
    tx.Commit();
    eng::Log::Info("Local backend: seed " + version + " applied: " + std::to_string(currencies) + " currencies, " +
                   std::to_string(items) + " catalog items, " + std::to_string(keys) + " title data keys");
}

// Gives JSON null when no seed was applied, when the stored text is not an object, or when the key
// is missing; callers cannot tell these cases apart. The text is read and parsed on each call.
json BackendData::Setting(const std::string& key) const {
    auto text = MetaValue(db_, "settings");
    if (!text) return nullptr;
    json settings = eng::json::ParseOrDiscarded<json>(*text);
    if (!settings.is_object() || !settings.contains(key)) return nullptr;
    return settings[key];
}

// ---- Ids ----

std::string BackendData::NewId() {
    static const char* hex = "0123456789ABCDEF";
    uint64_t v = random_();
    std::string id(16, '0');
    // Fills the id from the right, four bits for each digit, so small values keep their leading
    // zeros: 31 becomes 000000000000001F.
    for (int i = 15; i >= 0; --i, v >>= 4) id[static_cast<size_t>(i)] = hex[v & 15];
    return id;
}

std::string BackendData::NewUniqueId(const char* table, const char* column) {
    // Table and column are this file's own literals; only the id is a parameter.
    std::string sql = std::string("SELECT 1 FROM ") + table + " WHERE " + column + " = ?";
    // Draws until no row has the id. Nothing reserves it, so the caller has to insert its row
    // before asking for another id for the same column.
    for (;;) {
        std::string id = NewId();
        Statement q(db_, sql.c_str());
        q.Bind(1, id);
        if (!q.Step()) return id;
    }
}

// ---- Accounts ----

std::optional<std::string> BackendData::FindLogin(LoginIdentityProvider kind, const std::string& loginId) {
    // At most one row can match, because kind and login_id together form the primary key.
    Statement q(db_, "SELECT player_id FROM logins WHERE kind = ? AND login_id = ?");
    q.Bind(1, ProviderName(kind)).Bind(2, loginId);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
}

// The login must be free, which callers find out with FindLogin first; the primary key of logins
// does not take a second owner. The accounts row goes in first because the logins and balances
// rows refer to it. The new player starts with the initial amount of each currency.
std::string BackendData::CreateAccount(LoginIdentityProvider kind, const std::string& loginId, UtcTime now) {
    std::string player = NewUniqueId("accounts", "player_id");
    Statement(db_, "INSERT INTO accounts(player_id, created) VALUES(?, ?)").Bind(1, player).Bind(2, now.unixMs).Run();
    Statement(db_, "INSERT INTO logins(kind, login_id, player_id) VALUES(?, ?, ?)")
        .Bind(1, ProviderName(kind))
        .Bind(2, loginId)
        .Bind(3, player)
        .Run();
    EnsureBalances(player);
    return player;
}

bool BackendData::AccountExists(const std::string& player) {
    Statement q(db_, "SELECT 1 FROM accounts WHERE player_id = ?");
    q.Bind(1, player);
    return q.Step();
}

// Guards writes for a player id that may not exist, turning it into an AccountNotFound error
// before any row is written.
void BackendData::RequireAccount(const std::string& player) {
    if (!AccountExists(player)) throw ApiError(ErrorCode::AccountNotFound, "User not found");
}

int BackendData::AccountCount() {
    Statement q(db_, "SELECT COUNT(*) FROM accounts");
    // COUNT(*) yields one row even for an empty table, so the result of Step needs no check.
    q.Step();
    return static_cast<int>(q.Int(0));
}

// Returns the login time before this one and stores the new one; empty means this is the first
// login. The value has to be read before the update overwrites it.
std::optional<UtcTime> BackendData::TouchLogin(const std::string& player, UtcTime now) {
    std::optional<UtcTime> previous;
    {
        // The inner scope ends the read statement before the same row is updated.
        Statement q(db_, "SELECT last_login FROM accounts WHERE player_id = ?");
        q.Bind(1, player);
        if (q.Step() && !q.IsNull(0)) previous = UtcTime{q.Int(0)};
    }
    Statement(db_, "UPDATE accounts SET last_login = ? WHERE player_id = ?").Bind(1, now.unixMs).Bind(2, player).Run();
    return previous;
}

std::optional<std::string> BackendData::LoginOf(const std::string& player, LoginIdentityProvider kind) {
    // The unique index on player and kind leaves at most one row to find.
    Statement q(db_, "SELECT login_id FROM logins WHERE player_id = ? AND kind = ?");
    q.Bind(1, player).Bind(2, ProviderName(kind));
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
}

// Attaches a login to a player. Without force it refuses to take a login from another account or
// to replace the player's own of that kind; with force it does both. Say A has "x" and B has "y":
// a forced link of "y" to A deletes both rows and leaves A with "y" and B without a login of that
// kind. B's account itself stays.
void BackendData::Link(const std::string& player, LoginIdentityProvider kind, const std::string& loginId, bool force) {
    if (loginId.empty()) throw ApiError(ErrorCode::InvalidParams, "The login identity to link is empty");
    auto owner = FindLogin(kind, loginId);
    auto own = LoginOf(player, kind);
    // Linking a login the player already has is a success without changes, so it has to be tested
    // before the errors below.
    if (owner == player) return;
    if (owner && !force)
        throw ApiError(ErrorCode::LinkedAccountAlreadyClaimed,
                       "That " + ProviderName(kind) + " login belongs to another account");
    if (own && !force)
        throw ApiError(ErrorCode::AccountAlreadyLinked, "This account already has a " + ProviderName(kind) + " login");
    // Both old rows must go before the insert: this one would clash with the primary key, the
    // player's own with the unique index on player and kind.
    if (owner)
        Statement(db_, "DELETE FROM logins WHERE kind = ? AND login_id = ?")
            .Bind(1, ProviderName(kind))
            .Bind(2, loginId)
            .Run();
    if (own)
        Statement(db_, "DELETE FROM logins WHERE kind = ? AND player_id = ?")
            .Bind(1, ProviderName(kind))
            .Bind(2, player)
            .Run();
    Statement(db_, "INSERT INTO logins(kind, login_id, player_id) VALUES(?, ?, ?)")
        .Bind(1, ProviderName(kind))
        .Bind(2, loginId)
        .Bind(3, player)
        .Run();
}

// An empty loginId means "whichever login of this kind is linked"; otherwise it must equal the
// stored one. The account stays even when its last login is removed.
void BackendData::Unlink(const std::string& player, LoginIdentityProvider kind, const std::string& loginId) {
    auto own = LoginOf(player, kind);
    if (!own || (!loginId.empty() && *own != loginId))
        throw ApiError(ErrorCode::AccountNotLinked,
                       "No such " + ProviderName(kind) + " login is linked to this account");
    Statement(db_, "DELETE FROM logins WHERE kind = ? AND player_id = ?")
        .Bind(1, ProviderName(kind))
        .Bind(2, player)
        .Run();
}

// Like the two setters below, this updates an existing row only; an unknown player matches nothing
// and raises no error. Call RequireAccount first where that matters.
void BackendData::SetDisplayName(const std::string& player, const std::string& name) {
    Statement(db_, "UPDATE accounts SET display_name = ? WHERE player_id = ?").Bind(1, name).Bind(2, player).Run();
}

void BackendData::SetAvatarUrl(const std::string& player, const std::string& url) {
    Statement(db_, "UPDATE accounts SET avatar_url = ? WHERE player_id = ?").Bind(1, url).Bind(2, player).Run();
}

void BackendData::SetContactEmail(const std::string& player, const std::string& email) {
    Statement(db_, "UPDATE accounts SET contact_email = ? WHERE player_id = ?").Bind(1, email).Bind(2, player).Run();
}

std::string BackendData::DisplayName(const std::string& player) {
    Statement q(db_, "SELECT display_name FROM accounts WHERE player_id = ?");
    q.Bind(1, player);
    return q.Step() ? q.Text(0) : std::string();
}

// Builds the player's own full view. Parts without data stay unset, so a reader can tell "no such
// login" from an empty id.
UserAccountInfo BackendData::AccountInfo(const std::string& player) {
    Statement q(
        db_, "SELECT created, last_login, display_name, avatar_url, contact_email FROM accounts WHERE player_id = ?");
    q.Bind(1, player);
    if (!q.Step()) throw ApiError(ErrorCode::AccountNotFound, "User not found");
    UserAccountInfo info;
    info.PlayFabId = player;
    info.Created = UtcTime{q.Int(0)};
    UserTitleInfo title;
    title.Created = info.Created;
    // NULL until the first TouchLogin, in which case LastLogin stays unset.
    if (!q.IsNull(1)) title.LastLogin = UtcTime{q.Int(1)};
    title.DisplayName = q.Text(2);
    title.AvatarUrl = q.Text(3);
    info.TitleInfo = title;
    // The column defaults to an empty text, which counts as no e-mail, so the private part is left
    // out.
    if (std::string email = q.Text(4); !email.empty()) info.PrivateInfo = UserPrivateAccountInfo{email};
    if (auto id = LoginOf(player, LoginIdentityProvider::Custom)) info.CustomIdInfo = UserCustomIdInfo{*id};
    if (auto id = LoginOf(player, LoginIdentityProvider::AndroidDevice))
        info.AndroidDeviceInfo = UserAndroidDeviceInfo{*id};
    if (auto id = LoginOf(player, LoginIdentityProvider::IOSDevice)) info.IosDeviceInfo = UserIosDeviceInfo{*id};
    if (auto id = LoginOf(player, LoginIdentityProvider::Facebook)) info.FacebookInfo = UserFacebookInfo{*id, ""};
    return info;
}

// Builds the view of a player in which each part appears only if the constraints ask for it. The
// row is read even when they ask for nothing, so an unknown player always raises AccountNotFound.
PlayerProfileModel BackendData::Profile(const std::string& player, const PlayerProfileViewConstraints& show) {
    Statement q(db_, "SELECT created, last_login, display_name, avatar_url FROM accounts WHERE player_id = ?");
    q.Bind(1, player);
    if (!q.Step()) throw ApiError(ErrorCode::AccountNotFound, "User not found");
    PlayerProfileModel p;
    p.PlayerId = player;
    if (show.ShowCreated) p.Created = UtcTime{q.Int(0)};
    if (show.ShowLastLogin && !q.IsNull(1)) p.LastLogin = UtcTime{q.Int(1)};
    if (show.ShowDisplayName) p.DisplayName = q.Text(2);
    if (show.ShowAvatarUrl) p.AvatarUrl = q.Text(3);
    if (show.ShowLinkedAccounts) {
        // The kinds come back as the JSON names ProviderName stored and are converted to the enum
        // through JSON again.
        Statement l(db_, "SELECT kind, login_id FROM logins WHERE player_id = ? ORDER BY kind");
        l.Bind(1, player);
        while (l.Step()) p.LinkedAccounts.push_back({json(l.Text(0)).get<LoginIdentityProvider>(), l.Text(1)});
    }
    // An empty name list asks for every statistic of the player, each in its current version.
    if (show.ShowStatistics)
        for (const auto& s : Statistics(player, {}))
            p.Statistics.push_back({s.StatisticName, s.Value, static_cast<int>(s.Version)});
    // One query serves both switches, so either of them starts it while each still decides about
    // its own field.
    if (show.ShowTotalValueToDateInUsd || show.ShowValuesToDate) {
        Statement v(db_, "SELECT currency, total FROM values_to_date WHERE player_id = ? ORDER BY currency");
        v.Bind(1, player);
        while (v.Step()) {
            // The cast loses nothing, as AddValueToDate keeps totals within 32 unsigned bits.
            auto total = static_cast<uint32_t>(v.Int(1));
            if (show.ShowValuesToDate) p.ValuesToDate.push_back({v.Text(0), total});
            // Takes the USD row alone; other currencies are not converted. Without such a row the
            // field keeps its default.
            if (show.ShowTotalValueToDateInUsd && v.Text(0) == "USD") p.TotalValueToDateInUSD = total;
        }
    }
    return p;
}

// ---- Title data ----

std::map<std::string, std::string> BackendData::TitleData(const std::vector<std::string>& keys) {
    // An empty key list means the whole table. Requested keys that do not exist are simply missing
    // from the result.
    std::map<std::string, std::string> out;
    Statement q(db_, "SELECT key, value FROM title_data");
    while (q.Step()) {
        std::string key = q.Text(0);
        if (keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) out[key] = q.Text(1);
    }
    return out;
}

std::optional<std::string> BackendData::TitleDataValue(const std::string& key) {
    Statement q(db_, "SELECT value FROM title_data WHERE key = ?");
    q.Bind(1, key);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
}

// Creates or overwrites one key. The change lasts until a seed with a titleData section is
// applied, which clears the table.
void BackendData::SetTitleData(const std::string& key, const std::string& value) {
    Statement(db_, "INSERT OR REPLACE INTO title_data(key, value) VALUES(?, ?)").Bind(1, key).Bind(2, value).Run();
}

// ---- Player data ----

std::map<std::string, UserDataRecord> BackendData::UserData(const std::string& player, bool readOnly,
                                                            const std::vector<std::string>& keys, bool publicOnly) {
    // Read-only and ordinary data share a table and are told apart by the read_only column, so the
    // same key can exist once in each. An empty key list returns all keys of the chosen kind.
    std::map<std::string, UserDataRecord> out;
    Statement q(db_, "SELECT key, value, permission, updated FROM user_data WHERE player_id = ? AND read_only = ?");
    q.Bind(1, player).Bind(2, readOnly ? 1 : 0);
    while (q.Step()) {
        std::string key = q.Text(0);
        if (!keys.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
        UserDataRecord r;
        r.Value = q.Text(1);
        // Any text other than "Public" is read as Private, so an unexpected value hides a record
        // rather than exposing it.
        r.Permission = q.Text(2) == "Public" ? UserDataPermission::Public : UserDataPermission::Private;
        r.LastUpdated = UtcTime{q.Int(3)};
        if (publicOnly && r.Permission != UserDataPermission::Public) continue;
        out[key] = std::move(r);
    }
    return out;
}

// The two kinds of data count their versions separately. An unknown player gives 0, the same as an
// account whose data was not written yet.
uint32_t BackendData::DataVersion(const std::string& player, bool readOnly) {
    Statement q(db_, readOnly ? "SELECT ro_data_version FROM accounts WHERE player_id = ?"
                              : "SELECT data_version FROM accounts WHERE player_id = ?");
    q.Bind(1, player);
    return q.Step() ? static_cast<uint32_t>(q.Int(0)) : 0;
}

// Writes and removes keys of one kind and returns the new version. The permission applies to each
// key written in this call and replaces the one stored earlier. Removals come second, so a key
// given in both lists ends up deleted.
uint32_t BackendData::WriteUserData(const std::string& player, bool readOnly,
                                    const std::map<std::string, std::string>& data,
                                    const std::vector<std::string>& removals, UserDataPermission permission,
                                    UtcTime now) {
    // Needed up front: the version update at the end would silently match no row for an unknown
    // player.
    RequireAccount(player);
    for (const auto& [key, value] : data)
        Statement(
            db_,
            "INSERT INTO user_data(player_id, read_only, key, value, permission, updated) VALUES(?, ?, ?, ?, ?, ?) "
            "ON CONFLICT(player_id, read_only, key) DO UPDATE SET value = excluded.value, "
            "permission = excluded.permission, updated = excluded.updated")
            .Bind(1, player)
            .Bind(2, readOnly ? 1 : 0)
            .Bind(3, key)
            .Bind(4, value)
            .Bind(5, permission == UserDataPermission::Public ? "Public" : "Private")
            .Bind(6, now.unixMs)
            .Run();
    for (const auto& key : removals)
        Statement(db_, "DELETE FROM user_data WHERE player_id = ? AND read_only = ? AND key = ?")
            .Bind(1, player)
            .Bind(2, readOnly ? 1 : 0)
            .Bind(3, key)
            .Run();
    // Goes up by one for each call, not for each key, and also when both lists are empty: from
    // version 4, writing three keys and removing one gives 5. The increment is done in SQL, so no
    // value is read and written back.
    Statement(db_, readOnly ? "UPDATE accounts SET ro_data_version = ro_data_version + 1 WHERE player_id = ?"
                            : "UPDATE accounts SET data_version = data_version + 1 WHERE player_id = ?")
        .Bind(1, player)
        .Run();
    return DataVersion(player, readOnly);
}

// ---- Currencies ----

void BackendData::EnsureBalances(const std::string& player) {
    // A currency added to the title later starts at its initial balance for existing players too.
    Statement(db_, "INSERT OR IGNORE INTO balances(player_id, code, amount) SELECT ?, code, initial FROM currencies")
        .Bind(1, player)
        .Run();
}

// Asks for the currencies of the applied seed, not for the shape of the code, which IsCurrencyCode
// checks.
bool BackendData::IsCurrency(const std::string& code) {
    Statement q(db_, "SELECT 1 FROM currencies WHERE code = ?");
    q.Bind(1, code);
    return q.Step();
}

// Fills in missing balances first, so the map has an entry for each defined currency. The join
// leaves out balances whose currency is no longer defined.
std::map<std::string, int> BackendData::Balances(const std::string& player) {
    EnsureBalances(player);
    std::map<std::string, int> out;
    Statement q(db_,
                "SELECT b.code, b.amount FROM balances b JOIN currencies c ON c.code = b.code WHERE b.player_id = ?");
    q.Bind(1, player);
    while (q.Step()) out[q.Text(0)] = Saturate(q.Int(1));
    return out;
}

// Unlike Balances() this does not join with the currencies, so a code that is no longer defined
// still gives its stored amount. A code without a balance gives 0, not an error.
int BackendData::Balance(const std::string& player, const std::string& code) {
    EnsureBalances(player);
    Statement q(db_, "SELECT amount FROM balances WHERE player_id = ? AND code = ?");
    q.Bind(1, player).Bind(2, code);
    return q.Step() ? Saturate(q.Int(0)) : 0;
}

// Sets an absolute amount; nothing is added here. The 64-bit parameter lets a caller pass the
// result of a sum or difference unchecked: a balance of 30 less a price of 50 arrives as -20 and
// raises InsufficientFunds before anything is written, while a sum above the cap is stored as the
// cap.
void BackendData::SetBalance(const std::string& player, const std::string& code, int64_t amount) {
    if (!IsCurrency(code)) throw ApiError(ErrorCode::InvalidVirtualCurrency, "Unknown virtual currency " + code);
    if (amount < 0) throw ApiError(ErrorCode::InsufficientFunds, "Not enough " + code);
    Statement(db_,
              "INSERT INTO balances(player_id, code, amount) VALUES(?, ?, ?) "
              "ON CONFLICT(player_id, code) DO UPDATE SET amount = excluded.amount")
        .Bind(1, player)
        .Bind(2, code)
        .Bind(3, std::min(amount, kMaxBalance))
        .Run();
}

// ---- Catalog and inventory ----

std::vector<CatalogItem> BackendData::Catalog() {
    std::vector<CatalogItem> out;
    // Seed order, through the position that ApplySeed counted up.
    Statement q(db_, "SELECT item FROM catalog ORDER BY position");
    while (q.Step()) out.push_back(json::parse(q.Text(0)).get<CatalogItem>());
    return out;
}

std::optional<CatalogItem> BackendData::FindCatalogItem(const std::string& itemId) {
    Statement q(db_, "SELECT item FROM catalog WHERE item_id = ?");
    q.Bind(1, itemId);
    if (!q.Step()) return std::nullopt;
    // Parses without a fallback, so text that is not a valid item throws. ApplySeed writes this
    // column from items it has already parsed.
    return json::parse(q.Text(0)).get<CatalogItem>();
}

// New instances get higher row ids, so the list runs from the oldest to the newest.
std::vector<ItemInstance> BackendData::Inventory(const std::string& player) {
    std::vector<ItemInstance> out;
    std::string sql = std::string("SELECT ") + kInstanceColumns + " FROM items WHERE player_id = ? ORDER BY rowid";
    Statement q(db_, sql.c_str());
    q.Bind(1, player);
    while (q.Step()) out.push_back(ReadInstance(q));
    return out;
}

// Gives a player one catalog item and returns the instances that were created or topped up. A
// bundle is only a wrapper: it adds its currencies, grants its items by calling Grant again, and
// leaves no instance of its own. Any other item either adds uses to an existing stack or becomes a
// new row.
std::vector<ItemInstance> BackendData::Grant(const std::string& player, const CatalogItem& item, UtcTime now,
                                             const std::string& unitCurrency, uint32_t unitPrice) {
    std::vector<ItemInstance> granted;
    if (item.Bundle) {
        for (const auto& [code, amount] : item.Bundle->BundledVirtualCurrencies) {
            if (!IsCurrency(code))
                throw ApiError(ErrorCode::InvalidVirtualCurrency, item.ItemId + " bundles unknown currency " + code);
            // Widened to 64 bits before adding, so a large balance cannot overflow; SetBalance
            // then applies the cap. With 50 held and 100 in the bundle, 150 is stored.
            SetBalance(player, code, static_cast<int64_t>(Balance(player, code)) + amount);
        }
        for (const auto& id : item.Bundle->BundledItems) {
            auto inner = FindCatalogItem(id);
            if (!inner) throw ApiError(ErrorCode::ItemNotFound, item.ItemId + " bundles unknown item " + id);
            // The contents are granted without the bundle's currency and price, so their instances
            // do not record what the bundle cost. An id listed twice is granted twice.
            auto more = Grant(player, *inner, now);
            granted.insert(granted.end(), more.begin(), more.end());
        }
        return granted;
    }
    // Stays empty for items without a usage count, and is then stored as NULL to mark an instance
    // that Consume cannot use up.
    std::optional<int> uses;
    if (item.Consumable && item.Consumable->UsageCount) uses = static_cast<int>(*item.Consumable->UsageCount);
    // Only counted items can be merged. A stackable item without a usage count gets a new row on
    // each grant.
    if (item.IsStackable && uses) {
        std::string sql = std::string("SELECT ") + kInstanceColumns +
                          " FROM items WHERE player_id = ? AND item_id = ? ORDER BY rowid LIMIT 1";
        Statement q(db_, sql.c_str());
        q.Bind(1, player).Bind(2, item.ItemId);
        if (q.Step()) {
            ItemInstance stack = ReadInstance(q);
            // The oldest instance takes the new uses: 3 left plus 5 granted is stored as 8, while
            // UsesIncrementedBy reports just the 5. Its purchase date and price stay those of the
            // first grant. A stored NULL counts as 0.
            stack.RemainingUses = Saturate(static_cast<int64_t>(stack.RemainingUses.value_or(0)) + *uses);
            stack.UsesIncrementedBy = *uses;
            Statement(db_, "UPDATE items SET remaining_uses = ? WHERE instance_id = ?")
                .Bind(1, *stack.RemainingUses)
                .Bind(2, stack.ItemInstanceId)
                .Run();
            granted.push_back(stack);
            return granted;
        }
    }
    ItemInstance it;
    it.ItemId = item.ItemId;
    // Drawn here and inserted below with no other item insert in between, as NewUniqueId requires.
    it.ItemInstanceId = NewUniqueId("items", "instance_id");
    it.ItemClass = item.ItemClass;
    it.DisplayName = item.DisplayName;
    it.CatalogVersion = item.CatalogVersion;
    it.PurchaseDate = now;
    it.RemainingUses = uses;
    if (uses) it.UsesIncrementedBy = *uses;
    it.UnitCurrency = unitCurrency;
    it.UnitPrice = unitPrice;
    // Class, name and catalog version are copied into the row, so a later change to the catalog
    // does not alter items already owned.
    Statement(db_,
              "INSERT INTO items(instance_id, player_id, item_id, item_class, display_name, catalog_version, "
              "remaining_uses, custom_data, purchase_date, unit_currency, unit_price, bundle_parent) "
              "VALUES(?, ?, ?, ?, ?, ?, ?, '{}', ?, ?, ?, '')")
        .Bind(1, it.ItemInstanceId)
        .Bind(2, player)
        .Bind(3, it.ItemId)
        .Bind(4, it.ItemClass)
        .Bind(5, it.DisplayName)
        .Bind(6, it.CatalogVersion)
        .Bind(7, uses ? std::optional<int64_t>(*uses) : std::nullopt)
        .Bind(8, now.unixMs)
        .Bind(9, unitCurrency)
        .Bind(10, static_cast<int64_t>(unitPrice))
        .Run();
    granted.push_back(it);
    return granted;
}

// Uses up part of one instance and returns what is left. The checks come before the write, so a
// refused call changes nothing.
ConsumeItemResult BackendData::Consume(const std::string& player, const std::string& instanceId, int count) {
    if (count < 1) throw ApiError(ErrorCode::InvalidParams, "ConsumeCount must be 1 or more");
    // The query includes the player, so an instance owned by somebody else is reported as not
    // found.
    Statement q(db_, "SELECT remaining_uses FROM items WHERE instance_id = ? AND player_id = ?");
    q.Bind(1, instanceId).Bind(2, player);
    if (!q.Step()) throw ApiError(ErrorCode::ItemNotFound, "The player has no item instance " + instanceId);
    if (q.IsNull(0)) throw ApiError(ErrorCode::NoRemainingUses, "Item instance " + instanceId + " is not consumable");
    // With 3 uses left, a count of 3 gives 0 and deletes the row, a count of 2 stores 1, and a
    // count of 4 is refused. No row is left at zero by this method.
    int64_t left = q.Int(0) - count;
    if (left < 0) throw ApiError(ErrorCode::NoRemainingUses, "Item instance " + instanceId + " has too few uses left");
    if (left == 0)
        Statement(db_, "DELETE FROM items WHERE instance_id = ?").Bind(1, instanceId).Run();
    else
        Statement(db_, "UPDATE items SET remaining_uses = ? WHERE instance_id = ?")
            .Bind(1, left)
            .Bind(2, instanceId)
            .Run();
    return {instanceId, static_cast<int>(left)};
}

// ---- Statistics ----

void BackendData::RollStatistics(UtcTime now) {
    // Old values are not deleted: they stay under the old version, and reads that ask for the
    // current version no longer find them. The other statistic methods do not call this, so it has
    // to run before them for a new day, week or month to take effect.
    Statement q(db_, "SELECT name, reset, period_start FROM stat_defs WHERE reset != 'Never'");
    // Collected first and updated afterwards, so the query is not walking through the table while
    // its rows change.
    std::vector<std::pair<std::string, int64_t>> due;
    while (q.Step()) {
        // A clock set back (tests, a corrected device) also starts a new period.
        int64_t start = PeriodStart(ResetFromName(q.Text(1)), now.unixMs);
        if (start != q.Int(2)) due.emplace_back(q.Text(0), start);
    }
    // One step however long the gap was: after three days without a call, a daily statistic moves
    // from version 7 to 8, not to 10.
    for (const auto& [name, start] : due)
        Statement(db_, "UPDATE stat_defs SET version = version + 1, period_start = ? WHERE name = ?")
            .Bind(1, start)
            .Bind(2, name)
            .Run();
}

// A name without a definition is not an error: it gets the defaults of StatisticDefinition, so
// players can have values for statistics the seed does not mention.
StatisticDefinition BackendData::Definition(const std::string& name) {
    StatisticDefinition def;
    def.name = name;
    Statement q(db_, "SELECT reset, aggregation, client_writable, version FROM stat_defs WHERE name = ?");
    q.Bind(1, name);
    if (q.Step()) {
        def.reset = ResetFromName(q.Text(0));
        def.aggregation = AggregationFromName(q.Text(1));
        def.clientWritable = q.Int(2) != 0;
        def.version = static_cast<int>(q.Int(3));
    }
    return def;
}

// Returns current values only. The left join keeps statistics without a definition, which count as
// version 0; an inner join would lose them. An empty name list returns all of them.
std::vector<StatisticValue> BackendData::Statistics(const std::string& player, const std::vector<std::string>& names) {
    std::vector<StatisticValue> out;
    Statement q(db_,
                "SELECT s.name, s.value, s.version FROM stats s LEFT JOIN stat_defs d ON d.name = s.name "
                "WHERE s.player_id = ? AND s.version = COALESCE(d.version, 0) ORDER BY s.name");
    q.Bind(1, player);
    while (q.Step()) {
        std::string name = q.Text(0);
        if (!names.empty() && std::find(names.begin(), names.end(), name) == names.end()) continue;
        out.push_back({name, static_cast<int>(q.Int(1)), static_cast<uint32_t>(q.Int(2))});
    }
    return out;
}

// Empty when the player has no value in the current version, even if an older version has one.
// UpdateStatistic relies on this to start afresh after a reset.
std::optional<int> BackendData::Statistic(const std::string& player, const std::string& name) {
    Statement q(db_, "SELECT value FROM stats WHERE player_id = ? AND name = ? AND version = ?");
    q.Bind(1, player).Bind(2, name).Bind(3, Definition(name).version);
    if (!q.Step()) return std::nullopt;
    return static_cast<int>(q.Int(0));
}

// Combines a new value with the current one according to the definition. With 10 stored and 5
// sent, Sum gives 15, Max 10, Min 5 and Last 5. The first value of a version is stored as it is,
// whatever the aggregation. clientWritable is not looked at here; that decision is left to the
// caller.
void BackendData::UpdateStatistic(const std::string& player, const std::string& name, int value, UtcTime now) {
    StatisticDefinition def = Definition(name);
    int64_t next = value;
    if (auto current = Statistic(player, name)) {
        switch (def.aggregation) {
            // Added in 64 bits and brought back into the int range by Saturate below, so a sum
            // past the limit stays at the limit.
            case StatisticAggregation::Sum: next = static_cast<int64_t>(*current) + value; break;
            case StatisticAggregation::Max: next = std::max(*current, value); break;
            case StatisticAggregation::Min: next = std::min(*current, value); break;
            default: break;
        }
    }
    SetStatistic(player, name, Saturate(next), now);
}

// Overwrites without aggregation. The version is part of the key, so values of earlier periods are
// kept beside the new one.
void BackendData::SetStatistic(const std::string& player, const std::string& name, int value, UtcTime now) {
    Statement(db_,
              "INSERT INTO stats(player_id, name, version, value, updated) VALUES(?, ?, ?, ?, ?) "
              "ON CONFLICT(player_id, name, version) DO UPDATE SET value = excluded.value, updated = excluded.updated")
        .Bind(1, player)
        .Bind(2, name)
        .Bind(3, Definition(name).version)
        .Bind(4, value)
        .Bind(5, now.unixMs)
        .Run();
}

std::optional<UtcTime> BackendData::NextReset(const std::string& name, UtcTime now) {
    StatisticDefinition def = Definition(name);
    if (def.reset == StatisticReset::Never) return std::nullopt;
    // Worked out from the given time rather than the stored period_start, so it is right even if
    // RollStatistics has not run yet. For a weekly statistic on a Wednesday, the start is that
    // week's Monday and the answer the Monday after.
    return UtcTime{NextPeriodStart(def.reset, PeriodStart(def.reset, now.unixMs))};
}

// Lists the players of the current version, highest value first. On equal values the row written
// earlier ranks higher, and the player id settles what remains, so the order is the same on each
// call. This order also applies to statistics aggregated by Min.
std::vector<std::pair<std::string, int>> BackendData::Ranking(const std::string& name) {
    std::vector<std::pair<std::string, int>> out;
    Statement q(db_,
                "SELECT player_id, value FROM stats WHERE name = ? AND version = ? "
                "ORDER BY value DESC, updated ASC, player_id ASC");
    q.Bind(1, name).Bind(2, Definition(name).version);
    while (q.Step()) out.emplace_back(q.Text(0), static_cast<int>(q.Int(1)));
    return out;
}

// ---- Friends ----

bool BackendData::IsFriend(const std::string& player, const std::string& other) {
    // Friendship is stored in one direction: this says whether the player lists the other, not the
    // reverse.
    Statement q(db_, "SELECT 1 FROM friends WHERE player_id = ? AND friend_id = ?");
    q.Bind(1, player).Bind(2, other);
    return q.Step();
}

// A plain insert of one direction; the pair is the primary key, so check IsFriend first. A mutual
// friendship needs a second call with the arguments swapped.
void BackendData::AddFriend(const std::string& player, const std::string& other, UtcTime now) {
    Statement(db_, "INSERT INTO friends(player_id, friend_id, created) VALUES(?, ?, ?)")
        .Bind(1, player)
        .Bind(2, other)
        .Bind(3, now.unixMs)
        .Run();
}

// Removes this direction only, and does nothing if the row does not exist.
void BackendData::RemoveFriend(const std::string& player, const std::string& other) {
    Statement(db_, "DELETE FROM friends WHERE player_id = ? AND friend_id = ?").Bind(1, player).Bind(2, other).Run();
}

std::vector<std::string> BackendData::Friends(const std::string& player) {
    std::vector<std::string> out;
    // Oldest friendship first, with the id as tie-break for those made in the same millisecond.
    Statement q(db_, "SELECT friend_id FROM friends WHERE player_id = ? ORDER BY created, friend_id");
    q.Bind(1, player);
    while (q.Step()) out.push_back(q.Text(0));
    return out;
}

// ---- Telemetry, push, notifications, segments, purchases, referrals ----

std::string BackendData::StoreTelemetry(const std::string& player, const EventContents& event, UtcTime now) {
    // An event without a payload is stored as an empty object, so readers of the table find JSON
    // in each row.
    Statement(db_, "INSERT INTO telemetry(player_id, namespace, name, payload, received) VALUES(?, ?, ?, ?, ?)")
        .Bind(1, player)
        .Bind(2, event.EventNamespace)
        .Bind(3, event.Name)
        .Bind(4, event.Payload.is_null() ? std::string("{}") : event.Payload.dump())
        .Bind(5, now.unixMs)
        .Run();
    // Returns the id the insert above received on this connection, so no other insert may come
    // between the two statements.
    Statement q(db_, "SELECT last_insert_rowid()");
    q.Step();
    return std::to_string(q.Int(0));
}

std::vector<TelemetryRecord> BackendData::Telemetry() {
    std::vector<TelemetryRecord> out;
    Statement q(db_, "SELECT player_id, namespace, name, payload, received FROM telemetry ORDER BY id");
    while (q.Step())
        out.push_back(
            {q.Text(0), q.Text(1), q.Text(2), eng::json::ParseOrDiscarded<json>(q.Text(3)), UtcTime{q.Int(4)}});
    return out;
}

// One token for each player: a new one, for example from another device, replaces the old.
void BackendData::SetPushToken(const std::string& player, const std::string& token, UtcTime now) {
    Statement(db_,
              "INSERT INTO push(player_id, token, updated) VALUES(?, ?, ?) "
              "ON CONFLICT(player_id) DO UPDATE SET token = excluded.token, updated = excluded.updated")
        .Bind(1, player)
        .Bind(2, token)
        .Bind(3, now.unixMs)
        .Run();
}

std::optional<std::string> BackendData::PushToken(const std::string& player) {
    Statement q(db_, "SELECT token FROM push WHERE player_id = ?");
    q.Bind(1, player);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
}

// The recipient is stored as player_id and the sender as from_id. The row is a record of the
// message; nothing is delivered here.
void BackendData::StoreNotification(const std::string& to, const std::string& from, const std::string& message,
                                    UtcTime now) {
    Statement(db_, "INSERT INTO notifications(player_id, from_id, message, sent) VALUES(?, ?, ?, ?)")
        .Bind(1, to)
        .Bind(2, from)
        .Bind(3, message)
        .Bind(4, now.unixMs)
        .Run();
}

std::vector<NotificationRecord> BackendData::Notifications() {
    std::vector<NotificationRecord> out;
    Statement q(db_, "SELECT player_id, from_id, message, sent FROM notifications ORDER BY id");
    while (q.Step()) out.push_back({q.Text(0), q.Text(1), q.Text(2), UtcTime{q.Int(3)}});
    return out;
}

// A player belongs to a segment that is marked for all players or that lists them by name. Members
// of a name without a segment row do not show up.
std::vector<GetSegmentResult> BackendData::Segments(const std::string& player) {
    std::vector<GetSegmentResult> out;
    Statement q(db_,
                "SELECT s.id, s.name FROM segments s WHERE s.all_players = 1 OR EXISTS "
                "(SELECT 1 FROM segment_members m WHERE m.segment = s.name AND m.player_id = ?) ORDER BY s.position");
    q.Bind(1, player);
    while (q.Step()) out.push_back({q.Text(0), q.Text(1)});
    return out;
}

// Adding the same member again changes nothing. The segment name is not checked, so members can be
// added before a seed defines the segment.
void BackendData::AddSegmentMember(const std::string& segment, const std::string& player) {
    RequireAccount(player);
    Statement(db_, "INSERT OR IGNORE INTO segment_members(segment, player_id) VALUES(?, ?)")
        .Bind(1, segment)
        .Bind(2, player)
        .Run();
}

// Marks an order as used and tells whether this was the first time. The order id alone decides: a
// second call returns false even with another player or item, so one purchase is granted once.
// Grant the item only on true, in the same transaction, or a failure in between would leave a used
// receipt without its item.
bool BackendData::UseReceipt(const std::string& orderId, const std::string& player, const std::string& itemId,
                             UtcTime now) {
    Statement q(db_, "SELECT 1 FROM receipts WHERE order_id = ?");
    q.Bind(1, orderId);
    if (q.Step()) return false;
    Statement(db_, "INSERT INTO receipts(order_id, player_id, item_id, used) VALUES(?, ?, ?, ?)")
        .Bind(1, orderId)
        .Bind(2, player)
        .Bind(3, itemId)
        .Bind(4, now.unixMs)
        .Run();
    return true;
}

// Tells who used an order, which lets a caller whose UseReceipt returned false distinguish a
// repeat by the same player from a use by somebody else.
std::optional<std::string> BackendData::ReceiptPlayer(const std::string& orderId) {
    Statement q(db_, "SELECT player_id FROM receipts WHERE order_id = ?");
    q.Bind(1, orderId);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
}

// Stores the trade as JSON, and repeats its player and status as columns so that queries need not
// parse it. The position is the number of trades already stored: 0 for the first, 1 for the
// second. A trade id can be stored once, as the insert replaces nothing.
void BackendData::StoreTrade(const TradeInfo& trade) {
    Statement(db_,
              "INSERT INTO trades(trade_id, player_id, status, trade, position) "
              "VALUES(?, ?, ?, ?, (SELECT COUNT(*) FROM trades))")
        .Bind(1, trade.TradeId)
        .Bind(2, trade.OfferingPlayerId)
        .Bind(3, trade.Status)
        .Bind(4, json(trade).dump())
        .Run();
    // One row for each offered instance, so OpenTradeOffering can search by item. An instance
    // listed twice in the offer is stored once.
    for (const auto& id : trade.OfferedInventoryInstanceIds)
        Statement(db_, "INSERT OR IGNORE INTO trade_items(instance_id, trade_id) VALUES(?, ?)")
            .Bind(1, id)
            .Bind(2, trade.TradeId)
            .Run();
}

std::vector<TradeInfo> BackendData::TradesOpenedBy(const std::string& player) {
    Statement q(db_, "SELECT trade FROM trades WHERE player_id = ? ORDER BY position");
    q.Bind(1, player);
    std::vector<TradeInfo> out;
    while (q.Step()) {
        // Parsed without exceptions: a row whose text is not a JSON object is left out, and the
        // other trades are still returned.
        json j = json::parse(q.Text(0), nullptr, false);
        if (j.is_object()) out.push_back(j.get<TradeInfo>());
    }
    return out;
}

// Finds an open trade that offers this instance, so a caller can refuse to use or offer it again.
// The status column decides, so it must agree with the status inside the stored JSON.
std::optional<std::string> BackendData::OpenTradeOffering(const std::string& instanceId) {
    Statement q(db_,
                "SELECT t.trade_id FROM trade_items i JOIN trades t ON t.trade_id = i.trade_id "
                "WHERE i.instance_id = ? AND t.status = 'Open'");
    q.Bind(1, instanceId);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
}

// Looks up the result of a request that was already carried out, so a repeated call can be
// answered without doing the work twice. The function is part of the key: the same request id
// under another function is a separate request.
std::optional<json> BackendData::RequestResult(const std::string& player, const std::string& function,
                                               const std::string& requestId) {
    Statement q(db_, "SELECT result FROM requests WHERE player_id = ? AND function = ? AND request_id = ?");
    q.Bind(1, player).Bind(2, function).Bind(3, requestId);
    if (!q.Step()) return std::nullopt;
    json result = json::parse(q.Text(0), nullptr, false);
    // Unreadable text counts as "not done yet". A stored JSON null is a real result and comes back
    // as a filled optional.
    if (result.is_discarded()) return std::nullopt;
    return result;
}

// Belongs in the same transaction as the work it describes; otherwise a failure in between could
// repeat the work or record work that was not kept. A second result for the same key replaces the
// first.
void BackendData::StoreRequestResult(const std::string& player, const std::string& function,
                                     const std::string& requestId, const json& result, UtcTime now) {
    Statement(db_,
              "INSERT OR REPLACE INTO requests(player_id, function, request_id, result, done) VALUES(?, ?, ?, ?, ?)")
        .Bind(1, player)
        .Bind(2, function)
        .Bind(3, requestId)
        .Bind(4, result.dump())
        .Bind(5, now.unixMs)
        .Run();
}

// Adds to the player's running total in that currency, creating the row on the first payment. The
// sum is made in 64 bits and stops at 4294967295, the largest value the 32-bit unsigned total in
// Profile can hold.
void BackendData::AddValueToDate(const std::string& player, const std::string& currency, uint32_t amount) {
    Statement(db_,
              "INSERT INTO values_to_date(player_id, currency, total) VALUES(?, ?, ?) "
              "ON CONFLICT(player_id, currency) DO UPDATE SET total = MIN(total + excluded.total, 4294967295)")
        .Bind(1, player)
        .Bind(2, currency)
        .Bind(3, static_cast<int64_t>(amount))
        .Run();
}

// The redeemer is the primary key of the table, so there is at most one referrer for each player.
std::optional<std::string> BackendData::ReferrerOf(const std::string& redeemer) {
    Statement q(db_, "SELECT referrer FROM referrals WHERE redeemer = ?");
    q.Bind(1, redeemer);
    if (!q.Step()) return std::nullopt;
    return q.Text(0);
}

// Counts the players who redeemed this referrer's invitation; 0 for an unknown id.
int BackendData::ReferralCount(const std::string& referrer) {
    Statement q(db_, "SELECT COUNT(*) FROM referrals WHERE referrer = ?");
    q.Bind(1, referrer);
    q.Step();
    return static_cast<int>(q.Int(0));
}

// A plain insert: a redeemer who already has a row clashes with the primary key, so check
// ReferrerOf first. Whether the two ids exist or differ is not checked here.
void BackendData::StoreReferral(const std::string& redeemer, const std::string& referrer, UtcTime now) {
    Statement(db_, "INSERT INTO referrals(redeemer, referrer, redeemed) VALUES(?, ?, ?)")
        .Bind(1, redeemer)
        .Bind(2, referrer)
        .Bind(3, now.unixMs)
        .Run();
}

}  // namespace svc::backend
