/*
 * Drives screen switches, the back stack, overlays, the loading curtain, the back key and the
 * login and storyline steps on small registered scenes. GlobalUIController keeps its state in
 * statics: a gate that is closed while a load runs, the back stack, the list of visited screens
 * and the overlay stacks. A test usually opens a first screen, sends a request through the
 * controller or a button, runs frames until loading has ended and then compares the active scene
 * with those statics. Requests made before the frames run meet a closed gate, which is how the
 * tests provoke overlapping loads.
 */
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/Overlayer.h"
#include "foundation/ui/UILoader.h"
#include "foundation/ui/UILoaderWaiter.h"
#include "foundation/ui/UI_Generic_Overlay_BackButton.h"
#include "foundation/ui/UI_Generic_Screen_BackButton.h"
#include "foundation/ui/UI_HubScreen_Base.h"
#include "foundation/ui/UI_StandardButton.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/ui/EventSystem.h"
#include "progression/StorylineNode.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/foundation/ui/ScreenTestWorld.h"

using GUC = GlobalUIController;

namespace {

class NavigationTest : public ScreenTestWorld {
protected:
    // Scenes must be registered before they can be opened by name. Tests for failing loads use
    // names that are absent here, such as "scene_nowhere" and "scene_missing_overlay".
    void SetUp() override {
        ScreenTestWorld::SetUp();
        for (const char* name : {"scene_titleScreen", "scene_mainhub", "scene_a", "scene_b"})
            RegisterStandInScreen(name);
        RegisterStandInOverlay("scene_test_overlay");
    }
    static std::string Current() {
        auto* s = eng::SceneManager::GetActiveScene();
        return s ? s->name : "";
    }
    // Unlike Current(), this also finds a scene that was loaded next to the active one, as an
    // overlay is.
    static bool Loaded(const std::string& name) { return eng::SceneManager::GetSceneByName(name) != nullptr; }
};

// A waiter the test releases.
class HeldWaiter : public UILoaderWaiter {
public:
    bool done = false;
    bool LoaderWaiterHasFinished() override { return done; }
};

}  // namespace

TEST_F(NavigationTest, ASecondRequestWhileALoadRunsIsIgnoredAndItsPushDoesNotHappen) {
    OpenFirstScreen("scene_a");
    // The push records GUC::screenName, not the active scene. Nothing set it to "scene_a" here, so
    // the stack ends up with "scene_titleScreen".
    GUC::StartScreen("scene_b", true);
    GUC::StartScreen("scene_mainhub", true);  // same frame: gate already closed
    EXPECT_FALSE(GUC::canPressButton);
    RunFrames(1);
    GUC::StartScreen("scene_mainhub", true);  // while the load runs
    RunUntilIdle();
    EXPECT_EQ(Current(), "scene_b");
    EXPECT_EQ(Stack(), std::vector<std::string>({"scene_titleScreen"}));
    // Only the accepted request is listed; the two refused ones leave no trace in either list.
    EXPECT_EQ(GUC::screenList, std::vector<std::string>({"scene_b"}));
    EXPECT_TRUE(ScreenTransfer::hasComeFromUI);
}

TEST_F(NavigationTest, PushAndPopKeepTheBackStack) {
    OpenFirstScreen("scene_a");
    // Makes the first push record "scene_a". Without this line the stack would start with the
    // title screen, as in the test above.
    GUC::screenName = "scene_a";
    EXPECT_EQ(GUC::GetPreviousScreenName(), "");
    Navigate("scene_b", true);
    EXPECT_EQ(GUC::GetPreviousScreenName(), "");  // only one switch so far
    Navigate("scene_mainhub", true);
    // The first switch pushes scene_a and the second pushes scene_b. Each pop below takes the last
    // entry and goes there, so the stack shrinks from {a, b} to {a} and then to empty, and a pop
    // itself pushes nothing.
    EXPECT_EQ(Stack(), std::vector<std::string>({"scene_a", "scene_b"}));
    EXPECT_EQ(GUC::GetPreviousScreenName(), "scene_b");

    GUC::PopScreen();
    RunUntilIdle();
    EXPECT_EQ(Current(), "scene_b");
    EXPECT_EQ(Stack(), std::vector<std::string>({"scene_a"}));
    GUC::PopScreen();
    RunUntilIdle();
    EXPECT_EQ(Current(), "scene_a");
    EXPECT_TRUE(Stack().empty());

    GUC::PopScreen();  // an empty stack does nothing
    RunUntilIdle();
    EXPECT_EQ(Current(), "scene_a");
    EXPECT_TRUE(GUC::canPressButton);
}

