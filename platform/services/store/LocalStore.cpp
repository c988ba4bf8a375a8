/*
 * Imitates a real-money store inside the process. InitiatePurchase checks a request, marks it in
 * inProgress_ and takes an outcome from the script; Answer turns that outcome into work posted on
 * later_, and Hand gives the game a signed receipt. The handler's reply then decides whether the
 * purchase is finished or joins kept_, which is mirrored to disk and handed over again after a
 * successful Initialize. Purchases are refused until the posted part of Initialize has run. The
 * game's handlers are called from posted work, not from inside the call that caused them.
 */
#include "platform/services/store/LocalStore.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Json.h"
#include "platform/io/DateTime.h"
#include "platform/io/Files.h"
#include "platform/services/store/HmacSha256.h"

namespace svc::store {

using json = nlohmann::ordered_json;

namespace {
constexpr const char* kKeptFile = "pending.json";

// The signature covers the exact text of purchaseData. That text has to travel unchanged, since
// parsing and dumping it again with other spacing or key order would no longer match.
std::string Sign(const std::string& key, const std::string& purchaseData) {
    return ToHex(HmacSha256(key, purchaseData));
}
}  // namespace

// The returned function owns its copy of the key, so it keeps working after the store that
// supplied it is gone. With an empty key it refuses every signature.
ReceiptVerifierFn LocalReceiptVerifier(std::string signingKey) {
    return [key = std::move(signingKey)](const std::string& purchaseData, const std::string& signature) {
        return !key.empty() && ConstantTimeEquals(Sign(key, purchaseData), signature);
    };
}

// Takes the low 8 bits of 32 device draws and hashes them; the 32-byte digest becomes 64 digits.
std::string NewSigningKey() {
    std::random_device device;
    std::string bytes;
    for (int i = 0; i < 32; ++i) bytes.push_back(static_cast<char>(device() & 0xff));
    return ToHex(Sha256(bytes));
}

// LoadKept only fills kept_; nothing is handed over before Initialize. random_ needs a fresh seed
// in each run because counter_ starts again at 0, and new transaction ids must not match those
// kept from an earlier run.
LocalStore::LocalStore(Options options) : options_(std::move(options)) {
    signingKey_ = options_.signingKey.empty() ? NewSigningKey() : options_.signingKey;
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    random_.seed(seed);
    LoadKept();
}

LocalStore::~LocalStore() = default;

// Listing a product again replaces its earlier entry. Describe reads the listing at each call, so
// a new price shows without initialising again.
void LocalStore::List(const std::string& productId, int64_t priceCents, const std::string& isoCurrencyCode,
                      const std::string& title) {
    listing_[productId] = {priceCents, isoCurrencyCode, title};
}

void LocalStore::ListCatalog(const std::vector<backend::CatalogItem>& catalog, const std::string& isoCurrencyCode) {
    for (const auto& item : catalog) {
        auto price = item.VirtualCurrencyPrices.find("RM");
        if (price != item.VirtualCurrencyPrices.end())
            List(item.ItemId, price->second, isoCurrencyCode, item.DisplayName);
    }
}

// Initialisation has no product, so its outcomes are stored under the same "" key that Initialize
// asks for.
void LocalStore::ScriptInitialize(InitOutcome outcome, int times) { initScript_.Add("", std::move(outcome), times); }

void LocalStore::ScriptPurchase(PurchaseOutcome outcome, const std::string& productId, int times) {
    purchaseScript_.Add(productId, std::move(outcome), times);
}

bool LocalStore::HasHeldPurchase() const { return held_; }

void LocalStore::AnswerHeld(PurchaseOutcome outcome) {
    if (!held_ || !inProgress_) {
        eng::Log::Warning("Local store: no purchase is waiting for an answer");
        return;
    }
    // Cleared before Answer, because the new outcome may itself be Hold and set it again.
    // inProgress_ stays set until the posted answer runs, so another purchase is still refused in
    // between.
    held_ = false;
    Answer(*inProgress_, std::move(outcome));
}

std::vector<std::string> LocalStore::PendingTransactions() const {
    std::vector<std::string> ids;
    for (auto& k : kept_) ids.push_back(k.transactionId);
    return ids;
}

ReceiptVerifierFn LocalStore::ReceiptVerifier() const { return LocalReceiptVerifier(signingKey_); }

// Repeated ids are dropped and the first occurrence keeps its place. Initialising again closes the
// store until the posted answer arrives; a Hold outcome posts nothing and leaves it closed.
void LocalStore::Initialize(std::vector<std::string> consumableProductIds, StoreEvents events) {
    registered_.clear();
    for (auto& id : consumableProductIds)
        if (std::find(registered_.begin(), registered_.end(), id) == registered_.end()) registered_.push_back(id);
    events_ = std::move(events);
    initialized_ = false;
    InitOutcome outcome = initScript_.Next("").value_or(InitOutcome::Succeed());
    if (outcome.kind == InitOutcome::Kind::Hold) return;
    later_.Post([this, outcome] {
        if (outcome.kind == InitOutcome::Kind::Fail) {
            eng::Log::Info(std::string("Local store: initialisation failed: ") + ToString(outcome.reason));
            if (events_.onInitializeFailed) events_.onInitializeFailed(outcome.reason, outcome.message);
            return;
        }
        initialized_ = true;
        eng::Log::Info("Local store: initialised with " + std::to_string(registered_.size()) + " products");
        // Runs before the kept purchases are queued, so one that the game confirms inside this
        // handler is not handed over again. Each queued call has its own copy of the entry, since
        // Hand may change kept_ meanwhile.
        if (events_.onInitialized) events_.onInitialized();
        // Purchases the game left pending in an earlier run come again, one a frame.
        for (const auto& k : kept_) later_.Post([this, k] { Hand(k, {}); });
    });
}

// Registered products without a listing are included too, marked as not available.
std::vector<Product> LocalStore::Products() const {
    std::vector<Product> products;
    if (!initialized_) return products;
    for (auto& id : registered_) products.push_back(Describe(id));
    return products;
}

// A product is available only when it is both listed and registered. Unlisted, it comes back with
// nothing but its id; listed but unregistered, it has its price and title yet cannot be bought. A
// listing of 499 in USD gives "$4.99".
Product LocalStore::Describe(const std::string& productId) const {
    Product p;
    p.id = productId;
    auto it = listing_.find(productId);
    bool registered = std::find(registered_.begin(), registered_.end(), productId) != registered_.end();
    if (it == listing_.end()) return p;
    p.availableToPurchase = registered;
    p.priceCents = it->second.priceCents;
    p.isoCurrencyCode = it->second.currency;
    p.localizedPriceString = FormatPrice(p.priceCents, p.isoCurrencyCode);
    p.title = it->second.title;
    return p;
}

// Refusals are posted like other answers and leave inProgress_ alone, so a second request does not
// disturb the purchase under way. The script is consulted after the checks, so a refused request
// uses up no scripted outcome.
void LocalStore::InitiatePurchase(const std::string& productId) {
    auto refuse = [this, productId](PurchaseFailureReason reason) {
        later_.Post([this, productId, reason] {
            if (events_.onPurchaseFailed) events_.onPurchaseFailed(productId, reason);
        });
    };
    if (!initialized_) return refuse(PurchaseFailureReason::PurchasingUnavailable);
    if (inProgress_) return refuse(PurchaseFailureReason::ExistingPurchasePending);
    if (!Describe(productId).availableToPurchase) return refuse(PurchaseFailureReason::ProductUnavailable);
    // Like the store, an unfinished purchase of a product blocks buying it again.
    for (auto& k : kept_)
        if (k.productId == productId) return refuse(PurchaseFailureReason::DuplicateTransaction);
    // Set before Answer, because a held purchase is remembered only here and AnswerHeld reads the
    // product from it.
    inProgress_ = productId;
    Answer(productId, purchaseScript_.Next(productId).value_or(PurchaseOutcome::Succeed()));
}

// A Hold outcome posts nothing and leaves inProgress_ set, which blocks further purchases until
// AnswerHeld. The posted work captures copies of the id, so resetting inProgress_ there cannot
// invalidate it.
void LocalStore::Answer(const std::string& productId, PurchaseOutcome outcome) {
    if (outcome.kind == PurchaseOutcome::Kind::Hold) {
        held_ = true;
        return;
    }
    if (outcome.kind == PurchaseOutcome::Kind::Fail) {
        later_.Post([this, productId, reason = outcome.reason] {
            // Reset before the handler is called, so that the game can start another purchase from
            // inside it.
            inProgress_.reset();
            eng::Log::Info("Local store: purchase of " + productId + " failed: " + ToString(reason));
            if (events_.onPurchaseFailed) events_.onPurchaseFailed(productId, reason);
        });
        return;
    }
    // Built now rather than in the posted work, so purchaseTime is the moment of the answer, not
    // of the handover.
    Kept purchase = NewPurchase(productId);
    later_.Post([this, purchase, alter = std::move(outcome.alter)] {
        inProgress_.reset();
        Hand(purchase, alter);
    });
}

// An id is "LOCAL.", 16 random digits and the running number, so the first purchase of a run ends
// in ".1".
LocalStore::Kept LocalStore::NewPurchase(const std::string& productId) {
    Kept k;
    k.transactionId = "LOCAL." + RandomHex(16) + "." + std::to_string(++counter_);
    k.productId = productId;
    // There are 10000 ticks in a millisecond: 25000 ticks after the epoch become 2.
    int64_t nowMs = (eng::DeviceClock::UtcNow().Ticks() - eng::DateTime::UnixEpochTicks) / 10000;
    json data = {{"orderId", k.transactionId},
                 {"packageName", options_.packageName.empty() ? eng::Application::identifier : options_.packageName},
                 {"productId", productId},
                 {"purchaseTime", nowMs},
                 {"purchaseToken", RandomHex(32)}};
    // This string is what gets signed and kept; later handovers sign the same text again instead
    // of rebuilding it.
    k.purchaseData = data.dump();
    return k;
}

// Serves both new purchases and kept ones. The receipt is built and signed on each call, and alter
// changes only the event, so a purchase that is kept goes to disk in its unaltered form.
void LocalStore::Hand(Kept purchase, std::function<void(PurchaseEvent&)> alter) {
    PurchaseEvent e;
    e.product = Describe(purchase.productId);
    e.transactionId = purchase.transactionId;
    json receipt = {{"store", "local"},
                    {"transactionId", purchase.transactionId},
                    {"purchaseData", purchase.purchaseData},
                    {"signature", Sign(signingKey_, purchase.purchaseData)}};
    e.receipt = receipt.dump();
    if (alter) alter(e);
    eng::Log::Info("Local store: purchase of " + purchase.productId + " handed over (" + purchase.transactionId + ")");
    // Without a handler nobody has taken the purchase: it stays with the store.
    ProcessingResult result = events_.onProcessPurchase ? events_.onProcessPurchase(e) : ProcessingResult::Pending;
    // Looked up after the handler has returned, because the handler may confirm other purchases,
    // and erasing from kept_ would invalidate an iterator taken earlier.
    auto it =
        std::find_if(kept_.begin(), kept_.end(), [&](auto& k) { return k.transactionId == purchase.transactionId; });
    if (result == ProcessingResult::Complete) {
        completed_.push_back(purchase.transactionId);
        if (it != kept_.end()) {
            kept_.erase(it);
            SaveKept();
        }
    } else if (it == kept_.end()) {
        // Reached on the first Pending answer. A purchase handed over again is already in the list
        // and is left there, so it is not stored twice.
        kept_.push_back(std::move(purchase));
        SaveKept();
    }
}

// Removing the entry also lets the same product be bought again. An unknown or already confirmed
// id changes nothing but the log.
void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
    auto it = std::find_if(kept_.begin(), kept_.end(), [&](auto& k) { return k.transactionId == transactionId; });
    if (it == kept_.end()) {
        eng::Log::Warning("Local store: no pending purchase " + transactionId + " to confirm");
        return;
    }
    kept_.erase(it);
    completed_.push_back(transactionId);
    SaveKept();
}

