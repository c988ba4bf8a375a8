/*
 * Runs one backend operation per writer object, from the first send to the final report. A Start
 * method stores the payload and hands Begin a send step, whose reply handlers lead to
 * StopIt_Success or Failed. Failed either sets a timer that Update counts down to a resend, or
 * leaves the writer waiting for ForceRetryAll. Writers reach one another through a shared
 * registry, and they also share the error flags, the last error text and
 * PlayFabHelper::isInternetAvailable. Payload fields must be set before Begin, because Begin sends
 * at once.
 */
#include "backend/PlayFabWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "backend/AddCurrencyServerParams.h"
#include "backend/AddCurrencyServerResult.h"
#include "backend/GrantItemsServerParams.h"
#include "backend/KXPlayFabWriteResult.h"
#include "backend/PlayFabHelper.h"
#include "backend/SubCurrencyServerParams.h"
#include "backend/SubCurrencyServerResult.h"
#include "backend/SystemConsts.h"
#include "economy/CurrencySys.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace sb = svc::backend;

namespace {

// Spawn adds at the end, which gives LiveWriters its oldest-first order. Entries whose writer was
// destroyed stay until the next Spawn sweeps them out, so readers must test each Ref.
std::vector<eng::Ref<PlayFabWriter>>& Registry() {
    static std::vector<eng::Ref<PlayFabWriter>> writers;
    return writers;
}

// A new id for one add, spend or grant, kept by all its resends. Unique enough across runs and devices;
// never drawn from the game's seeded random stream, which tests replay.
std::string NewRequestId() {
    static std::mt19937_64 generator{(static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}()};
    static uint64_t counter = 0;
    // The longest id is 16 hex digits, a dash, 20 decimal digits and the terminator, 38
    // characters, so 40 is enough. The counter keeps two ids of one run apart even if the
    // generator repeated a value.
    char text[40];
    std::snprintf(text, sizeof text, "%016llx-%llu", static_cast<unsigned long long>(generator()),
                  static_cast<unsigned long long>(++counter));
    return text;
}

// Puts the id beside the parameters' own fields. The JSON is built again at each send, but the id
// comes from the writer's field, so resends carry the same one.
template <class Params>
nlohmann::json WithRequestId(const Params& params, const std::string& requestId) {
    nlohmann::json j;
    eng::json::Write(j, params);
    j[sb::kRequestIdField] = requestId;
    return j;
}

std::vector<sb::StatisticUpdate> ToBackend(const StatisticUpdateList& list) {
    std::vector<sb::StatisticUpdate> out;
    out.reserve(list.size());
    for (const auto& s : list) out.push_back(sb::StatisticUpdate{s.StatisticName, s.Value, std::nullopt});
    return out;
}

// A function's answer that carries a script error or no usable result: the text to log, empty when
// the result can be read.
std::string ScriptProblem(const sb::ExecuteCloudScriptResult& result) {
    // A failed script still arrives through the success handler, because the call itself was
    // answered; hence this test there. The script error is looked at first, since it says more
    // than a missing result. An "error" field inside the result is left to the callers.
    if (result.Error) return result.Error->Error + ": " + result.Error->Message;
    if (result.FunctionResult.is_null()) return "the function gave no result";
    return {};
}

}  // namespace

PlayFabWriter* PlayFabWriter::Spawn(const std::string& objectName) {
    eng::GameObject* go = eng::GameObject::Create(objectName);
    eng::DontDestroyOnLoad(go);
    PlayFabWriter* writer = go->AddComponent<PlayFabWriter>();
    auto& registry = Registry();
    std::erase_if(registry, [](const eng::Ref<PlayFabWriter>& w) { return !w; });
    registry.emplace_back(writer);
    return writer;
}

// Returns a copy, so callers can run result callbacks while looping, even if one of those spawns a
// writer and changes the registry. Writers already stopped are left out although their object may
// still exist.
std::vector<PlayFabWriter*> PlayFabWriter::LiveWriters() {
    std::vector<PlayFabWriter*> out;
    for (const auto& w : Registry())
        if (w && !w->stopped_) out.push_back(w.Get());
    return out;
}

void PlayFabWriter::ResetRunState() {
    for (bool* flag : {&WritePlayerInfo_isInError, &UpdatePlayerStatistics_isInError, &AddVirtualCurrency_isInError,
                       &SubtractVirtualCurrency_isInError, &WritePlayerSingleInfo_isInError,
                       &DownloadPlayerInfo_isInError, &GrantItems_isInError})
        *flag = false;
    lastErrorString.clear();
    // This forgets the writers without stopping or destroying them; ForceRetryAll and
    // DropSupersededWriters no longer see them.
    Registry().clear();
}

