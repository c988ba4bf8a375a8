/*
 * Builds a small object tree by hand, wires a panel and a button into the login component, and
 * checks their state after Awake and after one press. The press is made by calling the button's
 * stored callback, so no input events or frames are needed.
 */
#include "backend/UI_LoginWithFacebookIngame.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace {

class LoginWithFacebookIngameTest : public TestWorld {};

TEST_F(LoginWithFacebookIngameTest, StartsHiddenAndItsButtonOnlyStopsTakingPresses) {
    auto* root = eng::GameObject::Create("Ingame");
    auto* panelGO = eng::GameObject::Create("Panel", root->transform());
    auto* panel = panelGO->AddComponent<Overlayer>();
    auto* button = eng::GameObject::Create("Button", root->transform())->AddComponent<Buttoner>();
    auto* login = root->AddComponent<UI_LoginWithFacebookIngame>();
    login->panel = panel;
    login->button = button;
    login->Awake();  // the fields were set after it was added
    EXPECT_TRUE(panel->hasBeenInited);
    EXPECT_FALSE(panel->isShowing);
    // Stops the test if no callback was set, as the next line calls it.
    ASSERT_TRUE(button->clickedCallback);
    button->clickedCallback();
    EXPECT_FALSE(button->isInteractable);
}

}  // namespace
