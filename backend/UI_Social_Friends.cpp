/*
 * Fills a screen with the player's friends and the gifts and messages that can be sent to them.
 * Once LoginStart calls back, the work runs as a chain of backend callbacks: the friends list,
 * then the gift check, then the notification options. That order matters, because the gift check
 * switches buttons only on rows that exist, and action items receive cost and currency when they
 * are made. One set of action items serves every friend and is pointed at the chosen one when the
 * options panel opens.
 */
#include "backend/UI_Social_Friends.h"

#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "backend/UI_FriendItem.h"
#include "foundation/core/KXUtils.h"
#include "foundation/core/PrefabDB.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/ui/TabButtoner.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace sb = svc::backend;

namespace {
// Wraps a callback so that it runs only while the screen still exists; backend answers can arrive
// after the player has left. The Ref is resolved at call time, and fn gets the live pointer
// followed by the caller's arguments. When the screen is gone, fn is skipped entirely, including
// any callback it would have passed on.
template <class Fn>
auto Guarded(eng::Ref<UI_Social_Friends> self, Fn fn) {
    return [self, fn](auto&&... args) {
        if (auto* s = self.Get()) fn(s, args...);
    };
}

eng::GameObject* Spawn(const std::string& templateName, eng::GameObject* parent) {
    eng::GameObject* go = eng::Instantiate(PrefabDB::Resolve(templateName));
    // A null parent is accepted: the object is still made and returned, just not attached.
    if (go && parent) KXUtils::SetTransformParentAndReset(go->transform(), parent->transform());
    return go;
}
}  // namespace

void UI_Social_Friends::Start() {
    if (auto* g = genericUI.Get()) g->InitFromController();
    eng::Ref<UI_Social_Friends> self(this);
    LoginStart(Guarded(self, [](UI_Social_Friends* s) { s->StartPostPlayfab(); }));
}

void UI_Social_Friends::StartPostPlayfab() {
    GenerateUILoader();
    if (auto* p = sendOptionsPanel.Get()) p->SetActive(false);
    eng::Ref<UI_Social_Friends> self(this);
    TabButtoner::SetGroupClickedCallback(tabsID, Guarded(self, [](UI_Social_Friends* s, TabButtoner* tab) {
                                             // A null tab is passed on as -1, which is not a valid
                                             // group index.
                                             s->TabClicked(tab ? tab->inGroupIndex : -1);
                                         }));
    TabButtoner::SetGroupClickable(tabsID, true);
    friendItems.clear();
    friendActionItems.clear();
    if (auto* t = textNumGifts.Get()) t->text.clear();
    ShowSpinner(false);
    if (auto* b = buttonCloseOptions.Get())
        b->clickedCallback = Guarded(self, [](UI_Social_Friends* s) { s->CloseOptionsPressed(); });
    SetGiftingActive(false);

    GetFriendsList(Guarded(self, [](UI_Social_Friends* s) {
        // The rows are already built when this runs, so an empty friendItems means there is nobody
        // to show.
        if (!s->friendItems.empty()) {
            eng::Ref<UI_Social_Friends> me(s);
            // The options wait for the gift check, whose callback also runs when the request
            // fails, so messages can still be offered then.
            s->TryCanSendGifts(Guarded(me, [](UI_Social_Friends* p) { p->GetFriendNotificationOptions(); }));
            return;
        }
        if (auto* g = s->genericUI.Get()) g->ShowStoryline(s->storylineNodeNoFriends, nullptr, "");
        if (auto* t = s->textNumGifts.Get()) t->text = kNoFriendsText;
        // With no rows there are no gift buttons to switch, so the gift check is skipped and the
        // options are loaded directly.
        s->GetFriendNotificationOptions();
    }));
}

// Replaces all rows: the old ones are destroyed before the request goes out, so the list stays
// empty until the answer arrives. The callback runs after the new rows are in friendItems.
void UI_Social_Friends::GetFriendsList(std::function<void()> callback) {
    for (auto& row : friendItems)
        if (auto* r = row.Get()) eng::Destroy(r->gameObject());
    friendItems.clear();
    eng::Ref<UI_Social_Friends> self(this);
    PlayFabHelper::FetchFriendsList(Guarded(self, [callback](UI_Social_Friends* s) {
        for (const auto& f : PlayFabHelper::localFriendsList) s->AddFriendItem(f);
        if (callback) callback();
    }));
}

