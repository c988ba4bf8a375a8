/*
 * Keeps balances as entries in the save state's currency list, which the methods here reach
 * through GetCurrencyItem. The definition of a currency decides the path of a change: a local one
 * is written directly, a server one is sent to the backend first. Spends that need the server's
 * consent go out as a server-side function, and ReadSpendAnswer turns each possible outcome into
 * one result record. The saved entry is updated from that record before the caller's callback sees
 * it.
 */
#include "economy/CurrencySys.h"

#include "backend/KXPlayFabWriteResult.h"
#include "economy/CurrencyDB.h"
#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"

namespace {

// Null stands for a missing database as well as for a type without a definition, so callers test
// once.
const CurrencyDef* Def(CurrencyType type) {
    const CurrencyDB* db = CurrencyDB::Get();
    return db ? db->GetCurrencyDef(type) : nullptr;
}

// The three layers of a server-side function's answer, each with its own message; then the
// result record. A result that doesn't read as the record is an error too, never a balance of 0.
template <class Result>
Result ReadSpendAnswer(const svc::backend::ExecuteCloudScriptResult* answer, const char* balanceKey) {
    // The spend methods pass null when the call itself failed, which turns that case into an
    // ordinary error result.
    if (!answer) return Result("LOCAL no cloud result");
    // The message is preferred, and the error's short name fills in when the message is empty.
    if (answer->Error)
        return Result("ERR: " + (answer->Error->Message.empty() ? answer->Error->Error : answer->Error->Message));
    if (answer->FunctionResult.is_null()) return Result("LOCAL FunctionResult == null");
    Result result;
    const auto& fr = answer->FunctionResult;
    // The balance is demanded only when the error text is empty. A refusal keeps its own text and
    // needs no balance, while an answer with neither is reported as unreadable and so can't
    // overwrite the saved amount.
    if (!fr.is_object() || !eng::json::Read(fr, result) ||
        (result.error.empty() && !(fr.contains(balanceKey) && fr[balanceKey].is_number_integer()))) {
        eng::Log::Error("TrySpendCurrencyServer: unreadable answer " + eng::json::Dump(fr));
        return Result("LOCAL FunctionResult unreadable");
    }
    return result;
}

}  // namespace

// Reading a balance can therefore add an entry to the save state. Treat the returned reference as
// short-lived, because a later call for another type may append to the same list; the callbacks
// below look the entry up afresh.
SaveState_CurrencyItem& CurrencySys::GetCurrencyItem(CurrencyType type) {
    auto& list = GameVars::saveState.currency.list;
    for (auto& item : list)
        if (item.currencyType == type) return item;
    list.push_back(SaveState_CurrencyItem{type, 0});
    return list.back();
}

int CurrencySys::GetCurrency(CurrencyType type) { return GetCurrencyItem(type).amt; }

// An exact match is enough: a balance of 50 covers 50. For a server currency this tests only the
// saved mirror, and the backend still decides the spend itself.
bool CurrencySys::CanSpendCurrency(CurrencyType type, int amount) { return GetCurrency(type) >= amount; }

void CurrencySys::AddCurrency(CurrencyType type, int amount) {
    const CurrencyDef* def = Def(type);
    if (!def) {
        eng::Log::Error("AddCurrency: " + ToString(type) + " has no definition; " + std::to_string(amount) +
                        " not added");
        return;
    }
    if (def->IsServerCurrency()) {
        // The mirror changes when the backend's answer brings the new balance.
        PlayFabHelper::StartAddVirtualCurrency(def->playfabCurrencyCode, amount, nullptr);
        return;
    }
    GetCurrencyItem(type).amt += amount;
}

void CurrencySys::TrySpendCurrencyServer(CurrencyType type, int amount, SpendDone callback) {
    const CurrencyDef* def = Def(type);
    if (!def) {
        if (callback) callback(TrySpendCurrencyServerResult("LOCAL currency not found"));
        return;
    }
    TrySpendCurrencyServerParams params{def->playfabCurrencyCode, amount};
    // Type and callback are captured by value because the answer can arrive after this method has
    // returned.
    auto answered = [type, callback](const svc::backend::ExecuteCloudScriptResult* answer) {
        TrySpendCurrencyServerResult result = ReadSpendAnswer<TrySpendCurrencyServerResult>(answer, "Balance");
        // The answered balance replaces the saved one instead of the amount being subtracted. With
        // 100 saved, a spend of 30 and an answer of 65, the entry becomes 65. An error leaves it
        // alone.
        if (result.error.empty()) GetCurrencyItem(type).amt = result.Balance;
        if (callback) callback(result);
    };
    // Both handlers lead to the same lambda, so a failed call also reaches the callback, with the
    // text for a missing cloud result.
    PlayFabHelper::ExecuteCloudScript(
        SystemConsts::playfabcloudscript_TrySpendCurrency, params,
        [answered](const svc::backend::ExecuteCloudScriptResult& result) { answered(&result); },
        [answered](const svc::backend::Error&) { answered(nullptr); });
}