TEST_F(NavigationTest, APopWhileALoadRunsKeepsItsEntry) {
    OpenFirstScreen("scene_a");
    // Gives the stack one entry for the pop to take. StartScreen then pushes a second, and the
    // refused pop must leave both in place.
    GUC::ResetStack("scene_titleScreen");
    GUC::StartScreen("scene_b", true);
    GUC::PopScreen();
    RunUntilIdle();
    EXPECT_EQ(Current(), "scene_b");
    EXPECT_EQ(Stack(), std::vector<std::string>({"scene_titleScreen", "scene_titleScreen"}));
}

TEST_F(NavigationTest, WithoutACurtainNothingSwitchesAndThePushStays) {
    // The target exists, so the missing curtain in the current scene is the only thing that stops
    // the switch.
    RegisterStandInScreen("scene_bare");
    eng::SceneRegistry::Register("scene_nocurtain", [] { eng::GameObject::Create("Empty"); });
    ASSERT_TRUE(OpenScreen("scene_nocurtain"));
    GUC::StartScreen("scene_bare", true);
    RunFrames(3);
    EXPECT_TRUE(eng::Log::Contains("error b is null"));
    EXPECT_EQ(Current(), "scene_nocurtain");
    // The push is done before the curtain is looked up and is not taken back. The gate is open
    // again, so later requests still work.
    EXPECT_EQ(Stack(), std::vector<std::string>({"scene_titleScreen"}));
    EXPECT_TRUE(GUC::canPressButton);
}

TEST_F(NavigationTest, AnUnknownScreenLeavesTheNavigatorUsableAndAsItWas) {
    OpenFirstScreen("scene_a");
    GUC::screenName = "scene_a";
    GUC::StartScreen("scene_nowhere", true);
    RunUntilIdle();
    EXPECT_TRUE(GUC::canPressButton);
    EXPECT_EQ(Current(), "scene_a");
    EXPECT_EQ(GUC::screenName, "scene_a");
    EXPECT_TRUE(GUC::screenList.empty());
    // Here the push is undone, unlike in the case without a curtain: after a failed load the
    // stack, the screen name and the screen list are as they were before the request.
    EXPECT_TRUE(Stack().empty());
    Navigate("scene_b", false);
    EXPECT_EQ(Current(), "scene_b");
}

TEST_F(NavigationTest, HomeResetsTheStackToTheTitleScreenBeforeSwitchingToTheHub) {
    OpenFirstScreen("scene_a");
    Navigate("scene_b", true);
    // Filled so that the check after the switch can show that Home clears the list of new unlocks.
    GameVars::saveState.unlocks.newlyUnlockedIDs.list = {"feature_x", "feature_y"};
    ASSERT_TRUE(Click("Screen/GenericTopBar/Button_Home"));
    EXPECT_FALSE(GUC::canPressButton);
    RunUntilIdle();
    EXPECT_EQ(Current(), "scene_mainhub");
    // The title screen lies at the bottom and scene_b, where Home was pressed, on top. Back
    // therefore returns to scene_b and leaves only the title screen.
    EXPECT_EQ(Stack(), std::vector<std::string>({"scene_titleScreen", "scene_b"}));
    EXPECT_TRUE(GameVars::saveState.unlocks.newlyUnlockedIDs.list.empty());

    ASSERT_TRUE(Click("Screen/GenericTopBar/Button_Back"));
    RunUntilIdle();
    EXPECT_EQ(Current(), "scene_b");
    EXPECT_EQ(Stack(), std::vector<std::string>({"scene_titleScreen"}));
}

TEST_F(NavigationTest, HomeWhileAScreenLoadsIsIgnoredAndKeepsTheBackStack) {
    OpenFirstScreen("scene_a");
    Navigate("scene_b", true);
    Navigate("scene_a", true);
    // Two pushes have filled the stack by now. A Home press that got through would reset it, and
    // the comparison at the end would fail.
    const auto before = Stack();
    eng::GameObject* home = FindObject("Screen/GenericTopBar/Button_Home");
    ASSERT_NE(home, nullptr);
    GUC::StartScreen("scene_b", false);
    // Pressed through the component and not through Click, so the result does not depend on
    // whether the button can be reached on screen during the load.
    home->GetComponent<UI_StandardButton>()->ButtonPressed();
    RunUntilIdle();
    EXPECT_EQ(Current(), "scene_b");
    EXPECT_EQ(Stack(), before);
}

