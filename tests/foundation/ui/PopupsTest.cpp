/*
 * Exercises the popups, notification toasts, error and log panels, overlay fader, currency
 * displays and purchase overlays that the generic UI puts on a screen. One fixture works on a bare
 * generic setup without navigation, the other opens whole screens, because toasts and the backend
 * error panel have to survive a screen switch. A test typically opens something through the setup,
 * checks it at once, clicks it by path and then runs a frame, since a closed popup is removed only
 * when the frame ends. Hooks for currency and backend writers are replaced by lambdas that read
 * the test's own variables.
 */
#include <map>
#include <set>

#include "backend/UI_PermissionPopup.h"
#include "economy/Purchasing_FullScreenOverlay.h"
#include "foundation/state/GameVars.h"
#include "foundation/state/IngameNotification.h"
#include "foundation/state/SaveState_GameVars.h"
#include "foundation/ui/CurrencyHooks.h"
#include "foundation/ui/UI_Button_Currency.h"
#include "foundation/ui/UI_ContinuePayButton_2Currencies.h"
#include "foundation/ui/UI_CurrencyButtonChangePopup.h"
#include "foundation/ui/UI_GenericAreYouSurePopup.h"
#include "foundation/ui/UI_GenericInfoPopup.h"
#include "foundation/ui/UI_GenericTextInputPopup.h"
#include "foundation/ui/UI_IngameNotification.h"
#include "foundation/ui/UI_InternetTestPanel.h"
#include "foundation/ui/UI_LogPanel.h"
#include "foundation/ui/UI_OverlayFader.h"
#include "foundation/ui/UI_PurchaseFailedPopup.h"
#include "foundation/ui/UI_PurchaseSuccessPopup.h"
#include "foundation/ui/UI_StandardPopupContainer.h"
#include "platform/ui/EventSystem.h"
#include "progression/NewGameFeatureInfo.h"
#include "progression/StorylineNode.h"
#include "progression/UI_NewGameFeature_Overlay.h"
#include "progression/UI_StorylinePopup.h"
#include "tests/foundation/ui/ScreenTestWorld.h"

namespace {

class PopupsTest : public ScreenTestWorld {
protected:
    UI_GenericSetup* setup = nullptr;
    void SetUp() override {
        ScreenTestWorld::SetUp();
        setup = MakeSetup();
        RunFrames(1);  // the panels hide themselves and the container moves to the front
    }
    // Popups are found by their path below this container. Tests that build a second setup search
    // inside that setup instead, since two objects would then share a path.
    static constexpr const char* kPopups = "Screen/PopupContainer/";
};

}  // namespace

TEST_F(PopupsTest, TheYesNoPopupAnswersOnceAndRemovesItself) {
    for (UI_DialogResult first : {UI_DialogResult::Yes, UI_DialogResult::No}) {
        std::vector<UI_DialogResult> results;
        setup->AddYesNoPopup("Leave the game?", [&](UI_DialogResult r) { results.push_back(r); });
        auto* popup = eng::FindObjectOfType<UI_GenericAreYouSurePopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->textTitle->text, "Leave the game?");
        EXPECT_NE(FindObject(std::string(kPopups) + "AreYouSurePopup/PopupBackground"), nullptr);
        const std::string yes = std::string(kPopups) + "AreYouSurePopup/Panel/YesButton";
        const std::string no = std::string(kPopups) + "AreYouSurePopup/Panel/NoButton";
        ASSERT_TRUE(Click(first == UI_DialogResult::Yes ? yes : no));
        // The popup still exists here, so a second answer is possible in principle. Whether this
        // click lands is not checked; what counts is that results holds only the first answer.
        Click(first == UI_DialogResult::Yes ? no : yes);  // still there until the frame ends
        RunFrames(1);
        EXPECT_EQ(results, std::vector<UI_DialogResult>({first}));
        EXPECT_EQ(eng::FindObjectOfType<UI_GenericAreYouSurePopup>(), nullptr);
    }
}