void UI_Social_Friends::AddFriendItem(const sb::FriendInfo& friendInfo) {
    const PrefabDB* db = PrefabDB::Get();
    eng::GameObject* go = db ? Spawn(db->friendItemPrefab, itemsParentTransform.Get()) : nullptr;
    auto* row = go ? go->GetComponent<UI_FriendItem>() : nullptr;
    if (!row) {
        eng::Log::Error("Friends: the row template \"" + (db ? db->friendItemPrefab : std::string()) + "\" is missing");
        return;
    }
    row->InitFromController(this, friendInfo, nullptr);
    friendItems.emplace_back(row);
}

// With 3 sent and 5 allowed this gives "3 sent today. (5 Allowed)"; an allowance of 0 leaves out
// the bracket, giving "3 sent today."
std::string UI_Social_Friends::GiftsText(int sent, int allowed) {
    std::string text = std::to_string(sent) + " sent today.";
    if (allowed != 0) text += " (" + std::to_string(allowed) + " Allowed)";
    return text;
}

// Clears the label first, so it stays blank if the statistic cannot be fetched.
void UI_Social_Friends::SetNumGiftsText() {
    if (auto* t = textNumGifts.Get()) t->text.clear();
    eng::Ref<UI_Social_Friends> self(this);
    PlayFabHelper::GetPlayerStatistic(SystemConsts::playfabstat_daily_gifts_sent,
                                      Guarded(self,
                                              [](UI_Social_Friends* s, const sb::StatisticValue& value) {
                                                  // maxPerDay is read when the answer arrives, not
                                                  // when the request is made.
                                                  if (auto* t = s->textNumGifts.Get())
                                                      t->text = GiftsText(value.Value, s->maxPerDay);
                                              }),
                                      nullptr);
}

// Asks the backend script whether gifts may be sent and keeps the price and daily limit it
// returns. The callback may be null; otherwise it runs after a result and after a failed request
// alike.
void UI_Social_Friends::TryCanSendGifts(std::function<void()> callback) {
    // Old values are dropped and the gift buttons hidden before asking, so a failed request or
    // unreadable result leaves gifting off.
    cost = 0;
    maxPerDay = 0;
    currencyType.clear();
    SetGiftingActive(false);
    ShowSpinner(true);
    eng::Ref<UI_Social_Friends> self(this);
    PlayFabHelper::ExecuteCloudScript(
        SystemConsts::playfabcloudscript_CanSendGift, eng::json::Tree(),
        Guarded(self,
                [callback](UI_Social_Friends* s, const sb::ExecuteCloudScriptResult& result) {
                    if (result.Error) {
                        eng::Log::Info("TryCanSendGifts Error" + result.Error->Message);
                        s->SetNumGiftsText();
                        s->ShowSpinner(false);
                    }
                    CanSendGiftResponse response;
                    if (result.FunctionResult.is_null()) {
                        eng::Log::Info("TryCanSendGifts Error FunctionResult is null");
                        s->SetNumGiftsText();
                        s->ShowSpinner(false);
                    } else if (PlayFabHelper::ReadFunctionResult(result, response, "CanSendGift")) {
                        // Price and limit are kept even when the response carries an error, so the
                        // label can read "5 sent today. (5 Allowed)" while the gift buttons stay
                        // hidden.
                        s->cost = response.cost;
                        s->currencyType = response.currencyType;
                        s->maxPerDay = response.maxPerDay;
                        if (response.error.empty()) {
                            eng::Log::Info("Can Send Gifts, it's ok");
                            s->SetGiftingActive(true);
                        } else {
                            eng::Log::Info("TryCanSendGifts Error" + response.error);
                        }
                        // Must follow the assignment of maxPerDay, which the label text uses.
                        s->SetNumGiftsText();
                    } else {
                        s->SetNumGiftsText();  // a result that does not read allows nothing
                    }
                    s->ShowSpinner(false);
                    if (callback) callback();
                }),
        Guarded(self, [callback](UI_Social_Friends* s, const sb::Error&) {
            s->ShowSpinner(false);
            if (callback) callback();
        }));
}

