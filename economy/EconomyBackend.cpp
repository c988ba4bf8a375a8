/*
 * Sends the economy's requests to the backend client and turns the answers into changes of the
 * saved balances, the cached inventory and the catalog. Server-side functions pass through
 * Execute, which logs a failed call and hands on a null answer. An answer that did arrive can
 * still be a refusal, and Complaint separates the two for the currency and item writes. The
 * handlers capture what they need by value, since they run after the method that started them has
 * returned.
 */
#include "economy/EconomyBackend.h"

#include <memory>

#include "economy/CatalogSys.h"
#include "economy/CurrencySys.h"
#include "economy/InventorySys.h"
#include "platform/engine/Log.h"
#include "platform/services/backend/Client.h"

namespace {

using svc::backend::Client;
using svc::backend::ExecuteCloudScriptResult;

// The answer record of "Client_AddCurrency" and "Client_SubCurrency".
struct CurrencyChangeResult {
    // Empty when the function accepted the request; Complaint returns this text as its verdict.
    std::string error;
    std::string VirtualCurrency;
    int Balance = 0;
    RECORD(CurrencyChangeResult, error, VirtualCurrency, Balance)
};
// The argument of both currency functions. The name of the function called, not the sign of
// Amount, tells adding from subtracting.
struct CurrencyChangeParams {
    std::string VirtualCurrency;
    int Amount = 0;
    RECORD(CurrencyChangeParams, VirtualCurrency, Amount)
};
// Has no quantity field: three of one item are three equal ids in the list.
struct GrantItemsParams {
    std::vector<std::string> itemIDs;
    RECORD(GrantItemsParams, itemIDs)
};

// The function's complaint, if any: a script error or an `error` text in its result.
std::string Complaint(const ExecuteCloudScriptResult& answer, CurrencyChangeResult& result) {
    // Checked first, because a script that failed may have left no result to read. An empty return
    // means accepted, and by then result has been filled, so the caller can use its Balance.
    if (answer.Error) return "ERR: " + EconomyBackend::ScriptErrorText(*answer.Error);
    if (!answer.FunctionResult.is_object() || !eng::json::Read(answer.FunctionResult, result))
        return "LOCAL FunctionResult unreadable";
    return result.error;
}

}  // namespace

void EconomyBackend::Execute(const std::string& name,
                             decltype(svc::backend::ExecuteCloudScriptRequest::FunctionParameter) parameter,
                             Answer answer) {
    svc::backend::ExecuteCloudScriptRequest request;
    request.FunctionName = name;
    request.FunctionParameter = std::move(parameter);
    request.GeneratePlayStreamEvent = true;
    // The success and failure handlers both need the callback, so they share one copy that lives
    // as long as either handler does.
    auto shared = std::make_shared<Answer>(std::move(answer));
    Client::Default().ExecuteCloudScript(
        request, [shared](const ExecuteCloudScriptResult& result) { if (*shared) (*shared)(&result); },
        [shared, name](const svc::backend::Error& error) {
            // Logged here for every function, which is why the callers can return on a null answer
            // without a message of their own.
            eng::Log::Error(name + ": " + error.Report());
            if (*shared) (*shared)(nullptr);
        });
}

std::string EconomyBackend::ScriptErrorText(const svc::backend::ScriptExecutionError& error) {
    return error.Message.empty() ? error.Error : error.Message;
}

void EconomyBackend::StartAddVirtualCurrency(const std::string& code, int amount, Done done) {
    ExecuteFunction("Client_AddCurrency", CurrencyChangeParams{code, amount},
                    [code, amount, done](const ExecuteCloudScriptResult* answer) {
                        if (!answer) return;
                        CurrencyChangeResult result;
                        const std::string complaint = Complaint(*answer, result);
                        if (!complaint.empty()) {
                            eng::Log::Error("AddVirtualCurrency " + code + " " + std::to_string(amount) +
                                            " refused: " + complaint + "; downloading the balances again");
                            DownloadPlayerCurrencies(nullptr);
                            return;
                        }
                        // The order matters: done may change the saved entry itself, and the
                        // backend's balance must have the last word. With 100 saved and 20 added,
                        // done may make it 120, but an answered balance of 125 is what stays.
                        if (done) done();
                        // Null when the code is unknown or the currency database is absent; the
                        // answer is then not stored.
                        if (SaveState_CurrencyItem* item = CurrencySys::GetCurrencyItemByPlayfabType(code))
                            item->amt = result.Balance;
                    });
}