TEST_F(PopupsTest, TheTextInputFiltersOnOkAndCancelReportsNothing) {
    std::vector<std::pair<UI_DialogResult, std::string>> results;
    auto record = [&](UI_DialogResult r, const std::string& t) { results.emplace_back(r, t); };
    setup->AddTextInputPopup("Your name", "Sam", 12, record);
    auto* popup = eng::FindObjectOfType<UI_GenericTextInputPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->inputField->text(), "Sam");
    EXPECT_EQ(popup->inputField->characterLimit, 12);
    // Clicking the field gives it the focus, which the typed text needs to arrive there.
    ASSERT_TRUE(Click(std::string(kPopups) + "TextInputPopup/Panel/Input"));
    // "Sam" takes 3 of the 12 characters, so 9 more fit: " the Bast".
    eng::ui::TypeText(" the Bastard of the North");  // cut at 12 characters
    EXPECT_EQ(popup->inputField->text(), "Sam the Bast");
    // This text has 11 characters, so the limit does not cut it and the word filter has the whole
    // word to find.
    popup->inputField->SetText("Sam BASTARD");
    ASSERT_TRUE(Click(std::string(kPopups) + "TextInputPopup/Panel/OKButton"));
    EXPECT_TRUE(eng::Log::Contains("fixed"));
    RunFrames(1);
    ASSERT_EQ(results.size(), 1u);
    // The 7 letters of the listed word become 7 X, whatever their case. The callback receives the
    // filtered text, not what the field held.
    EXPECT_EQ(results[0], std::make_pair(UI_DialogResult::Yes, std::string("Sam XXXXXXX")));
    EXPECT_EQ(eng::FindObjectOfType<UI_GenericTextInputPopup>(), nullptr);

    setup->AddTextInputPopup("Your name", "typed", 12, record);
    ASSERT_TRUE(Click(std::string(kPopups) + "TextInputPopup/Panel/CancelButton"));
    RunFrames(1);
    ASSERT_EQ(results.size(), 2u);
    // Cancel passes an empty string, although the field contained "typed".
    EXPECT_EQ(results[1], std::make_pair(UI_DialogResult::Cancel, std::string()));
}

TEST(WordFilterTest, ListedWordsBecomeRunsOfXInAnyCaseAndInsideWords) {
    // A match is replaced by as many X as it has letters, so the length stays the same and the
    // rest of the word survives: "bastards" becomes seven X and an s. Matches that touch are both
    // replaced. The accented letter is two bytes in UTF-8, and both come through unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"Hello there", "Hello there"},
        {"shit and SHIT", "XXXX and XXXX"},
        {"Scunthorpe", "SXXXXhorpe"},
        {"BiTcHy", "XXXXXy"},
        {"fuckshit", "XXXXXXXX"},
        {"pissed off bastards", "XXXXed off XXXXXXXs"},
        {"w\xc3\xa4nker shit", "w\xc3\xa4nker XXXX"},  // a letter outside the list's alphabet stops a match
        {"WankerWanker", "XXXXXXXXXXXX"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(UI_GenericTextInputPopup::FilterWords(in), out) << in;
}

TEST_F(PopupsTest, TheInfoPopupShowsItsKindAndClosesByItsTimer) {
    setup->AddInfoPopup(GenericInfoType::Warning, "Careful", "Low on coins", 2);
    auto* popup = eng::FindObjectOfType<UI_GenericInfoPopup>();
    ASSERT_NE(popup, nullptr);
    // All three panels receive the texts, but only index 1, the one for Warning, is active.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(popup->infoPanels[i]->activeSelf(), i == 1);
        EXPECT_EQ(popup->textTitles[i]->text, "Careful");
        EXPECT_EQ(popup->textTexts[i]->text, "Low on coins");
    }
    // The checks at 1.9 s and 2.1 s enclose the 2 s given above.
    RunSeconds(1.9f);
    EXPECT_NE(eng::FindObjectOfType<UI_GenericInfoPopup>(), nullptr);
    RunSeconds(0.2f);
    EXPECT_EQ(eng::FindObjectOfType<UI_GenericInfoPopup>(), nullptr);

    // A duration of 0 closes the popup in the first frame; it does not mean that it stays open.
    setup->AddInfoPopup(GenericInfoType::Error, "Oops", "", 0);
    RunFrames(1);
    EXPECT_EQ(eng::FindObjectOfType<UI_GenericInfoPopup>(), nullptr);
}

