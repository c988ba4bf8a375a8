/*
 * Taps buttons, tab groups and overlay panels on a live canvas and checks what they play, colour,
 * block and call back. Animation presets are first registered by name in a definition library, and
 * buttons, tabs and panels refer to them through fields set on the component. A case then taps
 * through the UI, steps simulated frames to let animations run or end, and reads scale, alpha,
 * colour, callback counts and the last one-shot sound. The presets write plain constants or
 * straight ramps, so a value read back tells which preset played and how far it got.
 */
#include "foundation/audio/AudioSys.h"
#include "foundation/ui/Buttoner.h"
#include "foundation/ui/GuiSkinDB.h"
#include "foundation/ui/Overlayer.h"
#include "foundation/ui/TabButtoner.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/TestWorld.h"

using namespace eng;
using C = Animer_PresetCommand::Command;

namespace {

// A preset of one command that sets a property at once when played and holds it for `time`.
Animer_Preset* SetPreset(const std::string& name, C command, float value, float time) {
    // The curve runs from 0 to 1 and totalTime stretches it over real seconds. A constant curve in
    // Overwrite mode leaves the same value from start to end, so a test can read it right after
    // the preset starts.
    Animer_PresetCommand cmd;
    cmd.command = command;
    cmd.curve = AnimationCurve::Constant(0, 1, value);
    cmd.curveMode = Animer_PresetCommand::CurveMode::Overwrite;
    cmd.totalTime = time;
    Animer_Preset p;
    p.animStreams = {{"s", {cmd}}};
    return DefLibrary<Animer_Preset>::Add(name, p);
}

// Registers a straight alpha ramp. Curve time is a fraction of `time`: a 0 to 1 fade of 0.5 s
// stands at 0.5 after 0.25 s.
Animer_Preset* FadePreset(const std::string& name, float from, float to, float time) {
    Animer_PresetCommand cmd;
    cmd.command = C::CanvasGroupAlpha;
    cmd.curve = AnimationCurve::Linear(0, from, 1, to);
    cmd.curveMode = Animer_PresetCommand::CurveMode::Overwrite;
    cmd.totalTime = time;
    Animer_Preset p;
    p.animStreams = {{"fade", {cmd}}};
    return DefLibrary<Animer_Preset>::Add(name, p);
}

class ButtonerTest : public TestWorld {
protected:
    GameObject* canvas = nullptr;
    ButtonerDef* def = nullptr;

    // The base world must be up before the canvas is created in it. The definition is registered
    // anew for each test, so changes made through `def` start from these values.
    void SetUp() override {
        TestWorld::SetUp();
        canvas = GameObject::Create("Screen");
        canvas->AddComponent<Canvas>();
        ButtonerDef d;
        // The click preset lasts 0.5 s, which is why the tests wait 0.6 s before a tap that has to
        // be accepted. Nothing scales the button back, so 0.9 stays readable after the end.
        d.anim_clicked = SetPreset("Test_Click", C::ScaleX, 0.9f, 0.5f);
        d.skinType_BG = "GuiSkinType_ButtonBG";
        def = DefLibrary<ButtonerDef>::Add("Test_ButtonDef", d);
    }
    // A button as a screen builder makes it: a background image with its skin item and the button.
    Buttoner* MakeButton(const std::string& name, Vector2 pos, Color bg = Color(1, 0, 0)) {
        // Objects made inside the scope wake when it closes, so the button finds its definition
        // and skin item already set.
        ConstructionScope scope;
        auto* go = GameObject::Create(name, canvas->transform());
        auto* img = go->AddComponent<Image>();
        img->color = bg;
        AsRect(go)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, {200, 100});
        auto* b = go->AddComponent<Buttoner>();
        // The definition goes in before the skin item is set up, because the skin slot comes from
        // its skinType_BG.
        b->buttonDef = def;
        b->SetBGSkinImageItem();
        return b;
    }
    // Returns the player used for the latest one-shot sound, or null when there is no audio system
    // or no one-shot has played yet. The audio system keeps ownership of the player.
    static AudioSysPlayer* LastOneShot() {
        auto* sys = AudioSys::instance();
        if (!sys || sys->currentOneShotSource < 0) return nullptr;
        return sys->oneShot_audioPlayers[static_cast<size_t>(sys->currentOneShotSource)].get();
    }
};

}  // namespace

