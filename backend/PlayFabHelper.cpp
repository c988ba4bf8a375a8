/*
 * Wraps the PlayFab client in static functions that build a request, send it and take the answer
 * in a pair of callbacks. Most answers pass through RequestComplete or CheckError, which keep the
 * shared connection flag and last error, and then land in GameVars, InventorySys, CurrencySys or
 * the class's own static fields before the caller's callback runs. Telemetry gathers in a shared
 * buffer and leaves it in batches. A combined download is split up by HandleCombinedInfo, which
 * takes the save state first because a later handler writes into it.
 */
#include "backend/PlayFabHelper.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "backend/KXPlayFabWriteResult.h"
#include "backend/LeaderboardPrizeTablesDef.h"
#include "backend/PlayFabCustomEvent_customevent_register_push_notification.h"
#include "backend/PlayFabCustomEvent_quit_game.h"
#include "backend/BackendText.h"
#include "backend/PlayFabHelperError.h"
#include "backend/PlayFabLoginService.h"
#include "backend/PlayFabWriter.h"
#include "backend/SystemConsts.h"
#include "backend/TestGameEventResponse.h"
#include "backend/GetABValueResponse.h"
#include "backend/VoucherReferrals.h"
#include "economy/CatalogSys.h"
#include "economy/CurrencySys.h"
#include "economy/InventorySys.h"
#include "economy/LootBoxDB.h"
#include "foundation/core/ResetRegistry.h"
#include "foundation/core/SKUHelper.h"
#include "foundation/state/AutoSaver.h"
#include "foundation/state/DataVersioning.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/GameVersionDef.h"
#include "foundation/state/RemoteDebugSetting.h"
#include "foundation/state/SaveData.h"
#include "foundation/state/RemoteSettings.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/io/DateTime.h"
#include "platform/services/social/SocialNetwork.h"
#include "progression/GameEventSys.h"

namespace sb = svc::backend;

namespace {

// Gives the form "function (file:line)", such as "Foo (Bar.cpp:12)", which CheckError stores
// beside the error so that lastError tells which request failed.
std::string Place(const std::source_location& where) {
    return std::string(where.function_name()) + " (" + where.file_name() + ":" + std::to_string(where.line()) + ")";
}

// Returns null for a missing key and a pointer to an empty string for an empty entry; several
// handlers treat the two differently. The pointer leads into the map, so it must not outlive it.
const std::string* FindText(const PlayFabHelper::TitleDataMap& data, const char* key) {
    auto it = data.find(key);
    return it == data.end() ? nullptr : &it->second;
}

// Does the same as FindText for player data, whose entries wrap the text in a record with a Value.
const std::string* FindValue(const PlayFabHelper::DataMap& data, const char* key) {
    auto it = data.find(key);
    return it == data.end() ? nullptr : &it->second.Value;
}

std::string ErrorText(const sb::Error& error) { return error.Report(); }

}  // namespace

// Puts the static state back to how a fresh run finds it. Telemetry that is still in the buffer is
// discarded here, not sent. A new static field that belongs to one run needs its line here too, or
// its value carries over into the next.
void PlayFabHelper::ResetRunState() {
    currentLoggedInPlayFabID.clear();
    displayName.clear();
    lastError.reset();
    isInternetAvailable = true;
    DownloadCatalog_LastTime.reset();
    DownloadPlayerSegments_LastTime.reset();
    DownloadServerTime_LastTime.reset();
    DownloadInventoryAndCache_LastTime.reset();
    StartDownloadCombinedInfo_LastTime.reset();
    avatarURL.clear();
    localFriendsList.clear();
    facebookIsLinked = false;
    telemetryEvents.reset();
    GetActiveGameEventLastTime.reset();
    telemetrySendsInFlight_ = 0;
}