void CurrencySys::TrySpendTwoCurrenciesServer(CurrencyType typeA, int amountA, CurrencyType typeB, int amountB,
                                              SpendTwoDone callback) {
    const CurrencyDef* defA = Def(typeA);
    const CurrencyDef* defB = Def(typeB);
    // Both definitions are needed before anything is sent, so an unknown second currency can't
    // lead to a spend of the first.
    if (!defA || !defB) {
        if (callback) callback(TrySpendTwoCurrenciesServerResult("LOCAL currency not found"));
        return;
    }
    TrySpendTwoCurrenciesServerParams params{defA->playfabCurrencyCode, amountA, defB->playfabCurrencyCode, amountB};
    auto answered = [typeA, typeB, callback](const svc::backend::ExecuteCloudScriptResult* answer) {
        auto result = ReadSpendAnswer<TrySpendTwoCurrenciesServerResult>(answer, "BalanceA");
        // One answer carries both balances, and both entries are written before the callback runs,
        // so it never sees just one of them changed.
        if (result.error.empty()) {
            GetCurrencyItem(typeA).amt = result.BalanceA;
            GetCurrencyItem(typeB).amt = result.BalanceB;
        }
        if (callback) callback(result);
    };
    PlayFabHelper::ExecuteCloudScript(
        SystemConsts::playfabcloudscript_TrySpendTwoCurrencies, params,
        [answered](const svc::backend::ExecuteCloudScriptResult& result) { answered(&result); },
        [answered](const svc::backend::Error&) { answered(nullptr); });
}

void CurrencySys::SetLocalCurrencyFromNetwork(const std::string& code, int amount) {
    const CurrencyDB* db = CurrencyDB::Get();
    if (!db) return;
    if (auto type = db->GetCurrencyTypeFromPlayfabCurrencyCode(code)) GetCurrencyItem(*type).amt = amount;
}

// A known code without a saved entry gets one at 0, through GetCurrencyItem. Null means an unknown
// code or no database.
SaveState_CurrencyItem* CurrencySys::GetCurrencyItemByPlayfabType(const std::string& code) {
    const CurrencyDB* db = CurrencyDB::Get();
    if (!db) return nullptr;
    auto type = db->GetCurrencyTypeFromPlayfabCurrencyCode(code);
    return type ? &GetCurrencyItem(*type) : nullptr;
}

void CurrencySys::SetCurrencyLocal(CurrencyType type, int amount) { GetCurrencyItem(type).amt = amount; }

void CurrencySys::SetCurrencyDebug(CurrencyType type, int target) {
    // With 30 saved, a target of 100 adds 70 and a target of 10 spends 20. An equal target passes
    // 0 to the spend, which returns at once.
    const int difference = target - GetCurrency(type);
    if (difference > 0)
        AddCurrencyDebug(type, difference);
    else
        SpendCurrencyDebug(type, -difference);
}

void CurrencySys::AddCurrencyDebug(CurrencyType type, int amount) {
    const CurrencyDef* def = Def(type);
    // A type without a definition is treated as local here and changed directly, whereas
    // AddCurrency refuses it.
    if (def && def->IsServerCurrency()) {
        PlayFabHelper::StartAddVirtualCurrency(
            def->playfabCurrencyCode, amount,
            [type, amount](const KXPlayFabWriteResult&) { GetCurrencyItem(type).amt += amount; });
        return;
    }
    GetCurrencyItem(type).amt += amount;
}

void CurrencySys::SpendCurrencyDebug(CurrencyType type, int amount) {
    if (amount == 0) return;
    const CurrencyDef* def = Def(type);
    if (def && def->IsServerCurrency()) {
        // The saved entry is lowered in the callback, not when the request goes out, so it keeps
        // the old amount until then.
        PlayFabHelper::StartSubtractVirtualCurrency(
            def->playfabCurrencyCode, amount,
            [type, amount](const KXPlayFabWriteResult&) { GetCurrencyItem(type).amt -= amount; });
        return;
    }
    GetCurrencyItem(type).amt -= amount;
}