// The first tap marks the button as being clicked until its click animation ends, and taps in
// between do not reach the callback. The order within one tap is checked by looking for a sound
// from inside the callback.
TEST_F(ButtonerTest, ASecondTapDuringTheClickIsIgnoredAndTheCallbackComesFirst) {
    auto* b = MakeButton("Play", {0, 0});
    int calls = 0;
    // Starts true so that the later false proves the callback ran and found no sound yet.
    bool soundBeforeCallback = true;
    b->clickedCallback = [&] {
        ++calls;
        soundBeforeCallback = LastOneShot() != nullptr;
    };
    RunFrames(1);
    EXPECT_TRUE(Click("Screen/Play"));
    // The tap still lands on the button, so Click returns true, but the count stays at 1 because
    // the first click is running.
    EXPECT_TRUE(Click("Screen/Play"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(soundBeforeCallback);
    ASSERT_NE(LastOneShot(), nullptr);
    EXPECT_EQ(LastOneShot()->audioDef->id, "genericButtonSound");
    EXPECT_FLOAT_EQ(b->transform()->localScale.x, 0.9f);  // the click animation plays

    Time::SetTimeScale(0);  // a paused time scale holds the click animation
    RunFrames(60);
    EXPECT_TRUE(b->isBeingClicked);
    Time::SetTimeScale(1);
    // With time moving again, 0.6 s outlasts the 0.5 s click preset and frees the button for the
    // next tap.
    RunSeconds(0.6f);
    EXPECT_FALSE(b->isBeingClicked);
    Click("Screen/Play");
    EXPECT_EQ(calls, 2);

    // The int callback wins over the plain one.
    int got = -1;
    b->AddButton([&](int v) { got = v; }, 7);
    // The tap just made holds the button for 0.5 s. Without this wait the next tap would be
    // dropped and `got` would stay -1.
    RunSeconds(0.6f);
    Click("Screen/Play");
    EXPECT_EQ(got, 7);
    EXPECT_EQ(calls, 2);
}

// A button pressed before its first frame (input comes before Start in a frame) still ends its
// press and takes the next tap.
TEST_F(ButtonerTest, APressBeforeTheFirstFrameEndsAndTheNextTapIsTaken) {
    auto* b = MakeButton("Play", {0, 0});
    int calls = 0;
    b->clickedCallback = [&] { ++calls; };
    // No frame has run since the button was built, so this tap arrives before its Start. The
    // callback still runs at once.
    EXPECT_TRUE(Click("Screen/Play"));
    EXPECT_EQ(calls, 1);
    RunSeconds(0.6f);
    EXPECT_FALSE(b->isBeingClicked);
    EXPECT_FLOAT_EQ(b->transform()->localScale.x, 0.9f) << "the click animation played";
    Click("Screen/Play");
    EXPECT_EQ(calls, 2);
}

// Greying changes only the look and interactability only the taps; the combined setter changes
// both. Waits between accepted taps keep the click lock from being mistaken for a disabled button.
TEST_F(ButtonerTest, GreyingAndInteractableAreIndependent) {
    auto* b = MakeButton("Ok", {0, 0}, Color(1, 0, 0));
    auto* img = b->GetComponent<Image>();
    EXPECT_EQ(img->sprite, "button_bg");  // the definition's skin slot from the global skin
    int calls = 0;
    b->clickedCallback = [&] { ++calls; };
    RunFrames(1);
    img->color = Color(0, 0, 1);  // a later change is not what un-greying restores

    b->SetGrey();
    EXPECT_EQ(img->color, Color(142 / 255.0f, 142 / 255.0f, 142 / 255.0f, 1));
    Click("Screen/Ok");
    EXPECT_EQ(calls, 1);  // greying alone does not block taps
    b->RevertGrey();
    // Red is the colour the button was built with. The blue written after the first frame is lost
    // when greying overwrites it.
    EXPECT_EQ(img->color, Color(1, 0, 0));

    // Lets the click made while grey end, so that the refused tap below can only be due to
    // interactability.
    RunSeconds(0.6f);
    b->SetInteractable_IgnoreGrey(false);
    Click("Screen/Ok");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(img->color, Color(1, 0, 0));

    b->SetInteractableAndNotGreyed(true);
    Click("Screen/Ok");
    EXPECT_EQ(calls, 2);
    RunSeconds(0.6f);
    b->SetInteractableAndNotGreyed(false);
    EXPECT_EQ(img->color, Color(142 / 255.0f, 142 / 255.0f, 142 / 255.0f, 1));
    Click("Screen/Ok");
    EXPECT_EQ(calls, 2);
    // Written directly to separate the two conditions: the button is interactable again, yet a
    // false isShowing alone is enough to refuse the tap.
    b->isInteractable = true;
    b->isShowing = false;
    Click("Screen/Ok");
    EXPECT_EQ(calls, 2);
}

// The highlight writes the y scale and the click the x scale, so each can be read without the
// other disturbing it.
TEST_F(ButtonerTest, HighlightLoopsBetweenClicksAndRestartsAfterOne) {
    def->anim_highlight = SetPreset("Test_Highlight", C::ScaleY, 1.2f, 0.25f);
    auto* b = MakeButton("Glow", {0, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(b->transform()->localScale.y, 1.2f);
    // Put back by hand so that a highlight that is still playing would show up by writing 1.2
    // again.
    b->transform()->localScale.y = 1;
    Click("Screen/Glow");
    // Ten frames at 60 a second take about 0.17 s, well inside the 0.5 s click.
    RunFrames(10);
    EXPECT_FLOAT_EQ(b->transform()->localScale.y, 1);  // stands still while clicking
    // Together with the ten frames this passes the end of the click, after which the loop plays
    // again.
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(b->transform()->localScale.y, 1.2f);  // restarted from its start
    def->anim_highlight = DefRef<Animer_Preset>();
}

// The selected preset scales x to 2 and the deselected one to 0.5, so after a reset to 1 each
// tab's scale tells which animation it played, or that it played none. The presets take effect at
// once, so no frames are run between steps.
TEST_F(ButtonerTest, TabGroupSelectsDeselectsAndCallsBackOnEveryTap) {
    SetPreset("Test_TabOn", C::ScaleX, 2, 0.1f);
    SetPreset("Test_TabOff", C::ScaleX, 0.5f, 0.1f);
    std::vector<TabButtoner*> tabs;
    std::vector<GameObject*> panels;
    for (int i = 0; i < 3; ++i) {
        ConstructionScope scope;
        auto* go = GameObject::Create("Tab" + std::to_string(i), canvas->transform());
        go->AddComponent<Image>();
        // Centres lie at -300, 0 and 300 and each tab is 200 wide, which leaves 100 px gaps, so a
        // tap hits one tab only.
        AsRect(go)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-300.0f + 300 * i, 0}, {200, 100});
        auto* t = go->AddComponent<TabButtoner>();
        // The group number ties the tabs to the static group calls, and the index is what those
        // calls use to pick a tab.
        t->tabGroup = 7;
        t->inGroupIndex = i;
        t->anim_selected = "Test_TabOn";
        t->anim_deselected = "Test_TabOff";
        panels.push_back(GameObject::Create("Panel" + std::to_string(i), canvas->transform()));
        t->linkedPanelGO = panels.back();
        tabs.push_back(t);
    }
    tabs[2]->reorderInHierarchy = true;
    std::vector<int> calls;
    TabButtoner::SetGroupClickedCallback(7, [&](TabButtoner* t) { calls.push_back(t->inGroupIndex); });
    auto scales = [&] {
        std::vector<float> s;
        for (auto* t : tabs) s.push_back(t->transform()->localScale.x);
        return s;
    };
    // Needed before a step that checks which tabs animate, as a scale left from an earlier step
    // would look like a new animation.
    auto resetScales = [&] {
        for (auto* t : tabs) t->transform()->localScale.x = 1;
    };

    // On the first selection no tab has been set yet, so tabs 1 and 2 play their deselected
    // animation as well. The group callback runs for tab 0.
    TabButtoner::InitGroupAndSetTab(7, 0);
    EXPECT_EQ(scales(), (std::vector<float>{2, 0.5f, 0.5f}));  // every tab animates
    EXPECT_EQ(calls, (std::vector<int>{0}));

    resetScales();
    // Only the tabs that change state animate: tab 0 goes off, tab 1 goes on. The linked panels
    // follow the selection.
    Click("Screen/Tab1");
    EXPECT_EQ(scales(), (std::vector<float>{0.5f, 2, 1}));  // tab 2 was deselected already
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
    EXPECT_FALSE(panels[0]->activeSelf());
    EXPECT_TRUE(panels[1]->activeSelf());
    EXPECT_FALSE(panels[2]->activeSelf());
    EXPECT_EQ(LastOneShot()->audioDef->id, "genericTabButtonSound");

    resetScales();
    Click("Screen/Tab1");  // the selected tab: sound and callback again, no animation
    EXPECT_EQ(scales(), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 1}));

    // An index without a tab plays the deselected preset on all three, even on tabs that were
    // already off.
    TabButtoner::InitGroupAndSetTab(7, 5);  // no such tab: all deselected, no callback
    EXPECT_EQ(scales(), (std::vector<float>{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(calls.size(), 3u);

    TabButtoner::SetSelectedTabButDontCallBack(7, 2);
    EXPECT_EQ(tabs[2]->state, TabButtoner::State::Selected);
    // The canvas holds three tabs and three panels in turn, so tab 2 starts at index 4 of 6. Its
    // reorderInHierarchy flag moves it to the last place, 5, on selection.
    EXPECT_EQ(tabs[2]->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
    EXPECT_EQ(calls.size(), 3u);

    // An unclickable group ignores the tap altogether: no callback and no change of selection.
    TabButtoner::SetGroupClickable(7, false);
    Click("Screen/Tab0");
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(tabs[0]->state, TabButtoner::State::Deselected);
}

// The panel covers a button, and whether a tap reaches that button shows if the panel blocks. One
// counter is shared by all the completion callbacks, so it also shows which calls report nothing.
TEST_F(ButtonerTest, OverlayerBlocksTouchesOnlyWhileShownAndReportsEachFinishedDisappear) {
    auto* under = MakeButton("Under", {0, 0});
    int taps = 0;
    under->clickedCallback = [&] { ++taps; };
    FadePreset("Test_Appear", 0, 1, 0.5f);
    FadePreset("Test_Disappear", 1, 0, 0.5f);
    // Declared outside the block because the panel is used after the scope closes, by which time
    // its objects have woken with both preset names set.
    Overlayer* panel;
    {
        ConstructionScope scope;
        auto* go = GameObject::Create("Panel", canvas->transform());
        go->AddComponent<Image>();
        // Created after the button and stretched over the canvas, so the panel lies in front of
        // it.
        AsRect(go)->Stretch();
        go->AddComponent<CanvasGroup>();
        panel = go->AddComponent<Overlayer>();
        panel->anim_appear = "Test_Appear";
        panel->anim_disappear = "Test_Disappear";
    }
    // Reports whether a tap on the covered button ran its callback. The wait comes first and moves
    // panel animations on by 0.6 s too, so check a half-way alpha before calling this.
    auto tapUnder = [&] {
        RunSeconds(0.6f);  // let the button's own click animation end
        int before = taps;
        ui::Click(under->gameObject());
        return taps > before;
    };
    EXPECT_FALSE(tapUnder());  // before InitFromController the panel is inert and its group blocks

    panel->InitFromController(false, true);
    auto* group = panel->GetComponent<CanvasGroup>();
    EXPECT_EQ(group->alpha, 0);
    EXPECT_TRUE(tapUnder());

    int done = 0;
    panel->Show(true, false, [&](bool) { ++done; });
    // One frame of 0.25 s is half of the 0.5 s fade, hence alpha 0.5.
    RunFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_FALSE(tapUnder());

    panel->Show(false, false, [&](bool shown) {
        EXPECT_FALSE(shown);
        ++done;
    });
    RunSeconds(0.6f);
    // The appear had time to finish during tapUnder without adding to the count, so this 1 comes
    // from the disappear alone.
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    RunSeconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(tapUnder());

    panel->Show(false, false, [&](bool) { ++done; });  // already hidden: nothing plays
    RunSeconds(1);
    EXPECT_EQ(done, 1);

    panel->Show(true, true, nullptr);
    RunFrames(1);
    EXPECT_FALSE(tapUnder());
    panel->Show(false, true, [&](bool) { ++done; });  // immediate: alpha 0 now, never a callback
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(ui::IsClickable(under->gameObject()));  // blocking stops from the next frame
    RunFrames(1);
    EXPECT_TRUE(ui::IsClickable(under->gameObject()));
    RunSeconds(1);
    // The immediate hide left its callback uncalled, so the count is still that of the one
    // animated disappear.
    EXPECT_EQ(done, 1);

    Time::SetTimeScale(0);
    panel->Show(true, false, nullptr);
    RunFrames(30);
    EXPECT_EQ(group->alpha, 0);  // frozen with the time scale
    Time::SetTimeScale(1);
}

TEST_F(ButtonerTest, OptionalButtonTogglesThePanel) {
    auto* toggle = MakeButton("Toggle", {0, 600});
    FadePreset("Test_Appear", 0, 1, 0.1f);
    FadePreset("Test_Disappear", 1, 0, 0.1f);
    // Built without a construction scope, so the preset names and the button are set after the
    // component was added. They must be in place before InitFromController.
    auto* go = GameObject::Create("Panel", canvas->transform());
    go->AddComponent<CanvasGroup>();
    auto* panel = go->AddComponent<Overlayer>();
    panel->anim_appear = "Test_Appear";
    panel->anim_disappear = "Test_Disappear";
    panel->optionalButton = toggle;
    // Starts hidden, so the first tap shows the panel and the second hides it.
    panel->InitFromController(false, true);
    RunFrames(1);
    Click("Screen/Toggle");
    EXPECT_TRUE(panel->isShowing);
    // The toggle button ignores taps during its own 0.5 s click; the 0.1 s fade is over long
    // before.
    RunSeconds(0.6f);
    Click("Screen/Toggle");
    EXPECT_FALSE(panel->isShowing);
}

// The bad names are put in before the button is made, so building, starting and clicking all meet
// them.
TEST_F(ButtonerTest, MissingPresetSoundAndSkinLogAndTheButtonKeepsWorking) {
    def->anim_clicked = "Anim_NoSuchClick";
    def->clickedAudioDef = "NoSuchSound";
    GuiSkinDB::Get()->globalSkin = "GuiSkin_NoSuchSkin";
    auto* b = MakeButton("Plain", {0, 0});
    int calls = 0;
    b->clickedCallback = [&] { ++calls; };
    RunFrames(1);
    for (int i = 0; i < 2; ++i) {
        Click("Screen/Plain");
        // One frame is enough here: with no click preset to wait for, the button is free again and
        // both taps count.
        RunFrames(1);
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(LastOneShot()->audioDef->id, "genericButtonSound");  // falls back to the generic sound
    for (const char* missing : {"Anim_NoSuchClick", "NoSuchSound", "GuiSkin_NoSuchSkin"})
        EXPECT_TRUE(Log::Contains(missing)) << missing;
}
