/*
 * Runs the title's functions by name: a table maps each name to a handler, which reads its
 * parameter strictly through Params, checks it against settings and stored data, then writes
 * balances, statistics, items, referrals or notifications through the context's store. A failed
 * check throws through Refuse, and what was already written depends on the caller's rollback. The
 * acting player comes from the context, never from the parameter. Run expects a name that Has
 * accepts. The voucher functions at the end turn player ids into referral codes and back, for the
 * referral handlers and for outside callers.
 */
#include "platform/services/backend/ServerFunctions.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <climits>
#include <functional>
#include <map>

#include "platform/engine/Log.h"
#include "platform/io/Json.h"
#include "platform/services/backend/Wire.h"

namespace svc::backend {

using json = nlohmann::json;

namespace {

// Statistics and player data that these functions keep for the game.
constexpr const char* kGiftsSentToday = "daily_gifts_sent";
constexpr const char* kVouchersSent = "VOUCHERS_num_sent";
constexpr const char* kVouchersReceived = "VOUCHERS_num_received";
constexpr const char* kAbTestValue = "abtest_value";
constexpr const char* kReferrals = "Referrals";
constexpr const char* kGameEvents = "ServerGameEventData";

[[noreturn]] void Refuse(const std::string& why) { throw FunctionRefused(why); }

// The function's parameter, read strictly: a missing or mistyped field is a clear refusal.
class Params {
public:
    // Keeps a reference, so the JSON must outlive this object. Refusing a non-object here lets the
    // readers below look up keys without testing the kind again.
    explicit Params(const json& p) : p_(p) {
        if (!p_.is_object()) Refuse("InvalidParams: the parameter must be a JSON object");
    }
    std::string Text(const char* key) const {
        auto it = p_.find(key);
        if (it == p_.end() || !it->is_string()) Refuse(std::string("InvalidParams: \"") + key + "\" must be text");
        return it->get<std::string>();
    }
    std::string OptionalText(const char* key) const {
        auto it = p_.find(key);
        return it != p_.end() && it->is_string() ? it->get<std::string>() : std::string();
    }
    // Compares in 64 bits before narrowing, so 3000000000 is refused instead of turning into
    // another int. A value written as 2.0 is refused too, because JSON parsing stores it as a
    // float.
    int Int(const char* key) const {
        auto it = p_.find(key);
        if (it == p_.end() || !it->is_number_integer() || it->get<int64_t>() < INT_MIN || it->get<int64_t>() > INT_MAX)
            Refuse(std::string("InvalidParams: \"") + key + "\" must be a whole number");
        return it->get<int>();
    }
    // Zero passes. Debit relies on the sign test: a negative amount would pass its balance check
    // and raise the balance.
    int Amount(const char* key) const {
        int v = Int(key);
        if (v < 0) Refuse(std::string("InvalidParams: \"") + key + "\" must not be negative");
        return v;
    }
    std::vector<std::string> TextList(const char* key) const {
        auto it = p_.find(key);
        if (it == p_.end() || !it->is_array())
            Refuse(std::string("InvalidParams: \"") + key + "\" must be a list of texts");
        std::vector<std::string> out;
        for (const auto& v : *it) {
            if (!v.is_string()) Refuse(std::string("InvalidParams: \"") + key + "\" must be a list of texts");
            out.push_back(v.get<std::string>());
        }
        return out;
    }

private:
    const json& p_;
};

json Settings(FunctionContext& ctx, const char* key) {
    json s = ctx.data.Setting(key);
    return s.is_object() ? s : json::object();
}

// Falls back when the key is absent or the conversion throws, so a mistyped setting doesn't stop
// the function. The conversion itself is lenient: for an int, the text "5" gives the fallback, but
// 2.7 gives 2.
template <class T>
T SettingValue(const json& obj, const char* key, T fallback) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) { return fallback; }
}

void RequireCurrency(FunctionContext& ctx, const std::string& code) {
    if (!ctx.data.IsCurrency(code)) Refuse("Unknown currency " + code);
}

