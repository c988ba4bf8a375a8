/*
 * Moves a quest map's camera by calling its step methods directly with fixed frame times, so each
 * position can be worked out by hand. Screen builds the map and a disabled screen over it, and the
 * tests then read the camera's transform and field of view after each step.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "progression/UI_CandyQuestMap.h"
#include "progression/UI_IslandQuestMap.h"
#include "tests/support/TestWorld.h"

using eng::GameObject;
using eng::Vector3;

namespace {
class MapCameraTest : public TestWorld {
protected:
    // A map screen that never starts its playback, over a map scene with a camera.
    template <class T>
    T* Screen() {
        auto* map = GameObject::Create("QuestMap")->AddComponent<UI_StandardQuestMapScene>();
        map->cam = GameObject::Create("MapCamera", map->transform())->AddComponent<eng::Camera>();
        map->camOverallPos = GameObject::Create("Overview", map->transform())->transform();
        map->camOverallPos->localPosition = {0, 30, -30};
        map->camOverallTarget = GameObject::Create("Target", map->transform())->transform();
        auto* s = GameObject::Create("Screen")->AddComponent<T>();
        // While disabled, the screen does not move the camera in its own updates, so the calls in
        // the tests are the only ones.
        s->SetEnabled(false);
        s->backgroundScene = map;
        s->camCatchupLERPValue = 5;
        s->camCatchupLERPMaxValue = 0.5f;
        return s;
    }
};
}  // namespace

TEST_F(MapCameraTest, TheFirstStepSnapsThenTheCameraGlidesWithAClampedFraction) {
    auto* s = Screen<UI_IslandQuestMap>();
    eng::Camera* cam = s->MapCamera();
    s->MoveCamera({0, 0, 10}, {0, 0, 0}, 40, false, 0.05f);
    EXPECT_EQ(cam->transform()->position(), (Vector3{0, 0, 10})) << "the first step snaps";
    // The position jumps on the first step but the field of view glides: 5 times 0.05 gives a
    // fraction of 0.25, and 60 less a quarter of 20 is 55.
    EXPECT_FLOAT_EQ(cam->fieldOfView, 55) << "60 a quarter of the way to 40";
    s->MoveCamera({0, 0, 20}, {0, 0, 0}, 40, false, 0.05f);
    // A quarter of the way from 10 to 20.
    EXPECT_NEAR(cam->transform()->position().z, 12.5f, 1e-4f) << "m 0.25";
    // A full second would give a fraction of 5, which is held at 0.5: half of the way from 12.5 to
    // 20 is 16.25. Without the limit the camera would overshoot.
    s->MoveCamera({0, 0, 20}, {0, 0, 0}, 40, false, 1);
    EXPECT_NEAR(cam->transform()->position().z, 16.25f, 1e-4f) << "m held at 0.5";
    EXPECT_NEAR(cam->transform()->forward().z, -1, 1e-4f) << "looking at the look-at point";
}

TEST_F(MapCameraTest, TheCandyMapSnapsItsFieldOfViewToo) {
    auto* s = Screen<UI_CandyQuestMap>();
    s->MoveCamera({0, 0, 10}, {0, 0, 0}, 40, true, 0.05f);
    EXPECT_FLOAT_EQ(s->MapCamera()->fieldOfView, 40);
}

TEST_F(MapCameraTest, NothingMovesBeforeThePlaybackSetsAStateAndTheOverviewUsesItsPoints) {
    auto* s = Screen<UI_IslandQuestMap>();
    eng::Camera* cam = s->MapCamera();
    cam->transform()->SetPosition({7, 7, 7});
    s->CameraStep(0.05f);
    // With no playback state set, a step must leave the camera where it was.
    EXPECT_EQ(cam->transform()->position(), (Vector3{7, 7, 7}));
    s->realtimeState = RealtimeState::MapOverview;
    s->CameraStep(0.05f);
    EXPECT_EQ(cam->transform()->position(), (Vector3{0, 30, -30}));
    EXPECT_FLOAT_EQ(s->camToFOV, s->candy_FOV_overview);
}
