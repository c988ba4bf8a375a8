/*
 * Feeds keys, touches and mouse buttons into queues and checks what the input state reports after
 * frames have run. Queuing changes nothing by itself: a frame takes the events, so a test queues
 * first, then calls RunFrames, then reads the state left by the last frame run. Events for one
 * finger or button are spread over successive frames, while different fingers can share a frame.
 * An engine reset drops both what is queued and what is held.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Engine.h"

#include "tests/support/TestWorld.h"

using namespace eng;

namespace {
// What a behaviour sees of the back key, frame by frame.
struct BackWatcher : Behaviour {
    // Two characters are added per frame: D, H or a dot for down, held or neither, then U or an
    // underscore for released or not. Down is tested first, so H appears only on frames after the
    // press.
    std::string seen;
    void Update() override {
        seen += Input::GetKeyDown(KeyCode::Escape) ? 'D' : Input::GetKey(KeyCode::Escape) ? 'H' : '.';
        seen += Input::GetKeyUp(KeyCode::Escape) ? 'U' : '_';
    }
};
class InputTest : public TestWorld {};
}  // namespace

TEST_F(InputTest, AQueuedPressIsDownForTheNextFrameAndUpOnTheOneAfter) {
    auto* w = GameObject::Create("W")->AddComponent<BackWatcher>();
    RunFrames(1);
    Input::QueueKeyPress(KeyCode::Escape);
    Input::QueueKeyPress(KeyCode::Escape);  // twice between frames counts once
    Input::QueueKeyPress(KeyCode::None);
    EXPECT_EQ(Input::QueuedKeys(), 2u);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // not before the frame takes it
    RunFrames(3);
    // Read in pairs: idle, down, up with the key no longer held, idle. The doubled press gives a
    // single D and does not stretch into a second frame.
    EXPECT_EQ(w->seen, "._D_.U._");
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(InputTest, AnEngineResetForgetsQueuedAndHeldKeys) {
    Input::QueueKeyPress(KeyCode::Escape);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Return is still queued when the reset comes, and Escape is already down, so both kinds of
    // state are covered. The later frame would show Return if the queue had survived.
    Input::QueueKeyPress(KeyCode::Return);
    Engine::Reset();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::QueuedKeys(), 0u);
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
}

namespace {

class PointerInputTest : public TestWorld {};

TEST_F(PointerInputTest, TouchZeroTakesOnePhaseAFrameAndIsGoneAfterItEnds) {
    Input::QueueTouch(TouchPhase::Began, {10, 20});
    // Both events belong to the same touch, so the second waits a frame. Otherwise a quick tap
    // would lose its Began phase.
    Input::QueueTouch(TouchPhase::Ended, {30, 20});
    EXPECT_EQ(Input::touchCount(), 0);
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 20}));
    RunFrames(1);
    // An ended touch can still be read during its last frame, at the position where it lifted, and
    // leaves the list on the following one.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{30, 20}));
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);  // out of range: a default touch
}

TEST_F(PointerInputTest, ATouchHeldBetweenEventsIsStationary) {
    Input::QueueTouch(TouchPhase::Began, {5, 5});
    // The first frame takes Began. The other two have no event for the finger, which stays listed
    // because nothing has ended it.
    RunFrames(3);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(PointerInputTest, MouseButtonZeroGoesDownHoldsAndComesUp) {
    Input::QueueMouseButton(true, {100, 200});
    // Press and release are queued together but take one frame each, and the pointer position
    // moves with the event taken: x is 100 on the first frame and 150 on the second.
    Input::QueueMouseButton(false, {150, 200});
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, 200}));
    RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{150, 200}));
    RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(PointerInputTest, AnEngineResetForgetsTouchesAndButtons) {
    Input::QueueTouch(TouchPhase::Began, {1, 1});
    Input::QueueMouseButton(true, {1, 1});
    RunFrames(1);
    Engine::Reset();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    RunFrames(2);
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace

namespace {

class MultiTouchTest : public TestWorld {};

TEST_F(MultiTouchTest, FingersQueuedInARowMoveInOneFrameAndAreReadInTheOrderTheyWentDown) {
    Input::QueueTouch(TouchPhase::Began, {10, 10}, 3);
    Input::QueueTouch(TouchPhase::Began, {50, 10}, 1);
    Input::QueueTouch(TouchPhase::Moved, {12, 10}, 3);  // finger 3 again: the next frame
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // The index follows the order of pressing and not the finger id, so code that tracks a finger
    // must compare fingerId.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{12, 10}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
}

TEST_F(MultiTouchTest, APinchPutsTwoFingersDownMovesThemApartAndLiftsThem) {
    // The gap grows from 20 to 60 in 2 moves: one frame for Began at 20, two for the moves, one
    // for Ended, and the fifth frame finds no touches.
    Input::QueuePinch({100, 100}, 20, 60, 2);
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position.x - Input::GetTouch(0).position.x, 20);
    RunFrames(2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).position.x - Input::GetTouch(0).position.x, 60);
    RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(MultiTouchTest, WithMultiTouchOffASecondFingerIsNotSeenUntilItLifts) {
    Application::multiTouchEnabled = false;
    Input::QueueTouch(TouchPhase::Began, {10, 10}, 0);
    Input::QueueTouch(TouchPhase::Began, {50, 10}, 1);
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    Input::QueueTouch(TouchPhase::Ended, {10, 10}, 0);
    // The first frame takes the lift of finger 0 and the second removes it from the list. Finger 1
    // is not promoted in its place.
    RunFrames(2);
    Input::QueueTouch(TouchPhase::Moved, {55, 10}, 1);  // still the ignored finger
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // The lift of the ignored finger is what ends its being ignored, so it must be taken before
    // the new Began.
    Input::QueueTouch(TouchPhase::Ended, {55, 10}, 1);
    RunFrames(1);
    Input::QueueTouch(TouchPhase::Began, {70, 10}, 1);  // a new press of it counts
    RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

}  // namespace
