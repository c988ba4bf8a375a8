/*
 * Keeps what one gift button needs between set-up and press: the friend, the screen's popup target
 * and the callback to run after an answer.
 */
#pragma once
#include "backend/UI_FriendActionBase.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/UI_GenericSetup.h"
#include "platform/ui/Graphic.h"

// The daily gift to one friend; the server-side function prices, allows and delivers it.
class UI_FriendBuyPresentItem : public UI_FriendActionBase {
public:
    eng::Ref<Buttoner> buttonBuy;
    eng::Ref<eng::Text> textSendCost;
    eng::Ref<eng::Image> imageSendCostCurrency;
    int index = 0;
    UpdateCallback updateCallback;
    eng::Ref<UI_GenericSetup> genericUI;
    // Copied from the controller, so later changes to its friend list do not reach this item until
    // SetUpFromController is called again.
    svc::backend::FriendInfo info;

    void InitFromController(UI_GenericSetup* genericUI, int index, const std::string& message, int cost,
                            const std::string& currencyCode, UpdateCallback updateCallback) override;
    void SetUpFromController(const svc::backend::FriendInfo& friendInfo) override { info = friendInfo; }

protected:
    void RunUpdateCallback() override {
        // An empty std::function throws when called, so an item set up without a callback needs
        // this test.
        if (updateCallback) updateCallback();
    }

public:
    void BuyPressed();
};