void Log(FunctionContext& ctx, const std::string& message) { ctx.logs.push_back({"Info", message, nullptr}); }

// Starts from an array so that no items gives [] and not null; each item is converted by its
// to_json from Wire.h.
json ItemsJson(const std::vector<ItemInstance>& items) {
    json list = json::array();
    for (const auto& i : items) list.push_back(i);
    return list;
}

// Grants catalog items by id: every id is checked before anything is granted.
std::vector<ItemInstance> GrantAll(FunctionContext& ctx, const std::string& player,
                                   const std::vector<std::string>& ids) {
    std::vector<CatalogItem> items;
    for (const auto& id : ids) {
        auto item = ctx.data.FindCatalogItem(id);
        if (!item) Refuse("Unknown item " + id);
        items.push_back(*item);
    }
    std::vector<ItemInstance> granted;
    for (const auto& item : items) {
        auto more = ctx.data.Grant(player, item, ctx.now);
        granted.insert(granted.end(), more.begin(), more.end());
    }
    return granted;
}

// ---- Currencies ----

json CurrencyResult(FunctionContext& ctx, const std::string& code) {
    return {{"error", ""}, {"VirtualCurrency", code}, {"Balance", ctx.data.Balance(ctx.player, code)}};
}

// Refuses before writing, so a failed debit leaves the balance as it was. With a balance of 10, a
// debit of 10 leaves 0 and one of 11 is refused. The amount is 64-bit because AddCurrency may
// negate the lowest int, -2147483648, whose positive counterpart doesn't fit an int.
void Debit(FunctionContext& ctx, const std::string& code, int64_t amount) {
    int balance = ctx.data.Balance(ctx.player, code);
    if (balance < amount)
        Refuse("Not enough " + code + ": the balance is " + std::to_string(balance) + ", " + std::to_string(amount) +
               " needed");
    ctx.data.SetBalance(ctx.player, code, balance - amount);
}

json AddCurrency(FunctionContext& ctx, const json& parameter) {
    Params p(parameter);
    std::string code = p.Text("VirtualCurrency");
    // Read with Int and not Amount, since the sign chooses between a debit and an addition. The
    // addition is made in 64 bits, so a balance near the int limit can't overflow on its way to
    // SetBalance.
    int amount = p.Int("Amount");
    RequireCurrency(ctx, code);
    // A negative add is a spend and is held to the same rule.
    if (amount < 0)
        Debit(ctx, code, -static_cast<int64_t>(amount));
    else
        ctx.data.SetBalance(ctx.player, code, static_cast<int64_t>(ctx.data.Balance(ctx.player, code)) + amount);
    return CurrencyResult(ctx, code);
}

json SubCurrency(FunctionContext& ctx, const json& parameter) {
    Params p(parameter);
    std::string code = p.Text("VirtualCurrency");
    int amount = p.Amount("Amount");
    RequireCurrency(ctx, code);
    Debit(ctx, code, amount);
    return CurrencyResult(ctx, code);
}

json TrySpendTwoCurrencies(FunctionContext& ctx, const json& parameter) {
    Params p(parameter);
    std::string a = p.Text("VirtualCurrencyA"), b = p.Text("VirtualCurrencyB");
    int amountA = p.Amount("AmountA"), amountB = p.Amount("AmountB");
    RequireCurrency(ctx, a);
    RequireCurrency(ctx, b);
    // Both debits run in the function's transaction: the second refusing undoes the first.
    Debit(ctx, a, amountA);
    // Reads the balance afresh, so both codes may be the same: with 10 held, amounts of 6 and 5
    // leave 4 after the first debit, and the second refuses.
    Debit(ctx, b, amountB);
    return {{"error", ""},
            {"VirtualCurrencyA", a},
            {"BalanceA", ctx.data.Balance(ctx.player, a)},
            {"VirtualCurrencyB", b},
            {"BalanceB", ctx.data.Balance(ctx.player, b)}};
}

// ---- Items, statistics, events ----

json GrantItems(FunctionContext& ctx, const json& parameter) {
    Params p(parameter);
    auto granted = GrantAll(ctx, ctx.player, p.TextList("itemIDs"));
    return {{"error", ""}, {"items", ItemsJson(granted)}};
}

