/*
 * Queues touches, mouse presses and pinches over a square area and checks the angle and zoom that
 * come out. Queued input is consumed as frames run, so each test queues a gesture, runs enough
 * frames for it and then reads the offsets. The callback given in SetUp counts its calls and keeps
 * the last values, which shows when the area reports a change and when it stays silent.
 */
#include "progression/UI_PhotoPanZoom.h"

#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

using eng::Input;
using eng::TouchPhase;
using eng::Vector2;

namespace {

// A 400 x 400 area in the middle of the screen, turning up to 30 degrees and zooming up to 20.
class PanZoomTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto* canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::RectTransform>()->Stretch();
        auto* go = eng::GameObject::Create("Area", canvas->transform());
        go->AddComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
        area = go->AddComponent<UI_PhotoPanZoom>();
        // A drag has to cover 10 before it counts; after that, each unit of movement turns by 0.1
        // degrees.
        area->minDragDist = 10;
        area->maxAngleOffset = 30;
        area->maxZoomOffset = 20;
        area->panMultiplier = 0.1f;
        area->zoomMultiplier = 0.1f;
        area->InitFromController([this](Vector2 angle, float zoom) {
            ++calls;
            lastAngle = angle;
            lastZoom = zoom;
        });
        // The centre is read after a frame has run, so that the layout is in place.
        RunFrames(1);
        centre = eng::AsRect(go)->screenCenter();
    }
    // One finger from the centre by the steps, a frame each, then lifted.
    void Drag(std::initializer_list<Vector2> steps) {
        Input::QueueTouch(TouchPhase::Began, centre);
        Vector2 at = centre;
        // Each step is added to the last position, so the steps are relative moves and the touch
        // ends where the final one left it.
        for (Vector2 step : steps) Input::QueueTouch(TouchPhase::Moved, at = at + step);
        Input::QueueTouch(TouchPhase::Ended, at);
        // One frame for each step, one each for the press and the lift, and one to spare.
        RunFrames(static_cast<int>(steps.size()) + 3);
    }

    UI_PhotoPanZoom* area = nullptr;
    Vector2 centre;
    int calls = 0;
    Vector2 lastAngle;
    float lastZoom = 0;
};

TEST_F(PanZoomTest, ADragTurnsByItsLengthTimesTheMultiplierWithinTheLimit) {
    struct Case {
        std::initializer_list<Vector2> steps;
        Vector2 angle;
        int calls;
    };
    // With the multiplier of 0.1, a move of 50 by 20 gives -5 and 2. Two steps of 6 are each too
    // short, but together make 12, hence -1.2 in a single call. Moving -500 would give 50 and -900
    // would give -90, so both are held at the limit of 30.
    const Case cases[] = {
        {{{8, 0}}, {0, 0}, 0},                  // shorter than the minimum: nothing
        {{{50, 20}}, {-5, 2}, 1},               // x turns against the finger, y with it
        {{{6, 0}, {6, 0}}, {-1.2f, 0}, 1},      // short steps add up from where the drag was tested
        {{{-500, 0}, {0, -900}}, {30, -30}, 2}  // a long drag stops at the limit
    };
    for (const Case& c : cases) {
        // The offset carries on from one drag to the next, so it is cleared to give each case its
        // own result.
        area->angleOffset = {};
        calls = 0;
        Drag(c.steps);
        EXPECT_NEAR(area->angleOffset.x, c.angle.x, 1e-4);
        EXPECT_NEAR(area->angleOffset.y, c.angle.y, 1e-4);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(area->isDragging);
    }
    EXPECT_EQ(lastAngle, area->angleOffset);
}

TEST_F(PanZoomTest, ADragThatStartsOutsideTheAreaDoesNothing) {
    Input::QueueTouch(TouchPhase::Began, {1, 1});
    // The finger moves into the area, but where the drag began decides, so nothing turns.
    Input::QueueTouch(TouchPhase::Moved, centre);
    RunFrames(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(PanZoomTest, TheMouseDragsWhenNoFingerIsDown) {
    Input::QueueMouseButton(true, centre);
    Input::QueueMouseButton(true, centre + Vector2{0, 40});
    Input::QueueMouseButton(false, centre + Vector2{0, 40});
    RunFrames(4);
    // 40 upwards times 0.1.
    EXPECT_NEAR(area->angleOffset.y, 4, 1e-4);
    EXPECT_EQ(calls, 1);
}

TEST_F(PanZoomTest, APinchZoomsByTheChangeInDistanceWithinTheLimit) {
    Input::QueuePinch(centre, 100, 150, 1);
    RunFrames(4);
    // The distance grows by 50, and 50 times 0.1 lowers the offset by 5.
    EXPECT_NEAR(area->currentZoomOffset, -5, 1e-4) << "fingers apart zoom in";
    EXPECT_EQ(lastZoom, area->currentZoomOffset);
    EXPECT_FALSE(area->isZooming) << "lifting a finger ends the pinch";
    // The distance shrinks by 290, worth 29, which from -5 would reach 24; the offset stops at 20.
    Input::QueuePinch(centre, 300, 10, 3);
    RunFrames(7);
    EXPECT_EQ(area->currentZoomOffset, 20);
}

TEST_F(PanZoomTest, APinchWhoseFirstFingerIsOutsideDoesNotZoom) {
    // The pinch is centred 400 to the left, while the area ends 200 from its own centre.
    Input::QueuePinch({centre.x - 400, centre.y}, 100, 300, 2);
    RunFrames(6);
    EXPECT_EQ(area->currentZoomOffset, 0);
    EXPECT_EQ(calls, 0);
}

}  // namespace