TEST_F(PopupsTest, ThePermissionPopupAnswersTrueForYesAndFalseForNo) {
    for (bool yes : {true, false}) {
        std::vector<bool> answers;
        // The title passed in is not shown; the popup uses its own fixed title and text.
        setup->AddPermissionPopup("ignored title", [&](bool a) { answers.push_back(a); });
        auto* popup = eng::FindObjectOfType<UI_PermissionPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->textTitle->text, "Add Friends Permission");
        EXPECT_EQ(popup->textInfo->text, UI_PermissionPopup::kText);
        ASSERT_TRUE(Click(std::string(kPopups) + "PermissionPopup/Panel/" + (yes ? "YesButton" : "NoButton")));
        // The button is disabled within the click, while the popup still exists until the end of
        // the frame, so a second tap cannot answer again.
        EXPECT_FALSE(popup->buttonYes->isInteractable);
        RunFrames(1);
        EXPECT_EQ(answers, std::vector<bool>({yes}));
        EXPECT_EQ(eng::FindObjectOfType<UI_PermissionPopup>(), nullptr);
    }
}

TEST_F(PopupsTest, PopupsOnAScreenWithoutAContainerStillShow) {
    // The last argument leaves out the popup container. Popups then have to be attached somewhere
    // below the setup itself, which is why the search goes through its children.
    UI_GenericSetup* bare = MakeSetup({}, UI_PrefabButtonListLayout::LeftToRight, false);
    int answers = 0;
    bare->AddYesNoPopup("Sure?", [&](UI_DialogResult) { ++answers; });
    auto* popup = bare->GetComponentInChildren<UI_GenericAreYouSurePopup>();
    ASSERT_NE(popup, nullptr);
    // Answered directly, since the usual click path leads through the container that is missing
    // here.
    popup->Answer(UI_DialogResult::Yes);
    EXPECT_EQ(answers, 1);
}

namespace {
class ToastTest : public ScreenTestWorld {
protected:
    void SetUp() override {
        ScreenTestWorld::SetUp();
        RegisterStandInScreen("scene_a");
        RegisterStandInScreen("scene_b");
    }
    // The titles come in the order in which the search returns the toasts, which the tests expect
    // to be oldest first. Index 1 is therefore the newer of two.
    static std::vector<std::string> ToastTitles() {
        std::vector<std::string> titles;
        for (auto* t : eng::FindObjectsOfType<UI_IngameNotification>()) titles.push_back(t->textTitle->text);
        return titles;
    }
};
}  // namespace

TEST_F(ToastTest, QueuedNotificationsShowOnEveryScreenUntilClosed) {
    OpenFirstScreen("scene_a");
    RunSeconds(0.5f);
    GameVars::AddIngameNotification("Friend Added", "Friend id 42 successfully added");
    GameVars::AddIngameNotification("Gift", "You have a gift");
    // One frame would be enough to show both. Further frames would reveal a queue that adds its
    // toasts again on each update.
    RunFrames(3);
    EXPECT_EQ(ToastTitles(), std::vector<std::string>({"Friend Added", "Gift"}));  // once each, not every frame
    EXPECT_EQ(eng::FindObjectsOfType<UI_IngameNotification>()[0]->textBody->text, "Friend id 42 successfully added");
    // The newer toast lies in front; its close button takes the tap.
    auto* newest = eng::FindObjectsOfType<UI_IngameNotification>()[1];
    ASSERT_TRUE(eng::ui::Click(newest->buttonClose->gameObject()));
    RunFrames(1);
    EXPECT_EQ(ToastTitles(), std::vector<std::string>({"Friend Added"}));
    // Closing a toast also removes its notification from the shared list. What is left in the list
    // is what the next screen shows.
    ASSERT_EQ(GameVars::ingameNotifications.size(), 1u);

    Navigate("scene_b", true);
    RunFrames(1);
    EXPECT_EQ(ToastTitles(), std::vector<std::string>({"Friend Added"}));                // left open: shown again
    GameVars::AddIngameNotification("Friend Added", "Friend id 42 successfully added");  // an equal one shows too
    RunFrames(1);
    EXPECT_EQ(ToastTitles(), std::vector<std::string>({"Friend Added", "Friend Added"}));
}