// Writes just the statistics the player doesn't have yet, so running it again leaves progress
// alone. Entries that aren't whole numbers are skipped.
json InitializeStats(FunctionContext& ctx, const json&) {
    json initial = ctx.data.Setting("initialStatistics");
    if (initial.is_object())
        for (const auto& [name, value] : initial.items())
            if (value.is_number_integer() && !ctx.data.Statistic(ctx.player, name))
                ctx.data.SetStatistic(ctx.player, name, value.get<int>(), ctx.now);
    return {{"error", ""}};
}

// The first call draws a value and stores it; later calls answer the stored one, so a player stays
// in the same group. The answer has no "error" field.
json SetABTestValue(FunctionContext& ctx, const json&) {
    if (auto current = ctx.data.Statistic(ctx.player, kAbTestValue)) return {{"abValue", *current}};
    std::vector<int> values = SettingValue<std::vector<int>>(ctx.data.Setting("abTest"), "values", {});
    if (values.empty()) values = {1, 2};
    // Both bounds are included, which is why the list must not be empty here: size() - 1 would
    // wrap round. A value listed twice is twice as likely, so {1, 1, 2} gives 1 in two draws out
    // of three on average.
    int value = values[std::uniform_int_distribution<size_t>(0, values.size() - 1)(ctx.random)];
    ctx.data.SetStatistic(ctx.player, kAbTestValue, value, ctx.now);
    return {{"abValue", value}};
}

// The title data "ServerGameEventData" holds {"events": [event, ...]}, each with the game-event
// record's fields; times are milliseconds since 1970.
json TestGameEvent(FunctionContext& ctx, const json&) {
    json answer = {
        {"error", ""}, {"eventIsActive", false}, {"activeEvent", json::object()}, {"nextEvent", json::object()}};
    auto text = ctx.data.TitleDataValue(kGameEvents);
    if (!text) return answer;
    json doc = eng::json::ParseOrDiscarded<json>(*text);
    if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array())
        Refuse(std::string(kGameEvents) + " is unreadable");
    // Points into doc, which must stay alive and unchanged until the copy after the loop.
    const json* next = nullptr;
    // Start and end both count as active, and the first active event in list order wins. The next
    // event is the one with the earliest future start. At time 500, the events 100-400, 450-600,
    // 480-700, 900-950 and 800-1000 give 450-600 as active and 800-1000 as next. Entries without
    // whole-number times are passed over.
    for (const auto& ev : doc["events"]) {
        if (!ev.is_object() || !ev.contains("startTimeUnix") || !ev["startTimeUnix"].is_number_integer() ||
            !ev.contains("endTimeUnix") || !ev["endTimeUnix"].is_number_integer())
            continue;
        int64_t start = ev["startTimeUnix"], end = ev["endTimeUnix"];
        if (start <= ctx.now.unixMs && ctx.now.unixMs <= end && !answer["eventIsActive"].get<bool>()) {
            answer["eventIsActive"] = true;
            answer["activeEvent"] = ev;
        } else if (start > ctx.now.unixMs && (!next || start < (*next)["startTimeUnix"].get<int64_t>())) {
            next = &ev;
        }
    }
    if (next) answer["nextEvent"] = *next;
    return answer;
}

// ---- Friends: gifts and messages ----

struct GiftRules {
    int cost = 0;
    std::string currency;
    int maxPerDay = 0;
    std::string recipientCurrency;
    int recipientAmount = 0;
};

GiftRules Gifts(FunctionContext& ctx) {
    json s = Settings(ctx, "gifts");
    return {SettingValue<int>(s, "cost", 0), SettingValue<std::string>(s, "currency", ""),
            SettingValue<int>(s, "maxPerDay", 0), SettingValue<std::string>(s, "recipientCurrency", ""),
            SettingValue<int>(s, "recipientAmount", 0)};
}

