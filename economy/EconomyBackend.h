#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/io/Json.h"
#include "platform/services/backend/Error.h"
#include "platform/services/backend/Records.h"

// Where the economy's backend calls leave the game: server-side functions, the retried writes
// (add and subtract a currency, grant items), the downloads after an action, consuming an item.
// Every call goes to the process-wide backend client; answers arrive on later frames.
class EconomyBackend {
public:
    // The function's answer; none when the call itself failed (no connection, an error status).
    using Answer = std::function<void(const svc::backend::ExecuteCloudScriptResult*)>;
    using Done = std::function<void()>;

    template <class Params>
    static void ExecuteFunction(const std::string& name, const Params& params, Answer answer) {
        decltype(svc::backend::ExecuteCloudScriptRequest::FunctionParameter) parameter;
        eng::json::Write(parameter, params);
        Execute(name, std::move(parameter), std::move(answer));
    }
    static std::string ScriptErrorText(const svc::backend::ScriptExecutionError& error);

    // "Client_AddCurrency": on an accepted add, done runs and then the answer's balance is stored
    // in the currency's saved entry. An add the backend refuses is logged and the balances are
    // downloaded again, so the mirror shows the backend's truth.
    static void StartAddVirtualCurrency(const std::string& code, int amount, Done done);
    // "Client_SubCurrency": done runs on an accepted subtraction; no balance is stored.
    static void StartSubtractVirtualCurrency(const std::string& code, int amount, Done done);
    // "GrantItems" with the id repeated amount times, then the inventory download; done runs after
    // that download, whether it succeeded or not.
    static void StartAwardItems(const std::string& uniqueID, int amount, Done done);
    // "GrantItems" once, without the writer: answered is false when the call failed outright.
    static void GrantItemsOnce(const std::vector<std::string>& ids, std::function<void(bool answered)> done);

    // Downloads: each calls done after a failure too.
    static void DownloadUserInventoryAfterAction(Done done);
    static void DownloadPlayerCurrencies(Done done);
    static void DownloadCatalog(Done done);

    static void ConsumeItem(const std::string& itemInstanceId,
                            std::function<void(const svc::backend::ConsumeItemResult&)> success,
                            std::function<void(const svc::backend::Error&)> error);

private:
    static void Execute(const std::string& name, decltype(svc::backend::ExecuteCloudScriptRequest::FunctionParameter) parameter,
                        Answer answer);
};
