/*
 * Builds the shared furniture of a screen (top and bottom bars, buttons, popups, spinner, badges)
 * and checks its layout and what a press does. Rows in a button database describe each button
 * type, so a case that needs other rows replaces the database before it builds the setup. The
 * setup then creates its parts, and tests reach the buttons through the bars or through the
 * setup's calls by type. Positions assume a 1080 by 1920 screen with y growing upwards.
 */
#include <map>

#include "foundation/core/KXUtils.h"
#include "foundation/core/ScreenTransfer.h"
#include "foundation/state/GameVars.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/ButtonsDB.h"
#include "foundation/ui/StandardInfoOverlayHolder.h"
#include "foundation/ui/UI_GenericBottomBar.h"
#include "foundation/ui/UI_GenericSpinner.h"
#include "foundation/ui/UI_GenericTopBar.h"
#include "foundation/ui/UI_StandardButton.h"
#include "foundation/ui/UI_StandardButtonInfoOverlay.h"
#include "foundation/ui/UI_StandardPopup.h"
#include "foundation/ui/UI_StandardPopupContainer.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "tests/foundation/ui/ScreenTestWorld.h"

using Layout = UI_PrefabButtonListLayout;
using T = StandardButtonType;

namespace {

class FurnitureTest : public ScreenTestWorld {
protected:
    // Finds only active buttons on the top bar, so the result shrinks when buttons are hidden.
    // Fetch it again after a rebuild, which replaces the bar.
    static std::vector<UI_StandardButton*> BarButtons(UI_GenericSetup* setup) {
        return setup->topBar->GetComponentsInChildren<UI_StandardButton>();
    }
    // A copy of the shipped rows, changed by the test and put in place of the database.
    static void ChangeRows(const std::function<void(std::vector<StandardButtonDef>&)>& change) {
        // Works on a copy, so the shipped rows stay as they are until the changed set is provided.
        // Call it before building a setup.
        ButtonsDB db = *ButtonsDB::Get();
        change(db.standardButtonDefs);
        ButtonsDB::Provide(std::move(db));
    }
    // Gives a reference to the first row of the type, for editing in place. A type without a row
    // yields the first row of the list, so name one that exists; the list must not be empty.
    static StandardButtonDef& Row(std::vector<StandardButtonDef>& rows, T type) {
        for (auto& r : rows)
            if (r.buttonType == type) return r;
        return rows.front();
    }
    // A bare standard button template of a given width.
    static void RegisterWideButton(const std::string& name, float width) {
        // Width is captured by value because the builder runs later, when a button is made from
        // the template.
        eng::PrefabRegistry::Register({name, [width] {
                                           auto* go = eng::GameObject::Create("Wide");
                                           go->AddComponent<eng::Image>();
                                           eng::AsRect(go)->SetSizeDelta({width, 100});
                                           go->AddComponent<Buttoner>();
                                           go->AddComponent<UI_StandardButton>();
                                           return go;
                                       }});
    }
};

const char* LayoutName(Layout l) {
    // Must follow the order of the enum, whose value is used as the index.
    const char* names[] = {"LeftToRight", "RightToLeft", "Spread", "SpreadAroundTitle"};
    return names[static_cast<int>(l)];
}

// Marker 0 and marker 1 of the shipped bars sit 430 px either side of the middle of a 1080 px screen.
constexpr float kMarker0 = 110, kMarker1 = 970;
// Spaces `count` slots evenly from marker to marker. With 6 slots the step is 860 / 5 = 172, so
// slot 2 is at 454. A single slot sits on marker 0, which also avoids dividing by zero, and slots
// past the end are held at marker 1.
float SlotX(int slot, int count) {
    float t = count == 1 ? 0 : std::clamp(static_cast<float>(slot) / static_cast<float>(count - 1), 0.0f, 1.0f);
    return kMarker0 + t * (kMarker1 - kMarker0);
}

// `slots` lists the expected slot of each button in order. `count` is the number of slots the bar
// is divided into, which need not equal the number of buttons `n`.
struct SlotCase {
    Layout layout;
    int n;
    std::vector<int> slots;
    int count;
};

// GoogleTest finds this by argument type and uses it to print the parameter of a case.
void PrintTo(const SlotCase& c, std::ostream* os) { *os << LayoutName(c.layout) << " x" << c.n; }

class BarSlotTest : public FurnitureTest, public ::testing::WithParamInterface<SlotCase> {};

}  // namespace