// The allowance and the balance, as both gift functions check them.
std::string GiftRefusal(FunctionContext& ctx, const GiftRules& rules) {
    if (rules.currency.empty() || !ctx.data.IsCurrency(rules.currency)) return "Gifts are not available";
    int sent = ctx.data.Statistic(ctx.player, kGiftsSentToday).value_or(0);
    // A limit of zero or less means no daily limit. With 5, the fifth gift passes at a count of 4,
    // and the sixth is refused at 5.
    if (rules.maxPerDay > 0 && sent >= rules.maxPerDay) return "You have sent all of today's gifts";
    if (ctx.data.Balance(ctx.player, rules.currency) < rules.cost)
        return "Not enough " + rules.currency + " to send a gift";
    return "";
}

// GiftRefusal returns its reason as text, so this can answer it beside the price and the limit,
// while SendGift turns the same text into a refusal. No recipient is known here, so friendship
// isn't tested.
json CanSendGift(FunctionContext& ctx, const json&) {
    GiftRules rules = Gifts(ctx);
    return {{"error", GiftRefusal(ctx, rules)},
            {"cost", rules.cost},
            {"currencyType", rules.currency},
            {"maxPerDay", rules.maxPerDay}};
}

json SendGift(FunctionContext& ctx, const json& parameter) {
    Params p(parameter);
    std::string recipient = p.Text("recipientID");
    if (recipient == ctx.player) Refuse("You can't send a gift to yourself");
    if (!ctx.data.AccountExists(recipient)) Refuse("Player not found");
    if (!ctx.data.IsFriend(ctx.player, recipient)) Refuse("You can only send gifts to friends");
    GiftRules rules = Gifts(ctx);
    if (std::string why = GiftRefusal(ctx, rules); !why.empty()) Refuse(why);
    Debit(ctx, rules.currency, rules.cost);
    // With an unknown currency or no amount nothing is credited, yet the sender has paid and the
    // gift still counts towards the day's limit.
    if (ctx.data.IsCurrency(rules.recipientCurrency) && rules.recipientAmount > 0)
        ctx.data.SetBalance(
            recipient, rules.recipientCurrency,
            static_cast<int64_t>(ctx.data.Balance(recipient, rules.recipientCurrency)) + rules.recipientAmount);
    int sent = ctx.data.Statistic(ctx.player, kGiftsSentToday).value_or(0);
    ctx.data.SetStatistic(ctx.player, kGiftsSentToday, sent + 1, ctx.now);
    Log(ctx, "Gift from " + ctx.player + " to " + recipient);
    return {{"error", ""}, {"success", "true"}};
}

// Drops entries that aren't text, so positions can shift: ["Hi", 5, "Go"] puts "Go" at index 1.
// The client's list and the index check in SendFriendNotification both use this function, which
// keeps their numbering the same.
std::vector<std::string> NotificationOptions(FunctionContext& ctx) {
    json options = ctx.data.Setting("notificationOptions");
    std::vector<std::string> out;
    if (options.is_array())
        for (const auto& o : options)
            if (o.is_string()) out.push_back(o.get<std::string>());
    return out;
}

json GetNotificationOptions(FunctionContext& ctx, const json&) {
    return {{"error", ""}, {"options", NotificationOptions(ctx)}};
}

json SendFriendNotification(FunctionContext& ctx, const json& parameter) {
    Params p(parameter);
    std::string named = p.OptionalText("thisPlayfabID");
    std::string target = p.Text("friendPlayfabID");
    int index = p.Int("messageIndex");
    // The sender is whoever holds the session; the id the client names is only checked.
    if (!named.empty() && named != ctx.player) {
        eng::Log::Warning("Local backend: a friend message named sender " + named + " but came from " + ctx.player +
                          "; sent as " + ctx.player);
        Log(ctx, "sender taken from the session");
    }
    if (!ctx.data.AccountExists(target)) Refuse("Player not found");
    if (!ctx.data.IsFriend(ctx.player, target)) Refuse("You can only send messages to friends");
    if (!ctx.data.IsFriend(target, ctx.player)) Refuse("not_reciprocal_friend");
    auto options = NotificationOptions(ctx);
    if (index < 0 || static_cast<size_t>(index) >= options.size())
        Refuse("InvalidParams: no message " + std::to_string(index));
    if (!ctx.data.PushToken(target)) Refuse("PushNotEnabledForAccount");
    ctx.data.StoreNotification(target, ctx.player, options[static_cast<size_t>(index)], ctx.now);
    return {{"error", ""}};
}