void UI_Social_Friends::GetFriendNotificationOptions() {
    // Added before the request, so the gift item is there even if the script gives no options.
    AddFriendGiftItem(0, "");
    eng::Ref<UI_Social_Friends> self(this);
    PlayFabHelper::ExecuteCloudScript(
        SystemConsts::playfabcloudscript_Client_GetNotificationOptions, eng::json::Tree(),
        Guarded(self,
                [](UI_Social_Friends* s, const sb::ExecuteCloudScriptResult& result) {
                    if (result.Error) eng::Log::Info(result.Error->Message);
                    if (result.FunctionResult.is_null()) {
                        eng::Log::Info("GetFriendNotificationOptions Error");
                        return;
                    }
                    GetNotificationOptionsResponse response;
                    if (!PlayFabHelper::ReadFunctionResult(result, response, "GetNotificationOptions")) return;
                    std::string joined;
                    for (const auto& o : response.options) joined += (joined.empty() ? "" : ", ") + o;
                    eng::Log::Info("Response " + response.error + " : " + joined);
                    for (size_t i = 0; i < response.options.size(); ++i) {
                        eng::Log::Info("Response Option " + response.options[i]);
                        // Each message item gets the option's position in the response, starting
                        // again at 0, separately from the gift item's own 0.
                        s->AddFriendMessageItem(static_cast<int>(i), response.options[i]);
                    }
                }),
        nullptr);
}

void UI_Social_Friends::AddActionItem(const std::string& templateName, int index, const std::string& message) {
    eng::GameObject* go = Spawn(templateName, sendOptionsParentTransform.Get());
    auto* item = go ? go->GetComponent<UI_FriendActionBase>() : nullptr;
    if (!item) {
        eng::Log::Error("Friends: the action template \"" + templateName + "\" is missing");
        return;
    }
    eng::Ref<UI_Social_Friends> self(this);
    // Cost and currency are passed as they stand now, so the gift check has to finish before this
    // is called for its values to be used.
    item->InitFromController(genericUI.Get(), index, message, cost, currencyType,
                             Guarded(self, [](UI_Social_Friends* s) { s->OnUpdatedAction(); }));
    friendActionItems.emplace_back(item);
}

void UI_Social_Friends::AddFriendGiftItem(int index, const std::string& message) {
    if (const PrefabDB* db = PrefabDB::Get()) AddActionItem(db->friendBuyPresentItemPrefab, index, message);
}

void UI_Social_Friends::AddFriendMessageItem(int index, const std::string& message) {
    if (const PrefabDB* db = PrefabDB::Get()) AddActionItem(db->friendMessageItemPrefab, index, message);
}

void UI_Social_Friends::ShowFriendMessageOptions(const sb::FriendInfo& friendInfo) {
    info = friendInfo;
    if (auto* p = sendOptionsPanel.Get()) p->SetActive(true);
    if (auto* g = genericUI.Get()) g->ShowAllButtons(false);
    // The profile's name wins whenever a profile is present, even if that name is empty;
    // TitleDisplayName is used only without a profile.
    const std::string name = friendInfo.Profile ? friendInfo.Profile->DisplayName : friendInfo.TitleDisplayName;
    if (auto* t = textSendInfo.Get()) t->text = "Choose your options for " + name;
    // Items are reused rather than rebuilt, so each one must be told about the new friend every
    // time the panel opens.
    for (auto& item : friendActionItems)
        if (auto* i = item.Get()) i->SetUpFromController(friendInfo);
}

void UI_Social_Friends::CloseOptionsPressed() {
    if (auto* p = sendOptionsPanel.Get()) p->SetActive(false);
    if (auto* g = genericUI.Get()) g->ShowAllButtons(true);
}

// Run by an action item when its action is done. It closes the panel, then fetches the currencies
// and repeats the gift check, since sending may have changed both balance and allowance.
void UI_Social_Friends::OnUpdatedAction() {
    CloseOptionsPressed();
    PlayFabHelper::DownloadPlayerCurrencies_Always(nullptr);
    TryCanSendGifts(nullptr);
}

void UI_Social_Friends::PlayerProfileClicked(const std::string& playerId) {
    // The id is handed over through ScreenTransfer, so it has to be set before the overlay starts.
    ScreenTransfer::viewProfilePlayerID = playerId;
    StartOverlay(SystemConsts::scene_view_profile);
}

// Touches only the rows present now; rows added later keep their template's button state until the
// next call.
void UI_Social_Friends::SetGiftingActive(bool active) {
    for (auto& row : friendItems)
        if (auto* r = row.Get())
            if (auto* b = r->buttonSendGift.Get()) b->gameObject()->SetActive(active);
}

void UI_Social_Friends::ShowSpinner(bool show) {
    if (auto* g = genericUI.Get()) g->ShowSpinner(show);
}

void UI_Social_Friends::TabClicked(int tab) { eng::Log::Info("TabClicked" + std::to_string(tab)); }

void UI_Social_Friends::PopupPermission() {
    // The title is left empty because the popup shows its own fixed title and ignores this one.
    if (auto* g = genericUI.Get())
        g->AddPermissionPopup(
            "", [](bool granted) { eng::Log::Info("permission granted " + std::string(granted ? "True" : "False")); });
}
