/*
 * Checks how queued key presses turn into per-frame key states. A press waits in a queue until the
 * next frame takes it, reads as down for that frame and as released in the one after; an engine
 * reset empties both the queue and the current state.
 */
#include "platform/engine/Input.h"

#include "tests/support/TestWorld.h"

using namespace eng;

namespace {
// What a behaviour sees of the back key, frame by frame.
struct BackWatcher : Behaviour {
    // Two characters per frame: D, H or a dot for pressed, held or neither, then U or an
    // underscore for released or not.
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
    // Read in pairs: idle before the press, down, released, idle again. A second D would mean that
    // the doubled press had been spread over two frames.
    EXPECT_EQ(w->seen, "._D_.U._");
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
}

TEST_F(InputTest, AnEngineResetForgetsQueuedAndHeldKeys) {
    Input::QueueKeyPress(KeyCode::Escape);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // Escape is down and Return still queued at this point, so the reset has one key of each kind
    // to forget.
    Input::QueueKeyPress(KeyCode::Return);
    Engine::Reset();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::QueuedKeys(), 0u);
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
}