TEST_P(BarSlotTest, ButtonsSitOnTheirSlotsBetweenTheMarkers) {
    const SlotCase& c = GetParam();
    UI_GenericSetup* setup = MakeSetup(std::vector<T>(static_cast<size_t>(c.n), T::Play), c.layout);
    auto buttons = BarButtons(setup);
    ASSERT_EQ(buttons.size(), c.slots.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        eng::Vector3 p = buttons[i]->transform()->position();
        EXPECT_NEAR(p.x, SlotX(c.slots[i], c.count), 0.01f) << "button " << i;
        // The bar is 220 px high against the top edge, so its middle lies 110 px below 1920.
        EXPECT_NEAR(p.y, 1920 - 110, 0.01f);
    }
}

// Left and right layouts use 6 fixed slots, counted from their own end; the eighth button goes
// past slot 5 and is held at the marker. Spread makes one slot per button. Around a title there
// are 10 slots: the first three buttons fill 0 to 2 and the rest go inwards from 9, keeping the
// middle free.
INSTANTIATE_TEST_SUITE_P(
    Layouts, BarSlotTest,
    ::testing::Values(SlotCase{Layout::LeftToRight, 1, {0}, 6}, SlotCase{Layout::LeftToRight, 3, {0, 1, 2}, 6},
                      SlotCase{Layout::LeftToRight, 8, {0, 1, 2, 3, 4, 5, 6, 7}, 6},
                      SlotCase{Layout::RightToLeft, 1, {5}, 6}, SlotCase{Layout::RightToLeft, 3, {5, 4, 3}, 6},
                      SlotCase{Layout::Spread, 1, {0}, 1}, SlotCase{Layout::Spread, 3, {0, 1, 2}, 3},
                      SlotCase{Layout::SpreadAroundTitle, 2, {0, 1}, 10},
                      SlotCase{Layout::SpreadAroundTitle, 4, {0, 1, 2, 9}, 10},
                      SlotCase{Layout::SpreadAroundTitle, 5, {0, 1, 2, 9, 8}, 10}));

namespace {
struct ShrinkCase {
    Layout layout;
    int n;
    float width;  // 0: the shipped 160 px button
    float scale;
};
void PrintTo(const ShrinkCase& c, std::ostream* os) {
    *os << LayoutName(c.layout) << " x" << c.n << " width " << c.width;
}
class BarShrinkTest : public FurnitureTest, public ::testing::WithParamInterface<ShrinkCase> {};
}  // namespace

TEST_P(BarShrinkTest, OverlappingButtonsShrinkToTheFirstScaleThatClears) {
    const ShrinkCase& c = GetParam();
    // The wide template must be registered and named in the Play row before the bar is built from
    // it.
    if (c.width > 0) {
        RegisterWideButton("testWideButton", c.width);
        ChangeRows([](auto& rows) { Row(rows, T::Play).buttonPrefab = "testWideButton"; });
    }
    auto buttons = BarButtons(MakeSetup(std::vector<T>(static_cast<size_t>(c.n), T::Play), c.layout));
    ASSERT_EQ(buttons.size(), static_cast<size_t>(c.n));
    // All buttons of a bar share one scale, even if only some of them overlap.
    for (auto* b : buttons) EXPECT_NEAR(b->transform()->localScale.x, c.scale, 1e-4f);
}