namespace {
// Built during static initialisation, so the reset function is registered without any call from
// the rest of the helper.
const ResetRegistry::Entry resets{"PlayFabHelper", &PlayFabHelper::ResetRunState};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Common steps

void PlayFabHelper::RequestComplete() { isInternetAvailable = true; }

// Records the latest failure, replacing the one before, and sets the connection flag from the
// error's kind. Success does not clear lastError, so a stored error can be older than the last
// good answer.
void PlayFabHelper::CheckError(const Error& error, std::source_location where) {
    lastError = PFError{error, Place(where)};
    isInternetAvailable = !CheckRepeatableError(error);
}

// Only the ServiceNotAvailable code counts. Any other error, such as a rejected display name,
// still means that the backend was reached, so CheckError leaves isInternetAvailable true for it.
bool PlayFabHelper::CheckRepeatableError(const Error& error) {
    return error.httpCode == static_cast<int>(PlayFabHelperError::ServiceNotAvailable);
}

void PlayFabHelper::LogError(const std::string& text) { eng::Log::Error(text); }

void PlayFabHelper::LogInfoAlways(const std::string& text) { eng::Log::Info(text); }

// Asks the client each time and does not look at currentLoggedInPlayFabID, so the id and the login
// state are separate facts.
bool PlayFabHelper::IsLoggedIn() { return Client().IsLoggedIn(); }

// Both conditions are needed; the login state is asked for only once the social network reports
// that it is initialised.
bool PlayFabHelper::IsFacebookReady() {
    auto& social = svc::social::SocialNetwork::Current();
    return social.IsInitialized() && social.IsLoggedIn();
}

// ---------------------------------------------------------------------------------------------
// Profile and account

std::string PlayFabHelper::AdjustDisplayName(const std::string& name) {
    // Lengths count 16-bit text units, as the backend does: a character beyond the basic plane is two.
    struct Char {
        // Offsets count UTF-8 bytes while units count as the backend does, so the limit is tested
        // on one and the string is cut on the other. Both are running totals from the start of the
        // name.
        size_t end;  // byte offset after the character
        size_t units;
    };
    std::vector<Char> chars;
    size_t units = 0;
    for (size_t i = 0; i < name.size();) {
        const unsigned char lead = static_cast<unsigned char>(name[i]);
        // The lead byte tells the length of the UTF-8 sequence: 0xF0 and up is four bytes, 0xE0
        // three, 0xC0 two. Everything below that, including a stray continuation byte, is taken as
        // a single byte, so the loop always moves forward.
        size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut short at the end of the name is clamped to the bytes that are left, which
        // keeps the offsets inside the string.
        bytes = std::min(bytes, name.size() - i);
        i += bytes;
        // Four-byte sequences are the characters beyond the basic plane, so they take a surrogate
        // pair. One emoji adds 4 bytes and 2 units, while "é" adds 2 bytes and 1 unit.
        const size_t n = bytes == 4 ? 2 : 1;
        units += n;
        chars.push_back({i, units});
    }
    std::string adjusted = name;
    // Names of up to two units get three letters in front: "Bo" becomes "AAABo" with 5 units, and
    // an empty name becomes "AAA".
    if (units <= 2) {
        adjusted = "AAA" + name;
        // The table must describe the padded string, so the old entries move by three bytes and
        // three units and the three new letters get entries of their own. ASCII letters are one
        // byte and one unit each, which is why both shifts are the same.
        for (auto& c : chars) c = {c.end + 3, c.units + 3};
        chars.insert(chars.begin(), {{1, 1}, {2, 2}, {3, 3}});
        units += 3;
    }
    // A name of exactly 25 units stays whole, but a longer one is cut to at most 24, so 26 plain
    // letters become 24. The cut falls between characters: with 23 letters followed by two emoji,
    // the first emoji would end at unit 25, so only the 23 letters remain.
    if (units > 25) {
        size_t cut = 0;
        for (const auto& c : chars) {
            if (c.units > 24) break;
            cut = c.end;
        }
        adjusted.resize(cut);
    }
    return adjusted;
}

// The name is adjusted once and the same text goes to the server and, after success, into
// displayName, so the two cannot differ. The local name stays as it was when the request fails or
// updateLocalName is false. The callback runs after either outcome and is not told which one it
// was.
void PlayFabHelper::WriteDisplayNameToPlayfab(const std::string& name, Action callback, bool updateLocalName) {
    const std::string adjusted = AdjustDisplayName(name);
    Client().UpdateUserTitleDisplayName(
        {adjusted},
        [adjusted, callback, updateLocalName](const sb::UpdateUserTitleDisplayNameResult&) {
            RequestComplete();
            if (updateLocalName) displayName = adjusted;
            if (callback) callback();
        },
        [callback](const Error& error) {
            CheckError(error);
            LogError("UpdateDisplayName failure " + ErrorText(error));
            if (callback) callback();
        });
}

void PlayFabHelper::SetAvatarURLAndUpdateServer(const std::string& url, Action callback) {
    // Set before the server answers and not put back on failure, so the game shows the new picture
    // at once and may hold a URL that the backend did not take.
    avatarURL = url;
    Client().UpdateAvatarUrl(
        {url},
        [callback](const sb::EmptyResult&) {
            RequestComplete();
            if (callback) callback();
        },
        [callback](const Error& error) {
            CheckError(error);
            LogError(ErrorText(error));
            if (callback) callback();
        });
}

// Asks for the profile of currentLoggedInPlayFabID, so the login must have stored that id first.
// The action gets null on failure. On success it gets a pointer to the handler's own argument, so
// anything needed later has to be copied inside the action.
void PlayFabHelper::Login_GetPlayerProfile(std::function<void(const sb::GetPlayerProfileResult*)> action) {
    sb::GetPlayerProfileRequest request;
    request.PlayFabId = currentLoggedInPlayFabID;
    sb::PlayerProfileViewConstraints constraints;
    constraints.ShowDisplayName = true;
    constraints.ShowAvatarUrl = true;
    // The success handler works out facebookIsLinked from the linked accounts, so this part of the
    // profile has to be asked for.
    constraints.ShowLinkedAccounts = true;
    request.ProfileConstraints = constraints;
    Client().GetPlayerProfile(
        request,
        [action](const sb::GetPlayerProfileResult& result) {
            // Starts from false, so an answer without a profile or without a Facebook account
            // clears an earlier link. The flag is written before the action runs, which can
            // therefore rely on it.
            bool linked = false;
            if (result.PlayerProfile)
                for (const auto& account : result.PlayerProfile->LinkedAccounts)
                    if (account.Platform == sb::LoginIdentityProvider::Facebook) linked = true;
            facebookIsLinked = linked;
            RequestComplete();
            if (action) action(&result);
        },
        [action](const Error& error) {
            CheckError(error);
            if (action) action(nullptr);
        });
}

void PlayFabHelper::UpdateContactEmail(const std::string& email) {
    Client().AddOrUpdateContactEmail(
        {email}, [](const sb::EmptyResult&) { RequestComplete(); },
        [](const Error& error) {
            CheckError(error);
            LogError(ErrorText(error));
        });
}

// Chains two requests: the address is read from the Facebook graph and then handed to
// UpdateContactEmail. Each way the first step can fail is logged and ends the chain, so the
// backend keeps the address it has.
void PlayFabHelper::UpdateContactEmailFromFacebook() {
    svc::social::SocialNetwork::Current().Graph(
        "/me?fields=id,name,email", svc::social::HttpMethod::Get, [](const svc::social::GraphResult& answer) {
            if (!answer.error.empty() || answer.cancelled) {
                LogError("UpdateContactEmailFromFacebook " +
                         (answer.error.empty() ? std::string("cancelled") : answer.error));
                return;
            }
            // An answer that is not an object is mapped to the end iterator, so one test below
            // covers a wrong shape, a missing address and an address that is not text. The text
            // test matters because get<std::string> throws on another type.
            auto it = answer.result.is_object() ? answer.result.find("email") : answer.result.end();
            if (it == answer.result.end() || !it->is_string()) {
                LogError("UpdateContactEmailFromFacebook: the answer carries no e-mail address");
                return;
            }
            UpdateContactEmail(it->get<std::string>());
        });
}

// Runs in two stages, the Facebook login and then the link to the PlayFab account. Each path ends
// in exactly one report: cancelled, failed login, failed link or success. A cancelled or failed
// login returns before the PlayFab service is touched.
void PlayFabHelper::AddFacebookToLogin(std::function<void(const AddFacebookToLoginResult&)> resultCB) {
    svc::social::SocialNetwork::Current().LogInWithReadPermissions(
        GetFacebookLoginStrings(), [resultCB](const svc::social::LoginResult& login) {
            RequestComplete();
            auto report = [resultCB](const AddFacebookToLoginResult& r) {
                if (resultCB) resultCB(r);
            };
            AddFacebookToLoginResult result;
            // Stored before any test, so the caller gets the raw login answer in every report,
            // whatever the error value says.
            result.loginResult = login;
            if (login.cancelled) {
                result.error = AddFacebookToLoginResultError::FacebookCancelled;
                report(result);
                return;
            }
            // The token is checked together with the error text because it is dereferenced below;
            // a login without a token is reported as a Facebook error.
            if (!login.error.empty() || !login.accessToken) {
                result.error = AddFacebookToLoginResultError::FacebookError;
                report(result);
                return;
            }
            auto& service = PlayFabLoginService::Instance();
            service.authTicket = login.accessToken->tokenString;
            // The link handler keeps its own copy of the half-filled result, since this function's
            // locals are gone when the answer arrives. It is mutable so that it can complete that
            // copy.
            service.LinkFacebook(service.authTicket,
                                 [result, report](const sb::EmptyResult* linked, const Error* error) mutable {
                                     // Every backend error is reported as AlreadyLinked;
                                     // playFabError carries the error itself for callers that need
                                     // the real reason. An answer with neither a result nor an
                                     // error gets the same value but no playFabError.
                                     if (error) {
                                         result.error = AddFacebookToLoginResultError::AlreadyLinked;
                                         result.playFabError = *error;
                                     } else if (linked) {
                                         // Runs only once the link has succeeded. It starts its
                                         // own requests, and the report below does not wait for
                                         // them.
                                         UpdateContactEmailFromFacebook();
                                         result.error = AddFacebookToLoginResultError::None;
                                         result.playfabResult = *linked;
                                     } else {
                                         result.error = AddFacebookToLoginResultError::AlreadyLinked;
                                     }
                                     report(result);
                                 });
        });
}

// ---------------------------------------------------------------------------------------------
// Server-side functions

void PlayFabHelper::ExecuteCloudScript(const std::string& functionName, eng::json::Tree parameter,
                                       ResultAction<sb::ExecuteCloudScriptResult> done, ErrorAction onError) {
    sb::ExecuteCloudScriptRequest request;
    request.FunctionName = functionName;
    request.FunctionParameter = std::move(parameter);
    request.GeneratePlayStreamEvent = true;
    request.RevisionSelection = sb::CloudScriptRevisionOption::Live;
    Client().ExecuteCloudScript(
        request,
        [done](const sb::ExecuteCloudScriptResult& result) {
            RequestComplete();
            if (done) done(result);
        },
        [onError](const Error& error) {
            CheckError(error);
            LogError(ErrorText(error));
            if (onError) onError(error);
        });
}

// ---------------------------------------------------------------------------------------------
// Economy and friends

void PlayFabHelper::PurchaseUsingVC(const std::string& itemID, int assumedCost, const std::string& vcID,
                                    std::function<void(bool, const Error*)> callback) {
    sb::PurchaseItemRequest request;
    request.ItemId = itemID;
    request.VirtualCurrency = vcID;
    request.Price = assumedCost;
    Client().PurchaseItem(
        request,
        [itemID, callback](const sb::PurchaseItemResult&) {
            LogInfoAlways("Purchase item success " + itemID);
            RequestComplete();
            DownloadPlayerCurrenciesAndInventory_AfterAction([callback] {
                if (callback) callback(true, nullptr);
            });
        },
        [callback](const Error& error) {
            CheckError(error);
            LogError("GetCatalog Error " + error.errorMessage);
            // The error pointer refers to the handler's argument and is good only during the call.
            if (callback) callback(false, &error);
        });
}

// A callback given here takes over the answer completely: with successCB set RequestComplete is
// not run, and with errorCB set neither CheckError nor the log is. The connection flag and
// lastError then change only if the callback sees to it.
void PlayFabHelper::ConsumeItem(const std::string& itemInstanceID, ResultAction<sb::ConsumeItemResult> successCB,
                                ErrorAction errorCB) {
    Client().ConsumeItem(
        {itemInstanceID, 1},
        [successCB](const sb::ConsumeItemResult& result) {
            if (successCB)
                successCB(result);
            else
                RequestComplete();
        },
        [errorCB](const Error& error) {
            if (errorCB) {
                errorCB(error);
                return;
            }
            CheckError(error);
            LogError("ConsumeItem_Fail " + ErrorText(error));
        });
}

void PlayFabHelper::AddFriend(const std::string& playFabID, ResultAction<sb::AddFriendResult> res, ErrorAction err) {
    Client().AddFriend(
        {playFabID},
        [res](const sb::AddFriendResult& result) {
            RequestComplete();
            if (res) res(result);
        },
        [err](const Error& error) {
            CheckError(error);
            if (err) err(error);
        });
}

// The friend leaves the local list at once, before the server has answered, and is not put back if
// the request fails. FetchFriendsList replaces the whole list with the server's.
void PlayFabHelper::RemoveFriend(const std::string& playFabID) {
    // Searches from the back, so of several entries with the same id the last one goes.
    for (auto it = localFriendsList.rbegin(); it != localFriendsList.rend(); ++it) {
        if (it->FriendPlayFabId == playFabID) {
            // A reverse iterator's base() points one element past the one it stands for, so it is
            // stepped once before the conversion. For the last of three friends, base() is the end
            // and the stepped one is index 2. The erase invalidates the iterators, which is why
            // the loop must stop right after it.
            localFriendsList.erase(std::next(it).base());
            break;
        }
    }
    Client().RemoveFriend(
        {playFabID}, [](const sb::EmptyResult&) { RequestComplete(); },
        [](const Error& error) {
            CheckError(error);
            LogError(ErrorText(error));
        });
}

// ---------------------------------------------------------------------------------------------
// Retried writes

void PlayFabHelper::StartWritePlayerInfo(WriteAction action) {
    PlayFabWriter::Spawn("PlayFabWriter-WritePlayerInfo")->StartWritePlayerInfo(std::move(action));
}

void PlayFabHelper::StartWritePlayerStatistics(StatisticUpdateList statList, WriteAction action) {
    PlayFabWriter::Spawn("PlayFabWriter-StartWritePlayerStatistics")
        ->StartWritePlayerStatistics(std::move(statList), std::move(action));
}

void PlayFabHelper::StartAddVirtualCurrency(const std::string& vcName, int amt, WriteAction action) {
    PlayFabWriter::Spawn("PlayFabWriter-AddVirtualCurrency")->StartAddVirtualCurrency(vcName, amt, std::move(action));
}

void PlayFabHelper::StartSubtractVirtualCurrency(const std::string& vcName, int amt, WriteAction action) {
    PlayFabWriter::Spawn("PlayFabWriter-StartSubtractVirtualCurrency")
        ->StartSubtractVirtualCurrency(vcName, amt, std::move(action));
}

void PlayFabHelper::StartAwardItems(const std::string& uniqueID, int amount, WriteAction action) {
    // The grant writer carries the add writer's name.
    PlayFabWriter::Spawn("PlayFabWriter-AddVirtualCurrency")->StartAwardItems(uniqueID, amount, std::move(action));
}

void PlayFabHelper::StartWritePlayerSingleInfo(const std::string& key, const std::string& json, WriteAction action) {
    PlayFabWriter::Spawn("PlayFabWriter-StartWritePlayerSingleInfo")
        ->StartWritePlayerSingleInfo(key, json, std::move(action));
}

void PlayFabHelper::StartDownloadCombinedInfo_Timed(bool getSaveState, WriteAction action) {
    if (TestShouldSkipLoadTimedItem(StartDownloadCombinedInfo_LastTime,
                                    SystemConsts::PlayfabTimeSpan_StartDownloadCombinedInfo)) {
        // A skipped download still answers, with a default-built result, so a caller that waits
        // for its action is not left hanging.
        if (action) action(KXPlayFabWriteResult{});
        return;
    }
    SetLastLoadedItem(StartDownloadCombinedInfo_LastTime);
    PlayFabWriter::Spawn("PlayFabWriter-StartDownloadPlayerInfo")
        ->StartDownloadCombinedInfo(getSaveState, std::move(action));
}

// Sends the save state in one direct request, without a spawned writer. When nobody is logged in
// it returns without running the action; otherwise the action runs after success and failure
// alike. Only success confirms saves.
void PlayFabHelper::WritePlayerInfoImmediately(Action action) {
    if (!IsLoggedIn()) return;
    sb::UpdateUserDataRequest request;
    // The text is kept as well as copied into the request, because SaveData::Confirmed needs to
    // know exactly what was sent; by the time of the answer saveState may have changed.
    std::string sent = GameVars::saveState.ToJson();
    request.Data[SystemConsts::playfab_key_playerdata_savestate] = sent;
    request.Permission = sb::UserDataPermission::Public;
    // Counted when the request is made. With 3 unconfirmed saves now and 2 more while the request
    // is on its way, the answer confirms 3, not 5, because the later ones were not in the text
    // that was sent.
    const int savesSent = SaveData::UnconfirmedSaves();
    Client().UpdateUserData(
        request,
        [action, savesSent, sent = std::move(sent)](const sb::UpdateUserDataResult&) {
            SaveData::Confirmed(savesSent, sent);
            if (action) action();
        },
        [action](const Error&) {
            if (action) action();
        });
}

// ---------------------------------------------------------------------------------------------
// Push

void PlayFabHelper::RegisterPushNotifications(const std::string& token) {
    // Raised before the registration request, so it stands for an attempt, whatever the backend
    // answers.
    PlayFabCustomEvent_customevent_register_push_notification().Send();
    sb::AndroidDevicePushNotificationRegistrationRequest request;
    request.DeviceToken = token;
    request.ConfirmationMessage = "Confirmed";
    request.SendPushNotificationConfirmation = false;
    Client().AndroidDevicePushNotificationRegistration(
        request, [](const sb::EmptyResult&) { LogInfoAlways("RegisterPushNotifications success"); },
        [](const Error& error) { CheckError(error); });
}

// ---------------------------------------------------------------------------------------------
// Telemetry

int PlayFabHelper::MeasureTelemetryBuffer() {
    if (!telemetryEvents) return 0;
    size_t total = 0;
    for (const auto& entry : *telemetryEvents) {
        // Payloads of another kind have no keys to walk over, so they are passed by and count as
        // nothing.
        if (!entry.Payload.is_object()) continue;
        for (auto it = entry.Payload.begin(); it != entry.Payload.end(); ++it) {
            total += it.key().size();
            if (it->is_string()) total += it->get_ref<const std::string&>().size();
        }
    }
    // The sum is held in a size_t and capped at the largest int, so the conversion cannot turn a
    // huge total negative.
    return static_cast<int>(std::min<size_t>(total, static_cast<size_t>(std::numeric_limits<int>::max())));
}

// Puts an event into the buffer and makes no request for it; SendRemainingTelemetryEvents carries
// it away later. An event raised while logged out is dropped, not kept for the next login.
void PlayFabHelper::SendCustomTelemetryEvent(const std::string& eventName, const eng::json::Value& payload) {
    if (!IsLoggedIn()) return;
    // The buffer is created on first use, and again after each send, since sending resets it.
    if (!telemetryEvents) telemetryEvents.emplace();
    if (MeasureTelemetryBuffer() > kTelemetryBufferLimit) {
        SendRemainingTelemetryEvents();
        return;
    }
    sb::EventContents entry;
    entry.EventNamespace = kTelemetryNamespace;
    entry.Name = eventName;
    entry.Payload = eng::json::Tree(payload);
    telemetryEvents->push_back(std::move(entry));
}

void PlayFabHelper::SendRemainingTelemetryEvents() {
    // With nothing to send or nobody logged in this does nothing, and events already in the buffer
    // stay there for a later call.
    if (!telemetryEvents || telemetryEvents->empty() || !IsLoggedIn()) return;
    // The batch leaves the buffer now: events that come while it is on its way wait for the next
    // send, and a second send never carries these again.
    sb::WriteEventsRequest request;
    request.Events = std::move(*telemetryEvents);
    // A moved-from vector holds no promised contents, so the optional is emptied outright and the
    // next event starts with a fresh one.
    telemetryEvents.reset();
    // Raised before the call so that the answer, however soon it comes, finds itself counted; each
    // of the two handlers takes one off.
    ++telemetrySendsInFlight_;
    Client().WriteTelemetryEvents(
        request,
        [](const sb::WriteEventsResponse&) {
            --telemetrySendsInFlight_;
            RequestComplete();
        },
        [](const Error& error) {
            --telemetrySendsInFlight_;
            LogError(ErrorText(error));
            CheckError(error);
            LogError("WriteTelemetryEvents failed; those events are dropped: " + ErrorText(error));
        });
}

// ---------------------------------------------------------------------------------------------
// Downloads

bool PlayFabHelper::TestShouldSkipLoadTimedItem(const std::optional<eng::DateTime>& lastTime, eng::TimeSpan span) {
    return lastTime && span > eng::DateTime::UtcNow() - *lastTime;
}

void PlayFabHelper::SetLastLoadedItem(std::optional<eng::DateTime>& lastTime) {
    if (lastTime) lastTime = eng::DateTime::UtcNow();
}

// Asks for the parts that HandleCombinedInfo reads, so the two have to be changed together. A part
// left out arrives empty and some handlers act on that: without title data the prize tables,
// required version and data versioning go back to their defaults, and without account info
// facebookIsLinked becomes false.
sb::GetPlayerCombinedInfoRequestParams PlayFabHelper::CombinedInfoRequestParams() {
    sb::GetPlayerCombinedInfoRequestParams p;
    p.GetUserInventory = true;
    p.GetUserReadOnlyData = true;
    p.GetUserVirtualCurrency = true;
    p.GetUserData = true;
    p.GetPlayerProfile = true;
    p.GetPlayerStatistics = true;
    p.GetTitleData = true;
    p.GetUserAccountInfo = true;
    sb::PlayerProfileViewConstraints constraints;
    constraints.ShowTotalValueToDateInUsd = true;
    constraints.ShowValuesToDate = true;
    constraints.ShowDisplayName = true;
    p.ProfileConstraints = constraints;
    return p;
}

void PlayFabHelper::DownloadCatalog_Timed(Action doneCallback) {
    if (TestShouldSkipLoadTimedItem(DownloadCatalog_LastTime, SystemConsts::PlayfabTimeSpan_DownloadCatalog)) {
        if (doneCallback) doneCallback();
        return;
    }
    // Cleared before the request because the answer appends its items one by one. The catalog is
    // therefore empty while the request is on its way, and stays empty if it fails.
    CatalogSys::ClearCatalog();
    Client().GetCatalogItems(
        {},
        [doneCallback](const sb::GetCatalogItemsResult& result) {
            SetLastLoadedItem(DownloadCatalog_LastTime);
            RequestComplete();
            for (const auto& item : result.Catalog) CatalogSys::catalogItems.push_back(item);
            if (doneCallback) doneCallback();
        },
        [doneCallback](const Error& error) {
            CheckError(error);
            LogError("GetCatalog Error " + error.errorMessage);
            if (doneCallback) doneCallback();
        });
}

void PlayFabHelper::DownloadUserInventoryAndCache_Timed(Action callback, [[maybe_unused]] bool required) {
    // Nothing stores a first last-load time, so the throttle never skips and `required` changes nothing.
    if (TestShouldSkipLoadTimedItem(DownloadInventoryAndCache_LastTime,
                                    SystemConsts::PlayfabTimeSpan_DownloadUserInventoryAndCache)) {
        if (callback) callback();
        return;
    }
    Client().GetUserInventory(
        [callback](const sb::GetUserInventoryResult& result) {
            SetLastLoadedItem(DownloadInventoryAndCache_LastTime);
            RequestComplete();
            InventorySys::CacheInventoryResult(result.Inventory);
            if (callback) callback();
        },
        [callback](const Error& error) {
            CheckError(error);
            if (callback) callback();
        });
}

// Always asks the server. The inventory cache is filled before successCB runs, so the callback may
// read from InventorySys as well as from the result. A failure leaves the cached inventory as it
// was.
void PlayFabHelper::DownloadUserInventoryAfterAction(ResultAction<sb::GetUserInventoryResult> successCB,
                                                     ErrorAction errorCB) {
    Client().GetUserInventory(
        [successCB](const sb::GetUserInventoryResult& result) {
            RequestComplete();
            InventorySys::CacheInventoryResult(result.Inventory);
            if (successCB) successCB(result);
        },
        [errorCB](const Error& error) {
            CheckError(error);
            LogError("GetUserInventory_Fail");
            LogError("ERR " + ErrorText(error));
            if (errorCB) errorCB(error);
        });
}

// Uses the combined request with just the currency part switched on. An answer without a payload
// changes no amounts, and finishedCallback runs in every case, so it must not take the call as
// proof of fresh values.
void PlayFabHelper::DownloadPlayerCurrencies_Always(Action finishedCallback) {
    sb::GetPlayerCombinedInfoRequest request;
    request.PlayFabId = currentLoggedInPlayFabID;
    request.InfoRequestParameters.GetUserVirtualCurrency = true;
    Client().GetPlayerCombinedInfo(
        request,
        [finishedCallback](const sb::GetPlayerCombinedInfoResult& result) {
            RequestComplete();
            if (result.InfoResultPayload) HandlePlayerCurrency(result.InfoResultPayload->UserVirtualCurrency);
            if (finishedCallback) finishedCallback();
        },
        [finishedCallback](const Error& error) {
            CheckError(error);
            LogError("GetPlayerCurrencies " + ErrorText(error));
            if (finishedCallback) finishedCallback();
        });
}

// Fetches both parts in one answer, so that amounts and items come from the same request after
// something like a purchase. Both are stored before finishedCallback runs; on failure both keep
// their old values and the callback still runs.
void PlayFabHelper::DownloadPlayerCurrenciesAndInventory_AfterAction(Action finishedCallback) {
    sb::GetPlayerCombinedInfoRequest request;
    request.PlayFabId = currentLoggedInPlayFabID;
    request.InfoRequestParameters.GetUserVirtualCurrency = true;
    request.InfoRequestParameters.GetUserInventory = true;
    Client().GetPlayerCombinedInfo(
        request,
        [finishedCallback](const sb::GetPlayerCombinedInfoResult& result) {
            RequestComplete();
            if (result.InfoResultPayload) {
                InventorySys::CacheInventoryResult(result.InfoResultPayload->UserInventory);
                HandlePlayerCurrency(result.InfoResultPayload->UserVirtualCurrency);
            }
            if (finishedCallback) finishedCallback();
        },
        [finishedCallback](const Error& error) {
            CheckError(error);
            LogError("DownloadPlayerCurrenciesAndInventory " + ErrorText(error));
            if (finishedCallback) finishedCallback();
        });
}

void PlayFabHelper::DownloadServerTime_Timed() {
    if (TestShouldSkipLoadTimedItem(DownloadServerTime_LastTime, SystemConsts::PlayfabTimeSpan_DownloadServerTime))
        return;
    Client().GetTime(
        [](const sb::GetTimeResult& result) {
            SetLastLoadedItem(DownloadServerTime_LastTime);
            RequestComplete();
            // The server's time and the app's clock are stored at the same moment, so that a later
            // reading of the clock can be related to the server's time. Changing one without the
            // other would shift that relation. On failure all three values stay as they were.
            GameVars::lastDownloadedServerDateTime =
                eng::FromEpochMilliseconds(result.Time.unixMs, eng::DateTimeKind::Utc);
            GameVars::hasDownloadedServerDateTime = true;
            GameVars::appTimeWhenLastDownloaded = eng::Time::unscaledTime();
        },
        [](const Error& error) {
            CheckError(error);
            LogError("GetServerTime Error " + ErrorText(error));
        });
}

void PlayFabHelper::DownloadPlayerSegments_Timed() {
    if (TestShouldSkipLoadTimedItem(DownloadPlayerSegments_LastTime,
                                    SystemConsts::PlayfabTimeSpan_DownloadPlayerSegments))
        return;
    // Emptied before the request, since the answer only appends. Until it arrives, and after a
    // failure, the player counts as belonging to no segment.
    GameVars::currentSegments.clear();
    Client().GetPlayerSegments(
        [](const sb::GetPlayerSegmentsResult& result) {
            SetLastLoadedItem(DownloadPlayerSegments_LastTime);
            RequestComplete();
            for (const auto& segment : result.Segments) GameVars::currentSegments.push_back(segment.Name);
        },
        [](const Error& error) { CheckError(error); });
}

void PlayFabHelper::GetPlayerStatistic(const std::string& statName, ResultAction<sb::StatisticValue> callback,
                                       Action errorCallback) {
    sb::GetPlayerStatisticsRequest request;
    request.StatisticNames = {statName};
    Client().GetPlayerStatistics(
        request,
        [statName, callback](const sb::GetPlayerStatisticsResult& result) {
            RequestComplete();
            bool found = false;
            for (const auto& stat : result.Statistics) {
                // The answer is still checked by name, so a record for another statistic never
                // reaches the callback.
                if (stat.StatisticName != statName) continue;
                found = true;
                if (callback) callback(stat);
            }
            // A player without this statistic still gets a record under the requested name, built
            // with 0 and 1, so callers need no separate path for a missing one.
            if (!found && callback) callback(sb::StatisticValue{statName, 0, 1});
        },
        [errorCallback](const Error& error) {
            CheckError(error);
            LogError("GetTitleDataSingleItem Error " + error.errorMessage);
            if (errorCallback) errorCallback();
        });
}

// onComplete is for success only; a failure is recorded and logged, and the caller gets no call.
void PlayFabHelper::GetDownloadUrl(const std::string& key, ResultAction<std::string> onComplete, bool throughCDN) {
    sb::GetContentDownloadUrlRequest request;
    request.Key = key;
    request.ThruCDN = throughCDN;
    Client().GetContentDownloadUrl(
        request,
        [onComplete](const sb::GetContentDownloadUrlResult& result) {
            RequestComplete();
            if (onComplete) onComplete(result.URL);
        },
        [](const Error& error) {
            CheckError(error);
            LogError(ErrorText(error));
        });
}

// Asks for the title news merely to see whether the backend answers; the news itself is ignored.
// The callback gets false for any error, while CheckError clears isInternetAvailable only for
// ServiceNotAvailable, so the two can disagree after a rejected request.
void PlayFabHelper::UpdateIsInternetAvailable(std::function<void(bool)> callback) {
    Client().GetTitleNews(
        sb::GetTitleNewsRequest{},
        [callback](const sb::GetTitleNewsResult&) {
            RequestComplete();
            if (callback) callback(true);
        },
        [callback](const Error& error) {
            CheckError(error);
            LogError("UpdateIsInternetAvailable Error " + error.errorMessage);
            if (callback) callback(false);
        });
}

// Sends the event at once in a request of its own, without the telemetry buffer. Logged out, the
// event is dropped silently.
void PlayFabHelper::SendCustomEvent(const std::string& eventName, const nlohmann::json& body) {
    if (!IsLoggedIn()) return;
    sb::WriteClientPlayerEventRequest request;
    request.EventName = eventName;
    request.Body = body;
    Client().WritePlayerEvent(
        request, [](const sb::WriteEventResponse&) { RequestComplete(); },
        [](const Error& error) {
            CheckError(error);
            LogError(ErrorText(error));
        });
}

// Its outcome goes to the log only. Opened trades are listed one by one, accepted ones just
// counted.
void PlayFabHelper::GetTrades() {
    Client().GetPlayerTrades(
        sb::GetPlayerTradesRequest{},
        [](const sb::GetPlayerTradesResponse& result) {
            RequestComplete();
            LogInfoAlways("GetTrades: " + std::to_string(result.OpenedTrades.size()) + " opened, " +
                          std::to_string(result.AcceptedTrades.size()) + " accepted");
            for (const auto& trade : result.OpenedTrades) LogInfoAlways(GetTradeString(trade));
        },
        [](const Error& error) {
            CheckError(error);
            LogError(ErrorText(error));
        });
}

void PlayFabHelper::OpenTrade(const std::string& allowedPlayerID, const std::string& inventoryItemID) {
    sb::OpenTradeRequest request;
    request.AllowedPlayerIds = {allowedPlayerID};
    request.OfferedInventoryInstanceIds = {inventoryItemID};
    Client().OpenTrade(
        request,
        [](const sb::OpenTradeResponse& result) {
            RequestComplete();
            LogInfoAlways("OpenTrade: " + GetTradeString(result.Trade));
        },
        [](const Error& error) {
            CheckError(error);
            LogError(ErrorText(error));
        });
}

// Shows the first offered item only. Missing parts become empty text: trade "T1" without a time
// and with item "hat" gives "T1 opened at  hat", with two spaces. Checking for an empty item list
// first keeps front() from being called on it.
std::string PlayFabHelper::GetTradeString(const sb::TradeInfo& trade) {
    const std::string opened =
        trade.OpenedAt ? eng::FromEpochMilliseconds(trade.OpenedAt->unixMs, eng::DateTimeKind::Utc).ToString() : "";
    const std::string item = trade.OfferedCatalogItemIds.empty() ? "" : trade.OfferedCatalogItemIds.front();
    return trade.TradeId + " opened at " + opened + " " + item;
}

void PlayFabHelper::FetchFriendsList(Action completedAction) {
    sb::GetFriendsListRequest request;
    request.IncludeFacebookFriends = true;
    sb::PlayerProfileViewConstraints constraints;
    constraints.ShowDisplayName = true;
    constraints.ShowAvatarUrl = true;
    constraints.ShowStatistics = true;
    request.ProfileConstraints = constraints;
    Client().GetFriendsList(
        request,
        [completedAction](const sb::GetFriendsListResult& result) {
            RequestComplete();
            // Replaces the whole list, including local removals the server does not know of. A
            // failed request keeps the old list, and completedAction runs all the same.
            localFriendsList = result.Friends;
            if (completedAction) completedAction();
        },
        [completedAction](const Error& error) {
            CheckError(error);
            LogError(ErrorText(error));
            if (completedAction) completedAction();
        });
}

namespace {

// Shared by both leaderboard requests, so their entries carry the same profile parts.
sb::PlayerProfileViewConstraints LeaderboardProfileConstraints() {
    sb::PlayerProfileViewConstraints constraints;
    constraints.ShowDisplayName = true;
    constraints.ShowAvatarUrl = true;
    return constraints;
}

}  // namespace

void PlayFabHelper::DownloadLeaderboard(const std::string& statName, int maxCount,
                                        ResultAction<sb::GetLeaderboardResult> onSuccess, ErrorAction onError) {
    sb::GetLeaderboardRequest request;
    request.StatisticName = statName;
    // Counting starts at the top of the board; the request around the player has no such start
    // position.
    request.StartPosition = 0;
    request.MaxResultsCount = maxCount;
    request.ProfileConstraints = LeaderboardProfileConstraints();
    Client().GetLeaderboard(request, LeaderboardSuccess(std::move(onSuccess)), LeaderboardError(std::move(onError)));
}

void PlayFabHelper::DownloadLeaderboardAroundPlayer(const std::string& statName, int maxCount,
                                                    ResultAction<sb::GetLeaderboardResult> onSuccess,
                                                    ErrorAction onError) {
    sb::GetLeaderboardAroundPlayerRequest request;
    request.StatisticName = statName;
    request.MaxResultsCount = maxCount;
    request.ProfileConstraints = LeaderboardProfileConstraints();
    Client().GetLeaderboardAroundPlayer(request, LeaderboardSuccess(std::move(onSuccess)),
                                        LeaderboardError(std::move(onError)));
}

// Builds the success handler for both leaderboard downloads, so they update the connection flag
// and log alike before the caller's action runs. The action is captured by value, because the
// answer comes after the download function has returned.
PlayFabHelper::ResultAction<sb::GetLeaderboardResult> PlayFabHelper::LeaderboardSuccess(
    ResultAction<sb::GetLeaderboardResult> onSuccess) {
    return [onSuccess](const sb::GetLeaderboardResult& result) {
        RequestComplete();
        LogInfoAlways("GetLeaderboard_Success");
        if (onSuccess) onSuccess(result);
    };
}

// The source location is taken when the handler is built and carried inside it, so lastError can
// point to the download that failed and not to this shared lambda.
PlayFabHelper::ErrorAction PlayFabHelper::LeaderboardError(ErrorAction onError, std::source_location where) {
    return [onError, where](const sb::Error& error) {
        CheckError(error, where);
        LogError("GetLeaderboard_Fail");
        if (onError) onError(error);
    };
}

namespace {
// A field the record would otherwise keep at its default (an event "starting" in 1970) names what
// is missing from the active event.
template <class J>
std::optional<std::string> MissingGameEventField(const J& functionResult) {
    // Works on the raw answer and not on the parsed response, where a missing field can no longer
    // be told from a default one. It reports the first missing key: an event with only uniqueID
    // and eventID gives "the active event has no numItems". Only presence is tested here; the
    // values are left to Problem().
    const auto active = functionResult.find("activeEvent");
    if (active == functionResult.end() || !active->is_object()) return "the active event is missing";
    for (const char* key : {"uniqueID", "eventID", "numItems", "startTimeUnix", "endTimeUnix", "playableUntilTimeUnix"})
        if (!active->contains(key)) return std::string("the active event has no ") + key;
    return std::nullopt;
}
}  // namespace

// Asks the server script which event is running and brings the saved event in line with the
// answer. The callback runs once on every path, including failures, and is not told the outcome.
// An empty or unreadable result leaves the saved event alone.
void PlayFabHelper::GetActiveGameEvent_Timed(Action callback) {
    if (TestShouldSkipLoadTimedItem(GetActiveGameEventLastTime, SystemConsts::PlayfabTimeSpan_GetActiveGameEvent)) {
        if (callback) callback();
        return;
    }
    ExecuteCloudScript(
        SystemConsts::playfabcloudscript_Client_TestGameEvent, eng::json::Tree(),
        [callback](const sb::ExecuteCloudScriptResult& result) {
            // The saved game event lives as long as the game state, so it is taken at the answer.
            SaveState_GameEvent& ev = GameEventSys::GetGameEvent();
            SetLastLoadedItem(GetActiveGameEventLastTime);
            // An error inside the script is only logged; whether to go on is decided by the
            // function result below.
            if (result.Error) LogError("result error " + result.Error->Message);
            if (result.FunctionResult.is_null()) {
                LogError("No function result");
                if (callback) callback();
                return;
            }
            TestGameEventResponse response;
            if (!ReadFunctionResult(result, response, "Client_TestGameEvent")) {
                if (callback) callback();
                return;
            }
            // Server data names files and keys: an unsafe or unsound event changes nothing, like an error.
            std::optional<std::string> problem;
            // The fields are demanded only of an active event, since an inactive answer has none
            // to offer. Problem() looks at the values only after all the keys were found.
            if (response.eventIsActive) problem = MissingGameEventField(result.FunctionResult);
            if (response.eventIsActive && !problem) problem = response.activeEvent.Problem();
            if (!problem && !response.nextEvent.eventID.empty() && !GameEventDef::IsSafeID(response.nextEvent.eventID))
                problem = "next event id \"" + response.nextEvent.eventID + "\" is not safe";
            if (response.error.empty() && problem) {
                LogError("response error " + *problem);
                if (callback) callback();
                return;
            }
            if (!response.error.empty()) {
                LogError("response error " + response.error);
            } else if (response.eventIsActive) {
                // InitEvent runs for a new uniqueID, for a save without an event definition, or
                // when GameEventSys knows no existing event. A repeated answer for the event
                // already in progress therefore does not start it again. The definition is tested
                // first because the next comparison dereferences it.
                if (!ev.gameEventDef || ev.gameEventDef->uniqueID != response.activeEvent.uniqueID ||
                    !GameEventSys::IsGameEventExisting())
                    ev.InitEvent(response.activeEvent);
            } else {
                LogInfoAlways("No active event");
                // The server's clear "no active event" ends the saved one, which is why the
                // unreadable answers above must return before reaching this branch.
                ev.ClearEvent();
            }
            ev.SetNextEvent(response.nextEvent);
            if (callback) callback();
        },
        [callback](const Error&) {
            if (callback) callback();
        });
}

// A null result sets the value to 0, while one that cannot be read keeps the current value. The
// callback runs in both cases, but not when the request itself fails: no error handler is passed,
// so that failure ends in the log of ExecuteCloudScript.
void PlayFabHelper::SetABTestValue(Action callback) {
    ExecuteCloudScript(
        SystemConsts::playfabcloudscript_SetABTestStatValueAndGet, eng::json::Tree(),
        [callback](const sb::ExecuteCloudScriptResult& result) {
            if (result.FunctionResult.is_null()) {
                GameVars::currentABValue = 0;
            } else {
                GetABValueResponse response;
                if (ReadFunctionResult(result, response, "SetABTestStatValueWithReturn"))
                    GameVars::currentABValue = response.abValue;
            }
            if (callback) callback();
        },
        nullptr);
}

// ---------------------------------------------------------------------------------------------
// Handlers of the combined download

void PlayFabHelper::HandleCombinedInfo(const sb::GetPlayerCombinedInfoResultPayload& payload, bool getSaveState) {
    // Must stay first: HandlePlayerStatistics writes the A/B value into GameVars::saveState, and
    // reading the save over it afterwards could undo that. With getSaveState false the save in
    // memory is kept and the other parts are still taken.
    if (getSaveState) HandleSaveState(payload.UserData);
    HandleAccountInfo(payload.AccountInfo);
    HandlePlayerProfile(payload.PlayerProfile);
    HandlePlayerCurrency(payload.UserVirtualCurrency);
    HandlePlayerStatistics(payload.PlayerStatistics);
    HandleUserInventory(payload.UserInventory);
    HandleTitleRemoteSettings(payload.TitleData);
    HandleTitleLootBoxes(payload.TitleData);
    HandleTitleLeaderboardPrizeTables(payload.TitleData);
    HandleTitleVersioning(payload.TitleData);
    HandleDataVersioning(payload.TitleData);
    HandlePlayerRemoteDebug(payload.UserData);
    HandlePlayerReadOnlyData_Referrals(payload.UserReadOnlyData);
}

void PlayFabHelper::HandleSaveState(const DataMap& userData) {
    const std::string* text = FindValue(userData, SystemConsts::playfab_key_playerdata_savestate);
    // A missing entry is treated as an empty copy, so the comparison with the local save also
    // works for a player who has nothing stored yet.
    const std::string backendCopy = text ? *text : std::string();
    // Has to be read before the next line, which hands over the copy and so marks it as taken.
    // Only the first copy of a run may be turned down in favour of the local save; later ones are
    // read normally.
    const bool firstThisRun = !SaveData::BackendCopyTaken();
    SaveData::BackendCopyTaken(backendCopy);
    if (firstThisRun && SaveData::LocalSaveIsNewerThan(backendCopy)) {
        // The last run ended between its local save and the backend's answer, and nothing has
        // written the backend's copy since: the local save is the newer one, so it goes there.
        eng::Log::Warning(
            "PlayFabHelper: the local save never reached the backend; sending it instead of reading the older copy");
        StartWritePlayerInfo(nullptr);
        return;
    }
    // With nothing stored on the backend, the save in memory stays as it is.
    if (!text || text->empty()) return;
    if (!BackendText::ReadOver(SystemConsts::playfab_key_playerdata_savestate, *text, GameVars::saveState)) return;
    // Reached only after the text was read successfully, since the values that came in have not
    // been validated yet.
    GameVars::ValidateSaveState();
}

void PlayFabHelper::HandleAccountInfo(const std::optional<sb::UserAccountInfo>& accountInfo) {
    // A missing account record counts as not linked. Login_GetPlayerProfile writes the same flag
    // from the profile, so whichever answer comes last decides.
    facebookIsLinked = accountInfo && accountInfo->FacebookInfo.has_value();
}

void PlayFabHelper::HandlePlayerProfile(const std::optional<sb::PlayerProfileModel>& profile) {
    // Without a profile both the name and the spending total keep their earlier values.
    if (!profile) return;
    displayName = profile->DisplayName;
    if (profile->TotalValueToDateInUSD) {
        // The backend counts US cents; the game keeps whole dollars.
        const uint32_t dollars = *profile->TotalValueToDateInUSD / 100;
        GameVars::totalValueToDateInUSD =
            static_cast<int>(std::min<uint32_t>(dollars, static_cast<uint32_t>(std::numeric_limits<int>::max())));
    }
}

void PlayFabHelper::HandlePlayerCurrency(const std::map<std::string, int>& currencies) {
    // Only currencies named in the answer are set; one that is missing keeps its local amount and
    // is not taken as zero.
    for (const auto& [code, amount] : currencies) CurrencySys::SetLocalCurrencyFromNetwork(code, amount);
}

// Picks out the A/B test statistic and ignores the rest. If it is missing, the value from the save
// stays.
void PlayFabHelper::HandlePlayerStatistics(const std::vector<sb::StatisticValue>& statistics) {
    for (const auto& stat : statistics)
        if (stat.StatisticName == SystemConsts::playfabstat_abtest_value)
            GameVars::saveState.systemInfo.abTestValue = stat.Value;
}

void PlayFabHelper::HandleUserInventory(const std::vector<sb::ItemInstance>& inventory) {
    InventorySys::CacheInventoryResult(inventory);
}

// The difference must be strictly positive, so a stamp equal to the build time counts as not
// newer.
bool PlayFabHelper::IsNewerThanBuild(int64_t timeStamp) {
    return (eng::DateTime::FromBinary(timeStamp) - GameVars::GetBuildDateTime()) > eng::TimeSpan::Zero();
}

void PlayFabHelper::HandleTitleRemoteSettings(const TitleDataMap& titleData) {
    const std::string* text = FindText(titleData, SystemConsts::playfab_key_titledata_remotesettings);
    if (!text) return;
    // Checked here first: the tuning reader takes what fits and leaves the rest.
    RemoteSettingsDataContainer probe;
    // The probe is thrown away after the check and RemoteSettings gets the raw text. A text that
    // fails here never reaches it, so the present settings stay complete.
    if (!BackendText::Read(SystemConsts::playfab_key_titledata_remotesettings, *text, probe)) return;
    RemoteSettings::AcceptTitleDataContainer(*text);
}

void PlayFabHelper::HandleTitleLootBoxes(const TitleDataMap& titleData) {
    if (const std::string* text = FindText(titleData, SystemConsts::playfab_key_titledata_lootboxes))
        LootBoxDB::ApplyServerContainer(*text);
}

// A missing key means that there are no prize tables and resets them, while an empty text keeps
// the ones in memory.
void PlayFabHelper::HandleTitleLeaderboardPrizeTables(const TitleDataMap& titleData) {
    const std::string* text = FindText(titleData, SystemConsts::playfab_key_titledata_leaderboardprizetableinfo);
    if (!text) {
        GameVars::leaderboardPrizeTables = {};
        return;
    }
    if (text->empty()) return;
    BackendText::Read(SystemConsts::playfab_key_titledata_leaderboardprizetableinfo, *text,
                      GameVars::leaderboardPrizeTables);
}

void PlayFabHelper::HandleTitleVersioning(const TitleDataMap& titleData) {
    // Each platform has its own required version, so a release on one store can be demanded
    // without affecting the other. A missing key puts the requirement back to its default and does
    // not keep the old one.
    const char* key = SKUHelper::IsIOS() ? SystemConsts::playfab_key_titledata_gameversion_ios
                                         : SystemConsts::playfab_key_titledata_gameversion_googleplay;
    const std::string* text = FindText(titleData, key);
    if (!text) {
        GameVars::requiredGameVersion = {};
        return;
    }
    BackendText::Read(key, *text, GameVars::requiredGameVersion);
}

void PlayFabHelper::HandleDataVersioning(const TitleDataMap& titleData) {
    const std::string* text = FindText(titleData, SystemConsts::playfab_key_titledata_dataversioning);
    if (!text) {
        GameVars::dataVersioning = {};
        return;
    }
    // The update runs only after a successful read, so an unreadable text does not trigger it.
    if (BackendText::Read(SystemConsts::playfab_key_titledata_dataversioning, *text, GameVars::dataVersioning))
        GameVars::UpdateDataVersioning();
}

void PlayFabHelper::HandlePlayerRemoteDebug(const DataMap& userData) {
    const std::string* text = FindValue(userData, SystemConsts::playfab_key_playerdata_remotedebug);
    if (!text) {
        GameVars::remoteDebugSetting.reset();
        return;
    }
    if (text->empty()) return;
    // Read into a local first, so a text that cannot be read leaves the current debug setting
    // untouched. A missing key removes the setting, while an empty text keeps it.
    RemoteDebugSetting setting;
    if (!BackendText::Read(SystemConsts::playfab_key_playerdata_remotedebug, *text, setting)) return;
    GameVars::remoteDebugSetting = setting;
    GameVars::UpdateRemoteDebug();
}

void PlayFabHelper::HandlePlayerReadOnlyData_Referrals(const DataMap& readOnlyData) {
    const std::string* text = FindValue(readOnlyData, SystemConsts::playfab_key_playerreadonlydata_referrals);
    // Missing and empty are treated alike here, and both keep the referrals already in memory.
    if (!text || text->empty()) return;
    VoucherReferrals referrals;
    if (BackendText::Read(SystemConsts::playfab_key_playerreadonlydata_referrals, *text, referrals))
        GameVars::successfulReferrals = referrals.Clone();
}

// ---- the auto-saver's backend part (declared in AutoSaver) ----
void AutoSaver::SendQuitEvent(const std::string& details) { PlayFabCustomEvent_quit_game(details).Send(); }
void AutoSaver::SendRemainingTelemetryEvents() { PlayFabHelper::SendRemainingTelemetryEvents(); }
// The auto-saver gets its completion call through the action. When nobody is logged in the helper
// returns early and WriteSaveDataReturned is not called.
void AutoSaver::WritePlayerInfoImmediately() {
    PlayFabHelper::WritePlayerInfoImmediately(&AutoSaver::WriteSaveDataReturned);
}
