/*
 * Builds the add-friend screen by hand from bare game objects and drives it against the test
 * backend. A test types an id, presses the button, lets the replies settle and then reads the
 * callbacks, the panels and the backend's friend list. A second account is made through a client
 * of its own, so the player logged in through PlayFabHelper does not change.
 */
#include "backend/UI_AddFriend.h"

#include <gtest/gtest.h>

#include "foundation/state/GameVars.h"
#include "foundation/ui/UI_IngameNotification.h"
#include "tests/backend/BackendGameTest.h"

namespace sb = svc::backend;

namespace {

class AddFriendTest : public BackendGameTest {
protected:
    void SetUp() override {
        BackendGameTest::SetUp();
        me = LogIn("adder");
        ASSERT_FALSE(me.empty());
        auto* root = eng::GameObject::Create("AddFriend");
        auto* input = eng::GameObject::Create("Input", root->transform())->AddComponent<eng::InputField>();
        auto* button = eng::GameObject::Create("Add", root->transform())->AddComponent<Buttoner>();
        auto* panel = eng::GameObject::Create("Error", root->transform());
        auto* text = eng::GameObject::Create("Text", panel->transform())->AddComponent<eng::Text>();
        add = root->AddComponent<UI_AddFriend>();
        add->inputField = input;
        add->addFriendButton = button;
        add->errorPanel = panel;
        add->errorText = text;
        add->Awake();  // the fields were set after it was added
    }
    // Gives the new account's id, or an empty string if the login failed, because no error
    // callback is passed. The reply writes into a local variable, so Settle has to run before the
    // return.
    std::string Other(const std::string& customId) {
        sb::Client client;
        client.SetTransport(backend);
        client.SetTitleId(PlayFabHelper::Client().TitleId());
        sb::LoginWithCustomIDRequest r;
        r.CustomId = customId;
        r.CreateAccount = true;
        std::string id;
        client.LoginWithCustomID(
            r, [&id](const sb::LoginResult& res) { id = res.PlayFabId; }, nullptr);
        Settle();
        return id;
    }
    void AddTyped(const std::string& id) {
        add->inputField->SetText(id);
        add->AddFriendPressed();
        Settle();
    }
    std::string me;
    UI_AddFriend* add = nullptr;
};

TEST_F(AddFriendTest, ATypedIdBecomesAFriendAndTheNotificationSaysSo) {
    const std::string friendId = Other("friend-1");
    // Ends at 0 when shows and hides balance: +1 for on, -1 for off.
    int spinner = 0;
    add->showSpinnerCB = [&spinner](bool on) { spinner += on ? 1 : -1; };
    bool completed = false;
    add->completeCB = [&completed] { completed = true; };
    // The list is global, so it is emptied for the count of 1 below to mean this add alone.
    GameVars::ingameNotifications.clear();
    AddTyped(friendId);
    EXPECT_TRUE(completed);
    EXPECT_EQ(spinner, 0);
    EXPECT_EQ(add->inputField->text(), "");
    EXPECT_TRUE(add->addFriendButton->gameObject()->activeSelf());
    ASSERT_EQ(GameVars::ingameNotifications.size(), 1u);
    EXPECT_EQ(GameVars::ingameNotifications[0].title, "Friend Added");
    EXPECT_EQ(GameVars::ingameNotifications[0].body, "Friend id " + friendId + " successfully added");
    ASSERT_NO_FATAL_FAILURE(PlayFabHelper::FetchFriendsList(nullptr));
    Settle();
    ASSERT_EQ(PlayFabHelper::localFriendsList.size(), 1u);
    EXPECT_EQ(PlayFabHelper::localFriendsList[0].FriendPlayFabId, friendId);
}

TEST_F(AddFriendTest, ErrorsShowTheirTextForThreeSecondsAndTheButtonComesBack) {
    const std::string friendId = Other("friend-2");
    // Befriended on the backend directly, so the first case fails although the screen never added
    // that id.
    backend->MakeFriends(me, friendId);
    struct Case {
        std::string typed;
        std::optional<Fault> fault;
        std::string shown;
    };
    // The first two cases get their error from the backend's own rules, the last two from an
    // injected fault. ServiceUnavailable expects the plain error name instead of a worded text.
    const std::vector<Case> cases = {
        {friendId, std::nullopt, "Error: Already Friends"},
        {"0123456789ABCDEF", std::nullopt, "Error: Account Not Found"},
        {"", Fault::Backend(sb::ErrorCode::InvalidParams), "Error: Invalid ID"},
        {"x", Fault::Backend(sb::ErrorCode::ServiceUnavailable), sb::ErrorName(sb::ErrorCode::ServiceUnavailable)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        if (c.fault) backend->InjectFault("AddFriend", *c.fault);
        AddTyped(c.typed);
        EXPECT_TRUE(add->errorPanel->activeSelf());
        EXPECT_EQ(add->errorText->text, c.shown);
        EXPECT_TRUE(add->addFriendButton->gameObject()->activeSelf());
        // Checks at about 2.5 s and 3.5 s lie on either side of the three seconds, so the exact
        // frame of hiding does not matter.
        RunSeconds(2.5f);
        EXPECT_TRUE(add->errorPanel->activeSelf());
        RunSeconds(1);
        EXPECT_FALSE(add->errorPanel->activeSelf());
    }
}

TEST_F(AddFriendTest, APanelGoneBeforeItsErrorHidesIsLeftAlone) {
    backend->InjectFault("AddFriend", Fault::Backend(sb::ErrorCode::InvalidParams));
    AddTyped("");
    ASSERT_TRUE(add->errorPanel->activeSelf());
    // The panel is a child of this object and goes with it while its hiding is still due.
    eng::Destroy(add->gameObject());
    RunSeconds(4);  // the hiding routine finds nothing and ends
    SUCCEED();
}

}  // namespace