// The scale drops in steps of 0.01 until neighbours clear. For 8 spread buttons the distance is
// 122.86 px: 160 x 0.77 = 123.2 is too wide, 160 x 0.76 = 121.6 fits. For 30 it is 29.7 px, and at
// 0.51 a button is still 81.6 px wide.
INSTANTIATE_TEST_SUITE_P(
    Scales, BarShrinkTest,
    ::testing::Values(ShrinkCase{Layout::LeftToRight, 2, 0, 1.0f},  // 172 px apart, 160 px wide
                      ShrinkCase{Layout::RightToLeft, 2, 0, 1.0f},  // facing edges, not a false overlap
                      ShrinkCase{Layout::RightToLeft, 6, 0, 1.0f},
                      ShrinkCase{Layout::LeftToRight, 2, 190, 0.90f},  // 190 x 0.91 > 172 >= 190 x 0.90
                      ShrinkCase{Layout::RightToLeft, 2, 190, 0.90f},
                      ShrinkCase{Layout::Spread, 8, 0, 0.76f},     // 860 / 7 apart
                      ShrinkCase{Layout::Spread, 30, 0, 0.51f},    // never clears: the last pass stands
                      ShrinkCase{Layout::Spread, 1, 400, 1.0f}));  // one button is never tested

TEST_F(FurnitureTest, AnEntryWithoutARowIsLoggedAndLeftOut) {
    ChangeRows([](auto& rows) {
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](auto& r) { return r.buttonType == T::Shop; }),
                   rows.end());
    });
    auto buttons = BarButtons(MakeSetup({T::Play, T::Shop, T::Help}, Layout::LeftToRight));
    EXPECT_TRUE(eng::Log::Contains("prefabListItem.buttonType null Shop"));
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->standardButtonType, T::Play);
    EXPECT_EQ(buttons[1]->standardButtonType, T::Help);
    // Help takes slot 1, at 282 px, so the dropped entry leaves no gap.
    EXPECT_NEAR(buttons[1]->transform()->position().x, SlotX(1, 6), 0.01f);
}

// The second entry is marked as a popup: it gets a button on the bar, but no type and no badge.
TEST_F(FurnitureTest, APopupEntryIsPlacedButNotInitialised) {
    auto* root = eng::GameObject::Create("Screen");
    root->AddComponent<eng::Canvas>();
    auto* setup = root->AddComponent<UI_GenericSetup>();
    setup->parentTransform = root->transform();
    setup->bottomBarMode = UI_GenericSetup::BottomBarMode::Visible;
    setup->bottomBarButtons.buttons = {{T::Play, false}, {T::Shop, true}};
    // Builds from the fields set above, so mode, parent and button list have to be in place first.
    setup->InitFromController();
    auto buttons = setup->bottomBar->GetComponentsInChildren<UI_StandardButton>();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->standardButtonType, T::Play);
    EXPECT_TRUE(buttons[0]->buttonDef.has_value());
    EXPECT_EQ(buttons[1]->standardButtonType, T::None);
    EXPECT_EQ(buttons[1]->GetComponentInChildren<UI_StandardButtonInfoOverlay>(), nullptr);
    // The middle of a 220 px bar resting on the bottom edge.
    EXPECT_NEAR(buttons[0]->transform()->position().y, 110, 0.01f);
}

TEST_F(FurnitureTest, ThePartsAreBuiltInOrderAlongTheEdges) {
    StandInFurniture furniture;
    furniture.top = {T::Back};
    furniture.bottom = {T::Play, T::Shop};
    RegisterStandInScreen("scene_a", furniture);
    OpenFirstScreen("scene_a");
    auto* root = FindObject("Screen")->transform();
    std::vector<std::string> names;
    for (auto* c : root->children()) names.push_back(c->gameObject()->name);
    // Sibling order decides what lies in front. The popup container comes last so that popups
    // cover the bars and panels.
    EXPECT_EQ(names, std::vector<std::string>({"GenericBackground", "UILoader", "GenericBottomBar", "GenericTopBar",
                                               "LogPanel", "InternetTestPanel", "PopupContainer"}));
    eng::Rect top = eng::AsRect(FindObject("Screen/GenericTopBar"))->screenRect();
    eng::Rect bottom = eng::AsRect(FindObject("Screen/GenericBottomBar"))->screenRect();
    EXPECT_FLOAT_EQ(top.yMax(), 1920);
    EXPECT_FLOAT_EQ(top.height, 220);
    EXPECT_FLOAT_EQ(top.width, 1080);
    EXPECT_FLOAT_EQ(bottom.y, 0);
    EXPECT_FLOAT_EQ(bottom.height, 220);
    EXPECT_EQ(Screen()->genericUI->topBar->titleText->text, "scene_a");
    EXPECT_FALSE(FindObject("Screen/GenericTopBar/Marker0"));  // markers are switched off once used
    // Button objects are named after their type, which lets a path reach them.
    EXPECT_NE(FindObject("Screen/GenericTopBar/Button_Back/TextOverlay"), nullptr);
    EXPECT_EQ(FindObject("Screen/GenericTopBar/Button_Back/TextOverlay")->GetComponent<eng::Text>()->text, "Back");
}