namespace {
const ResetRegistry::Entry resets{"PlayFabWriter", &PlayFabWriter::ResetRunState};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Beginning an operation

void PlayFabWriter::Begin(ResultAction action, void (PlayFabWriter::*send)()) {
    resultAction = std::move(action);
    // Equal counts mean that no resend is due, so Update stays idle until Failed raises testCount.
    testCount = 0;
    oldTestCount = 0;
    // Kept beside repeatAction because a std::function can't be compared with another, and
    // Supersedes and DropSupersededWriters must tell which kind of operation this is.
    send_ = send;
    repeatAction = [this, send] { (this->*send)(); };
    Send();
}

// The single way out for first sends, timed resends and Retry. The state changes before the call,
// so an error reported from within the call would not have its waiting state overwritten.
void PlayFabWriter::Send() {
    if (stopped_ || !repeatAction) return;
    state_ = State::Sending;
    repeatAction();
}

void PlayFabWriter::StartWritePlayerInfo(ResultAction action) {
    Begin(std::move(action), &PlayFabWriter::WritePlayerInfo);
}

// The list is stored once, so a resend repeats these same values, unlike a whole-save write, which
// reads the state afresh.
void PlayFabWriter::StartWritePlayerStatistics(StatisticUpdateList stats, ResultAction action) {
    statList = std::move(stats);
    Begin(std::move(action), &PlayFabWriter::WritePlayerStatistics);
}

void PlayFabWriter::StartAddVirtualCurrency(const std::string& vcName, int amt, ResultAction action) {
    virtualCurrencyName = vcName;
    virtualCurrencyAmt = amt;
    // Drawn here and not in the send step: a new id at each resend would make the backend see a
    // second add when only the reply to the first was lost.
    requestId = NewRequestId();
    Begin(std::move(action), &PlayFabWriter::AddVirtualCurrency);
}

void PlayFabWriter::StartSubtractVirtualCurrency(const std::string& vcName, int amt, ResultAction action) {
    virtualCurrencyName = vcName;
    virtualCurrencyAmt = amt;
    requestId = NewRequestId();
    Begin(std::move(action), &PlayFabWriter::SubtractVirtualCurrency);
}

void PlayFabWriter::StartAwardItems(const std::string& uniqueID, int amount, ResultAction action) {
    awardItemUniqueID = uniqueID;
    awardItemAmount = amount;
    requestId = NewRequestId();
    Begin(std::move(action), &PlayFabWriter::AwardItems);
}

void PlayFabWriter::StartWritePlayerSingleInfo(const std::string& key, const std::string& json, ResultAction action) {
    StartWritePlayerSingleInfo_Key = key;
    StartWritePlayerSingleInfo_Json = json;
    Begin(std::move(action), &PlayFabWriter::WritePlayerSingleInfo);
}

void PlayFabWriter::StartDownloadCombinedInfo(bool withSaveState, ResultAction action) {
    getSaveState = withSaveState;
    Begin(std::move(action), &PlayFabWriter::DownloadPlayerInfo);
}

// ---------------------------------------------------------------------------------------------
// Send steps

void PlayFabWriter::WritePlayerInfo() {
    // Handlers hold this Ref instead of a bare pointer, because a reply can arrive after the
    // writer was destroyed; they test it before touching the writer. The other send steps do the
    // same.
    eng::Ref<PlayFabWriter> self = this;
    sb::UpdateUserDataRequest request;
    // Taken anew at every send, so a resend carries the newest state.
    std::string sent = GameVars::saveState.ToJson();
    request.Data[SystemConsts::playfab_key_playerdata_savestate] = sent;
    request.Permission = sb::UserDataPermission::Public;
    // Counted together with the JSON, before the request leaves. With 3 unconfirmed saves now and
    // 2 more made before the reply, Confirmed gets 3, so the later two are not taken for sent.
    const int savesSent = SaveData::UnconfirmedSaves();
    PlayFabHelper::Client().UpdateUserData(
        request,
        [self, savesSent, sent = std::move(sent)](const sb::UpdateUserDataResult&) {
            // Comes before the test of self, because the backend has stored the data whether or
            // not the writer still exists.
            SaveData::Confirmed(savesSent, sent);
            if (!self) return;
            SetNoError();
            WritePlayerInfo_isInError = false;
            self->StopIt_Success();
        },
        [self](const sb::Error& error) {
            if (self) self->Failed(error, WritePlayerInfo_isInError, "WritePlayerInfo error...");
        });
}

void PlayFabWriter::WritePlayerStatistics() {
    eng::Ref<PlayFabWriter> self = this;
    sb::UpdatePlayerStatisticsRequest request;
    request.Statistics = ToBackend(statList);
    PlayFabHelper::Client().UpdatePlayerStatistics(
        request,
        [self](const sb::EmptyResult&) {
            if (!self) return;
            SetNoError();
            UpdatePlayerStatistics_isInError = false;
            self->StopIt_Success();
        },
        [self](const sb::Error& error) {
            if (self) self->Failed(error, UpdatePlayerStatistics_isInError, "UpdatePlayerStatistics error...");
        });
}

void PlayFabWriter::AddVirtualCurrency() {
    eng::Ref<PlayFabWriter> self = this;
    PlayFabHelper::ExecuteCloudScript(
        SystemConsts::playfabcloudscript_AddCurrency,
        WithRequestId(AddCurrencyServerParams{virtualCurrencyName, virtualCurrencyAmt}, requestId),
        [self](const sb::ExecuteCloudScriptResult& result) {
            if (!self) return;
            SetNoError();
            AddVirtualCurrency_isInError = false;
            // Copied first, because StopIt_Success runs the caller's callback and destroys this
            // writer's object; nothing after it reads self.
            const std::string code = self->virtualCurrencyName;
            const int amount = self->virtualCurrencyAmt;
            // The caller hears first; the mirror follows the backend's balance after.
            self->StopIt_Success();
            AddCurrencyServerResult added;
            // The first problem found wins: a script error or empty result, then a result that
            // can't be read, then the error text inside the result. An empty text at the end means
            // the add went through.
            std::string problem = ScriptProblem(result);
            if (problem.empty() && !PlayFabHelper::ReadFunctionResult(result, added, "Client_AddCurrency"))
                problem = "unreadable result";
            if (problem.empty()) problem = added.error;
            if (!problem.empty()) {
                // Not an add: the backend's balances are fetched again so the mirror stays true.
                eng::Log::Error("AddVirtualCurrency Possible script error, not retrying " + problem);
                PlayFabHelper::DownloadPlayerCurrencies_Always(nullptr);
                return;
            }
            // The balance is replaced, not raised by the amount, so other changes on the backend
            // come in too: a local 100, an add of 50 and an answered balance of 170 give 170. A
            // code without a currency item changes nothing.
            if (SaveState_CurrencyItem* item = CurrencySys::GetCurrencyItemByPlayfabType(code))
                item->amt = added.Balance;
            eng::Log::Info("AddVirtualCurrency Success " + std::to_string(amount) + " " + code +
                           " : resBalance:" + std::to_string(added.Balance));
        },
        [self](const sb::Error& error) {
            if (self) self->Failed(error, AddVirtualCurrency_isInError, "AddVirtualCurrency error...");
        });
}

void PlayFabWriter::SubtractVirtualCurrency() {
    eng::Ref<PlayFabWriter> self = this;
    PlayFabHelper::ExecuteCloudScript(
        SystemConsts::playfabcloudscript_SubCurrency,
        WithRequestId(SubCurrencyServerParams{virtualCurrencyName, virtualCurrencyAmt}, requestId),
        [self](const sb::ExecuteCloudScriptResult& result) {
            if (!self) return;
            SetNoError();
            SubtractVirtualCurrency_isInError = false;
            // The caller is told that an answer came before the script's result is read; a refusal
            // found below goes to the log alone. Unlike an add, this leaves the local currency
            // balance untouched.
            self->StopIt_Success();
            SubCurrencyServerResult subtracted;
            std::string problem = ScriptProblem(result);
            if (problem.empty() && !PlayFabHelper::ReadFunctionResult(result, subtracted, "Client_SubCurrency"))
                problem = "unreadable result";
            if (problem.empty()) problem = subtracted.error;
            if (!problem.empty())
                eng::Log::Error("SubtractVirtualCurrency Possible script error, not retrying " + problem);
        },
        [self](const sb::Error& error) {
            if (self) self->Failed(error, SubtractVirtualCurrency_isInError, "SubtractVirtualCurrency error...");
        });
}

void PlayFabWriter::AwardItems() {
    eng::Ref<PlayFabWriter> self = this;
    PlayFabHelper::ExecuteCloudScript(
        SystemConsts::playfabcloudscript_GrantItems,
        WithRequestId(GrantItemsServerParams::Repeated(awardItemUniqueID, awardItemAmount), requestId),
        [self](const sb::ExecuteCloudScriptResult& result) {
            if (!self) return;
            SetNoError();
            GrantItems_isInError = false;
            // Callers take the report as the end of the grant; a refusal is only logged.
            std::string problem = ScriptProblem(result);
            // The answer is searched as plain JSON, and an "error" that is not a string is passed
            // over.
            if (problem.empty() && result.FunctionResult.is_object()) {
                auto it = result.FunctionResult.find("error");
                if (it != result.FunctionResult.end() && it->is_string()) problem = it->get<std::string>();
            }
            if (!problem.empty()) eng::Log::Error("StartAwardItems: GrantItems answered " + problem);
            // The text is built now because the inventory reply may come after the writer is gone,
            // and its log line is written even then.
            const std::string granted = std::to_string(self->awardItemAmount) + " items: " + self->awardItemUniqueID;
            // The report waits for the inventory, so a caller that reads items in its callback
            // sees the reloaded list. Until then the state remains Sending, which keeps
            // ForceRetryAll from sending the grant again.
            PlayFabHelper::DownloadUserInventoryAfterAction(
                [self, granted](const sb::GetUserInventoryResult&) {
                    eng::Log::Info("StartAwardItems granted " + granted);
                    if (self) self->StopIt_Success();
                },
                [self, granted](const sb::Error&) {
                    eng::Log::Error("[error] StartAwardItems granted " + granted);
                    // A failed inventory download still ends the operation as a success. Going
                    // through Failed would resend the grant, which was already answered.
                    if (self) self->StopIt_Success();
                });
        },
        [self](const sb::Error& error) {
            if (self) self->Failed(error, GrantItems_isInError, "StartAwardItems error...");
        });
}

void PlayFabWriter::WritePlayerSingleInfo() {
    eng::Ref<PlayFabWriter> self = this;
    sb::UpdateUserDataRequest request;
    request.Data[StartWritePlayerSingleInfo_Key] = StartWritePlayerSingleInfo_Json;
    // Private keeps this entry from being read by other players, whereas the whole save state is
    // written as Public.
    request.Permission = sb::UserDataPermission::Private;
    PlayFabHelper::Client().UpdateUserData(
        request,
        [self](const sb::UpdateUserDataResult&) {
            if (!self) return;
            SetNoError();
            WritePlayerSingleInfo_isInError = false;
            self->StopIt_Success();
        },
        [self](const sb::Error& error) {
            if (self) self->Failed(error, WritePlayerSingleInfo_isInError, "WritePlayerSingleInfo error...");
        });
}

void PlayFabWriter::DownloadPlayerInfo() {
    eng::Ref<PlayFabWriter> self = this;
    sb::GetPlayerCombinedInfoRequest request;
    request.PlayFabId = PlayFabHelper::currentLoggedInPlayFabID;
    request.InfoRequestParameters = PlayFabHelper::CombinedInfoRequestParams();
    PlayFabHelper::Client().GetPlayerCombinedInfo(
        request,
        [self](const sb::GetPlayerCombinedInfoResult& result) {
            if (!self) return;
            if (!result.InfoResultPayload) {
                // Going on without the player's data would let the next save overwrite the
                // backend's copy with the local one; this waits for Retry like any other error.
                sb::Error error = sb::MakeError(sb::ErrorCode::JsonParseError,
                                                "The combined download answered without the player's data",
                                                "/Client/GetPlayerCombinedInfo");
                error.httpCode = 200;
                self->Failed(error, DownloadPlayerInfo_isInError, "DownloadPlayerInfo error...");
                return;
            }
            SetNoError();
            DownloadPlayerInfo_isInError = false;
            // The data is applied before the report, so the caller's continuation already works
            // with the downloaded state.
            PlayFabHelper::HandleCombinedInfo(*result.InfoResultPayload, self->getSaveState);
            PlayFabHelper::RequestComplete();
            self->StopIt_Success();
        },
        [self](const sb::Error& error) {
            if (self) self->Failed(error, DownloadPlayerInfo_isInError, "DownloadPlayerInfo error...");
        });
}

// ---------------------------------------------------------------------------------------------
// Errors, retries and the end

void PlayFabWriter::Failed(const sb::Error& error, bool& kindFlag, const char* logLine) {
    SetLastError(error);
    kindFlag = true;
    if (PlayFabHelper::CheckRepeatableError(error)) {
        // The logged number is the count before this failure is added, so the first failure logs
        // 0.
        eng::Log::Warning(std::string(logLine) + std::to_string(testCount));
        GetNextTimerValue();
        state_ = State::WaitingForResend;
    } else {
        eng::Log::Error(gameObject()->name + " waits for Retry: " + error.Report());
        // testCount is left alone here, so it still equals oldTestCount and Update never resends;
        // ForceRetryAll has to do it.
        state_ = State::WaitingForRetry;
    }
}

// The count is raised first, so the first failure gives 0.5 * 2^1 = 1 second and the fourth 0.5 *
// 2^4 = 8. The cap of 4 on the exponent holds later waits at 8.
void PlayFabWriter::GetNextTimerValue() {
    ++testCount;
    timer = 0.5f * std::exp2(static_cast<float>(std::min(testCount, 4)));
}

void PlayFabWriter::Update() {
    if (stopped_ || testCount == oldTestCount) return;
    timer -= eng::Time::deltaTime();
    if (timer > 0) return;
    timer = 0;
    // Must come before Send: if the request failed within the call, Failed would raise testCount,
    // and levelling the counts afterwards would wipe out that new resend.
    oldTestCount = testCount;
    Send();
}

bool PlayFabWriter::IsInError() {
    return WritePlayerInfo_isInError || UpdatePlayerStatistics_isInError || AddVirtualCurrency_isInError ||
           SubtractVirtualCurrency_isInError || WritePlayerSingleInfo_isInError || DownloadPlayerInfo_isInError ||
           GrantItems_isInError;
}

void PlayFabWriter::ForceRetryAll() {
    for (PlayFabWriter* writer : LiveWriters()) {
        if (writer->state_ != State::WaitingForResend && writer->state_ != State::WaitingForRetry) continue;
        // The pending automatic resend is dropped, so the request is never in flight twice.
        writer->oldTestCount = writer->testCount;
        // testCount keeps its value, so a Retry doesn't restart the waiting times: after three
        // failures, another repeatable one waits 8 seconds.
        writer->timer = 0;
        writer->Send();
    }
}

void PlayFabWriter::SetNoError() { PlayFabHelper::isInternetAvailable = true; }

// Any error marks the internet as unavailable, not just a lost connection, and the next success of
// any writer reverts it. SetNoError leaves the text in place; IsInError goes by the flags instead.
void PlayFabWriter::SetLastError(const sb::Error& error) {
    lastErrorString = error.Report();
    PlayFabHelper::isInternetAvailable = false;
}

void PlayFabWriter::StopIt_Success() {
    // Dropped writers are dealt with before this one reports, so the callbacks of superseded saves
    // run ahead of its own. The stopped_ test keeps a repeated call from dropping others again.
    if (!stopped_ && Supersedes()) DropSupersededWriters();
    Stop(true);
}

// Only operations that cover the whole state qualify. Two adds or two grants are separate orders,
// and one succeeding says nothing about the other.
bool PlayFabWriter::Supersedes() const {
    return send_ == &PlayFabWriter::DownloadPlayerInfo || send_ == &PlayFabWriter::WritePlayerInfo;
}

void PlayFabWriter::DropSupersededWriters() {
    for (PlayFabWriter* writer : LiveWriters()) {
        if (writer == this || writer->send_ != send_) continue;
        // A writer whose request is still unanswered is spared; its own reply will end it.
        if (writer->state_ != State::WaitingForResend && writer->state_ != State::WaitingForRetry) continue;
        eng::Log::Info(writer->gameObject()->name + " dropped: a later one of its kind succeeded");
        if (send_ == &PlayFabWriter::WritePlayerInfo) {
            // Every send takes the newest save state, so the later write carried this one's too.
            writer->Stop(true);
            continue;
        }
        // A download's caller is not answered: the one that succeeded carried on in its place, and
        // answering would run the same continuation twice.
        writer->stopped_ = true;
        writer->state_ = State::Idle;
        eng::Destroy(writer->gameObject());
    }
}

// Reports a failure and ends the writer without dropping others of its kind.
void PlayFabWriter::StopIt_TimedOut() { Stop(false); }

void PlayFabWriter::Stop(bool success) {
    // Makes the report happen at most once. The flag is set before the callback runs, so a
    // callback that stops the writer again returns here.
    if (stopped_) return;
    stopped_ = true;
    state_ = State::Idle;
    // The number is the count of tries: 1 for a success at the first send, 3 after two repeatable
    // failures. Sends forced after other errors are not counted.
    if (resultAction) resultAction(KXPlayFabWriteResult{success, testCount + 1});
    eng::Destroy(gameObject());
}
