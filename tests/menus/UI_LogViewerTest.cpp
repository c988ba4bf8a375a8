/*
 * Follows log lines from the static allLogData list to the viewer's rows and to the player's data
 * on the backend, where they are stored as one JSON object. Two tests plant the list directly; the
 * last one collects real lines during a login, a push registration and a purchase, then searches
 * the upload for values that must not be in it. WritePlayerInfo is static, so an upload needs a
 * session but no open viewer.
 */
#include "menus/UI_LogViewer.h"

#include <gtest/gtest.h>

#include "backend/PlayFabHelper.h"
#include "backend/SplashScreenGoogle.h"
#include "foundation/state/SaveState_GameVars.h"
#include "menus/UI_LogHandlerSplashScreen.h"
#include "platform/io/Json.h"
#include "platform/services/backend/Client.h"
#include "tests/menus/ShopTestWorld.h"

namespace {

using Lines = std::vector<std::string>;

class LogViewerTest : public ShopTestWorld {
protected:
    UI_LogViewer* OpenViewer() {
        eng::FindObjectOfType<UI_Screen_Base>()->StartOverlay(SystemConsts::scene_log_viewer);
        EXPECT_TRUE(RunUntil([] { return eng::FindObjectOfType<UI_LogViewer>() != nullptr; }, 120));
        RunFrames(3);
        return eng::FindObjectOfType<UI_LogViewer>();
    }
};

TEST_F(LogViewerTest, ListsEveryCollectedLineAndUploadsThemInOrderUnderDebugLog) {
    UI_LogHandlerSplashScreen::allLogData = {"one", "two"};
    UI_LogViewer* viewer = OpenViewer();
    ASSERT_NE(viewer, nullptr);
    Lines shown;
    for (eng::Transform* child : viewer->itemsParent->children())
        if (auto* item = child->gameObject()->GetComponent<UI_LogViewerItem>()) shown.push_back(item->lineText->text);
    EXPECT_EQ(shown, (Lines{"one", "two"}));

    ASSERT_TRUE(ClickButton("Upload"));
    Settle();
    const auto text = backend->PlayerData(player, SystemConsts::playfab_key_playerdata_debuglog);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "{\"log\":[\"one\",\"two\"]}");
}

TEST_F(LogViewerTest, NothingIsUploadedWhenNotLoggedIn) {
    UI_LogHandlerSplashScreen::allLogData = {"one"};
    // The list has a line in it, so a missing record comes from the forgotten session and not from
    // having nothing to send.
    svc::backend::Client::Default().ForgetSession();
    UI_LogViewer::WritePlayerInfo();
    Settle();
    EXPECT_FALSE(backend->PlayerData(player, SystemConsts::playfab_key_playerdata_debuglog));
}

TEST_F(LogViewerTest, AnUploadAfterALoginAPurchaseAndAPushRegistrationHoldsNoSecret) {
    // The collector has to exist before the login, or the login's own lines would not be in the
    // list.
    auto* collector = eng::GameObject::Create("LogHandler")->AddComponent<UI_LogHandlerSplashScreen>();
    RunFrames(1);
    ASSERT_EQ(LogIn("menus-player", false), player);
    // Read after the login just made, so the search below looks for the ticket of the session in
    // use.
    const std::string ticket = svc::backend::Client::Default().SessionTicket();
    ASSERT_FALSE(ticket.empty());
    const std::string pushToken = "push-token-4f1c9a7be20d55aa";
    SplashScreenGoogle::Inst()->OnTokenReceived({pushToken});
    GameVars::saveState.menuState.tab_shop = 2;
    OpenShop();
    ASSERT_TRUE(Press("avatar_crown"));
    Settle();
    RunSeconds(4);
    ASSERT_EQ(services.store->CompletedTransactions().size(), 1u);
    UI_LogViewer::WritePlayerInfo();
    Settle();
    const auto text = backend->PlayerData(player, SystemConsts::playfab_key_playerdata_debuglog);
    ASSERT_TRUE(text);
    // Shows that the upload has real content; the searches below would also succeed on an empty
    // text.
    EXPECT_NE(text->find("Buy Product Success"), std::string::npos) << "the run's lines are there";
    EXPECT_EQ(text->find(ticket), std::string::npos);
    EXPECT_EQ(text->find(pushToken), std::string::npos);
    for (const char* receiptPart : {"orderId", "purchaseToken", "signature"})
        EXPECT_EQ(text->find(receiptPart), std::string::npos) << receiptPart;
    eng::Destroy(collector->gameObject());
}

}  // namespace
