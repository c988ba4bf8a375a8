#pragma once
#include <string>

#include "foundation/ui/Buttoner.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "progression/StorylineNode.h"

namespace svc::backend {
struct ExecuteCloudScriptResult;
}

// The redeem panel: a friend's referral code typed in once, and what the backend made of it.
class UI_Social_RedeemCode : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> redeemGO;
    eng::Ref<eng::GameObject> alreadyRedeemedGO;
    eng::Ref<Buttoner> buttonOK;
    eng::Ref<eng::InputField> inputField;
    eng::Ref<eng::GameObject> errorPanelGO;
    eng::Ref<eng::Text> errorText;
    StorylineNode winPrizeStorylineNode;
    eng::Ref<Buttoner> buttonCloseErrorPanel;

    void Start() override;
    void OKClicked();
    void RedeemReferralCodePressed(const std::string& redeemCode);
    // result is none when the backend gave no result at all.
    void OnRedeemReferralCodeCallback(const svc::backend::ExecuteCloudScriptResult* result);
    void CloseErrorpanelClicked();

private:
    void ShowResult(const std::string& text);
};
