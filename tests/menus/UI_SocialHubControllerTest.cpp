/*
 * Drives the social hub through its buttons: the tab it starts on, the way to the friends screen,
 * and the chat panel that opens the players' group page. The chat panel does two things with
 * different lifetimes, a story told once and a page opened on each press, so that test presses
 * twice.
 */
#include "menus/UI_SocialHubController.h"

#include <gtest/gtest.h>

#include "foundation/ui/TabButtoner.h"
#include "platform/engine/Engine.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/menus/MenusTestWorld.h"

namespace {

class SocialHubTest : public MenusTestWorld {};

TEST_F(SocialHubTest, OpensOnItsFirstTabAndLeadsToTheFriendsScreen) {
    Open(SystemConsts::scene_social_hub);
    auto* hub = eng::FindObjectOfType<UI_SocialHubController>();
    ASSERT_NE(hub, nullptr);
    auto tabs = TabButtoner::GroupTabs(hub->groupTabsID);
    ASSERT_FALSE(tabs.empty());
    EXPECT_EQ(tabs[0]->state, TabButtoner::State::Selected);
    ASSERT_TRUE(ClickButton("BuyGifts"));
    RunUntilIdle();
    EXPECT_TRUE(IsOpen(SystemConsts::scene_social_friends));
    // The hub stays on top of the screen stack, so it is the screen to go back to from the friends
    // screen.
    EXPECT_EQ(GlobalUIController::screenStack.back(), SystemConsts::scene_social_hub);
}

TEST_F(SocialHubTest, TheChatPanelTellsAboutTheGroupOnceAndOpensItsPageOnEveryPress) {
    SystemConsts::url_facebookPlayersGroup = "https://example.org/players";
    Open(SystemConsts::scene_social_hub);
    // The result is ignored because the popup may not appear. Left open, it could be mistaken for
    // the group's story below.
    CloseStoryPopup();  // the hub's own first-time story, when it shows
    for (int press = 0; press < 2; ++press) {
        // Clears the recorded address, so the second round passes only if the second press opens
        // the page again.
        eng::Application::OpenURL("");
        ASSERT_TRUE(ClickButton("ChatOK")) << press;
        EXPECT_EQ(eng::Application::OpenedURL(), "https://example.org/players") << press;
        if (press == 0) {
            ASSERT_TRUE(CloseStoryPopup());
            EXPECT_TRUE(GameVars::HasStorylineBeenShown("social_players_group_chat"));
        } else {
            // Waits before checking for absence, since a popup that was merely slow to appear
            // would otherwise be missed.
            RunSeconds(1);
            EXPECT_EQ(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr) << "told once";
        }
    }
}

}  // namespace