TEST_F(FurnitureTest, NoBorderAndVipChooseTheFrameArtAndKeepTheButtons) {
    UI_GenericSetup* setup = MakeSetup({T::Back}, Layout::LeftToRight);
    setup->topBarMode = UI_GenericSetup::TopBarMode::NoBorder;
    // The mode is read while building, so a change takes effect only after another init.
    setup->InitFromController();
    EXPECT_FALSE(setup->topBar->innerGO->activeSelf());
    EXPECT_FALSE(setup->topBar->innerGO_VIP->activeSelf());
    EXPECT_EQ(BarButtons(setup).size(), 1u);

    GameVars::totalValueToDateInUSD = 25;  // past the VIP threshold
    setup->topBarMode = UI_GenericSetup::TopBarMode::Visible;
    setup->InitFromController();
    EXPECT_FALSE(setup->topBar->innerGO->activeSelf());
    // The VIP frame replaces the normal one instead of being added to it.
    EXPECT_TRUE(setup->topBar->innerGO_VIP->activeSelf());
    EXPECT_EQ(eng::FindObjectsOfType<UI_GenericTopBar>().size(), 1u);  // rebuilt, not added
}

// Calls by type reach both Play buttons, so one PressButton runs the subscription twice. The
// counts below rise by two each time.
TEST_F(FurnitureTest, ButtonServicesActOnEveryButtonOfTheType) {
    UI_GenericSetup* setup = MakeSetup({T::Back, T::Play, T::Play}, Layout::LeftToRight);
    int played = 0;
    setup->SubscribeToButton(T::Play, [&] { ++played; });
    setup->PressButton(T::Play, false);
    EXPECT_EQ(played, 2);

    setup->SetButtonTextIfExists(T::Back, "Return");
    EXPECT_EQ(BarButtons(setup)[0]->GetComponentInChildren<eng::Text>()->text, "Return");

    setup->SetButtonActive(T::Play, false);
    EXPECT_EQ(BarButtons(setup).size(), 1u);
    // The second argument says whether hidden buttons count. Both Play buttons are hidden now, so
    // only the call with true finds one, and the same holds for the press below.
    EXPECT_EQ(setup->GetButtoner(T::Play, false), nullptr);
    EXPECT_NE(setup->GetButtoner(T::Play, true), nullptr);
    setup->PressButton(T::Play, true);
    EXPECT_EQ(played, 4);
    setup->ShowAllButtons(false);
    EXPECT_TRUE(BarButtons(setup).empty());
    setup->ShowAllButtons(true);
    // Showing all brings back the Play buttons too, although they were first hidden one type at a
    // time.
    EXPECT_EQ(BarButtons(setup).size(), 3u);

    // The hooks survive a rebuild.
    setup->InitFromController();
    setup->PressButton(T::Play, false);
    // Subscriptions belong to the setup and its button types, not to the button objects, so the
    // two new Play buttons run the hook as well: 4 + 2 = 6.
    EXPECT_EQ(played, 6);
}

TEST_F(FurnitureTest, HighlightsAreAddedOnEveryVisibleButtonOfTheType) {
    UI_GenericSetup* setup = MakeSetup({T::BingoBox, T::Play, T::BingoBox}, Layout::LeftToRight);
    setup->AddHighlightedButtonOverlay(T::Play);
    EXPECT_NE(BarButtons(setup)[1]->transform()->Find("HighlightOverlay"), nullptr);
    EXPECT_EQ(BarButtons(setup)[0]->transform()->Find("HighlightOverlay"), nullptr);
    // In this setup the W key adds a highlight to the BingoBox buttons. The key is queued and
    // takes effect in a following frame.
    eng::Input::QueueKeyPress(eng::KeyCode::W);
    RunFrames(1);
    eng::Input::QueueKeyPress(eng::KeyCode::W);
    RunFrames(2);
    for (int i : {0, 2}) {
        int marks = 0;
        for (auto* c : BarButtons(setup)[static_cast<size_t>(i)]->transform()->children())
            marks += c->gameObject()->name == "HighlightOverlay";
        EXPECT_EQ(marks, 2);  // one more per press
    }
}