TEST_F(ToastTest, AToastClosedOnAnOverlayIsGoneFromTheScreenBelowToo) {
    RegisterStandInOverlay("scene_test_overlay");
    OpenFirstScreen("scene_a");
    // Queued before the overlay opens, so scene_a already has its own toast when the overlay
    // creates a second one for the same notification.
    GameVars::AddIngameNotification("Gift", "You have a gift");
    RunFrames(1);
    Screen()->StartOverlay("scene_test_overlay");
    RunUntilIdle();
    RunSeconds(0.5f);
    auto* onOverlay = FindObject("Overlay/PopupContainer/IngameNotification/Panel/CloseButton");
    ASSERT_NE(onOverlay, nullptr);
    ASSERT_TRUE(eng::ui::Click(onOverlay));
    RunFrames(1);
    GlobalUIController::PopOverlay();
    // Gives the owner, active again, time to drop the toast whose notification was removed while
    // it was hidden.
    RunFrames(2);
    EXPECT_TRUE(ToastTitles().empty());
    EXPECT_TRUE(GameVars::ingameNotifications.empty());
}

namespace {
// Retrying writers by kind, as the backend error panel sees them.
struct FakeWriters {
    std::map<std::string, bool> inError;
    int resends = 0;
    // The lambdas keep a pointer to this object, so it must not be moved and must outlive the
    // panel's use of the hooks. The tests install it before opening a screen, so the panel never
    // runs against other hooks.
    void Install() {
        // One failing kind is enough. With two kinds in error, clearing one still returns true,
        // and the panel stays open.
        UI_InternetTestPanel::writerState.isInError = [this] {
            for (auto& [kind, e] : inError)
                if (e) return true;
            return false;
        };
        UI_InternetTestPanel::writerState.lastErrorString = [] { return std::string("HTTP 500: ServiceUnavailable"); };
        UI_InternetTestPanel::writerState.forceRetryAll = [this] {
            ++resends;
            for (auto& [kind, e] : inError) e = false;  // the resent writes went through
        };
    }
};
}  // namespace

TEST_F(ToastTest, TheBackendErrorPanelShowsWhileAnyWriterKindIsInErrorAndRetryResends) {
    FakeWriters writers;
    writers.Install();
    OpenFirstScreen("scene_a");
    RunSeconds(0.5f);
    auto* panel = eng::FindObjectOfType<UI_InternetTestPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->innerGO->activeSelf());

    writers.inError["PlayFabWriter-WritePlayerStatistics"] = true;
    writers.inError["PlayFabWriter-AddCurrency"] = true;
    RunFrames(1);
    EXPECT_TRUE(panel->innerGO->activeSelf());
    EXPECT_EQ(panel->textInfo->text, "HTTP 500: ServiceUnavailable");
    // The error text is filled in as soon as the panel opens but stays hidden until the info
    // button is pressed.
    EXPECT_FALSE(panel->textInfo->gameObject()->activeSelf());
    ASSERT_TRUE(Click("Screen/InternetTestPanel/Inner/Panel/InfoButton"));
    EXPECT_TRUE(panel->textInfo->gameObject()->activeSelf());

    writers.inError["PlayFabWriter-AddCurrency"] = false;
    RunFrames(1);
    EXPECT_TRUE(panel->innerGO->activeSelf());  // one kind is still in error

    RunSeconds(1);  // let the info button's click animation end
    ASSERT_TRUE(Click("Screen/InternetTestPanel/Inner/Panel/RetryButton"));
    // The resend happens within the click; the panel notices that the errors are gone in the next
    // frame and hides itself.
    EXPECT_EQ(writers.resends, 1);
    RunFrames(1);
    EXPECT_FALSE(panel->innerGO->activeSelf());
}

