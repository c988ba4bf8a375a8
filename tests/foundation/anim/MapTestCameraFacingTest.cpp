/*
 * Runs two map test components in a small simulated world. The first takes the inverse of the
 * camera's rotation and drops its object onto the collider below; the second takes itself off its
 * object within a frame and leaves the object alive.
 */
#include "foundation/anim/MapTestCameraFacing.h"

#include "platform/physics/Collider.h"
#include "tests/support/TestWorld.h"

using namespace eng;

namespace {

class MapTestCameraFacingTest : public TestWorld {};

TEST_F(MapTestCameraFacingTest, ItFacesTheCameraAndDropsOntoTheGround) {
    auto* camGo = GameObject::Create("Camera");
    camGo->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    camGo->AddComponent<Camera>();
    auto* ground = GameObject::Create("Ground");
    ground->transform()->localPosition = {0, -1, 0};
    ground->AddComponent<BoxCollider>()->size = {50, 1, 50};
    RunFrames(2);  // the physics world takes in the ground
    auto* piece = GameObject::Create("Piece");
    // The position must be set before the component is added, because no frame runs between adding
    // it and the checks.
    piece->transform()->localPosition = {2, 3, 4};
    piece->AddComponent<MapTestCameraFacing>();
    // The box is 1 high and centred on y = -1, so its top is at -1 + 0.5 = -0.5.
    EXPECT_NEAR(piece->transform()->position().y, -0.5f, 1e-3f);
    EXPECT_EQ(piece->transform()->rotation(), Quaternion::Euler(0, 90, 0).Inverse());
}

TEST_F(MapTestCameraFacingTest, TheIslandCameraAidRemovesItselfInTheGame) {
    auto* go = GameObject::Create("Aid");
    go->AddComponent<Editor_IslandMapCameraHelper>();
    RunFrames(1);
    EXPECT_EQ(go->GetComponent<Editor_IslandMapCameraHelper>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
}

}  // namespace