void EconomyBackend::StartSubtractVirtualCurrency(const std::string& code, int amount, Done done) {
    ExecuteFunction("Client_SubCurrency", CurrencyChangeParams{code, amount},
                    [code, done](const ExecuteCloudScriptResult* answer) {
                        if (!answer) return;
                        CurrencyChangeResult result;
                        const std::string complaint = Complaint(*answer, result);
                        if (!complaint.empty()) {
                            // Unlike a refused add, this starts no download, and the saved entry
                            // keeps its amount.
                            eng::Log::Error("SubtractVirtualCurrency Possible script error, not retrying " + complaint);
                            return;
                        }
                        // The answered Balance is not used here, so a caller that wants the saved
                        // entry lowered has to do it in done.
                        if (done) done();
                    });
}

void EconomyBackend::StartAwardItems(const std::string& uniqueID, int amount, Done done) {
    GrantItemsParams params;
    // An amount of 3 lists the id three times. With 0 or less the list stays empty and the request
    // is still sent.
    for (int i = 0; i < amount; ++i) params.itemIDs.push_back(uniqueID);
    ExecuteFunction("GrantItems", params, [uniqueID, done](const ExecuteCloudScriptResult* answer) {
        if (!answer) return;
        CurrencyChangeResult result;
        // The currency record is borrowed for its error text alone. A refusal is logged and the
        // inventory is downloaded all the same, so the cache shows what the player really holds.
        const std::string complaint = Complaint(*answer, result);
        if (!complaint.empty()) eng::Log::Error("GrantItems " + uniqueID + " refused: " + complaint);
        DownloadUserInventoryAfterAction(done);
    });
}

void EconomyBackend::GrantItemsOnce(const std::vector<std::string>& ids, std::function<void(bool)> done) {
    ExecuteFunction("GrantItems", GrantItemsParams{ids}, [done](const ExecuteCloudScriptResult* answer) {
        // True means only that an answer came back. A script error or a refusal inside it also
        // counts as answered.
        if (done) done(answer != nullptr);
    });
}

void EconomyBackend::DownloadUserInventoryAfterAction(Done done) {
    Client::Default().GetUserInventory(
        [done](const svc::backend::GetUserInventoryResult& result) {
            // Cached before done runs, so done already sees the new inventory.
            InventorySys::CacheInventoryResult(result.Inventory);
            if (done) done();
        },
        [done](const svc::backend::Error& error) {
            eng::Log::Error("GetUserInventory_Fail");
            eng::Log::Error("ERR " + error.Report());
            if (done) done();
        });
}

void EconomyBackend::DownloadPlayerCurrencies(Done done) {
    svc::backend::GetPlayerCombinedInfoRequest request;
    request.PlayFabId = Client::Default().PlayFabId();
    request.InfoRequestParameters.GetUserVirtualCurrency = true;
    Client::Default().GetPlayerCombinedInfo(
        request,
        [done](const svc::backend::GetPlayerCombinedInfoResult& result) {
            // The payload is optional. Without it no balance changes, yet done still runs; with
            // it, each code goes through the lookup that logs and skips unknown ones.
            if (result.InfoResultPayload)
                for (const auto& [code, amount] : result.InfoResultPayload->UserVirtualCurrency)
                    CurrencySys::SetLocalCurrencyFromNetwork(code, amount);
            if (done) done();
        },
        [done](const svc::backend::Error& error) {
            eng::Log::Error("GetPlayerCurrencies " + error.Report());
            if (done) done();
        });
}

void EconomyBackend::DownloadCatalog(Done done) {
    // Cleared before the request, so the catalog is empty until the answer arrives and stays empty
    // if the download fails. Code that needs the items should wait for done and still allow for an
    // empty list.
    CatalogSys::ClearCatalog();
    Client::Default().GetCatalogItems(
        {},
        [done](const svc::backend::GetCatalogItemsResult& result) {
            CatalogSys::catalogItems.insert(CatalogSys::catalogItems.end(), result.Catalog.begin(), result.Catalog.end());
            if (done) done();
        },
        [done](const svc::backend::Error& error) {
            eng::Log::Error("GetCatalog Error " + error.errorMessage);
            if (done) done();
        });
}

void EconomyBackend::ConsumeItem(const std::string& itemInstanceId,
                                 std::function<void(const svc::backend::ConsumeItemResult&)> success,
                                 std::function<void(const svc::backend::Error&)> error) {
    // Empty handlers are replaced so that the client gets something callable for either outcome. A
    // caller that passes its own error handler also takes over the logging.
    if (!success) success = [](const svc::backend::ConsumeItemResult&) {};
    if (!error) error = [](const svc::backend::Error& e) { eng::Log::Error("ConsumeItem_Fail " + e.Report()); };
    Client::Default().ConsumeItem({itemInstanceId, 1}, std::move(success), std::move(error));
}