TEST_F(ToastTest, QuitOnTheErrorPanelGoesToTheHubWithTheTitleScreenBelow) {
    RegisterStandInScreen("scene_mainhub");
    FakeWriters writers;
    writers.Install();
    // The error is set before the first screen opens, so the panel is already showing on every
    // screen the test visits.
    writers.inError["PlayFabWriter-WritePlayerInfo"] = true;
    OpenFirstScreen("scene_a");
    Navigate("scene_b", true);
    RunSeconds(0.5f);
    ASSERT_TRUE(Click("Screen/InternetTestPanel/Inner/Panel/QuitButton"));
    RunUntilIdle();
    EXPECT_EQ(eng::SceneManager::GetActiveScene()->name, "scene_mainhub");
    // Quit leaves only the title screen on the stack. The Home button differs here: it also keeps
    // the screen it was pressed on.
    EXPECT_EQ(Stack(), std::vector<std::string>({"scene_titleScreen"}));
    EXPECT_TRUE(eng::FindObjectOfType<UI_InternetTestPanel>()->innerGO->activeSelf());  // still failing
}

TEST_F(PopupsTest, TheLogPanelCollectsMessagesAndErrorsButNotAudioNoise) {
    auto* panel = eng::FindObjectOfType<UI_LogPanel>();
    ASSERT_NE(panel, nullptr);
    RunFrames(1);
    EXPECT_FALSE(panel->innerGO->activeSelf());
    // Messages logged while the fixture was set up may already be in the text and would spoil the
    // exact comparisons below.
    panel->textInfo->text.clear();
    eng::Log::Info("hello");
    eng::Log::Warning("careful");
    eng::Log::Error("There are no audio listeners in the scene");
    eng::Log::Error("bad thing");
    // The warning is left out, and so is the error about audio listeners, which is recognised by
    // its text. Each message that is kept ends with a line break.
    EXPECT_EQ(panel->textInfo->text, "hello\nbad thing\n");
    panel->SetEnabled(false);
    eng::Log::Info("unheard");
    EXPECT_EQ(panel->textInfo->text, "hello\nbad thing\n");

    // The panel's visibility follows this setting, while the collecting of messages is switched by
    // SetEnabled.
    GameVars::saveState.debugSettings.showDebugBox = true;
    setup->InitFromController();
    RunFrames(1);
    EXPECT_TRUE(eng::FindObjectOfType<UI_LogPanel>()->innerGO->activeSelf());
}

TEST_F(PopupsTest, TheFaderRaisesOpacityEachFrame) {
    eng::GameObject* go = nullptr;
    {
        // The scope lets canvasGroup be assigned before the fader's start-up code runs. That code
        // has finished when the scope closes: without a frame, the alpha is 0 and the offset of 5,
        // 5 is gone.
        eng::ConstructionScope scope;
        go = eng::GameObject::Create("Overlay");
        go->transform()->localPosition = {5, 5, 0};
        auto* group = go->AddComponent<eng::CanvasGroup>();
        go->AddComponent<UI_OverlayFader>()->canvasGroup = group;
    }
    auto* group = go->GetComponent<eng::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(go->transform()->localPosition, eng::Vector3::zero());
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        RunFrames(1);
        seen.push_back(group->alpha);
    }
    // Each frame adds 0.16. After six frames the alpha is 0.96; a seventh step would give 1.12, so
    // it is capped at 1 and stays there.
    const std::vector<float> expected = {0.16f, 0.32f, 0.48f, 0.64f, 0.80f, 0.96f, 1.0f, 1.0f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << i;
}

TEST_F(PopupsTest, TheCurrencyCounterAnimatesEachRiseAndFall) {
    // The hook reads this variable by reference, so assigning to it changes the balance that the
    // counter sees in the next frame.
    int coins = 100;
    CurrencyHooks::getCurrency = [&](CurrencyType t) { return t == CurrencyType::Coins ? coins : 0; };
    CurrencyHooks::getCurrencySprite = [](CurrencyType) { return std::string("coin_icon"); };
    eng::GameObject* button =
        eng::Instantiate(eng::PrefabRegistry::Get("standardButton_Currency_Coins"), setup->transform(), false);
    auto* counter = button->GetComponent<UI_Button_Currency>();
    RunFrames(1);
    EXPECT_EQ(counter->currencyText->text, "100");
    // Taking over the first balance must not count as a rise from nothing, so no change popup may
    // appear here.
    RunFrames(2);
    EXPECT_EQ(eng::FindObjectOfType<UI_CurrencyButtonChangePopup>(), nullptr);

    // Rises by 10 and falls back by 10, with a frame after each so that the counter sees both. The
    // final text is the same as before, so only the two popups prove that neither change was
    // missed.
    coins = 110;
    RunFrames(1);
    coins = 100;
    RunFrames(1);
    EXPECT_EQ(counter->currencyText->text, "100");
    auto popups = button->GetComponentsInChildren<UI_CurrencyButtonChangePopup>();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_TRUE(popups[0]->anim->IsPlaying("currency_increase"));
    EXPECT_TRUE(popups[1]->anim->IsPlaying("currency_decrease"));
    EXPECT_EQ(popups[0]->imagesToReplace[0]->sprite, "coin_icon");
    RunSeconds(1.1f);
    EXPECT_TRUE(button->GetComponentsInChildren<UI_CurrencyButtonChangePopup>().empty());
}