TEST_F(NavigationTest, AnOverlayHidesItsOwnerLoadsAdditivelyAndIsInitialised) {
    OpenFirstScreen("scene_a");
    // The pointer is kept because the owner is hidden, not destroyed, while the overlay is open;
    // the same object must come back at the end.
    TestScreen* owner = Screen();
    ASSERT_NE(owner, nullptr);
    owner->StartOverlay("scene_test_overlay");
    owner->StartOverlay("scene_test_overlay");  // ignored while the first loads
    // The owner is hidden within the call itself, before a frame has run.
    EXPECT_FALSE(owner->gameObject()->activeSelf());
    EXPECT_FALSE(GUC::canPressButton);
    RunUntilIdle();
    EXPECT_TRUE(Loaded("scene_a"));
    EXPECT_TRUE(Loaded("scene_test_overlay"));
    EXPECT_EQ(eng::FindObjectsOfType<TestOverlay>().size(), 1u);
    EXPECT_EQ(Overlay()->inits, 1);
    EXPECT_EQ(GUC::overlayStack, std::vector<std::string>({"scene_test_overlay"}));
    EXPECT_EQ(FindObject("UI_OverlayLoader"), nullptr);
    // The owner's curtain is hidden with it, so the overlay brings its own.
    EXPECT_NE(FindObject("Overlay/UILoader"), nullptr);

    // The count is taken first and compared as a difference, since earlier loads may have released
    // assets too. Closing the overlay must add exactly one release.
    const int releases = eng::Resources::unloadUnusedAssetsCount();
    ASSERT_TRUE(Click("Overlay/GenericTopBar/Button_CloseOverlay"));
    RunUntilIdle();
    EXPECT_FALSE(Loaded("scene_test_overlay"));
    EXPECT_EQ(eng::Resources::unloadUnusedAssetsCount(), releases + 1);
    EXPECT_TRUE(owner->gameObject()->activeSelf());
    EXPECT_EQ(owner->overlaysPopped, std::vector<std::string>({"scene_test_overlay"}));
    EXPECT_TRUE(GUC::overlayStack.empty());
}

TEST_F(NavigationTest, AnOverlayBackButtonWithAPanelClosesAfterTheDisappearAnimation) {
    OpenFirstScreen("scene_a");
    Screen()->StartOverlay("scene_test_overlay");
    RunUntilIdle();
    auto* back = FindObject("Overlay/GenericTopBar/Button_CloseOverlay")->GetComponent<UI_Generic_Overlay_BackButton>();
    // An animated panel over the whole overlay, given before the button starts.
    auto* panel = FindObject("Overlay")->AddComponent<Overlayer>();
    panel->anim_appear = "Anim_PanelAppear";
    panel->anim_disappear = "Anim_PanelDisappear";
    back->overlayer = panel;
    back->Start();
    // Lets the appear animation run before the press, so that only the disappear animation is left
    // to wait for.
    RunFrames(30);
    back->PressButton();
    // Two frames are too short for the animation, so the owner must not have been told yet. The
    // half second below covers both the animation and the unloading.
    RunFrames(2);
    EXPECT_TRUE(Screen()->overlaysPopped.empty());  // still animating out
    RunSeconds(0.5f);
    EXPECT_EQ(Screen()->overlaysPopped, std::vector<std::string>({"scene_test_overlay"}));
    EXPECT_TRUE(Screen()->gameObject()->activeSelf());
}

TEST_F(NavigationTest, OverlaysDroppedByAScreenSwitchAreForgotten) {
    OpenFirstScreen("scene_a");
    Screen()->StartOverlay("scene_test_overlay");
    RunUntilIdle();
    // Switches without closing the overlay first. The overlay goes with its owner, so both overlay
    // stacks have to be emptied, or a later pop would look for an owner that no longer exists.
    Navigate("scene_b", false);
    EXPECT_FALSE(Loaded("scene_test_overlay"));
    EXPECT_TRUE(GUC::overlayStack.empty());
    EXPECT_TRUE(GUC::overlayOwnerStack.empty());
    GUC::PopOverlay();  // nothing open: no owner, no failure
    RunFrames(2);
    EXPECT_TRUE(Screen()->gameObject()->activeSelf());
    EXPECT_TRUE(Screen()->overlaysPopped.empty());
}