TEST_F(FurnitureTest, TheSpinnerStaysInFrontAndTheLoadingPanelIsOne) {
    UI_GenericSetup* setup = MakeSetup({}, Layout::LeftToRight);
    auto* container = setup->popupContainerGO->transform();
    setup->ShowSpinner(true);
    setup->AddYesNoPopup("Sure?", [](UI_DialogResult) {});
    EXPECT_EQ(container->children().back()->gameObject()->name, "AreYouSurePopup");
    // The popup added after the spinner lies over it. Asking for the spinner again brings the
    // existing one to the front instead of making another.
    setup->ShowSpinner(true);
    EXPECT_EQ(container->children().back()->gameObject()->name, "Spinner");
    EXPECT_EQ(eng::FindObjectsOfType<UI_GenericSpinner>().size(), 1u);
    setup->CloseSpinner();
    // Removal shows only after a frame has passed.
    RunFrames(1);
    EXPECT_EQ(eng::FindObjectOfType<UI_GenericSpinner>(), nullptr);

    setup->ShowLoadingPanel(true);
    setup->ShowLoadingPanel(true);
    // The popup and one loading panel: the second call reused the panel that was already there.
    EXPECT_EQ(container->childCount(), 2);
    setup->ShowLoadingPanel(false);
    RunFrames(1);
    EXPECT_EQ(container->childCount(), 1);
}

namespace {
// What one press did, in order.
struct PressCase {
    T type;
    bool overrideSet;
    bool overrideCleared;
    // First whatever the callbacks recorded, in the order they ran, then the overlays, screens and
    // popup found after the press.
    std::vector<std::string> outcome;
};
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << ToString(c.type) << (c.overrideSet ? " with override" : "") << (c.overrideCleared ? " cleared" : "");
}
class PressChainTest : public FurnitureTest, public ::testing::WithParamInterface<PressCase> {};
}  // namespace

// A subscription is attached in every case but should run only when nothing else applies. The rows
// give each type a different set of targets, and the recorded outcome shows which target won.
TEST_P(PressChainTest, APressRunsTheFirstThingThatApplies) {
    const PressCase& c = GetParam();
    ChangeRows([](auto& rows) {
        Row(rows, T::Shop) = {T::Shop, "Shop", "standardButton_Shop", "", "", "scene_b", "", true};
        // Names both an overlay and a screen, to show that the overlay wins and the screen is not
        // requested.
        Row(rows, T::Settings) = {
            T::Settings, "Settings", "standardButton_Settings", "", "scene_test_overlay", "scene_b", "", true};
        Row(rows, T::Help) = {T::Help, "Help", "standardButton_Help", "testPopup", "", "", "", false};
        Row(rows, T::Play) = {T::Play, "Play", "standardButton_Play", "", "", "", "", false};
    });
    eng::PrefabRegistry::Register({"testPopup", [] {
                                       auto* go = eng::GameObject::Create("TestPopup");
                                       go->AddComponent<eng::RectTransform>();
                                       go->AddComponent<UI_StandardPopup>();
                                       return go;
                                   }});
    StandInFurniture furniture;
    furniture.top = {T::Back, T::Shop, T::Settings, T::Help, T::Play};
    RegisterStandInScreen("scene_a", furniture);
    RegisterStandInScreen("scene_b");
    RegisterStandInOverlay("scene_test_overlay");
    OpenFirstScreen("scene_a");
    // Puts a screen behind the current one for Back to return to. It enters screenList only when
    // requested, so an overridden press leaves that list empty.
    GlobalUIController::PushScreenName("scene_b");

    std::vector<std::string> outcome;
    UI_StandardButton::specialButtonPressedHook = [&](const std::string& id) { outcome.push_back("event " + id); };
    UI_GenericSetup* setup = Screen()->genericUI.Get();
    setup->helpPageType = HelpPageType::Shop;
    setup->SubscribeToButton(c.type, [&] { outcome.push_back("subscribed"); });
    if (c.overrideSet) setup->SetButtonOverride(c.type, [&] { outcome.push_back("override"); });
    if (c.overrideCleared) setup->ClearButtonOverride(c.type);
    // Without an override, or after it is cleared, the setup hands back an empty function.
    EXPECT_EQ(static_cast<bool>(setup->GetButtonOverride(c.type)), c.overrideSet && !c.overrideCleared);

    setup->PressButton(c.type, false);
    // Holds for all cases: the setup's help page is handed on even when an override takes the
    // press.
    EXPECT_EQ(ScreenTransfer::helpPage, HelpPageType::Shop);
    for (auto& name : GlobalUIController::overlayStack) outcome.push_back("overlay " + name);
    for (auto& name : GlobalUIController::screenList) outcome.push_back("screen " + name);
    if (eng::FindObjectOfType<UI_StandardPopup>()) outcome.push_back("popup");
    EXPECT_EQ(outcome, c.outcome);
}