TEST_F(PopupsTest, ContinueButtonsShowTheirCurrenciesAndPrices) {
    // The sprite name carries the number of the currency type, so the checks show which type went
    // to which image: Coins is 0 and HighRoller is 8.
    CurrencyHooks::getCurrencySprite = [](CurrencyType t) { return "sprite_" + std::to_string(static_cast<int>(t)); };
    auto* go = eng::GameObject::Create("Continue");
    auto* button = go->AddComponent<UI_ContinuePayButton_2Currencies>();
    button->currencyImage1 = go->AddComponent<eng::Image>();
    button->currencyImage2 = eng::GameObject::Create("Second", go->transform())->AddComponent<eng::Image>();
    button->currencyText1 = eng::GameObject::Create("Price1", go->transform())->AddComponent<eng::Text>();
    button->SetImage(CurrencyType::Coins, CurrencyType::HighRoller);
    button->SetText("250", "3");
    EXPECT_EQ(button->currencyImage1->sprite, "sprite_0");
    EXPECT_EQ(button->currencyImage2->sprite, "sprite_8");
    EXPECT_EQ(button->currencyText1->text, "250");  // the missing second label is skipped
}

namespace {
// Waits on the generic UI's waiting popups, as a screen's routine would.
class Waiter : public eng::Behaviour {
public:
    eng::Ref<UI_GenericSetup> setup;
    bool done = false;
    // The node is taken by value. A coroutine copies such parameters into its own frame, so the
    // node stays valid across the wait even if the caller's object is gone. done is set only once
    // the awaited popup has ended.
    eng::Routine Story(StorylineNode node) {
        co_await setup->ShowStoryline(node, "");
        done = true;
    }
    // By value for the same reason: the test passes a temporary, which is destroyed long before
    // the popup is dismissed.
    eng::Routine Feature(NewGameFeatureInfo feature) {
        co_await setup->AddNewGameFeaturePopup(feature);
        done = true;
    }
};

StorylineNode MakeNode() {
    StorylineNode node;
    node.popupPrefab = "storylinePopup";
    node.uniqueID = "story_shop";
    node.titleText = "The Shop";
    node.text = {"Buy daubers here.", "And hats."};
    return node;
}
}  // namespace

TEST_F(PopupsTest, AStoryPopupRunsItsClosingActionWhenDismissed) {
    int closed = 0;
    setup->ShowStoryline(
        MakeNode(), [&] { ++closed; }, "shop_picture");
    auto* popup = eng::FindObjectOfType<UI_StorylinePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textTitle->text, "The Shop");
    // A line break follows each line of the node's text, the last one included.
    EXPECT_EQ(popup->textInfo->text, "Buy daubers here.\nAnd hats.\n");
    EXPECT_TRUE(popup->rawImage->enabled());
    EXPECT_EQ(popup->rawImage->texture, "shop_picture");
    EXPECT_FALSE(popup->innerGO->activeSelf());  // shows after the node's delay
    RunFrames(1);
    ASSERT_TRUE(Click(std::string(kPopups) + "StorylinePopup/Inner/OKButton"));
    // A second click before the frame ends must not run the closing action again; closed stays at
    // 1.
    Click(std::string(kPopups) + "StorylinePopup/Inner/OKButton");
    RunFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(eng::FindObjectOfType<UI_StorylinePopup>(), nullptr);
}