TEST_F(NavigationTest, APopOverlayWhoseOwnerIsGoneSkipsIt) {
    OpenFirstScreen("scene_a");
    Screen()->StartOverlay("scene_test_overlay");
    RunUntilIdle();
    // Destroys the owner at once, so it is already gone when PopOverlay looks for it. The overlay
    // must still be unloaded, and the owner reference then tests as false.
    eng::DestroyImmediate(Screen()->gameObject());
    GUC::PopOverlay();
    RunFrames(2);
    EXPECT_FALSE(Loaded("scene_test_overlay"));
    EXPECT_FALSE(GUC::ownerScreen);
}

TEST_F(NavigationTest, AnOverlayThatCannotLoadGivesTheOwnerBack) {
    OpenFirstScreen("scene_a");
    Screen()->StartOverlay("scene_missing_overlay");
    RunUntilIdle();
    EXPECT_TRUE(GUC::canPressButton);
    // StartOverlay hides the owner before the load is known to fail, so it has to be shown again
    // or the player would face an empty screen.
    EXPECT_TRUE(Screen()->gameObject()->activeSelf());
    EXPECT_TRUE(GUC::overlayStack.empty());
}

TEST_F(NavigationTest, TheCurtainLiftsNoSoonerThanATenthOfASecondAndOnlyWhenEveryWaiterIsDone) {
    eng::SceneRegistry::Register("scene_waiting", [] {
        auto* root = eng::GameObject::Create("Screen");
        root->AddComponent<eng::Canvas>();
        // One waiter is held and the other is already done, so a curtain that needed just one
        // finished waiter would lift too early.
        root->AddComponent<HeldWaiter>();
        root->AddComponent<HeldWaiter>()->done = true;
        root->AddComponent<TestScreen>();
    });
    ASSERT_TRUE(OpenScreen("scene_waiting"));
    RunFrames(1);
    auto* curtain = eng::FindObjectOfType<UILoader>();
    ASSERT_NE(curtain, nullptr);
    EXPECT_TRUE(curtain->IsShowing());
    EXPECT_NE(FindObject("Screen/UILoader/EventSystem"), nullptr);
    // A full second is far beyond the tenth of a second minimum, so only the held waiter can still
    // keep the curtain down.
    RunSeconds(1);
    EXPECT_TRUE(curtain->IsShowing());
    // This relies on the search returning the waiter that was added first, which is the held one.
    eng::FindObjectOfType<HeldWaiter>()->done = true;
    RunFrames(2);
    EXPECT_TRUE(curtain->IsShowing());  // the disappear animation plays first
    RunSeconds(curtain->appearDisappearTime + 0.05f);
    EXPECT_FALSE(curtain->IsShowing());
    EXPECT_NE(FindObject("Screen/UILoader"), nullptr);  // the curtain object stays
}

TEST_F(NavigationTest, ACurtainWithoutWaitersLiftsAfterATenthOfAFrameAndTheAnimation) {
    OpenFirstScreen("scene_a");
    auto* curtain = eng::FindObjectOfType<UILoader>();
    ASSERT_NE(curtain, nullptr);
    const float start = eng::Time::time();
    // The lifting time is the 0.1 s minimum plus the animation. With an animation of 0.3 s the
    // accepted range would be 0.38 s to 0.4 s plus three frames; the slack allows for frame steps.
    RunUntil([&] { return !curtain->IsShowing(); });
    const float lifted = eng::Time::time() - start;
    EXPECT_GE(lifted, 0.1f + curtain->appearDisappearTime - 0.02f);
    EXPECT_LE(lifted, 0.1f + curtain->appearDisappearTime + 3 * kFrame);
    // Once lifted it no longer takes touches.
    EXPECT_TRUE(Click("Screen/GenericTopBar/Button_Back"));
}

TEST_F(NavigationTest, TheBackKeyPressesTheBackButtonWhenNothingCoversIt) {
    OpenFirstScreen("scene_a");
    Navigate("scene_b", true);
    RunSeconds(0.5f);  // curtain lifted
    eng::Log::ClearRecent();
    // The key press is queued and takes effect in the next frame, so one RunFrames is needed
    // before the log is read.
    eng::Input::QueueKeyPress(eng::KeyCode::Escape);
    RunFrames(1);
    EXPECT_TRUE(eng::Log::Contains("hit object is contained in this button"));
    EXPECT_TRUE(eng::Log::Contains("pressed ok"));
    RunUntilIdle();
    // The earlier push stored the title screen, so that is where Back leads, not to scene_a.
    EXPECT_EQ(Current(), "scene_titleScreen");
}