// An override comes before everything, even the pop that Back does, and suppresses the event too.
// Once cleared, the row's own action returns. Rows whose last field is true send their event
// before opening the overlay or screen.
INSTANTIATE_TEST_SUITE_P(
    Rows, PressChainTest,
    ::testing::Values(PressCase{T::Shop, true, false, {"override"}},
                      PressCase{T::Shop, true, true, {"event Shop", "screen scene_b"}},
                      PressCase{T::Settings, false, false, {"event Settings", "overlay scene_test_overlay"}},
                      PressCase{T::Help, false, false, {"popup"}}, PressCase{T::Play, false, false, {"subscribed"}},
                      PressCase{T::Back, false, false, {"screen scene_b"}},  // the back element pops the stack
                      PressCase{T::Back, true, false, {"override"}}));

TEST_F(FurnitureTest, APressWithNothingAboveOrNoContainerLogsAndShowsNothing) {
    ChangeRows([](auto& rows) {
        Row(rows, T::Settings).popupSceneName = "scene_test_overlay";
        Row(rows, T::Help).popupSceneName = "";  // the authored help overlay would come first
        Row(rows, T::Help).popupPrefab = "genericSpinnerPopup";
    });
    // The last argument leaves out the popup container, and no screen was opened, so neither the
    // overlay nor the popup has a place to go.
    UI_GenericSetup* setup = MakeSetup({T::Settings, T::Help}, Layout::LeftToRight, false);
    setup->PressButton(T::Settings, false);
    EXPECT_TRUE(eng::Log::Contains("GeneratePopupScene cant find base"));
    EXPECT_TRUE(GlobalUIController::overlayStack.empty());
    setup->PressButton(T::Help, false);
    EXPECT_TRUE(eng::Log::Contains("No Popup Container Found"));
    EXPECT_EQ(eng::FindObjectOfType<UI_GenericSpinner>(), nullptr);

    // A standard button without a setup does not fail either.
    auto* loose = eng::Instantiate(eng::PrefabRegistry::Get("standardButton_Play"));
    // There is nothing to compare: the check is that the call returns.
    loose->GetComponent<UI_StandardButton>()->ButtonPressed();
}

TEST_F(FurnitureTest, BadgesShowTheCountOrABangAndWriteOnlyOnChange) {
    std::map<T, int> waiting;
    // Looking up an absent type in the map gives 0, so other buttons have nothing waiting.
    UI_StandardButtonInfoOverlay::waitingCountByButton = [&](T t) { return waiting[t]; };
    UI_GenericSetup* setup = MakeSetup({T::Awards}, Layout::LeftToRight);
    // The flag includes inactive objects, as a badge may be hidden when nothing is waiting.
    auto* badge = BarButtons(setup)[0]->GetComponentInChildren<UI_StandardButtonInfoOverlay>(true);
    ASSERT_NE(badge, nullptr);
    RunFrames(1);
    EXPECT_FALSE(badge->innerGO->activeSelf());

    waiting[T::Awards] = 3;
    RunFrames(1);
    EXPECT_TRUE(badge->innerGO->activeSelf());
    EXPECT_EQ(badge->infoText->text, "3");
    // Overwritten by hand so that any rewrite in the next frame would be seen.
    badge->infoText->text = "unchanged";
    RunFrames(1);
    EXPECT_EQ(badge->infoText->text, "unchanged");  // same count: not rewritten

    waiting[T::Awards] = 10;
    RunFrames(1);
    // A count of 10 is shown as a mark instead of a number.
    EXPECT_EQ(badge->infoText->text, "!");
    waiting[T::Awards] = 0;
    RunFrames(1);
    EXPECT_FALSE(badge->innerGO->activeSelf());
}