// Only takes the text apart; the signature is not checked here. Both fields must be strings,
// otherwise there is no result.
std::optional<ReceiptParts> LocalStore::ReadReceipt(const std::string& receipt) const {
    json r = eng::json::ParseOrDiscarded<json>(receipt);
    if (!r.is_object()) return std::nullopt;
    auto data = r.find("purchaseData");
    auto signature = r.find("signature");
    if (data == r.end() || signature == r.end() || !data->is_string() || !signature->is_string()) return std::nullopt;
    return ReceiptParts{data->get<std::string>(), signature->get<std::string>()};
}

// Each 64-bit draw yields up to 16 digits, lowest four bits first, so 32 digits take two draws.
std::string LocalStore::RandomHex(int digits) {
    static const char* kDigits = "0123456789abcdef";
    std::string out;
    while (static_cast<int>(out.size()) < digits) {
        uint64_t v = random_();
        for (int i = 0; i < 16 && static_cast<int>(out.size()) < digits; ++i, v >>= 4) out.push_back(kDigits[v & 15]);
    }
    return out;
}

// With no folder or no file the list stays empty.
void LocalStore::LoadKept() {
    if (options_.folder.empty()) return;
    auto text = eng::Files::ReadText(options_.folder / kKeptFile);
    if (!text) return;
    json list = eng::json::ParseOrDiscarded<json>(*text);
    if (!list.is_array()) {
        eng::Log::Warning("Local store: the pending purchases file is unreadable; starting without it");
        return;
    }
    for (auto& entry : list) {
        if (!entry.is_object()) continue;
        auto field = [&](const char* key) {
            auto it = entry.find(key);
            // A missing or non-text field reads as empty, which makes the check below drop that
            // entry while the others load.
            return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        Kept k{field("transactionId"), field("productId"), field("purchaseData")};
        if (!k.transactionId.empty() && !k.productId.empty() && !k.purchaseData.empty()) kept_.push_back(std::move(k));
    }
}

// Rewrites the whole list, so it has to follow each change to kept_. If writing fails, the list in
// memory still holds for this run.
void LocalStore::SaveKept() const {
    if (options_.folder.empty()) return;
    json list = json::array();
    for (auto& k : kept_)
        list.push_back(
            {{"transactionId", k.transactionId}, {"productId", k.productId}, {"purchaseData", k.purchaseData}});
    if (!eng::Files::WriteAtomic(options_.folder / kKeptFile, list.dump()))
        eng::Log::Error("Local store: could not keep the pending purchases");
}

}  // namespace svc::store
