/*
 * Checks a component that moves a perspective-style view until a marker object shows near the
 * bottom-left corner of the screen. Make wires camera, marker and box together, and the fit
 * happens as the objects wake; later frames fit again when the screen size changes. The screen
 * size is static state shared with other tests.
 */
#include "foundation/anim/CameraSizeBodger.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class CameraSizeBodgerTest : public TestWorld {
protected:
    // The landscape test changes the screen size, which would otherwise carry over into whichever
    // test runs next.
    void TearDown() override {
        Application::screenWidth = 1080;
        Application::screenHeight = 1920;
        TestWorld::TearDown();
    }
    CameraSizeBodger* Make() {
        // The camera and marker must be assigned before the component wakes, because the fit uses
        // both.
        ConstructionScope scope;
        auto* camGo = GameObject::Create("Camera");
        camGo->transform()->localPosition = {0, 0, -30};
        auto* cam = camGo->AddComponent<Camera>();
        auto* marker = GameObject::Create("Corner");
        marker->transform()->localPosition = {-4, -6, 0};
        auto* box = GameObject::Create("Box");
        auto* object = marker->AddComponent<CameraSizeBodgerObject>();
        object->cubeGO = box;
        auto* bodger = GameObject::Create("Bodger")->AddComponent<CameraSizeBodger>();
        bodger->cam = cam;
        bodger->testObject = object;
        return bodger;
    }
    // Where the marker shows, in pixels from the bottom-left corner.
    static Vector3 MarkerOnScreen(CameraSizeBodger* b) {
        return b->cam->WorldToScreenPoint(b->testObject->transform()->position());
    }
};

TEST_F(CameraSizeBodgerTest, TheCameraSettlesWithTheMarkerAtTheBottomLeftCorner) {
    CameraSizeBodger* b = Make();
    // No frame has run since Make, so the fit must already be complete here.
    const Vector3 s = MarkerOnScreen(b);
    // Within a step of the corner on the side that decides (the other axis has room to spare).
    EXPECT_TRUE(std::abs(s.x) < 15 || std::abs(s.y) < 15) << s.x << ", " << s.y;
    // Both coordinates negative would put the marker beyond the corner, out of view.
    EXPECT_FALSE(s.x < 0 && s.y < 0);
    EXPECT_FALSE(b->testObject->cubeGO->activeSelf());  // the marker's box is hidden
}

TEST_F(CameraSizeBodgerTest, AScreenOfAnotherShapeIsFramedAgain) {
    CameraSizeBodger* b = Make();
    const float before = b->cam->transform()->position().z;
    Application::screenWidth = 1920;
    Application::screenHeight = 1080;
    // One frame is enough for the new size to be noticed and the camera moved; oldCScreenWidth
    // then holds the size that was last handled.
    RunFrames(1);
    EXPECT_NE(b->cam->transform()->position().z, before);
    EXPECT_EQ(b->oldCScreenWidth, 1920);
}

TEST_F(CameraSizeBodgerTest, TheMarkerBoxSpansMinusToPlusTheMarker) {
    CameraSizeBodger* b = Make();
    GameObject* box = b->testObject->cubeGO.Get();
    b->testObject->ToggleBox();
    EXPECT_FALSE(box->activeSelf());  // set to the state it already has
    RunFrames(1);
    // Twice the marker's position: -4 * 2 and -6 * 2, with z fixed at 1. Centred on the origin,
    // the box reaches from the marker to its mirror point. The negative signs come straight from
    // the position.
    EXPECT_EQ(box->transform()->localScale, (Vector3{-8, -12, 1}));
    EXPECT_EQ(box->transform()->position(), (Vector3{0, 0, 0}));
}

}  // namespace
