/*
 * Runs the gift button of a friend's panel: a press sends the friend's id to the server function,
 * and the answer becomes one popup. InitFromController wires the button and shows the price, and
 * SetUpFromController must have supplied the friend before a press. After the answer is handled,
 * the base class runs the update callback.
 */
#include "backend/UI_FriendBuyPresentItem.h"

#include "backend/PlayFabCustomEvent_social_function.h"
#include "backend/PlayFabHelper.h"
#include "backend/SystemConsts.h"
#include "backend/UI_Social_Friends.h"
#include "economy/CurrencyDB.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "platform/engine/Log.h"

namespace sb = svc::backend;

void UI_FriendBuyPresentItem::InitFromController(UI_GenericSetup* setup, int itemIndex, const std::string&, int price,
                                                 const std::string& currencyCode, UpdateCallback update) {
    genericUI = setup;
    index = itemIndex;
    updateCallback = std::move(update);
    eng::Ref<UI_FriendBuyPresentItem> self(this);
    if (auto* b = buttonBuy.Get())
        b->clickedCallback = [self] {
            if (auto* s = self.Get()) s->BuyPressed();
        };
    // The price is for display; the request is built from the player id alone, so changing this
    // text does not change what is charged.
    if (auto* t = textSendCost.Get()) t->text = std::to_string(price);
    const CurrencyDB* currencies = CurrencyDB::Get();
    const CurrencyDef* def = currencies ? currencies->GetCurrencyDefFromPlayfabCurrencyCode(currencyCode) : nullptr;
    // With no currency table, no matching definition or no image, the sprite already in place
    // stays.
    if (auto* image = imageSendCostCurrency.Get(); image && def) image->sprite = def->sprite;
}

void UI_FriendBuyPresentItem::BuyPressed() {
    eng::Log::Info("gift clicked " + std::to_string(index));
    eng::json::Tree params;
    // The profile is optional, so the id comes from it when present and otherwise from the friend
    // entry itself.
    eng::json::Write(params, SendGiftParams{info.Profile ? info.Profile->PlayerId : info.FriendPlayFabId});
    eng::Ref<UI_FriendBuyPresentItem> self(this);
    CallFunction(SystemConsts::playfabcloudscript_SendGift, std::move(params),
                 [self](const sb::ExecuteCloudScriptResult& result) {
                     UI_GenericSetup* ui = self ? self->genericUI.Get() : nullptr;
                     SendGiftResponse response;
                     // The order matters: a script failure is reported first, then an absent or
                     // unreadable result, and only a readable response is asked for its own error
                     // text.
                     if (result.Error) {
                         eng::Log::Info(result.Error->Message);
                         Popup(ui, GenericInfoType::Error, "Gift Error", result.Error->Message);
                     } else if (result.FunctionResult.is_null() ||
                                !PlayFabHelper::ReadFunctionResult(result, response, "SendGift")) {
                         Popup(ui, GenericInfoType::Error, "Gift Error", "Unknown");
                     } else if (!response.error.empty()) {
                         eng::Log::Info("response.error " + response.error);
                         Popup(ui, GenericInfoType::Error, "Gift Error",
                               "There was an error sending the gift: " + response.error);
                     } else {
                         eng::Log::Info("Response " + response.error + " : " + response.success);
                         Popup(ui, GenericInfoType::Info, "Friend Gift", "Gift Sent OK");
                         // Reached only on success, so refused gifts neither raise the count nor
                         // send the event. The count changes before the update callback runs,
                         // which can therefore already show it.
                         GameVars::saveState.stats.social_gifts_sent += 1;
                         GameVars::SendSocialPlayfabEvent(PlayFabCustomEvent_social_function::SENT_GIFT);
                     }
                 });
}
