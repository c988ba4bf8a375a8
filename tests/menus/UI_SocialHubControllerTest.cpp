#include "menus/UI_SocialHubController.h"

#include <gtest/gtest.h>

#include "foundation/ui/TabButtoner.h"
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
    EXPECT_EQ(GlobalUIController::screenStack.back(), SystemConsts::scene_social_hub);
}

}  // namespace
