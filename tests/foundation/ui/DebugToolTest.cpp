/*
 * Checks the debug overlay and the elements that exist only in some kinds of build. A test sets
 * the build kind first, since objects act on it as they wake, then builds them and reads texts or
 * active flags. The overlay removes itself in a final build; in a development build it refreshes
 * its labels over time and a button steps through its panels.
 */
#include "foundation/ui/DebugTool.h"

#include "foundation/core/CoroutineManager.h"
#include "foundation/core/SKUHelper.h"
#include "foundation/ui/UI_SKULayerBase.h"
#include "platform/engine/Scene.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class DebugToolTest : public TestWorld {
protected:
    // The build kind is static and outlives a test, so the real one is put back for whatever runs
    // next.
    void TearDown() override {
        SKUHelper::SetBuildKind(SKUHelper::BuiltKind());
        TestWorld::TearDown();
    }
    // An overlay with its three labels and two panels, set up before it wakes.
    DebugTool* MakeTool() {
        ConstructionScope scope;
        auto* go = GameObject::Create("DebugTool");
        auto* tool = go->AddComponent<DebugTool>();
        tool->fpsText = GameObject::Create("Fps", go->transform())->AddComponent<Text>();
        tool->resText = GameObject::Create("Res", go->transform())->AddComponent<Text>();
        tool->infoText = GameObject::Create("Info", go->transform())->AddComponent<Text>();
        tool->advancedBox1GO = GameObject::Create("Box1", go->transform());
        tool->advancedBox2GO = GameObject::Create("Box2", go->transform());
        return tool;
    }
};

TEST_F(DebugToolTest, AFinalBuildRemovesTheOverlayWithNoRoutine) {
    SKUHelper::SetBuildKind(SKUHelper::BuildKind::Final);
    // A Ref turns empty when its object is destroyed, so it can be tested after the frame, where a
    // raw pointer would dangle.
    Ref<DebugTool> tool = MakeTool();
    RunFrames(1);
    EXPECT_FALSE(tool);
    EXPECT_EQ(Find("DebugTool"), nullptr);
    EXPECT_FALSE(CoroutineManager::instance);  // nothing was started on the routine host
}

TEST_F(DebugToolTest, ADevelopmentBuildShowsFrameTimeScreenAndBattery) {
    SKUHelper::SetBuildKind(SKUHelper::BuildKind::Development);
    Application::screenWidth = 1080;
    Application::screenHeight = 1920;
    DebugTool* tool = MakeTool();
    EXPECT_EQ(tool->mode, 0);
    EXPECT_FALSE(tool->advancedBox1GO->activeSelf());
    EXPECT_FALSE(tool->advancedBox2GO->activeSelf());
    // Written on waking, before a frame has run. The later refresh adds the value in brackets.
    EXPECT_EQ(tool->infoText->text, "Unknown\n-1");
    RunSeconds(1.05f);  // the first refresh: the smoothed frame time is still catching up
    EXPECT_EQ(tool->fpsText->text, "16.6 ms (60 fps)");
    // Reaches the second refresh, by which time the average has settled at 1/60 s, or 16.7 ms.
    RunSeconds(1.0f);
    EXPECT_EQ(tool->fpsText->text, "16.7 ms (60 fps)");
    EXPECT_EQ(tool->resText->text, "1080/1920");
    EXPECT_EQ(tool->infoText->text, "Unknown\n-1 (-1)");
}

TEST_F(DebugToolTest, TheButtonStepsThroughThePanels) {
    SKUHelper::SetBuildKind(SKUHelper::BuildKind::Development);
    DebugTool* tool = MakeTool();
    struct Step {
        int mode;
        bool box1, box2;
    } steps[] = {{1, true, false}, {2, true, true}, {0, false, false}};
    for (const Step& s : steps) {
        tool->ButtonPressed();
        EXPECT_EQ(tool->mode, s.mode);
        EXPECT_EQ(tool->advancedBox1GO->activeSelf(), s.box1);
        EXPECT_EQ(tool->advancedBox2GO->activeSelf(), s.box2);
    }
}

TEST_F(DebugToolTest, FrameTimeTextFormats) {
    EXPECT_EQ(DebugTool::FrameTimeText(0.02f), "20.0 ms (50 fps)");
    EXPECT_EQ(DebugTool::FrameTimeText(0.0333f), "33.3 ms (30 fps)");
    EXPECT_EQ(DebugTool::ResolutionText(720, 1280), "720/1280");
}

TEST_F(DebugToolTest, BuildKindElementsVanishInTheWrongBuild) {
    struct Case {
        SKUHelper::BuildKind kind;
        // Final and NotFinal elements are opposites. The editor element is off and the mobile one
        // on in both cases.
        bool notFinalKept, finalKept;
    } cases[] = {{SKUHelper::BuildKind::Final, false, true}, {SKUHelper::BuildKind::Development, true, false}};
    for (const Case& c : cases) {
        SKUHelper::SetBuildKind(c.kind);
        auto* notFinal = GameObject::Create("NotFinal");
        notFinal->AddComponent<UI_SKULayer_NotFinal>();
        auto* final = GameObject::Create("Final");
        final->AddComponent<UI_SKULayer_Final>();
        auto* editor = GameObject::Create("Editor");
        editor->AddComponent<UI_SKULayer_Editor>();
        auto* mobile = GameObject::Create("Mobile");
        mobile->AddComponent<UI_SKULayer_Mobile>();
        // Inactive before the first frame is drawn.
        EXPECT_EQ(notFinal->activeSelf(), c.notFinalKept);
        EXPECT_EQ(final->activeSelf(), c.finalKept);
        EXPECT_FALSE(editor->activeSelf());
        EXPECT_TRUE(mobile->activeSelf());
        RunFrames(1);
        EXPECT_EQ(notFinal->activeSelf(), c.notFinalKept);
        // Destroyed at once so the next pass starts without these objects.
        for (auto* go : {notFinal, final, editor, mobile}) DestroyImmediate(go);
    }
}

}  // namespace