TEST_F(PopupsTest, TheWaitingStoryPopupHighlightsItsButtonAndEndsWhenDismissed) {
    // A second setup, as the fixture's own has no Shop button to highlight. Lookups below
    // therefore start from withBar.
    UI_GenericSetup* withBar = MakeSetup({StandardButtonType::Shop});
    auto* waiter = withBar->gameObject()->AddComponent<Waiter>();
    waiter->setup = withBar;
    StorylineNode node = MakeNode();
    node.standardButtonToHighlight = StandardButtonType::Shop;
    // The routine runs up to its first wait inside this call, so the popup can be looked up at
    // once, without running a frame.
    waiter->StartCoroutine(waiter->Story(node));
    auto* popup = withBar->GetComponentInChildren<UI_StorylinePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->rawImage->enabled());
    EXPECT_NE(withBar->GetButtoner(StandardButtonType::Shop, false)->transform()->Find("HighlightOverlay"), nullptr);
    RunFrames(3);
    EXPECT_FALSE(waiter->done);
    ASSERT_TRUE(eng::ui::Click(popup->buttonOK->gameObject()));
    // The popup marks itself as closed and disables its button at once. The waiting routine
    // continues only in the frames that follow, and the popup is gone by then.
    EXPECT_TRUE(popup->hasBeenClosed);
    EXPECT_FALSE(popup->buttonOK->isInteractable);
    RunFrames(2);
    EXPECT_TRUE(waiter->done);
    EXPECT_EQ(withBar->GetComponentInChildren<UI_StorylinePopup>(), nullptr);
}

TEST_F(PopupsTest, TheNewFeatureNoticeEndsWhenDismissed) {
    auto* waiter = setup->gameObject()->AddComponent<Waiter>();
    waiter->setup = setup;
    waiter->StartCoroutine(waiter->Feature({"albums", "Picture Albums", "Collect pieces", "album_icon"}));
    auto* overlay = eng::FindObjectOfType<UI_NewGameFeature_Overlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->textTitle->text, "Picture Albums");
    EXPECT_EQ(overlay->image->sprite, "album_icon");
    RunFrames(2);
    EXPECT_FALSE(waiter->done);
    // The notice has no timer of its own in play here: two frames have passed without ending the
    // wait, and only this click does.
    ASSERT_TRUE(Click(std::string(kPopups) + "NewGameFeatureOverlay/Panel/OKButton"));
    RunFrames(2);
    EXPECT_TRUE(waiter->done);
    EXPECT_EQ(eng::FindObjectOfType<UI_NewGameFeature_Overlay>(), nullptr);
}

TEST_F(PopupsTest, PurchaseResultPopupsShowAndHide) {
    setup->ShowPurchaseSuccessPopup(true);
    setup->ShowPurchaseFailedPopup(true, "OnPurchaseFailed: FAIL");
    EXPECT_NE(eng::FindObjectOfType<UI_PurchaseSuccessPopup>(), nullptr);
    ASSERT_NE(eng::FindObjectOfType<UI_PurchaseFailedPopup>(), nullptr);
    EXPECT_EQ(eng::FindObjectOfType<UI_PurchaseFailedPopup>()->textError->text, "OnPurchaseFailed: FAIL");
    // Hiding needs one more frame before the popups can no longer be found, just as with a
    // dismissed popup.
    setup->ShowPurchaseSuccessPopup(false);
    setup->ShowPurchaseFailedPopup(false, "");
    RunFrames(1);
    EXPECT_EQ(eng::FindObjectOfType<UI_PurchaseSuccessPopup>(), nullptr);
    EXPECT_EQ(eng::FindObjectOfType<UI_PurchaseFailedPopup>(), nullptr);

    Purchasing_FullScreenOverlay* offer = setup->AddIAPOfferOverlayEmpty();
    ASSERT_NE(offer, nullptr);
    // As the last child of the container the offer is drawn in front of its siblings, so its close
    // button can take the click below.
    EXPECT_EQ(setup->popupContainerGO->transform()->children().back(), offer->transform());
    ASSERT_TRUE(eng::ui::Click(offer->closeButton->gameObject()));
    RunFrames(1);
    EXPECT_EQ(eng::FindObjectOfType<Purchasing_FullScreenOverlay>(), nullptr);
}