// ---- Referrals ----

json RedeemReferral(FunctionContext& ctx, const json& parameter) {
    Params p(parameter);
    // Decoding proves only that the code is well formed, since any 16 hex digits can be encoded;
    // the account lookup ties it to a player.
    auto referrer = ServerFunctions::DecodeVoucher(p.Text("referralCode"));
    if (!referrer || !ctx.data.AccountExists(*referrer)) Refuse("That code is not valid");
    if (*referrer == ctx.player) Refuse("You can't redeem your own code");
    if (ctx.data.ReferrerOf(ctx.player)) Refuse("You have already redeemed a referral code");
    json rules = Settings(ctx, "referrals");
    int limit = SettingValue<int>(rules, "maxRedemptions", 10);
    // The count doesn't include this redemption yet: with a limit of 10, the tenth passes at 9 and
    // the eleventh is refused at 10. A limit of zero or less switches the test off.
    if (limit > 0 && ctx.data.ReferralCount(*referrer) >= limit) Refuse("That code has been used too often");

    ctx.data.StoreReferral(ctx.player, *referrer, ctx.now);
    ctx.data.SetStatistic(ctx.player, kVouchersReceived,
                          ctx.data.Statistic(ctx.player, kVouchersReceived).value_or(0) + 1, ctx.now);
    ctx.data.SetStatistic(*referrer, kVouchersSent, ctx.data.Statistic(*referrer, kVouchersSent).value_or(0) + 1,
                          ctx.now);

    // The stored text is replaced whole, so the old ids are read first and the new one is
    // appended; otherwise each redemption would erase the earlier ones. Missing or unreadable text
    // starts a fresh list.
    json ids = json::array();
    auto stored = ctx.data.UserData(*referrer, true, {kReferrals}, false);
    if (auto it = stored.find(kReferrals); it != stored.end()) {
        json doc = eng::json::ParseOrDiscarded<json>(it->second.Value);
        if (doc.is_object() && doc.contains("ids") && doc["ids"].is_array()) ids = doc["ids"];
    }
    ids.push_back(ctx.player);
    ctx.data.WriteUserData(*referrer, true, {{kReferrals, json{{"ids", ids}}.dump()}}, {}, UserDataPermission::Private,
                           ctx.now);

    // Rewards come after the records, so an unknown item in either list refuses the whole
    // redemption and needs the rollback. The answer lists the redeemer's items, not the
    // referrer's.
    auto granted = GrantAll(ctx, ctx.player, SettingValue<std::vector<std::string>>(rules, "redeemerItems", {}));
    GrantAll(ctx, *referrer, SettingValue<std::vector<std::string>>(rules, "referrerItems", {}));
    Log(ctx, "Referral of " + *referrer + " redeemed by " + ctx.player);
    return {{"referralID", *referrer}, {"error", ""}, {"items", ItemsJson(granted)}};
}

json EncodeVoucherString(FunctionContext&, const json& parameter) {
    Params p(parameter);
    std::string code = ServerFunctions::EncodeVoucher(p.Text("voucherString"));
    if (code.empty()) Refuse("Only a player id can be encoded");
    return {{"error", ""}, {"encodedString", code}};
}

json DecodeVoucherString(FunctionContext&, const json& parameter) {
    Params p(parameter);
    auto id = ServerFunctions::DecodeVoucher(p.Text("voucherString"));
    if (!id) Refuse("That code is not valid");
    return {{"error", ""}, {"encodedString", *id}};
}

using Function = json (*)(FunctionContext&, const json&);

