/*
 * Checks that UI_ScreenSafeArea turns a safe area in pixels into panel anchors, which are
 * fractions of the screen. The fixture fixes the screen at 1000 by 2000 so that the fractions are
 * easy to work out, and each test adds a panel under one shared canvas.
 */
#include "foundation/ui/UI_ScreenSafeArea.h"

#include "foundation/ui/RectTransformExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class UI_ScreenSafeAreaTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Application::screenWidth = 1000;
        Application::screenHeight = 2000;
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        // These settings are static and outlive the fixture, so they are put back for the tests
        // that follow.
        Application::screenWidth = 1080;
        Application::screenHeight = 1920;
        Application::isEditor = false;
        TestWorld::TearDown();
    }
    RectTransform* Panel() {
        auto* go = GameObject::Create("Panel", canvas->transform());
        auto* rect = go->AddComponent<RectTransform>();
        go->AddComponent<UI_ScreenSafeArea>();
        return rect;
    }
    GameObject* canvas = nullptr;
};

TEST_F(UI_ScreenSafeAreaTest, ThePanelTakesTheSafeAreaByItsAnchors) {
    RectTransform* panel = Panel();
    EXPECT_EQ(panel->anchorMin, (Vector2{0, 0}));  // the whole screen by default
    EXPECT_EQ(panel->anchorMax, (Vector2{1, 1}));
    Application::SetSafeArea(Rect{0, 100, 1000, 1800});
    RunFrames(1);
    // The bottom edge is 100 / 2000 = 0.05 and the top edge is (100 + 1800) / 2000 = 0.95. The
    // area spans the full width, so x stays 0 to 1.
    EXPECT_EQ(panel->anchorMin, (Vector2{0, 0.05f}));
    EXPECT_EQ(panel->anchorMax, (Vector2{1, 0.95f}));
    EXPECT_EQ(panel->GetComponent<UI_ScreenSafeArea>()->LastSafeArea, (Rect{0, 100, 1000, 1800}));
}

TEST_F(UI_ScreenSafeAreaTest, AnUnchangedSafeAreaLeavesTheAnchors) {
    RectTransform* panel = Panel();
    // Anchors set by hand survive because the component writes them again only when the safe area
    // changes.
    panel->SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});  // moved by something else
    RunFrames(3);
    EXPECT_EQ(panel->anchorMin, (Vector2{0.2f, 0.2f}));
    EXPECT_EQ(panel->anchorMax, (Vector2{0.8f, 0.8f}));
}

TEST_F(UI_ScreenSafeAreaTest, TheAuthoringToolSimulatesANotchedPhone) {
    // Set before the panel is made, since the anchors are checked without running a frame.
    Application::isEditor = true;
    RectTransform* panel = Panel();
    EXPECT_NEAR(panel->anchorMin.y, 0.04187192f, 1e-5f);
    EXPECT_NEAR(panel->anchorMax.y, 0.04187192f + 0.9039409f, 1e-5f);
    // The simulation moves only the panel's anchors; the canvas keeps the real screen size.
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetWidth(*AsRect(canvas)), 1000);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetHeight(*AsRect(canvas)), 2000);
}

}  // namespace