TEST_F(FurnitureTest, ACategoryBadgeCountsTheSumOfItsCategories) {
    // Chests count 2 and anything else 5, so the two categories add up to 7.
    UI_StandardButtonInfoOverlay::waitingCountByCategory = [](const std::string& c) { return c == "chests" ? 2 : 5; };
    auto* root = eng::GameObject::Create("Screen");
    root->AddComponent<eng::Canvas>();
    auto* holderGO = eng::GameObject::Create("Holder", root->transform());
    holderGO->AddComponent<eng::RectTransform>();
    holderGO->AddComponent<StandardInfoOverlayHolder>()->itemsToCheck = {"chests", "gifts"};
    // The test adds only the holder, which creates the badge itself once frames run.
    RunFrames(2);
    auto* badge = holderGO->GetComponentInChildren<UI_StandardButtonInfoOverlay>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->state, 2);
    EXPECT_EQ(badge->infoText->text, "7");
}

// The page is set inside the scope, so it is known when the setup wakes. It is handed on as the
// scope closes, before any frame.
TEST_F(FurnitureTest, TheHelpPageIsHandedOnWhenTheSetupWakes) {
    {
        eng::ConstructionScope scope;
        auto* root = eng::GameObject::Create("Screen");
        root->AddComponent<eng::Canvas>();
        root->AddComponent<UI_GenericSetup>()->helpPageType = HelpPageType::Islands;
    }
    EXPECT_EQ(ScreenTransfer::helpPage, HelpPageType::Islands);
    RunFrames(1);  // not built by a screen: it builds itself when it starts
    EXPECT_NE(FindObject("Screen/GenericBackground"), nullptr);
    EXPECT_NE(FindObject("Screen/LogPanel"), nullptr);
}

TEST_F(FurnitureTest, ExistingPopupsMoveInAndOutOfTheContainer) {
    UI_GenericSetup* setup = MakeSetup();
    auto* popup = eng::GameObject::Create("OwnPopup");
    // Starts with an offset of 30 and a size 10 px short, so that filling the container exactly
    // shows the popup was refitted.
    eng::AsRect(popup->AddComponent<eng::RectTransform>())->Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 30}, {-10, -10});
    setup->ParentExistingPopupGO(popup, true);
    EXPECT_EQ(popup->transform()->parent(), setup->popupContainerGO->transform());
    eng::Rect r = eng::AsRect(popup)->screenRect();
    EXPECT_FLOAT_EQ(r.width, 1080);
    EXPECT_FLOAT_EQ(r.x, 0);
    setup->UnparentExistingPopupGO(popup);
    // Taken out, the popup returns to the root of the scene and is not destroyed.
    EXPECT_EQ(popup->transform()->parent(), nullptr);
}

TEST_F(FurnitureTest, AScreenCanPlaceTemplatesAndComeBackToTheOrigin) {
    auto* go = eng::GameObject::Create("Screen");
    go->transform()->localPosition = {3, 4, 5};
    auto* screen = go->AddComponent<TestScreen>();
    auto* parent = eng::GameObject::Create("Holder")->transform();
    parent->localPosition = {100, 0, 0};
    eng::GameObject* made = screen->GenerateMonoPrefab(eng::PrefabRegistry::Get("genericSpinnerPopup"), parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), parent);
    // The copy sits at its parent's origin, so in the world it is at x = 100 like the holder.
    EXPECT_EQ(made->transform()->localPosition, eng::Vector3::zero());
    // Moves the screen to the origin and returns the position it had before.
    EXPECT_EQ(screen->ResetPosition(), eng::Vector3(3, 4, 5));
    EXPECT_EQ(go->transform()->position(), eng::Vector3::zero());
}