// Built once, on the first call. Both single-currency spending names lead to SubCurrency.
const std::map<std::string, Function>& Functions() {
    static const std::map<std::string, Function> functions = {
        {"Client_InitializeStats", InitializeStats},
        {"Client_TestGameEvent", TestGameEvent},
        {"SetABTestStatValueWithReturn", SetABTestValue},
        {"GrantItems", GrantItems},
        {"Client_AddCurrency", AddCurrency},
        {"Client_SubCurrency", SubCurrency},
        {"Client_TrySpendCurrency", SubCurrency},
        {"Client_TrySpendTwoCurrencies", TrySpendTwoCurrencies},
        {"Client_SendGift", SendGift},
        {"Client_SendFriendNotification", SendFriendNotification},
        {"Client_GetNotificationOptions", GetNotificationOptions},
        {"Client_CanSendGift", CanSendGift},
        {"Client_RedeemReferral", RedeemReferral},
        {"Client_EncodeVoucherString", EncodeVoucherString},
        {"Client_DecodeVoucherString", DecodeVoucherString},
    };
    return functions;
}

constexpr const char* kVoucherAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

int VoucherDigit(char c) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const char* at = std::strchr(kVoucherAlphabet, c);
    // strchr also finds the closing zero byte, so a zero character is excluded by hand; it would
    // otherwise count as digit 32.
    return at && c ? static_cast<int>(at - kVoucherAlphabet) : -1;
}

// Weights each digit by its place, counted from 1, so swapping two different neighbours changes
// the result. Both callers pass valid digits, which keeps VoucherDigit's -1 out of the sum. For
// 0000000000001 the sum is 13 x 1 = 13, written as D.
int VoucherCheck(const std::string& digits) {
    int sum = 0;
    for (size_t i = 0; i < digits.size(); ++i) sum += static_cast<int>(i + 1) * VoucherDigit(digits[i]);
    return sum % 32;
}

}  // namespace

bool ServerFunctions::Has(const std::string& name) { return Functions().count(name) > 0; }

// Throws std::out_of_range for a name that isn't in the table, so ask Has first.
json ServerFunctions::Run(const std::string& name, const json& parameter, FunctionContext& ctx) {
    return Functions().at(name)(ctx, parameter);
}

// The length and digit tests come first so that stoull can neither fail nor overflow: 16 hex
// digits fill exactly 64 bits.
std::string ServerFunctions::EncodeVoucher(const std::string& playerId) {
    if (playerId.size() != 16 ||
        !std::all_of(playerId.begin(), playerId.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return "";
    uint64_t v = std::stoull(playerId, nullptr, 16);
    std::string digits(13, '0');
    // Fills from the right, five bits a digit, which leaves four bits for the first one. The id
    // 0000000000000001 becomes 0000000000001, or 0000000000001D with its check character.
    for (int i = 12; i >= 0; --i, v >>= 5) digits[static_cast<size_t>(i)] = kVoucherAlphabet[v & 31];
    return digits + kVoucherAlphabet[VoucherCheck(digits)];
}

std::optional<std::string> ServerFunctions::DecodeVoucher(const std::string& code) {
    std::string digits;
    for (char c : code)
        if (c != '-' && c != ' ') digits += c;
    if (digits.size() != 14) return std::nullopt;
    uint64_t v = 0;
    for (size_t i = 0; i < 13; ++i) {
        int d = VoucherDigit(digits[i]);
        if (d < 0) return std::nullopt;
        // 13 digits carry 65 bits; a first digit above 15 can't come from a 64-bit id.
        if (i == 0 && d > 15) return std::nullopt;
        v = (v << 5) | static_cast<uint64_t>(d);
    }
    // An invalid last character gives -1, which can't equal a check value of 0 to 31, so it is
    // refused here too.
    if (VoucherDigit(digits[13]) != VoucherCheck(digits.substr(0, 13))) return std::nullopt;
    static const char* hex = "0123456789ABCDEF";
    std::string id(16, '0');
    // Writes capitals, so an id encoded from lower-case letters comes back in upper case.
    for (int i = 15; i >= 0; --i, v >>= 4) id[static_cast<size_t>(i)] = hex[v & 15];
    return id;
}

}  // namespace svc::backend