TEST_F(NavigationTest, TheBackKeyDoesNothingWhileAPopupCoversTheButton) {
    OpenFirstScreen("scene_a");
    Navigate("scene_b", true);
    RunSeconds(0.5f);
    Screen()->genericUI->AddYesNoPopup("Leave?", [](UI_DialogResult) {});
    RunFrames(1);
    eng::Log::ClearRecent();
    eng::Input::QueueKeyPress(eng::KeyCode::Escape);
    RunFrames(1);
    // Both buttons in the top bar react to the key, and each finds the popup in front of it, so
    // the message appears twice and neither is pressed.
    EXPECT_EQ(eng::Log::Count("hit object is blocking this button"), 2);  // back and home
    EXPECT_FALSE(eng::Log::Contains("pressed ok"));
    RunUntilIdle();
    EXPECT_EQ(Current(), "scene_b");
}

TEST_F(NavigationTest, TheBackKeyActsOnlyThroughAStandardButtonOnTheSameObject) {
    OpenFirstScreen("scene_a");
    RunSeconds(0.5f);
    auto* label = FindObject("Screen/GenericTopBar/Button_Back/TextOverlay");
    ASSERT_NE(label, nullptr);
    // The label is a child of the real button and has no standard button of its own. Making its
    // text a raycast target lets the hit test succeed, so the handler gets as far as looking for
    // the button on its own object.
    label->AddComponent<UI_Generic_Screen_BackButton>();
    label->GetComponent<eng::Text>()->raycastTarget = true;
    eng::Input::QueueKeyPress(eng::KeyCode::Escape);
    RunFrames(1);
    EXPECT_TRUE(eng::Log::Contains("no StandardButton found"));
}

TEST_F(NavigationTest, TheBuildStepWaitsForTheLoginAndIsDroppedWithItsScreen) {
    std::vector<std::function<void()>> pending;
    // Stores each login callback instead of answering it, so the test decides when, and in which
    // order, the logins complete. The list is captured by reference and must live as long as the
    // hook is in use.
    UI_Screen_Base::loginHook = [&](std::function<void()> cb) { pending.push_back(std::move(cb)); };
    OpenFirstScreen("scene_a");
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(Screen()->builds, 0);
    pending[0]();
    EXPECT_EQ(Screen()->builds, 1);
    EXPECT_NE(FindObject("Screen/GenericTopBar"), nullptr);

    ASSERT_TRUE(OpenScreen("scene_b"));
    RunFrames(1);
    ASSERT_EQ(pending.size(), 2u);
    ASSERT_TRUE(OpenScreen("scene_a"));  // scene_b went before its login answered
    RunFrames(1);
    ASSERT_EQ(pending.size(), 3u);
    // Index 1 belongs to scene_b, which is already destroyed. Screen() is now the new scene_a,
    // whose own login is still open, so its count must stay at 0.
    pending[1]();  // must not reach the destroyed screen
    EXPECT_EQ(Screen()->builds, 0);
}

TEST_F(NavigationTest, AStorylineIsShownOnceBeforeTheHubGoesOn) {
    class Hub : public UI_HubScreen_Base {};
    OpenFirstScreen("scene_a");
    RunSeconds(0.5f);
    auto* hub = FindObject("Screen")->AddComponent<Hub>();
    StorylineNode node;
    node.popupPrefab = "storylinePopup";
    node.uniqueID = "story_minigames";
    node.titleText = "Fun Fair";
    int went = 0;
    // The action is held back while the popup is open and runs only after OK. The node is then
    // marked as shown under its uniqueID, and the state is saved to disk.
    hub->GoToOrShowStoryline(Screen()->genericUI.Get(), &node, [&] { ++went; });
    RunFrames(1);
    EXPECT_EQ(went, 0);
    ASSERT_NE(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr);
    ASSERT_TRUE(Click("Screen/PopupContainer/StorylinePopup/Inner/OKButton"));
    RunFrames(1);
    EXPECT_EQ(went, 1);
    EXPECT_TRUE(GameVars::HasStorylineBeenShown("story_minigames"));
    EXPECT_TRUE(std::filesystem::exists(dataDir / "SaveGame" / "GameVars_1.txt"));

    // A node that was already shown and a null node both run the action within the call. That
    // takes the count from 1 to 3 without a frame in between.
    hub->GoToOrShowStoryline(Screen()->genericUI.Get(), &node, [&] { ++went; });
    hub->GoToOrShowStoryline(Screen()->genericUI.Get(), nullptr, [&] { ++went; });
    EXPECT_EQ(went, 3);
    RunFrames(1);
    EXPECT_EQ(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr);
}
