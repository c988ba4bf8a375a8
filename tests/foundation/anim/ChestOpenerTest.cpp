/*
 * Checks that a ChestOpener leaves its Animer idle until StartOpening is called, and that the call
 * plays the stream once. A scene event that counts its own firings stands for the visible
 * animation.
 */
#include "foundation/anim/ChestOpener.h"

#include "platform/engine/Scene.h"
#include "tests/support/TestWorld.h"

using namespace eng;
using C = Animer_PresetCommand::Command;

namespace {

class ChestOpenerTest : public TestWorld {};

TEST_F(ChestOpenerTest, StartOpeningPlaysTheChestAnimation) {
    int events = 0;
    ChestOpener* chest = nullptr;
    {
        ConstructionScope scope;
        auto* go = GameObject::Create("Chest");
        auto* animer = go->AddComponent<KXAnim::Animer>();
        // Otherwise the event would fire as soon as the object wakes, since it leads the stream.
        animer->startOnAwake = false;
        Animer_PresetCommand event;
        event.command = C::SceneEvent;
        event.totalTime = 0.1f;
        event.sceneEvent.push_back([&events] { ++events; });
        animer->adHocStreams.push_back({"open", {event}});
        chest = go->AddComponent<ChestOpener>();
        chest->openChestAnimer = animer;
    }
    // Idle frames first, to show that time alone does not open the chest.
    RunFrames(30);
    EXPECT_EQ(events, 0);
    chest->StartOpening();
    RunFrames(30);
    EXPECT_EQ(events, 1);
}

}  // namespace
