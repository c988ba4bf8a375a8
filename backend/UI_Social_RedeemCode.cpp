/*
 * Runs the redeem panel: it decides from a player statistic whether a code may still be entered,
 * sends the typed code to a cloud function and shows the outcome. OKClicked tidies the text,
 * RedeemReferralCodePressed sends it, and OnRedeemReferralCodeCallback sorts the reply. Callbacks
 * hold a reference and look the panel up again, so a reply that arrives after the panel is gone
 * does nothing.
 */
#include "backend/UI_Social_RedeemCode.h"

#include "backend/PlayFabCustomEvent_social_function.h"
#include "backend/PlayFabHelper.h"
#include "backend/RedeemCodeResponse.h"
#include "backend/SystemConsts.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace sb = svc::backend;

void UI_Social_RedeemCode::Start() {
    eng::Ref<UI_Social_RedeemCode> self(this);
    if (auto* b = buttonOK.Get())
        b->AddButton([self] {
            if (auto* s = self.Get()) s->OKClicked();
        });
    if (auto* b = buttonCloseErrorPanel.Get())
        b->AddButton([self] {
            if (auto* s = self.Get()) s->CloseErrorpanelClicked();
        });
    // Both sides stay hidden until the statistic is answered, so the player doesn't see the wrong
    // one first.
    if (auto* go = errorPanelGO.Get()) go->SetActive(false);
    if (auto* go = redeemGO.Get()) go->SetActive(false);
    if (auto* go = alreadyRedeemedGO.Get()) go->SetActive(false);
    auto show = [self](bool canRedeem) {
        auto* s = self.Get();
        if (!s) return;
        if (auto* go = s->redeemGO.Get()) go->SetActive(canRedeem);
        if (auto* go = s->alreadyRedeemedGO.Get()) go->SetActive(!canRedeem);
    };
    // A value of 0 opens the redeem side and 1 or more the already-redeemed side. The second
    // callback brings no statistic and also picks the already-redeemed side.
    PlayFabHelper::GetPlayerStatistic(
        SystemConsts::playfabstat_vouchers_num_received,
        [show](const sb::StatisticValue& stat) { show(stat.Value <= 0); }, [show] { show(false); });
}

void UI_Social_RedeemCode::OKClicked() {
    std::string code;
    // Removes the grouping added for display, so "ABCD-EFGH IJ" is sent as "ABCDEFGHIJ". Letter
    // case is left as typed.
    if (auto* field = inputField.Get())
        for (char c : field->text())
            if (c != '-' && c != ' ') code += c;
    eng::Log::Info(code);
    RedeemReferralCodePressed(code);
}

void UI_Social_RedeemCode::RedeemReferralCodePressed(const std::string& redeemCode) {
    eng::Log::Info("REDEEMING...");
    RedeemReferralParams params;
    params.referralCode = redeemCode;  // travels as a JSON string value only
    eng::Ref<UI_Social_RedeemCode> self(this);
    PlayFabHelper::ExecuteCloudScript(
        SystemConsts::playfabcloudscript_RedeemReferral, params,
        [self](const sb::ExecuteCloudScriptResult& result) {
            if (auto* s = self.Get()) s->OnRedeemReferralCodeCallback(&result);
        },
        nullptr);
}

void UI_Social_RedeemCode::OnRedeemReferralCodeCallback(const sb::ExecuteCloudScriptResult* result) {
    // Must come first, because everything below dereferences result and reads its function result.
    if (!result || result->FunctionResult.is_null()) {
        ShowResult("Unknown Error");
        return;
    }
    if (result->Error) {
        eng::Log::Error(result->Error->Error + " -- " + result->Error->Message);
        return;
    }
    RedeemCodeResponse response;
    if (!PlayFabHelper::ReadFunctionResult(*result, response, SystemConsts::playfabcloudscript_RedeemReferral)) {
        ShowResult("Unknown Error");
        return;
    }
    eng::Log::Info("Response " + response.error + " : " + response.referralID);
    // Tested before the items, so a reply with both an error and items counts as refused. The
    // server's text is shown unchanged.
    if (!response.error.empty()) {
        ShowResult(response.error);
        eng::Log::Error(response.error);
        return;
    }
    if (response.items.empty()) {
        eng::Log::Info("No items granted");
        return;
    }
    eng::Log::Info("SUCCESS!...\nYou Just Recieved:");
    std::string list;
    for (const RedeemCodeItem& item : response.items) list += "\t " + item.DisplayName + " \n";
    eng::Log::Info(list);
    for (const sb::LogStatement& line : result->Logs) eng::Log::Info(line.Message);
    ShowResult("CONGRATS, YOU RECEIVED A REFERRAL BONUS");
    // Reached only after every early return above, so refused or empty replies are not counted.
    GameVars::saveState.stats.social_vouchers_redeemed += 1;
    GameVars::SendSocialPlayfabEvent(PlayFabCustomEvent_social_function::REDEEM_CODE);
    if (auto* ui = eng::FindObjectOfType<UI_GenericSetup>())
        ui->ShowStoryline(
            winPrizeStorylineNode, [] {}, "");
    // With this button hidden, the success text cannot be dismissed through
    // CloseErrorpanelClicked.
    if (auto* b = buttonCloseErrorPanel.Get()) b->gameObject()->SetActive(false);
}

void UI_Social_RedeemCode::CloseErrorpanelClicked() {
    if (auto* go = errorPanelGO.Get()) go->SetActive(false);
}

// Serves errors and the success message alike. The text is set before the panel is shown, so an
// earlier message does not flash up.
void UI_Social_RedeemCode::ShowResult(const std::string& text) {
    if (auto* t = errorText.Get()) t->text = text;
    if (auto* go = errorPanelGO.Get()) go->SetActive(true);
}
